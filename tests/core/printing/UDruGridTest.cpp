/*
 * Tests the plain grid printer. zeilenJeSeite and seitenzahl split rows into pages,
 * spaltenPositionen turns column widths into x positions, and PrintStringGrid draws a grid onto a
 * recording canvas whose protocol and text list the assertions read.
 */
#include "core/printing/UDruGrid.h"

#include "platform/StringGridModel.h"
#include "support/AufzeichnungsLeinwand.h"

#include <gtest/gtest.h>

namespace {

TEST(GridDruck, RowsPerPageAndPageCount)
{
    // 74 rows fit a VertSize of 2970, so 75 rows take two pages and 148 still take two.
    const struct
    {
        int VertSize;
        int zeilen;
        int Zeilen;
        int seiten;
    } faelle[] = {
        {2970, 74, 74, 1},
        {2970, 75, 74, 2},
        {2970, 1, 74, 1},
        {2970, 148, 74, 2},
        // A sheet too short for one row still takes one a page.
        {339, 3, 1, 3},
        {100, 2, 1, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.VertSize);
        EXPECT_EQ(zeilenJeSeite(f.VertSize), f.Zeilen);
        EXPECT_EQ(seitenzahl(f.zeilen, zeilenJeSeite(f.VertSize)), f.seiten);
    }
}

TEST(GridDruck, HiddenAndNarrowColumnsTakeNoRoom)
{
    // Each pair is a column index and its x. Widths of 4 or less, zero and negative ones included,
    // are left out, and each shown column begins 3 units per width unit after the previous one: 10
    // + 3 * 100 = 310, then 310 + 3 * 5 = 325.
    EXPECT_EQ(spaltenPositionen({100, 0, -1, 4, 5, 20}),
              (QList<std::pair<int, int>>{{0, 10}, {4, 310}, {5, 325}}));
    EXPECT_EQ(spaltenPositionen({450, 0}), (QList<std::pair<int, int>>{{0, 10}}));
}

TEST(GridDruck, SeventyFiveRowsOnA4GiveTwoPagesWithTitleRulesAndFooter)
{
    platform::StringGridModel grid;
    grid.setGridCols(2);
    grid.setGridRows(75);
    for (int row = 0; row < 75; ++row) {
        grid.setCell(0, row, QStringLiteral("Kapitel %1").arg(row));
        grid.setCell(1, row, QString::number(row));
    }
    // Rows fall 3.6 mm apart from -110, so row 73 begins at -110 - 73 * 36 = -2738 as the last on
    // page 1, and row 74 moves to page 2 below the repeated title.
    platform::AufzeichnungsLeinwand leinwand(210.9, 297.5, 200);
    PrintStringGrid(leinwand, grid, {300, 0}, "Kapitel-Liste", false);
    const QStringList& p = leinwand.protokoll();
    EXPECT_EQ(p.first(), "begin Tabelle portrait");
    EXPECT_EQ(p.last(), "end");
    EXPECT_EQ(leinwand.seiten(), 2);
    const QStringList texte = leinwand.texte();
    const qsizetype umbruch = texte.indexOf("page");
    // Title and footer are centred on the sheet's width, 2100; each character counts 20.
    EXPECT_EQ(texte.mid(0, 4), QStringList({"920,-20 Kapitel-Liste", "910,-2820 Seite: 1 von 2",
                                            "10,-110 Kapitel 0", "10,-146 Kapitel 1"}));
    EXPECT_EQ(texte.at(umbruch - 1), "10,-2738 Kapitel 73");
    EXPECT_EQ(texte.mid(umbruch + 1),
              QStringList({"920,-20 Kapitel-Liste", "910,-2820 Seite: 2 von 2", "10,-110 Kapitel 74"}));
    EXPECT_TRUE(p.contains("line 0,-100 2100,-100 5"));
    EXPECT_TRUE(p.contains("line 0,-2770 2100,-2770 5"));
}

} // namespace
