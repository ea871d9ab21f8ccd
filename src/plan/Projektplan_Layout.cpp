// The main window's controls: their places, captions, fonts and colours.
#include "plan/Projektplan.h"

#include "plan/Plandatei.h"
#include "plan/ProjektdatenSeite.h"
#include "plan/StammdatenSeite.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Fonts.h"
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

QLabel* beschriftung(QWidget* seite, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, seite);
    label->move(x, y);
    label->adjustSize();
    return label;
}

platform::SpeedButton* knopf(QWidget* seite, const char* name, const QString& text, const QRect& ort)
{
    auto* button = new platform::SpeedButton(text, seite);
    button->setObjectName(name);
    button->setGeometry(ort);
    return button;
}

void gitterAussehen(platform::StringGrid& grid, const QString& hintergrund)
{
    grid.setStyleSheet(
        QStringLiteral("QTableView { background-color: %1; gridline-color: #a0a0a0; border: none; }"
                       "QHeaderView::section { background-color: qlineargradient(x1:0, y1:0, x2:0, "
                       "y2:1, stop:0 #c0c0c0, stop:1 #e4e4e4); border: 1px solid #a0a0a0; }")
            .arg(hintergrund));
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

platform::ComboBox* auswahlliste(QWidget* seite, const char* name, const QFont& font, bool creme)
{
    auto* liste = new platform::ComboBox(seite);
    liste->setObjectName(name);
    liste->setFont(font);
    if (creme)
        liste->setStyleSheet("QComboBox { background-color: #fffbf0; }");
    liste->hide();
    return liste;
}

} // namespace

void TFProjektplan::Layout_aufbauen()
{
    setObjectName("FProjektplan");
    setWindowTitle("TARVIK");
    setCloseBox(CloseBox::RunsHandler);
    setWindowState(Qt::WindowMaximized);
    setFont(platform::pixelFont("Tahoma", 11, false));
    setStyleSheet("TFProjektplan { background-color: #f0f0f0; }");
    resize(1360, 760);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Menue_aufbauen();
    layout->setMenuBar(MainMenu1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->tabBar()->hide();
    layout->addWidget(PageControl1);
    TabSheet3 = new QWidget;
    TabSheet4 = new ProjektdatenSeite;
    TabSheet5 = new QWidget;
    TabSheet6 = new StammdatenSeite;
    TabSheet7 = new QWidget;
    int nummer = 3;
    for (QWidget* seite : {TabSheet3, static_cast<QWidget*>(TabSheet4), TabSheet5,
                           static_cast<QWidget*>(TabSheet6), TabSheet7}) {
        seite->setObjectName(QStringLiteral("TabSheet%1").arg(nummer++));
        PageControl1->addTab(seite, QString());
    }

    QWidget* plan = TabSheet3;
    plan->setFont(platform::pixelFont("Tahoma", 13, true));
    Navigation_aufbauen();

    beschriftung(plan, "Kapitel-Liste", 244, 6);
    Kapitel_grid = new platform::StringGrid(plan);
    Kapitel_grid->setObjectName("Kapitel_grid");
    Kapitel_grid->setGeometry(244, 28, 468, 155);
    Kapitel_grid_auslegen(Kapitel_grid->gridModel());
    Kapitel_grid->setDefaultRowHeight(18);
    Kapitel_grid->setFont(platform::pixelFont("Arial", 12, true));
    gitterAussehen(*Kapitel_grid, "#f5f5f5");

    einfuegen = knopf(plan, "einfuegen", "Neu anlegen / Import", QRect(346, -4, 171, 26));
    entfernen = knopf(plan, "entfernen", "entfernen", QRect(523, -4, 84, 26));
    entfernen->setStyleSheet("QPushButton:enabled { color: red; }");
    SpeedButton2 = knopf(plan, "SpeedButton2", "drucken", QRect(620, -4, 81, 26));
    suchen = knopf(plan, "suchen", "suchen", QRect(728, 32, 159, 37));
    BSI_anzeigen = knopf(plan, "BSI_anzeigen", "Original BSI-Baustein \nanzeigen", QRect(728, 75, 159, 61));
    BSI_anzeigen->setStyleSheet("QPushButton:enabled { color: blue; }");
    beschriftung(plan, "oder Doppelklick in der Kapitel-Liste", 718, 142);
    for (platform::SpeedButton* b : {einfuegen, entfernen})
        b->setEnabled(false);

    beschriftung(plan, "Für jede Maßnahme:   Aufgabendetails / Umsetzung / Notizen", 905, 0);
    InfoMemo = new platform::Memo(plan);
    InfoMemo->setObjectName("InfoMemo");
    InfoMemo->setGeometry(905, 21, 396, 145);
    InfoMemo->setFont(platform::pixelFont("MS Sans Serif", 13, true));
    InfoMemo->setStyleSheet("QPlainTextEdit { background-color: white; }");

    beschriftung(plan, "Total ", 875, 174);
    Gesamt_Kosten = new QLabel(plan);
    Gesamt_Kosten->setObjectName("Gesamt_Kosten");
    Gesamt_Kosten->setGeometry(920, 174, 200, 18);

    Projekt_Grid = new platform::StringGrid(plan);
    Projekt_Grid->setObjectName("Projekt_Grid");
    Projekt_Grid->setGeometry(24, 208, 1312, 383);
    Projekt_Grid->setFixedRows(1);
    Projekt_Grid->setFixedCols(1);
    Projekt_Grid->setDefaultRowHeight(18);
    Projekt_Grid->setFont(platform::pixelFont("Arial", 13, true));
    Projekt_Grid->setFocusPolicy(Qt::ClickFocus);
    gitterAussehen(*Projekt_Grid, "#f9f9f9");

    // The lists and the date picker are laid over the plan cell of their column when it is entered.
    PersonenCombo = auswahlliste(plan, "PersonenCombo", platform::pixelFont("MS Sans Serif", 13, true), true);
    DateTimePicker1 = new platform::DatePicker(plan);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->hide();
    PrioCombo = auswahlliste(plan, "PrioCombo", plan->font(), false);
    PrioCombo->addItems({"keine", "niedrig", "normal", "hoch", "sehr hoch"});
    StatusCombo = auswahlliste(plan, "StatusCombo", platform::pixelFont("Tahoma", 13, true), true);
}

void TFProjektplan::Menue_aufbauen()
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
    Profilerstellen1->setVisible(false);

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
    for (QAction* spaeter :
         {FilterSortDrucken1, DokumentenVerwaltung1, Statistik1, Updater1, Hilfe1, Info1, Profilerstellen1})
        spaeter->setEnabled(false);
}

void TFProjektplan::Navigation_aufbauen()
{
    Navigation = new platform::Panel(TabSheet3);
    Navigation->setObjectName("Navigation");
    Navigation->setGeometry(24, 6, 214, 177);
    Navigation->setColour(QColor(0xE4, 0xE4, 0xE4));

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
        label->setFont(platform::pixelFont("Microsoft Sans Serif", 13, true));
        label->setColours(QColor(0xE4, 0xE4, 0xE4), Qt::black);
        *l.label = label;
    }
}
