/*
 * Checks the project plan window built over a project that uses default paths. Each test starts
 * with the grids laid out and the master data loaded. Plans are loaded through the project, and
 * the checks read the window, so the window has to follow the project's load by itself: the cost
 * total, the note memo, the change flag and both grids.
 */
#include "gui/plan/Projektplan.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/StammdatenSeite.h"
#include "platform/ComboBox.h"
#include "platform/Memo.h"
#include "platform/StringGrid.h"
#include "support/Fixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProjektplanTest : public testing::Test
{
protected:
    // Laying out the grids comes before loading the master data. Every fixture of this page keeps
    // that order before any cell is read.
    void SetUp() override
    {
        fenster.gitterAuslegen();
        fenster.stammdatenLaden();
    }

    QTemporaryDir tmp;
    Vorlauf::Pfade pfade;
    // Members are built in declaration order. The project gets the paths and the window gets the
    // project, so these three lines must keep their order.
    Projekt projekt{pfade};
    TFProjektplan fenster{projekt};
};

TEST_F(ProjektplanTest, ControlsCarryTheirNames)
{
    for (const char* name : {"PageControl1", "TabSheet3", "TabSheet7", "Projekt_Grid", "Kapitel_grid",
                             "Gesamt_Kosten", "InfoMemo", "StatusCombo"})
        EXPECT_NE(fenster.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(fenster.objectName(), "FProjektplan");
    EXPECT_EQ(fenster.windowTitle(), "TARVIK");
}

TEST_F(ProjektplanTest, StatusListHoldsTheFiveStatesInOrder)
{
    QStringList eintraege;
    for (int i = 0; i < fenster.StatusCombo->count(); ++i)
        eintraege << fenster.StatusCombo->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"nein", "in Bearbeitung", "teilweise", "erfüllt", "nicht notwendig"}));
    // A second fill must replace the five entries, not add another five.
    fenster.stammdatenLaden();
    EXPECT_EQ(fenster.StatusCombo->count(), 5) << "filling again replaces the entries";
}

TEST_F(ProjektplanTest, LoadShowsTotalClearsNoteAndFlag)
{
    const QString pfad = fixtures::copy("plan/plan_chapters_unsorted_with_costs", tmp.path());
    fenster.InfoMemo->setPlainText("Notiz der alten Zeile");
    // The stale note and the set change flag show that loading resets both.
    projekt.setMassnahmen_Daten_wurden_veraendert(true);

    projekt.Projektplan_laden(pfad);

    EXPECT_EQ(fenster.Gesamt_Kosten->text(), "150  €");
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "");
    EXPECT_FALSE(projekt.Massnahmen_Daten_wurden_veraendert());
    // The fixture's chapters are unsorted, yet the first chapter cell holds the expected first
    // chapter, so the chapter grid comes out ordered.
    EXPECT_EQ(fenster.Projekt_Grid->rowCount(), 9);
    EXPECT_EQ(fenster.Kapitel_grid->cell(0, 0), "app.1 Anwendungen");
}

TEST_F(ProjektplanTest, EmptyPlanShowsZeroEuro)
{
    // A file that does not exist counts as an empty plan and does not raise an error.
    projekt.Projektplan_laden(tmp.filePath("fehlt"));
    EXPECT_EQ(fenster.Gesamt_Kosten->text(), "0  €");
    EXPECT_EQ(fenster.Projekt_Grid->rowCount(), 2);
}

} // namespace
