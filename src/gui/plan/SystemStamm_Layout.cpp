// The systems window's controls: their places, captions, fonts and colours.
#include "gui/plan/SystemStamm.h"

#include "platform/ComboBox.h"
#include "platform/Fonts.h"
#include "platform/Gestaltung.h"
#include "platform/OneLineValidator.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QColor grau(0xE4, 0xE4, 0xE4);

platform::SpeedButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    platform::SpeedButton* button = platform::speedButton(eltern, name, text);
    button->setMinimumHeight(32);
    return button;
}

} // namespace

void TFSystemStamm::layoutAufbauen()
{
    setObjectName("FSystemStamm");
    setWindowTitle("TARVIK    IT-Systeme / IT-Räume");
    // Left only through "Fertig".
    setCloseBox(CloseBox::None);
    setFont(platform::pixelFont("Tahoma", 12));
    platform::setBackgroundColour(*this, Qt::white);
    resize(1000, 640);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    linkesPanel = new platform::Panel(this);
    linkesPanel->setObjectName("linkesPanel");
    linkesPanel->setColour(grau);
    linkesPanel->setFixedWidth(230);
    auto* links = new QVBoxLayout(linkesPanel);
    links->setContentsMargins(12, 60, 12, 12);
    links->setSpacing(12);
    KELDORImport1 = knopf(linkesPanel, "KELDORImport1", "Import KELDOR Daten");
    ImportTextfile1 = knopf(linkesPanel, "ImportTextfile1", "Import aus Textfile (txt ; csv)");
    Fertig = knopf(linkesPanel, "Fertig", "Fertig");
    Fertig->setFont(platform::pixelFont("Tahoma", 14, true));
    platform::setTextColour(*Fertig, Qt::blue);
    links->addWidget(KELDORImport1);
    links->addWidget(ImportTextfile1);
    links->addSpacing(30);
    links->addWidget(Fertig);
    links->addStretch(1);
    layout->addWidget(linkesPanel);

    auto* rechts = new QWidget(this);
    auto* spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(0, 0, 12, 12);
    spalte->setSpacing(8);
    layout->addWidget(rechts, 1);

    Titel_Panel = new platform::Panel(rechts);
    Titel_Panel->setObjectName("Titel_Panel");
    Titel_Panel->setColour(grau);
    Titel_Panel->setFixedHeight(41);
    auto* titelLayout = new QHBoxLayout(Titel_Panel);
    m_titel = new QLabel(Titel_Panel);
    m_titel->setObjectName("Titel_Panel_Caption");
    m_titel->setFont(platform::pixelFont("Tahoma", 16, true));
    m_titel->setAlignment(Qt::AlignCenter);
    titelLayout->addWidget(m_titel);
    spalte->addWidget(Titel_Panel);

    auto* felder = new QGridLayout;
    felder->setContentsMargins(12, 8, 0, 8);
    felder->setHorizontalSpacing(12);
    Label1 = new QLabel("Server Bezeichnung", rechts);
    Label1->setObjectName("Label1");
    felder->addWidget(Label1, 0, 0);
    Server_Name = new QLineEdit(rechts);
    Server_Name->setObjectName("Server_Name");
    Server_Name->setFixedWidth(300);
    platform::keepOnOneLine(*Server_Name);
    felder->addWidget(Server_Name, 1, 0);
    einfuegen_Server = knopf(rechts, "einfuegen_Server", "Einfügen");
    einfuegen_Server->setFixedWidth(110);
    felder->addWidget(einfuegen_Server, 1, 1);
    Label2 = new QLabel("Art", rechts);
    Label2->setObjectName("Label2");
    felder->addWidget(Label2, 2, 0);
    ComboServer = new platform::ComboBox(rechts);
    ComboServer->setObjectName("ComboServer");
    ComboServer->setFixedWidth(300);
    felder->addWidget(ComboServer, 3, 0);
    felder->setColumnStretch(2, 1);
    // The window's font draws the dots of "Ä" above the line it reports.
    for (QLabel* label : {Label1, Label2})
        label->setMinimumHeight(platform::rowHeightFor(label->font()));
    spalte->addLayout(felder);

    Liste_grid = new platform::StringGrid(rechts);
    Liste_grid->setObjectName("Liste_grid");
    Liste_grid->setFixedCols(0);
    Liste_grid->setFixedRows(1);
    Liste_grid->setEditingEnabled(false);
    Liste_grid->setDefaultRowHeight(20);
    Kopf_Grid(*Liste_grid, "Server Bezeichnung");
    platform::setGridLook(*Liste_grid, {Qt::white});
    auto* listenzeile = new QHBoxLayout;
    listenzeile->setContentsMargins(12, 0, 0, 0);
    Liste_grid->setMinimumWidth(50 + 250 + 250 + 50 + 30);
    listenzeile->addWidget(Liste_grid);
    listenzeile->addStretch(1);
    spalte->addLayout(listenzeile, 1);
}
