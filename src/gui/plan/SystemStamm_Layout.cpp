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

// The look shared by the plain buttons. "Fertig" gets its own look with a larger bold font.
const platform::ButtonLook knopf{{}, 32};

} // namespace

// Builds a left panel holding the import and "Fertig" buttons, and a right column holding the
// title panel, the name and kind fields and the list grid.
void TFSystemStamm::layoutAufbauen()
{
    // Left only through "Fertig".
    setCloseBox(CloseBox::None);
    platform::setWindowLook(*this, {.name = "FSystemStamm",
                                    .title = "TARVIK    IT-Systeme / IT-Räume",
                                    .size = {1000, 640},
                                    .face = Qt::white,
                                    .font = platform::tahoma(12)});

    QHBoxLayout* layout = platform::windowRow(*this);
    linkesPanel = platform::leftPanel(*layout, "linkesPanel", 230);
    knoepfeAufbauen();

    QVBoxLayout* spalte = platform::workColumn(*layout, QMargins(0, 0, 12, 12), 8);
    // The column's widget parents every field and the grid built below.
    QWidget* rechts = spalte->parentWidget();
    const platform::TitlePanel titel = platform::titlePanel(*spalte, "Titel_Panel");
    Titel_Panel = titel.panel;
    // This caption label is the text that setModus writes and modus reads, so the window's mode
    // lives in it.
    m_titel = titel.caption;
    spalte->addLayout(felderAufbauen(rechts));
    // Stretch 1 gives the list any height left over, while the title and fields keep theirs.
    spalte->addLayout(listeAufbauen(rechts), 1);
}

void TFSystemStamm::knoepfeAufbauen()
{
    QVBoxLayout* links = platform::buttonColumn(*linkesPanel, 12);
    KELDORImport1 = platform::speedButton(linkesPanel, "KELDORImport1", "Import KELDOR Daten", knopf);
    ImportTextfile1 =
        platform::speedButton(linkesPanel, "ImportTextfile1", "Import aus Textfile (txt ; csv)", knopf);
    Fertig = platform::speedButton(linkesPanel, "Fertig", "Fertig", {platform::tahoma(14, true), 32});
    platform::setTextColour(*Fertig, Qt::blue);
    links->addWidget(KELDORImport1);
    links->addWidget(ImportTextfile1);
    // Sets "Fertig" apart from the two import buttons.
    links->addSpacing(30);
    links->addWidget(Fertig);
    // Keeps the buttons at the top of the panel however tall the window is.
    links->addStretch(1);
}

QLayout* TFSystemStamm::felderAufbauen(QWidget* rechts)
{
    auto* felder = new QGridLayout;
    felder->setContentsMargins(12, 8, 0, 8);
    felder->setHorizontalSpacing(12);
    // activated replaces this text with "Server Bezeichnung" or "Raum Bezeichnung" once a mode is
    // set.
    Label1 = new QLabel("Server Bezeichnung", rechts);
    Label1->setObjectName("Label1");
    felder->addWidget(Label1, 0, 0);
    Server_Name = new QLineEdit(rechts);
    Server_Name->setObjectName("Server_Name");
    Server_Name->setFixedWidth(300);
    platform::keepOnOneLine(*Server_Name);
    felder->addWidget(Server_Name, 1, 0);
    einfuegen_Server = platform::speedButton(rechts, "einfuegen_Server", "Einfügen", knopf);
    einfuegen_Server->setFixedWidth(110);
    felder->addWidget(einfuegen_Server, 1, 1);
    Label2 = new QLabel("Art", rechts);
    Label2->setObjectName("Label2");
    felder->addWidget(Label2, 2, 0);
    ComboServer = new platform::ComboBox(rechts);
    ComboServer->setObjectName("ComboServer");
    ComboServer->setFixedWidth(300);
    felder->addWidget(ComboServer, 3, 0);
    // The empty third column takes the spare width, so the fields stay at the left.
    felder->setColumnStretch(2, 1);
    // The window's font draws the dots of "Ä" above the line it reports.
    for (QLabel* label : {Label1, Label2})
        label->setMinimumHeight(platform::rowHeightFor(label->font()));
    return felder;
}

QLayout* TFSystemStamm::listeAufbauen(QWidget* rechts)
{
    Liste_grid = new platform::StringGrid(rechts);
    Liste_grid->setObjectName("Liste_grid");
    Liste_grid->setFixedCols(0);
    Liste_grid->setFixedRows(1);
    Liste_grid->setEditingEnabled(false);
    Liste_grid->setDefaultRowHeight(20);
    // Gives the grid its titles before any mode is known. activated lays it out again with the
    // mode's title.
    Kopf_Grid(*Liste_grid, "Server Bezeichnung");
    platform::setGridLook(*Liste_grid, {Qt::white});
    auto* listenzeile = new QHBoxLayout;
    listenzeile->setContentsMargins(12, 0, 0, 0);
    // The sum of the four column widths set by Kopf_Grid, plus 30.
    Liste_grid->setMinimumWidth(50 + 250 + 250 + 50 + 30);
    listenzeile->addWidget(Liste_grid);
    listenzeile->addStretch(1);
    return listenzeile;
}
