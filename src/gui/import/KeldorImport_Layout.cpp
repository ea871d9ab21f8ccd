// The import window's controls: their places, captions, fonts and colours.
#include "gui/import/KeldorImport.h"

#include "platform/ComboBox.h"
#include "platform/Fonts.h"
#include "platform/Gestaltung.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor hellgrau(0xE4, 0xE4, 0xE4);

platform::SpeedButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    platform::SpeedButton* button = platform::speedButton(eltern, name, text);
    button->setMinimumHeight(36);
    button->setFont(platform::pixelFont("Tahoma", 13, true));
    return button;
}

// A panel showing one line of text, as the old panels showed their caption.
QLabel* beschriftetesPanel(platform::Panel* panel, const QFont& schrift, Qt::Alignment ausrichtung)
{
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(8, 0, 8, 0);
    auto* text = new QLabel(panel);
    text->setFont(schrift);
    text->setAlignment(ausrichtung);
    layout->addWidget(text);
    return text;
}

} // namespace

void TFKeldorImport::layoutAufbauen()
{
    setObjectName("FKeldorImport");
    setWindowTitle("Daten importieren");
    // Left only through "abbrechen" or a take-over.
    setCloseBox(CloseBox::None);
    setFont(platform::pixelFont("Tahoma", 12));
    platform::setBackgroundColour(*this, QColor(0xF0, 0xF0, 0xF0));
    resize(1000, 640);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    linkesPanel = new platform::Panel(this);
    linkesPanel->setObjectName("linkesPanel");
    linkesPanel->setColour(hellgrau);
    linkesPanel->setFixedWidth(180);
    auto* links = new QVBoxLayout(linkesPanel);
    links->setContentsMargins(12, 60, 12, 12);
    links->setSpacing(16);
    abbrechen = knopf(linkesPanel, "abbrechen", "abbrechen");
    platform::setTextColour(*abbrechen, Qt::red);
    uebernehmen = knopf(linkesPanel, "uebernehmen", "markierte Daten\nübernehmen");
    uebernehmen->setMinimumHeight(52);
    platform::setTextColour(*uebernehmen, Qt::blue);
    links->addWidget(abbrechen);
    links->addWidget(uebernehmen);
    links->addStretch(1);
    layout->addWidget(linkesPanel);

    auto* rechts = new QWidget(this);
    rechts->setObjectName("rechts");
    auto* spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(12, 0, 12, 0);
    spalte->setSpacing(6);
    layout->addWidget(rechts, 1);

    Panel_Titel = new platform::Panel(rechts);
    Panel_Titel->setObjectName("Panel_Titel");
    Panel_Titel->setColour(hellgrau);
    Panel_Titel->setFixedHeight(41);
    m_titel = beschriftetesPanel(Panel_Titel, platform::pixelFont("Tahoma", 16, true), Qt::AlignCenter);
    m_titel->setObjectName("Panel_Titel_Caption");
    spalte->addWidget(Panel_Titel);

    auto* pfadzeile = new QHBoxLayout;
    pfadzeile->setSpacing(8);
    Panel_Pfad = new platform::Panel(rechts);
    Panel_Pfad->setObjectName("Panel_Pfad");
    Panel_Pfad->setColour(Qt::white);
    Panel_Pfad->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Pfad->setFixedHeight(28);
    m_pfad =
        beschriftetesPanel(Panel_Pfad, platform::pixelFont("Tahoma", 12), Qt::AlignLeft | Qt::AlignVCenter);
    m_pfad->setObjectName("Panel_Pfad_Caption");
    pfadzeile->addWidget(Panel_Pfad, 1);
    suche_Verz_Button = new platform::SpeedButton("suche KELDOR-Verz", rechts);
    suche_Verz_Button->setObjectName("suche_Verz_Button");
    suche_Verz_Button->setMinimumHeight(28);
    suche_Verz_Button->setMinimumWidth(150);
    pfadzeile->addWidget(suche_Verz_Button);
    spalte->addLayout(pfadzeile);

    Import_Grid = new platform::StringGrid(rechts);
    Import_Grid->setObjectName("Import_Grid");
    Import_Grid->setColCount(3);
    Import_Grid->setFixedRows(0);
    Import_Grid->setFixedCols(1);
    Import_Grid->setEditingEnabled(false);
    Import_Grid->setDefaultRowHeight(20);
    Import_Grid->setFont(platform::pixelFont("Tahoma", 12, true));
    Import_Grid->setColWidth(0, 400);
    Import_Grid->setColWidth(1, 50);
    Import_Grid->setColWidth(2, 300);
    Import_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::setGridLook(*Import_Grid, {Qt::white});
    Import_Grid->setMinimumWidth(400 + 50 + 300 + 30);
    Import_Grid->setMaximumWidth(400 + 50 + 300 + 30);

    // The column captions stand over their columns: the name's at its left edge, the other two
    // centred, "Übernehmen" reaching out over its narrow column.
    auto* ueberschriften = new QWidget(rechts);
    ueberschriften->setFixedHeight(22);
    const int rand = Import_Grid->frameWidth();
    // Room above each caption for the dots of its "Ü", which the font draws above its ascent.
    const auto ueberschrift = [ueberschriften](const char* name, const QString& text, int x, bool mittig) {
        QLabel* label = platform::labelAt(ueberschriften, text, 0, 0);
        label->setObjectName(name);
        label->setContentsMargins(0, 3, 0, 0);
        label->adjustSize();
        label->move(mittig ? x - label->width() / 2 : x, 0);
        return label;
    };
    Label1 = ueberschrift("Label1", "Bezeichnung", rand + 4, false);
    Label2 = ueberschrift("Label2", "Übernehmen", rand + 400 + 25, true);
    Label3 = ueberschrift("Label3", "Auswahl der Art", rand + 450 + 150, true);
    spalte->addWidget(ueberschriften);
    spalte->addWidget(Import_Grid, 1, Qt::AlignLeft);

    Art_Combo = new platform::ComboBox(rechts);
    Art_Combo->setObjectName("Art_Combo");
    Art_Combo->setFont(platform::pixelFont("Tahoma", 12, true));
    platform::setTextColour(*Art_Combo, Qt::blue);
    Art_Combo->hide();

    unteresPanel = new platform::Panel(rechts);
    unteresPanel->setObjectName("unteresPanel");
    unteresPanel->setFixedHeight(36);
    CheckBox1 = new QCheckBox("alle markieren / aufheben", unteresPanel);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->adjustSize();
    CheckBox1->move(rand + 400, 8);
    spalte->addWidget(unteresPanel);
}
