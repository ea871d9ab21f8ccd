/*
 * Tests the plan filter and sort functions on two StringGridModel grids. planFuellen fills a
 * 14-column plan with a title row from Zeile records. Original_Zustand_herstellen copies the
 * plan's rows into `kopie`, and planFiltern, nachTextSortieren and nachKostenSortieren then
 * rebuild or reorder that copy. The sorts take only the copy, so a test copies first; planFiltern
 * takes the plan as well and refills the copy from it. The helper `spalte` reads one column of the
 * copy below its title row, trimmed, so each expectation lists positions in display order.
 */
#include "core/printing/Filtern.h"

#include "platform/Error.h"
#include "platform/StringGridModel.h"

#include <gtest/gtest.h>

namespace {

// A small plan as the main window holds it after a load: title row, a chapter, measures with
// and without person, cost and date, a row with text only in "Pos", two empty rows at the end.
struct Zeile
{
    // Fields in the order of the columns they fill: datumKey goes to column 10 and schluessel to
    // column 13, while columns 5 to 7 and 9, 11 and 12 stay empty.
    QString pos, bsi, massnahme, person, kosten, datumKey, umsetzung, schluessel;
};

// Rows "1" and "4" hold blanks, not empty strings, in person, cost or date. Row "10" has a title
// besides its position, row "6" has only a position, and the last row is empty, so the copy keeps
// "10" and drops the other two.
const QList<Zeile> planZeilen = {
    {"1", " ", "SYS.1.1 Server", " ", " ", " ", "nein", "M1"},
    {"2", "SYS.1.1.A1", "Zugang", "Meier", "20", "20240105", "nein", "M2"},
    {"3", "SYS.1.1.A2", "Rollen", "meier", "3", "20240106", "erfüllt", "M3"},
    {"4", "SYS.1.1.A3", "Updates", "Schulz", " ", " ", "teilweise", "M4"},
    {"5", "SYS.1.1.A4", "Backup", "Meier", "100", "20240107", "Erfüllt", "M5"},
    {"10", "", "Protokoll", "", "", "", "", ""},
    {"6", "", "", "", "", "", "", ""},
    {"", "", "", "", "", "", "", ""},
};

// Rewrites size, titles and cells on each call, so a test may call it again after SetUp to replace
// the fixture plan; the grid has one row per record plus the title row.
void planFuellen(platform::StringGridModel& plan, const QList<Zeile>& zeilen)
{
    plan.setGridCols(14);
    plan.setGridRows(int(zeilen.size()) + 1);
    plan.setFixedRows(1);
    const QStringList titel = {"Pos",       "BSI",       "Maßnahme", "Zuständig", "Kosten", "Stat", "Datum",
                               "Priorität", "Umsetzung", "",         "",          "",       "",     ""};
    for (int col = 0; col < 14; ++col) {
        plan.setCell(col, 0, titel.at(col));
        // The grid keeps one row below its titles, which a plan without rows leaves empty.
        plan.setCell(col, 1, QString());
    }
    // Record i goes to grid row i + 1, below the titles.
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const Zeile& z = zeilen.at(i);
        const QStringList zellen = {z.pos, z.bsi,       z.massnahme, z.person,   z.kosten, "", "",
                                    "",    z.umsetzung, "",          z.datumKey, "",       "", z.schluessel};
        for (int col = 0; col < 14; ++col)
            plan.setCell(col, i + 1, zellen.at(col));
    }
}

// Trimming makes cells of blanks and empty cells compare equal, so expectations use "" for both.
QStringList spalte(const platform::StringGridModel& grid, int col)
{
    QStringList texte;
    for (int row = 1; row < grid.gridRows(); ++row)
        texte << grid.cell(col, row).trimmed();
    return texte;
}

class FilternTest : public ::testing::Test
{
protected:
    // Every test starts from the eight-record plan, and `kopie` starts as a default grid that only
    // the calls under test fill.
    void SetUp() override { planFuellen(plan, planZeilen); }
    platform::StringGridModel plan;
    platform::StringGridModel kopie;
};

TEST_F(FilternTest, CopyTakesTitleAndRowsWithTextButNotEmptyOrPosOnlyRows)
{
    // Six records carry text beyond Pos, so six rows are copied and the copy has them plus the
    // title row, 7 in all; the hidden key columns 10 and 13 come over with each row.
    EXPECT_EQ(Original_Zustand_herstellen(plan, kopie), 6);
    EXPECT_EQ(kopie.gridRows(), 7);
    EXPECT_EQ(kopie.cell(2, 0), "Maßnahme");
    EXPECT_EQ(spalte(kopie, 0), QStringList({"1", "2", "3", "4", "5", "10"}));
    EXPECT_EQ(kopie.cell(13, 2), "M2");
    EXPECT_EQ(kopie.cell(10, 2), "20240105");
}

TEST_F(FilternTest, TitleOnlyPlanGivesTitleOnlyCopyAndFiltersLeaveOneEmptyRow)
{
    // With no records the copy counts zero rows but still keeps its fixed title row.
    planFuellen(plan, {});
    EXPECT_EQ(Original_Zustand_herstellen(plan, kopie), 0);
    EXPECT_EQ(kopie.fixedRows(), 1);
    EXPECT_EQ(kopie.cell(0, 0), "Pos");
    // Whatever the filter kind, a plan without records gives the title plus one row whose cells
    // join to nothing.
    for (Filterart art : {Filterart::Person, Filterart::Status, Filterart::BisDatum}) {
        planFiltern(plan, kopie, art, "Meier");
        EXPECT_EQ(kopie.gridRows(), 2);
        EXPECT_EQ(kopie.rowCells(1).join("").trimmed(), "");
    }
}

TEST_F(FilternTest, FiltersCompareWholeTextsAndDatesUpToTheDay)
{
    const struct
    {
        const char* fall;
        Filterart art;
        QString wert;
        QStringList positionen;
    } faelle[] = {
        {"person exact", Filterart::Person, "Meier", {"2", "5"}},
        {"person in other case matches nothing", Filterart::Person, "MEIER", {""}},
        {"person with trailing blank", Filterart::Person, "Meier ", {""}},
        {"empty person takes only truly empty cells", Filterart::Person, "", {"10", "6", ""}},
        {"status", Filterart::Status, "erfüllt", {"3"}},
        {"status typed in other case", Filterart::Status, "ERFÜLLT", {""}},
        {"status nein takes the chapter", Filterart::Status, "nein", {"1", "2"}},
        {"date before every row", Filterart::BisDatum, "20240104", {""}},
        {"date on a row's day includes it", Filterart::BisDatum, "20240106", {"2", "3"}},
        {"late date skips undated rows", Filterart::BisDatum, "20991231", {"2", "3", "5"}},
    };
    // Each case refilters from `plan`. Person and status compare whole, case-sensitive texts, so
    // "meier" and "Erfüllt" never match, and an empty person matches only truly empty cells, not
    // the blanks of rows 1 and 4. BisDatum keeps rows whose key is on or before the given day, so
    // 20240106 keeps the keys 20240105 and 20240106, and undated rows never match. An expected
    // {""} means the copy holds one empty row.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        planFiltern(plan, kopie, f.art, f.wert);
        EXPECT_EQ(kopie.cell(3, 0), "Zuständig");
        EXPECT_EQ(spalte(kopie, 0), f.positionen);
    }
}

TEST_F(FilternTest, TextSortsPutBlanksLastAndKeepThemBlank)
{
    const struct
    {
        const char* fall;
        int eintrag;
        QStringList vorn;
        QStringList leerHinten;
    } faelle[] = {
        {"none chosen sorts Pos as text", -1, {"1", "10", "2", "3", "4", "5"}, {}},
        {"person ignoring case, blanks last", 2, {"2", "3", "5", "4"}, {"1", "10"}},
        {"date by hidden key, undated last", 4, {"2", "3", "5"}, {"1", "10", "4"}},
    };
    // With entry -1, Pos sorts as text, so "10" lands between "1" and "2". Rows blank in the sort
    // column follow in no fixed order, so their tail is sorted before it is compared.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Original_Zustand_herstellen(plan, kopie);
        // These entries are text sorts, so nachTextSortieren gets the column sortierspalte gives
        // for the entry.
        ASSERT_FALSE(sortiertNachZahl(f.eintrag));
        const int col = sortierspalte(f.eintrag);
        nachTextSortieren(kopie, col);
        const QStringList positionen = spalte(kopie, 0);
        EXPECT_EQ(positionen.mid(0, f.vorn.size()), f.vorn);
        QStringList hinten = positionen.mid(f.vorn.size());
        hinten.sort();
        EXPECT_EQ(hinten, f.leerHinten);
        EXPECT_EQ(kopie.cell(0, 0), "Pos");
        // Rows after the sorted texts must still be blank in the sort column: the sort may not
        // leave a placeholder there.
        for (int row = int(f.vorn.size()) + 1; row < kopie.gridRows(); ++row)
            EXPECT_EQ(kopie.cell(col, row).trimmed(), "");
    }
}

TEST_F(FilternTest, CostSortOrdersNumbersAndKeepsBlankCostsBlank)
{
    // Entry 3 is the numeric sort on column 4. Costs 3, 20 and 100 ascend as numbers, not as
    // texts, and the three rows without a cost follow in plan order 1, 4, 10.
    Original_Zustand_herstellen(plan, kopie);
    ASSERT_TRUE(sortiertNachZahl(3));
    ASSERT_EQ(sortierspalte(3), 4);
    nachKostenSortieren(kopie, 4);
    EXPECT_EQ(spalte(kopie, 0), QStringList({"3", "2", "5", "1", "4", "10"}));
    EXPECT_EQ(spalte(kopie, 4), QStringList({"3", "20", "100", "", "", ""}));
}

TEST_F(FilternTest, CostSortKeepsARealCostOfSevenNines)
{
    // 9999999 must sort as a value after 5 and keep its digits, ahead of the empty cost.
    planFuellen(plan, {{"1", "A1", "x", "", "9999999", "", "", ""},
                       {"2", "A2", "y", "", "", "", "", ""},
                       {"3", "A3", "z", "", "5", "", "", ""}});
    Original_Zustand_herstellen(plan, kopie);
    nachKostenSortieren(kopie, 4);
    EXPECT_EQ(spalte(kopie, 4), QStringList({"5", "9999999", ""}));
}

TEST_F(FilternTest, CostThatIsNoWholeNumberStopsTheSortBeforeAnythingMoves)
{
    // Each text fails whole-number parsing: letters, a decimal point, a value beyond the 32-bit
    // int range, and a trailing blank.
    for (const QString& falsch : {QString("12a"), QString("1.5"), QString("3000000000"), QString("7 ")}) {
        SCOPED_TRACE(falsch.toStdString());
        planFuellen(plan, {{"1", "A1", "x", "", "20", "", "", ""},
                           {"2", "A2", "y", "", falsch, "", "", ""},
                           {"3", "A3", "z", "", "3", "", "", ""}});
        Original_Zustand_herstellen(plan, kopie);
        try {
            nachKostenSortieren(kopie, 4);
            FAIL() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString("'%1' ist kein gültiger Integerwert").arg(falsch));
        }
        // After the error the copy still has its original order and row 1 keeps its cost of 20, so
        // every cost is checked before any row moves.
        EXPECT_EQ(spalte(kopie, 0), QStringList({"1", "2", "3"}));
        EXPECT_EQ(kopie.cell(4, 1), "20");
    }
}

TEST_F(FilternTest, FilterAfterSortShowsPlanOrderAgain)
{
    Original_Zustand_herstellen(plan, kopie);
    nachKostenSortieren(kopie, 4);
    // Filtering refills the copy from the plan, so the earlier cost sort leaves no trace and the
    // matches come in plan order.
    planFiltern(plan, kopie, Filterart::Person, "Meier");
    EXPECT_EQ(spalte(kopie, 0), QStringList({"2", "5"}));
}

} // namespace
