// The main window's controls: their places, captions, fonts and colours.
#include "gui/plan/Projektplan.h"

#include "gui/plan/PlanGitter.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/StammdatenSeite.h"
#include "gui/plan/StatistikSeite.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/FindDialog.h"
#include "platform/Gestaltung.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QColor cremefarbe(0xFF, 0xFB, 0xF0);

// The least room the plan page keeps between its grid or memo and its right or bottom edge.
constexpr int seitenrand = 8;

// The page's top band, from the chapter list to the note memo, fits a page this wide. On a
// narrower page the controls right of the chapter list give way to the left as a block and the
// chapter list gives up the width they take: the note memo keeps its width, as a note is saved in
// the lines the memo wraps it into.
constexpr int obenBreite = 905 + 396 + seitenrand;
constexpr int kapitelBreite = 468;
constexpr int kapitelMindestbreite = 200;
// On a page too narrow even for that, the block goes no further than the narrowest chapter list.
constexpr int hoechstensAusweichen = kapitelBreite - kapitelMindestbreite;

int abstandRechts(const QWidget& control)
{
    return obenBreite - (control.x() + control.width());
}

void weichtAus(QWidget& control, int abstand)
{
    platform::anchor(control, Qt::RightEdge, abstand, platform::Follow::GiveWay,
                     control.x() - hoechstensAusweichen);
}

platform::ComboBox* auswahlliste(QWidget* seite, const char* name, const QFont& font, bool creme)
{
    auto* liste = new platform::ComboBox(seite);
    liste->setObjectName(name);
    liste->setFont(font);
    // The list is laid over a cell as wide as its longest entry, so the hint must follow the
    // entries as they change.
    liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Cream for the box and its open list of the person and status lists; the entry under the
    // mouse in the open list is white on navy, readable on any list colour.
    if (creme)
        platform::setBackgroundColour(*liste, cremefarbe);
    platform::setHighlightColours(*liste, platform::colours::navy, Qt::white);
    liste->hide();
    return liste;
}

// The plan grids: light grey titles shaded from above, no frame.
platform::GridLook plangitter(const QColor& hintergrund)
{
    return {hintergrund, platform::colours::gridLines, platform::colours::panel, true, false};
}

} // namespace

void TFProjektplan::layoutAufbauen()
{
    setCloseBox(CloseBox::RunsHandler);
    setWindowState(Qt::WindowMaximized);
    platform::setWindowLook(*this, {.name = "FProjektplan",
                                    .title = "TARVIK",
                                    .size = {1360, 760},
                                    .face = platform::colours::windowFace,
                                    .font = platform::tahoma(11)});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menueAufbauen();
    layout->setMenuBar(MainMenu1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->tabBar()->hide();
    layout->addWidget(PageControl1);
    TabSheet3 = new QWidget;
    TabSheet4 = new ProjektdatenSeite;
    TabSheet5 = new StatistikSeite;
    TabSheet6 = new StammdatenSeite;
    TabSheet7 = new QWidget;
    int nummer = 3;
    for (QWidget* seite : {TabSheet3, static_cast<QWidget*>(TabSheet4), static_cast<QWidget*>(TabSheet5),
                           static_cast<QWidget*>(TabSheet6), TabSheet7}) {
        seite->setObjectName(QStringLiteral("TabSheet%1").arg(nummer++));
        PageControl1->addTab(seite, QString());
    }

    planSeiteAufbauen();

    FindDialog1 = new platform::FindDialog(this);
    FindDialog1->setFindText("l");
}

void TFProjektplan::planSeiteAufbauen()
{
    QWidget* plan = TabSheet3;
    plan->setFont(platform::tahoma(13, true));
    navigationAufbauen();
    kapitelAufbauen();

    QLabel* notizTitel =
        platform::labelAt(plan, "Für jede Maßnahme:   Aufgabendetails / Umsetzung / Notizen", 905, 0);
    InfoMemo = new platform::Memo(plan);
    InfoMemo->setObjectName("InfoMemo");
    InfoMemo->setGeometry(905, 21, 396, 145);
    InfoMemo->setFont(platform::msSansSerif(13, true));
    platform::setBackgroundColour(*InfoMemo, Qt::white);
    weichtAus(*InfoMemo, abstandRechts(*InfoMemo));
    // The title is wider than the memo; it keeps to the page's edge, read whole.
    weichtAus(*notizTitel, seitenrand);

    platform::labelAt(plan, "Total ", 875, 174);
    Gesamt_Kosten = new QLabel(plan);
    Gesamt_Kosten->setObjectName("Gesamt_Kosten");
    Gesamt_Kosten->setGeometry(920, 174, 200, 18);

    planGitterAufbauen();
}

void TFProjektplan::kapitelAufbauen()
{
    QWidget* plan = TabSheet3;
    platform::labelAt(plan, "Kapitel-Liste", 244, 6);
    Kapitel_grid = new platform::StringGrid(m_projekt.kapitel(), plan);
    Kapitel_grid->setObjectName("Kapitel_grid");
    Kapitel_grid->setGeometry(244, 28, kapitelBreite, 155);
    // Until a plan is loaded the list shows five empty rows.
    Kapitel_grid->setRowCount(5);
    Kapitel_grid->setDefaultRowHeight(18);
    Kapitel_grid->setFont(platform::arial(12, true));
    Kapitel_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Kapitel_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setGridLook(*Kapitel_grid, plangitter(QColor(0xF5, 0xF5, 0xF5)));

    einfuegen = platform::speedButtonAt(plan, "einfuegen", "Neu anlegen / Import", QRect(346, -4, 171, 26));
    entfernen = platform::speedButtonAt(plan, "entfernen", "entfernen", QRect(523, -4, 84, 26));
    platform::setTextColour(*entfernen, Qt::red);
    SpeedButton2 = platform::speedButtonAt(plan, "SpeedButton2", "drucken", QRect(620, -4, 81, 26));
    suchen = platform::speedButtonAt(plan, "suchen", "suchen", QRect(728, 32, 159, 37));
    BSI_anzeigen = platform::speedButtonAt(plan, "BSI_anzeigen", "Original BSI-Baustein \nanzeigen",
                                           QRect(728, 75, 159, 61));
    platform::setTextColour(*BSI_anzeigen, Qt::blue);
    // In the page's bold font the hint is wider than the button above it; on one line it would
    // run under the note memo, so it wraps below the button.
    QLabel* doppelklick = platform::labelAt(plan, "oder Doppelklick in der Kapitel-Liste", 718, 141);
    doppelklick->setWordWrap(true);
    doppelklick->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    doppelklick->setGeometry(718, 141, 180, 2 * doppelklick->fontMetrics().lineSpacing());
    for (QWidget* rechts : {static_cast<QWidget*>(suchen), static_cast<QWidget*>(BSI_anzeigen),
                            static_cast<QWidget*>(doppelklick)})
        weichtAus(*rechts, abstandRechts(*rechts));
    platform::anchor(*Kapitel_grid, Qt::RightEdge, abstandRechts(*Kapitel_grid), platform::Follow::Shrink,
                     kapitelMindestbreite);
    for (platform::SpeedButton* b : {einfuegen, entfernen})
        b->setEnabled(false);
}

void TFProjektplan::planGitterAufbauen()
{
    QWidget* plan = TabSheet3;
    Projekt_Grid = new platform::StringGrid(m_projekt.plan(), plan);
    Projekt_Grid->setObjectName("Projekt_Grid");
    Projekt_Grid->setGeometry(24, 208, projektGridBreite, 383);
    Projekt_Grid->setDefaultRowHeight(18);
    Projekt_Grid->setFont(platform::arial(13, true));
    Projekt_Grid->setFocusPolicy(Qt::ClickFocus);
    // Its columns fill its width; only on a narrower screen do the last ones need scrolling to.
    Projekt_Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Projekt_Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setGridLook(*Projekt_Grid, plangitter(platform::colours::listFace));
    // The plan grid grows with the window's height, and on a narrow screen ends inside it.
    platform::anchor(*Projekt_Grid, Qt::BottomEdge, seitenrand, platform::Follow::Stretch, 100);
    platform::anchor(*Projekt_Grid, Qt::RightEdge, seitenrand, platform::Follow::Shrink, 300);

    // The lists and the date picker are laid over the plan cell of their column when it is entered.
    PersonenCombo = auswahlliste(plan, "PersonenCombo", platform::msSansSerif(13, true), true);
    DateTimePicker1 = new platform::DatePicker(plan);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->hide();
    PrioCombo = auswahlliste(plan, "PrioCombo", plan->font(), false);
    PrioCombo->addItems({"keine", "niedrig", "normal", "hoch", "sehr hoch"});
    StatusCombo = auswahlliste(plan, "StatusCombo", platform::tahoma(13, true), true);
}

void TFProjektplan::menueAufbauen()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    MainMenu1->setNativeMenuBar(false);

    Datei1 = MainMenu1->addMenu("Datei");
    Datei1->setObjectName("Datei1");
    Projektverwaltung1 = Datei1->addAction("Projektverwaltung");
    Beenden1 = Datei1->addAction("Programm beenden");
    Projektplan1 = MainMenu1->addAction("Projektplan");
    FilterSortDrucken1 = MainMenu1->addAction("Filter/Sort/Drucken");
    DokumentenVerwaltung1 = MainMenu1->addAction("Dokumenten Verwaltung");
    Projektdaten2 = MainMenu1->addAction("Projektdaten");
    Statistik1 = MainMenu1->addAction("Statistik");
    Stammdaten1 = MainMenu1->addAction("Stammdaten");
    Updater1 = MainMenu1->addAction("Updater");
    Hilfe1 = MainMenu1->addAction("Hilfe");
    Info1 = MainMenu1->addAction("Info");
    Profilerstellen1 = MainMenu1->addAction("Profil erstellen");
    // The catalogue maintainer's tool: hidden from users, shown only when the environment asks.
    Profilerstellen1->setVisible(qEnvironmentVariable("TARVIK_PROFIL_ERSTELLEN") == QStringLiteral("1"));

    const std::pair<QAction*, const char*> namen[] = {{Projektverwaltung1, "Projektverwaltung1"},
                                                      {Beenden1, "Beenden1"},
                                                      {Projektplan1, "Projektplan1"},
                                                      {FilterSortDrucken1, "FilterSortDrucken1"},
                                                      {DokumentenVerwaltung1, "DokumentenVerwaltung1"},
                                                      {Projektdaten2, "Projektdaten2"},
                                                      {Statistik1, "Statistik1"},
                                                      {Stammdaten1, "Stammdaten1"},
                                                      {Updater1, "Updater1"},
                                                      {Hilfe1, "Hilfe1"},
                                                      {Info1, "Info1"},
                                                      {Profilerstellen1, "Profilerstellen1"}};
    for (const auto& [eintrag, name] : namen)
        eintrag->setObjectName(name);

    // Commands whose windows the program does not have yet stay in the menu, disabled.
    for (QAction* spaeter : {FilterSortDrucken1, Profilerstellen1})
        spaeter->setEnabled(false);
}

void TFProjektplan::navigationAufbauen()
{
    Navigation = platform::panel(TabSheet3, "Navigation", platform::colours::panel);
    Navigation->setGeometry(24, 6, 214, 177);

    const struct
    {
        platform::Label** label;
        const char* name;
        const char* text;
        int oben;
    } labels[] = {
        {&Allgemein_laden, "Allgemein_laden", "   Allgemein", 11},
        {&ITsys_laden, "ITsys_laden", "   IT-Systeme", 40},
        {&Standorte_laden, "Standorte_laden", "   IT-Infrastruktur", 70},
        {&Anwend_serv, "Anwend_serv", "   spezifische Server", 104},
        {&Anwend_Infra, "Anwend_Infra", "   spezifische Infrastruktur", 138},
    };
    for (const auto& l : labels) {
        auto* label = new platform::Label(QString::fromUtf8(l.text), Navigation);
        label->setObjectName(l.name);
        label->setGeometry(0, l.oben, 214, 28);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(platform::microsoftSansSerif(13, true));
        label->setColours(platform::colours::panel, Qt::black);
        *l.label = label;
    }
}
