#include "plan/Plandatei.h"
#include "platform/StringGrid.h"
#include "support/Fixtures.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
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
        Projekt_Grid_auslegen(plan);
        Kapitel_grid_auslegen(kapitel.gridModel());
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

} // namespace
