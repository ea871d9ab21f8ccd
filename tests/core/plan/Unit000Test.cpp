/*
 * Tests SortStringGrid, statistikAnzahl and statistiklistenSammeln on StringGridModel grids filled
 * directly by the helpers. fuellen writes rows into a grid and zeilen reads every row back, fixed
 * ones included. Each sorted grid is watched by a QAbstractItemModelTester in fatal mode, so any
 * inconsistent model signal raised while sorting aborts the test.
 */
#include "core/plan/Unit000.h"
#include "core/plan/Plandatei.h"
#include "platform/StringGridModel.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using platform::StringGridModel;

namespace {

using Pruefer = QAbstractItemModelTester;
// Fatal mode stops the test at the first model inconsistency the tester finds.
constexpr auto abbruch = QAbstractItemModelTester::FailureReportingMode::Fatal;

// Sets the row count before writing cells so every target row exists. The caller must have set the
// column count already.
void fuellen(StringGridModel& grid, const QList<QStringList>& zeilen)
{
    grid.setGridRows(int(zeilen.size()));
    for (int r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < zeilen[r].size(); ++c)
            grid.setCell(c, r, zeilen[r][c]);
}

QList<QStringList> zeilen(const StringGridModel& grid)
{
    QList<QStringList> alle;
    for (int r = 0; r < grid.gridRows(); ++r)
        alle << grid.rowCells(r);
    return alle;
}

// The match ignores case. A case-sensitive order would put "ISMS" before "app", since 'I' comes
// before 'a' in code order.
TEST(SortStringGrid, GridWithoutFixedRowSortsEveryRowIgnoringCase)
{
    StringGridModel grid;
    const Pruefer gridPruefer(&grid, abbruch);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setGridCols(2);
    fuellen(grid, {{"SYS.1.1 Server", "1"}, {"ISMS.1 Sicherheit", "7"}, {"app.1 Anwendungen", "12"}});

    SortStringGrid(grid, 0);

    EXPECT_EQ(zeilen(grid),
              (QList<QStringList>{
                  {"app.1 Anwendungen", "12"}, {"ISMS.1 Sicherheit", "7"}, {"SYS.1.1 Server", "1"}}));
}

// The two "Meier" rows tie on column 1, so their order follows the whole row's text.
TEST(SortStringGrid, FixedRowStaysAndEqualTextsOrderByRowText)
{
    StringGridModel grid;
    const Pruefer gridPruefer(&grid, abbruch);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setGridCols(3);
    fuellen(grid,
            {{"Pos", "Name", "Status"}, {"9", "Meier", "nein"}, {"10", "Meier", "ja"}, {"2", "Abel", ""}});

    SortStringGrid(grid, 1);

    EXPECT_EQ(
        zeilen(grid),
        (QList<QStringList>{
            {"Pos", "Name", "Status"}, {"2", "Abel", " "}, {"10", "Meier", "ja"}, {"9", "Meier", "nein"}}))
        << "titles stay, 10 sorts before 9 as text, empty cells come back as a blank";
}

TEST(SortStringGrid, EmptySortTextComesFirstAndCellsKeepAnyCharacters)
{
    StringGridModel grid;
    const Pruefer gridPruefer(&grid, abbruch);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setGridCols(2);
    // A comma, quotes and a tab together, which must survive the sort unchanged.
    const QString schwierig = "a@b, \"c\"\td";
    fuellen(grid, {{"Zeta", schwierig}, {"", "leer"}, {"1. Kapitel", ""}});

    SortStringGrid(grid, 0);

    EXPECT_EQ(zeilen(grid), (QList<QStringList>{{" ", "leer"}, {"1. Kapitel", " "}, {"Zeta", schwierig}}));
}

TEST(SortStringGrid, SingleRowIsWrittenBackWithBlanks)
{
    StringGridModel grid;
    const Pruefer gridPruefer(&grid, abbruch);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setGridCols(2);
    // Sorting the only row, whose cells are empty, writes them back as blanks.
    SortStringGrid(grid, 0);
    EXPECT_EQ(grid.rowCells(0), (QStringList{" ", " "}));

    StringGridModel mitTitel;
    const Pruefer mitTitelPruefer(&mitTitel, abbruch);
    mitTitel.setFixedRows(1);
    mitTitel.setGridCols(2);
    mitTitel.setGridRows(1);
    mitTitel.setCell(0, 0, "Titel");
    // A grid holding only its fixed title row is left as it was.
    SortStringGrid(mitTitel, 0);
    EXPECT_EQ(mitTitel.cell(0, 0), "Titel");
}

TEST(Statistik, CountsOnlyTheExactTextOnceAnyCaseOfItIsFound)
{
    const struct
    {
        QString name;
        QStringList liste;
        std::optional<int> anzahl;
    } faelle[] = {
        {"X", {"X", "x", "X"}, 2},      {"X", {"x"}, 0}, // found in another case only: the count 0
        {"X", {"Y"}, std::nullopt},     {"Müller", {"MÜLLER"}, 0},
        {"nein", {"nein ", "nein"}, 1}, // a text with a blank after it matches nothing
        {"", {"a"}, std::nullopt},      {"X", {}, std::nullopt},
    };
    // For example, "X" in {"X","x","X"} gives 2. "x" shows the text exists in some case, and only
    // the two exact matches are counted.
    for (const auto& f : faelle)
        EXPECT_EQ(statistikAnzahl(f.name, f.liste), f.anzahl) << f.name.toStdString();
}

TEST(Statistik, CollectsTheTextsOfRequirementsWithANoteKey)
{
    StringGridModel plan;
    planSpaltenAnlegen(plan);
    // Nine rows: the title row from planSpaltenAnlegen plus the eight below.
    plan.setGridRows(9);
    const QStringList zeilen[] = {
        {"1", "", "SYS.1.1 DC     [Server Allgemein]", "Schulz", "", "", "", "", "nein", "", "", "", "",
         "M1"},
        {"2", " ", "ISMS.1", "Schulz", "", "", "", "", "nein", "", "", "", "", "A1"},
        {"3", "ISMS.1.A1", "Leitung", "Meier", "", "", "", "", "teilweise", "", "", "", "", "A2"},
        {"4", "ISMS.1.A2", "Ziele", " ", "", "", "", "", " ", "", "", "", "", "A3"},
        {"5", "", "entfernt", "", "", "", "", "", "", "", "", "", "", ""},
        {"6", "", "", "", "120", "", "", "", "", "", "", "", "", " "},
        {"7", "ISMS.1.A3", "Ohne", "Schulz", "", "", "", "", "nein", "", "", "", "", ""},
        {"8", "ISMS.1.A4", "Rollen", "Meier", "", "", "", "", "nein", "", "", "", "", "A4"},
    };
    // Writing starts at row 1, leaving the title row alone.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < zeilen[r].size(); ++c)
            plan.setCell(c, r + 1, zeilen[r][c]);

    // The server heading and the chapter row are no requirements, whatever they carry.
    const Statistiklisten listen = statistiklistenSammeln(plan);
    // Only rows 3 and 8 add entries. Row 4's person and status are blanks, row 7 has no note key,
    // and rows 5 and 6 carry no requirement.
    EXPECT_EQ(listen.personen, QStringList({"Meier", "Meier"}));
    EXPECT_EQ(listen.status, QStringList({"teilweise", "nein"}));
}

} // namespace
