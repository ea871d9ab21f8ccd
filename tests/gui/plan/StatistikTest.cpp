#include "core/plan/Plandatei.h"
#include "gui/plan/Projektplan.h"
#include "gui/plan/StammdatenSeite.h"
#include "gui/plan/StatistikSeite.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/Kompendium.h"
#include "support/OffenesProjekt.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using benutzer::klicken;

// The general plan of "Rathaus": Meier responsible in rows 2, 3 and 6, meier in row 4, schulz in
// row 5; the states nein (rows 1 and 3), teilweise, erfüllt and "nein " with a blank after it.
// Row 1 is the chapter row and row 6 has no note key, so neither counts.
class StatistikTest : public OffenesProjekt
{
protected:
    StatistikTest() : OffenesProjekt({.dateien = {"statistik/Allgemeinplan"}}) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        klicken(fenster.Allgemein_laden);
    }

    void personenSetzen(const QStringList& namen)
    {
        platform::StringGrid* grid = fenster.TabSheet6->Stamm_Personen;
        grid->setRowCount(int(namen.size()) + 1);
        for (int i = 0; i < namen.size(); ++i)
            grid->setCell(1, i + 1, namen.at(i));
    }

    StatistikSeite& seite() const { return *fenster.TabSheet5; }

    // Each row below the titles as "name=count", up to the last row with a name.
    static QStringList tabelle(const platform::StringGrid* grid, int nameSpalte)
    {
        QStringList zeilen;
        for (int r = 1; r < grid->rowCount(); ++r)
            zeilen << grid->cell(nameSpalte, r) + '=' + grid->cell(nameSpalte + 1, r);
        while (!zeilen.isEmpty() && zeilen.last() == "=")
            zeilen.removeLast();
        return zeilen;
    }

    static QStringList stuecke(const QPieSeries* serie)
    {
        QStringList alle;
        for (const QPieSlice* s : serie->slices())
            alle << s->label() + '=' + QString::number(s->value());
        return alle;
    }

    static QStringList farben(const QPieSeries* serie)
    {
        QStringList alle;
        for (QPieSlice* s : serie->slices())
            alle << s->color().name();
        return alle;
    }
};

TEST_F(StatistikTest, CountsPersonsAndStatesOfTheOpenPlan)
{
    const struct
    {
        const char* fall;
        QStringList personen;
        QStringList tabelle;
        QStringList stuecke;
    } faelle[] = {
        {"exact case counts, another case makes the count 0",
         {"Meier", "Schulz", "Niemand"},
         {"Meier=2", "Schulz=0", "Niemand="},
         {"Meier=2", "Schulz=0"}},
        {"the same name twice, and a blank name",
         {"Meier", "", "Meier"},
         {"Meier=2", "=", "Meier=2"},
         {"Meier=2", "Meier=2"}},
        {"only another case: an empty pie", {"Schulz"}, {"Schulz=0"}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        personenSetzen(f.personen);
        fenster.Statistik1->trigger();
        EXPECT_EQ(fenster.PageControl1->currentWidget(), fenster.TabSheet5);
        EXPECT_FALSE(fenster.Navigation->isVisible());
        EXPECT_EQ(tabelle(seite().Stat_Pers_Grid, 0), f.tabelle);
        EXPECT_EQ(stuecke(seite().Series2), f.stuecke);
        EXPECT_EQ(tabelle(seite().Stat_Status_Grid, 1),
                  QStringList({"nein=1", "in Bearbeitung=", "teilweise=1", "erfüllt=1", "nicht notwendig="}));
        EXPECT_EQ(stuecke(seite().PieSeries1), QStringList({"nein=1", "teilweise=1", "erfüllt=1"}));
        // The status slices take the colours the plan shows for their states.
        EXPECT_EQ(farben(seite().PieSeries1), QStringList({"#ff0000", "#ffff00", "#00cd00"}));
        // The empty pie is drawn like any other.
        EXPECT_FALSE(seite().findChildren<QChartView*>().first()->grab().isNull());
    }
}

// The names a chart's legend shows, as drawn.
QStringList legendentexte(const QChart* chart)
{
    QStringList texte;
    QList<QGraphicsItem*> offen = chart->legend()->childItems();
    while (!offen.isEmpty()) {
        QGraphicsItem* teil = offen.takeFirst();
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(teil))
            texte << text->toPlainText();
        offen += teil->childItems();
    }
    texte.sort();
    return texte;
}

TEST_F(StatistikTest, TheLegendsShowWholeNamesWhereThereIsRoom)
{
    personenSetzen({"Müller, Johannes", "Meier"});
    grid()->setCell(3, 3, "Müller, Johannes");
    grid()->setCell(8, 2, "in Bearbeitung");
    grid()->setCell(8, 3, "nicht notwendig");
    // The room the page has on a large screen.
    fenster.setWindowState(Qt::WindowNoState);
    fenster.resize(1360, 760);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.size() == QSize(1360, 760); }));
    fenster.Statistik1->trigger();
    const struct
    {
        const QChart* chart;
        QStringList namen;
    } faelle[] = {
        {seite().Chart2, {"Meier", "Müller, Johannes"}},
        {seite().Chart1, {"erfüllt", "in Bearbeitung", "nicht notwendig"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.chart->title().toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return legendentexte(fall.chart) == fall.namen; }))
            << legendentexte(fall.chart).join(" | ").toStdString();
        // Inside the chart, beside a pie that is still there.
        EXPECT_LE(fall.chart->legend()->geometry().right(), fall.chart->size().width());
        EXPECT_GT(fall.chart->plotArea().width(), 80);
    }
}

TEST_F(StatistikTest, EveryPersonOfTheMasterDataHasARow)
{
    fixtures::copy("stammdaten/stammdaten_more_than_29_persons", QFileInfo(Vorlauf::Stammdaten_Pfad).path(),
                   QFileInfo(Vorlauf::Stammdaten_Pfad).fileName());
    fenster.stammdatenLaden();
    fenster.Statistik1->trigger();
    EXPECT_EQ(seite().Stat_Pers_Grid->cell(0, 35), "Person 35");
    EXPECT_EQ(seite().Stat_Status_Grid->rowCount(), 50);
}

TEST_F(StatistikTest, TheCaptionNamesEveryArea)
{
    EXPECT_EQ(seite().Rubrik_Panel->text(), "Rubrik_Panel");
    const std::pair<platform::Label*, QString> bereiche[] = {
        {fenster.ITsys_laden, "IT-Systeme"},       {fenster.Anwend_serv, "spezifische Server"},
        {fenster.Standorte_laden, "IT-Standorte"}, {fenster.Anwend_Infra, "spezifische Infrastruktur"},
        {fenster.Allgemein_laden, "Allgemein"},
    };
    for (const auto& [label, text] : bereiche) {
        fenster.Projektplan1->trigger();
        klicken(label);
        fenster.Statistik1->trigger();
        EXPECT_EQ(seite().Rubrik_Panel->text(), text);
    }
    // An empty plan counts nothing: no slices in either chart.
    fenster.Projektplan1->trigger();
    klicken(fenster.Anwend_Infra);
    fenster.Statistik1->trigger();
    EXPECT_TRUE(seite().PieSeries1->slices().isEmpty());
    EXPECT_TRUE(seite().Series2->slices().isEmpty());
}

} // namespace

namespace {

// A project "Rathaus" built from the compendium: its general plan (36 modules, 559 requirements)
// and two specific servers, SRV-DC (Server Allgemein: 4 modules, 76 requirements) and
// SRV-VM-FIBU (Server Virtuell: 3 modules, 75 requirements). Every row carries "nein".
class KompendiumStatistikTest : public StatistikTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        kompendium::planSchreiben(Vorlauf::Allgemeinplan_Pfad, "A", {{"Massn_Allgemein", ""}},
                                  Vorlauf::Alle_Memos_Verz);
        kompendium::planSchreiben(Vorlauf::Anwender_server_Pfad, "M",
                                  {{"Massn_Server_Allgemein", "SYS.1.1 SRV-DC     [Server Allgemein]"},
                                   {"Massn_Server_Virtuell", "SYS.1.5 SRV-VM-FIBU     [Server Virtuell]"}},
                                  Vorlauf::Alle_Memos_Verz);
    }
};

TEST_F(KompendiumStatistikTest, OnlyRequirementsCountNotChapterRowsOrServerHeadings)
{
    const struct
    {
        platform::Label* bereich;
        QString nein;
    } faelle[] = {
        {fenster.Allgemein_laden, "nein=559"},
        {fenster.Anwend_serv, "nein=151"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nein.toStdString());
        fenster.Projektplan1->trigger();
        klicken(f.bereich);
        // A person on a server heading or a chapter row is responsible for no requirement.
        for (int r = 1; r < grid()->rowCount(); ++r) {
            if (grid()->cell(Spalte::BSI, r).isEmpty())
                grid()->setCell(Spalte::Zustaendig, r, "Meier");
        }
        personenSetzen({"Meier"});
        fenster.Statistik1->trigger();

        EXPECT_EQ(tabelle(seite().Stat_Status_Grid, 1),
                  QStringList({f.nein, "in Bearbeitung=", "teilweise=", "erfüllt=", "nicht notwendig="}));
        EXPECT_EQ(stuecke(seite().PieSeries1), QStringList{f.nein});
        EXPECT_EQ(farben(seite().PieSeries1), QStringList{"#ff0000"});
        EXPECT_EQ(tabelle(seite().Stat_Pers_Grid, 0), QStringList{"Meier="});
        EXPECT_TRUE(seite().Series2->slices().isEmpty());
    }
}

} // namespace
