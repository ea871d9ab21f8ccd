#include "plan/Projektplan.h"
#include "plan/StammdatenSeite.h"
#include "plan/StatistikSeite.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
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
// Row 6 has no note key, so it counts nowhere.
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
                  QStringList({"nein=2", "in Bearbeitung=", "teilweise=1", "erfüllt=1", "nicht notwendig="}));
        EXPECT_EQ(stuecke(seite().PieSeries1), QStringList({"nein=2", "teilweise=1", "erfüllt=1"}));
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
    fenster.Statistik1->trigger();
    const struct
    {
        const QChart* chart;
        QStringList namen;
    } faelle[] = {
        {seite().Chart2, {"Meier", "Müller, Johannes"}},
        {seite().Chart1, {"erfüllt", "in Bearbeitung", "nein", "nicht notwendig"}},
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
