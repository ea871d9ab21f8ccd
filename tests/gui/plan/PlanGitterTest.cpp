#include "gui/plan/PlanGitter.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::StringGrid;

namespace {

// The plan grid as the window shows it, laid out at start-up, with the chapter list beside it.
class PlanGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        projektGridAuslegen(plan);
        kapitelGridAuslegen(kapitel.gridModel());
    }

    QTemporaryDir tmp;
    StringGrid plan;
    StringGrid kapitel;
    QAbstractItemModelTester planPruefer{plan.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(PlanGridTest, LayoutHasTitlesWidthsAndHiddenColumns)
{
    EXPECT_EQ(plan.rowCount(), 2);
    EXPECT_EQ(plan.colCount(), 14);
    EXPECT_EQ(plan.rowCells(0), (QStringList{"Pos", "BSI", "Maßnahme", "Zuständig", "Kosten", "Stat", "Datum",
                                             "Priorität", "Umsetzung", "", "", "", "", ""}));
    EXPECT_EQ(plan.colWidth(2), 550);
    for (int c = 9; c <= 13; ++c) {
        EXPECT_EQ(plan.colWidth(c), -1) << c;
        EXPECT_TRUE(plan.isColumnHidden(c - 1)) << c;
    }
    EXPECT_EQ(plan.columnWidth(1), 550) << "the view shows the widths";
    EXPECT_EQ(plan.model()->headerData(1, Qt::Horizontal).toString(), "Maßnahme");
    EXPECT_EQ(QPoint(plan.col(), plan.row()), QPoint(1, 1));
}

// A text pasted into a cell is stored on one line: a line break in it would split the row in
// the file, so that on the next load the row lost every cell after it, and a pasted line that
// reads as a section header would hide every row below it.
TEST_F(PlanGridTest, LineBreaksPastedIntoACellBecomeBlanksAndTheRowSurvivesSaveAndLoad)
{
    const struct
    {
        const char* name;
        QString eingefuegt;
        QString gespeichert;
    } faelle[] = {
        {"CR LF", "Verantwortung\r\nübernehmen", "Verantwortung  übernehmen"},
        {"LF", "Verantwortung\nübernehmen\n", "Verantwortung übernehmen "},
        {"CR", "\rVerantwortung\r", " Verantwortung "},
        {"a line like a section header", "Leitung\r\n[Anhang]\r\nx=1", "Leitung  [Anhang]  x=1"},
        {"NUL", QString("Verantwortung") + QChar(0) + "übernehmen", "Verantwortung übernehmen"},
    };

    const QString pfad = fixtures::copy("plan/plan_gap_in_keys", tmp.path(), "Allgemeinplan");
    plan.resize(900, 300);
    plan.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plan));

    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        plandateiLaden(pfad, plan.gridModel(), kapitel.gridModel());
        const int zeilen = plan.rowCount();
        QList<QStringList> erwartet;
        for (int r = 0; r < zeilen; ++r)
            erwartet << plan.rowCells(r);
        erwartet[2][Spalte::Massnahme] = fall.gespeichert;

        // The user pastes over the measure of the row with person, cost, date, priority, status
        // and note key.
        plan.setEditingEnabled(true);
        plan.setSelection(Spalte::Massnahme, 2);
        QLineEdit* editor = benutzer::editorOeffnen(&plan);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        benutzer::einfuegen(editor, fall.eingefuegt);
        EXPECT_EQ(editor->text(), fall.gespeichert);
        EXPECT_EQ(plan.cell(Spalte::Massnahme, 2), fall.gespeichert) << "while the editor is open";
        ASSERT_TRUE(benutzer::editorSchliessen(&plan));
        plan.setEditingEnabled(false);

        Speicher_Massnahmen(pfad, plan.gridModel());
        EXPECT_FALSE(fixtures::bytes(pfad).contains('\n' + QByteArray("[Anhang]")));
        plandateiLaden(pfad, plan.gridModel(), kapitel.gridModel());

        ASSERT_EQ(plan.rowCount(), zeilen);
        for (int r = 0; r < zeilen; ++r)
            EXPECT_EQ(plan.rowCells(r), erwartet[r]) << "row " << r;
    }
}

} // namespace
