// The profile tool's controls: their places, captions, fonts and colours.
#include "gui/import/Profil_erstellen.h"

#include "platform/Gestaltung.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The common look of the tool's buttons: the default font and a minimum height of 30 pixels.
// Fertig reuses that height with its own larger bold font.
const platform::ButtonLook knopf{{}, 30};

// Builds the scrolling line lists of both pages with the same settings: single selection and a
// white background.
QListWidget* pruefliste(QWidget* eltern, const char* name)
{
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(name);
    // Catalogue files run to thousands of lines; every line has the same height.
    liste->setUniformItemSizes(true);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::setBackgroundColour(*liste, Qt::white);
    return liste;
}

// The sunken, centred display that stands beside a list or path for its count (Panel1, anz). The
// minimum width keeps it from shrinking to nothing when the stretch or path beside it takes the
// row's room.
QLabel* anzeige(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(70);
    return label;
}

} // namespace

// The left panel has a fixed width of 230, and its controls sit at absolute positions. The tab
// widget takes the rest of the width. The tab widget must exist before the two page builders run,
// because each of them adds its page to it.
void TFProfil_erstellen::layoutAufbauen()
{
    using platform::speedButtonAt;

    platform::setWindowLook(*this, {.name = "FProfil_erstellen",
                                    .title = "FProfil_erstellen",
                                    .size = {1360, 760},
                                    .face = platform::colours::windowFace,
                                    .font = platform::msSansSerif(11)});

    QHBoxLayout* layout = platform::windowRow(*this);
    linkesPanel = platform::leftPanel(*layout, "linkesPanel", 230);
    // Editable, so a name that is not in its list can be typed; it starts with the text Kommunen.
    ComboBox1 = new QComboBox(linkesPanel);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setCurrentText("Kommunen");
    ComboBox1->setGeometry(15, 24, 200, 24);
    platform::setBackgroundColour(*ComboBox1, Qt::white);
    // Its caption runs over two lines, so it is 44 pixels high where the other buttons are 30.
    Auswahl_apeichern = speedButtonAt(linkesPanel, "Auswahl_apeichern",
                                      "Profil Bausteine\n Auswahl speichern", QRect(15, 64, 200, 44), knopf);
    Auswahl_holen =
        speedButtonAt(linkesPanel, "Auswahl_holen", "Profil Auswahl holen", QRect(15, 118, 200, 30), knopf);
    BSI_PDF_Wandeln = speedButtonAt(linkesPanel, "BSI_PDF_Wandeln", "BSI-Bausteine PDF kopieren",
                                    QRect(15, 200, 200, 30), knopf);
    Fertig = speedButtonAt(linkesPanel, "Fertig", "Fertig", QRect(15, 300, 200, 36),
                           {platform::msSansSerif(16, true), knopf.minimumHeight});
    platform::setTextColour(*Fertig, Qt::blue);

    seiten = new QTabWidget(this);
    seiten->setObjectName("seiten");
    // Stretch factor 1 gives the tabs all the width beyond the left panel.
    layout->addWidget(seiten, 1);
    // The order of these calls fixes the order of the tabs: the module page is the first tab and
    // the cleaning page the second.
    bausteinSeiteAufbauen();
    bereinigenSeiteAufbauen();
    // The first opening shows the cleaning page; later ones the page the user chose last.
    seiten->setCurrentWidget(bereinigenSeite);
}

// A two-column grid: on the left the caption, the module list, the tick-all row and the copy
// button; on the right the work grid over the left's first three rows, with its save button below
// it.
void TFProfil_erstellen::bausteinSeiteAufbauen()
{
    // Created without a parent; addTab places it in the tab widget.
    bausteinSeite = new QWidget;
    bausteinSeite->setObjectName("bausteinSeite");
    seiten->addTab(bausteinSeite, "Bausteine zusammen stellen");
    auto* bausteine = new QGridLayout(bausteinSeite);
    bausteine->setContentsMargins(10, 10, 10, 10);
    bausteine->setHorizontalSpacing(16);
    bausteine->addWidget(new QLabel("alle Bausteine des BSI-Profils", bausteinSeite), 0, 0);
    CheckListBox1 = pruefliste(bausteinSeite, "CheckListBox1");
    bausteine->addWidget(CheckListBox1, 1, 0);
    auto* unterListe = new QHBoxLayout;
    CheckBox1 = new QCheckBox("alles markieren", bausteinSeite);
    CheckBox1->setObjectName("CheckBox1");
    unterListe->addWidget(CheckBox1);
    unterListe->addStretch(1);
    Panel1 = anzeige(bausteinSeite, "Panel1");
    unterListe->addWidget(Panel1);
    bausteine->addLayout(unterListe, 2, 0);
    uebernehmen = platform::speedButton(bausteinSeite, "uebernehmen", "Auswahl in grid übernehmen", knopf);
    bausteine->addWidget(uebernehmen, 3, 0);

    Arbeit_Grid = new platform::StringGrid(bausteinSeite);
    Arbeit_Grid->setObjectName("Arbeit_Grid");
    // Three columns, no fixed title row or column, two rows to begin with, and no editing by the
    // user.
    Arbeit_Grid->setColCount(3);
    Arbeit_Grid->setFixedRows(0);
    Arbeit_Grid->setFixedCols(0);
    Arbeit_Grid->setRowCount(2);
    Arbeit_Grid->setDefaultRowHeight(20);
    Arbeit_Grid->setEditingEnabled(false);
    // Comes after setColCount, so the widths it sets meet the three columns.
    spaltenbreitenSetzen();
    platform::setGridLook(*Arbeit_Grid, {Qt::white});
    // Wide enough for its three columns beside the list on the smallest screen the tool is for.
    Arbeit_Grid->setMinimumWidth(600);
    // Row 0, column 1, spanning three rows, so the grid's bottom edge lines up with the tick-all
    // row and the two buttons in row 3 line up.
    bausteine->addWidget(Arbeit_Grid, 0, 1, 3, 1);
    Master_Massnahme_erstellen = platform::speedButton(bausteinSeite, "Master_Massnahme_erstellen",
                                                       "Grid nach Master-Massnahmen speichern", knopf);
    bausteine->addWidget(Master_Massnahme_erstellen, 3, 1);
    // Only the list row takes extra height; column 1 gets twice the extra width of column 0.
    bausteine->setRowStretch(1, 1);
    bausteine->setColumnStretch(0, 1);
    bausteine->setColumnStretch(1, 2);
}

// A vertical stack: the fetch row with its path and count, the marking row with its note, the
// tick-all box, the list and the save button.
void TFProfil_erstellen::bereinigenSeiteAufbauen()
{
    bereinigenSeite = new QWidget;
    bereinigenSeite->setObjectName("bereinigenSeite");
    seiten->addTab(bereinigenSeite, "Master-Dateien bereinigen");
    auto* bereinigen = new QVBoxLayout(bereinigenSeite);
    bereinigen->setContentsMargins(10, 10, 10, 10);

    auto* holen = new QHBoxLayout;
    SpeedButton1 = platform::speedButton(bereinigenSeite, "SpeedButton1",
                                         " die volle unbereinigte Masterdatei holen", knopf);
    holen->addWidget(SpeedButton1);
    Label2 = new QLabel(bereinigenSeite);
    Label2->setObjectName("Label2");
    // A long path must not widen the window; the label shows what room it has.
    Label2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    holen->addWidget(Label2, 1);
    anz = anzeige(bereinigenSeite, "anz");
    holen->addWidget(anz);
    bereinigen->addLayout(holen);

    auto* markieren = new QHBoxLayout;
    SpeedButton2 =
        platform::speedButton(bereinigenSeite, "SpeedButton2", "markieren von bereinigter Datei", knopf);
    markieren->addWidget(SpeedButton2);
    hinweis = new platform::Memo(bereinigenSeite);
    hinweis->setObjectName("hinweis");
    hinweis->setReadOnly(true);
    hinweis->setLines({"In den BSI-Profile werden nur bestimmte Untertitel als Anforderunge benötigt.",
                       "Diese werden hier markiert und nur die markierten werden übernommen."});
    // Exactly two text lines high plus 12 pixels for the frame and margins, and with no scroll
    // bar, so the note stays a fixed strip above the list.
    hinweis->setFixedHeight(2 * hinweis->fontMetrics().lineSpacing() + 12);
    hinweis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    markieren->addWidget(hinweis, 1);
    bereinigen->addLayout(markieren);

    check_Untertitel = new QCheckBox("alles markieren", bereinigenSeite);
    check_Untertitel->setObjectName("check_Untertitel");
    // Stretch 0 and left alignment keep the box at its natural width instead of across the page.
    bereinigen->addWidget(check_Untertitel, 0, Qt::AlignLeft);
    checkbox_Untertitel = pruefliste(bereinigenSeite, "checkbox_Untertitel");
    // Stretch factor 1 gives the list all the height the page has left.
    bereinigen->addWidget(checkbox_Untertitel, 1);
    Master_bereinigen_speichern = platform::speedButton(bereinigenSeite, "Master_bereinigen_speichern",
                                                        "bereinigte Masterdatei speichern", knopf);
    // Aligned left, like the tick-all box, so the button keeps its natural width.
    bereinigen->addWidget(Master_bereinigen_speichern, 0, Qt::AlignLeft);
}
