/*
 * Tests the chapter handling on a plan grid: reading a chapter row number from a cell, removing a
 * chapter or a server heading with the rows below it, marking removed entries in the chapter list,
 * searching rows, taking module identifiers from texts and finding a module's PDF. Each plan is a
 * StringGridModel laid out by planSpaltenAnlegen, with row 0 as the title row and rows filled
 * directly per test. Removed rows are expected to read "entfernt" in the measure column and to
 * lose their note key. A chapter row that is removed is emptied completely.
 */
#include "core/plan/Kapitel.h"
#include "core/plan/Plandatei.h"
#include "platform/StringGridModel.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::StringGridModel;

namespace {

// A plan of two chapters: rows 1 to 3 the first (its second requirement holds "Äpfel"), rows 4
// and 5 the second, rows 6 and 7 the empty rows a load ends with.
class KapitelTest : public testing::Test
{
protected:
    // The grid has 8 rows: the title row, the five rows below and two empty rows. Column 2 is the
    // measure column read by massnahmen.
    void SetUp() override
    {
        planSpaltenAnlegen(plan);
        plan.setGridRows(8);
        const QStringList zeilen[] = {
            {"1", "", "SYS.1.1 Server1", "", "", "", "", "", "nein", "", "", "", "", "M1"},
            {"2", "SYS.1.1.A1", "Zugangsschutz", "Meier", "", "", "", "", "nein", "", "", "", "", "M2"},
            {"3", "SYS.1.1.A2", "Äpfel", "", "", "", "", "", "nein", "", "20260301", "", "", "M3"},
            {"4", "", "INF.2 Raum1", "", "", "", "", "", "nein", "", "", "", "", "M4"},
            {"5", "INF.2.A1", "Brandschutz", "", "", "", "", "", "teilweise", "", "", "", "", "M5"},
        };
        // Data row r goes to grid row r + 1, so row 0 keeps its titles.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < zeilen[r].size(); ++c)
                plan.setCell(c, r + 1, zeilen[r][c]);
    }

    // This reads the measure column from row 1 to the end: 7 values for the 8-row grid.
    QStringList massnahmen() const
    {
        QStringList werte;
        for (int r = 1; r < plan.gridRows(); ++r)
            werte << plan.cell(Spalte::Massnahme, r);
        return werte;
    }

    StringGridModel plan;
};

// kapitelzeile accepts a cell only if it reads as an integer between 1 and the last grid row, 7
// here. Leading blanks and a plus sign are allowed. A trailing blank, letters, 0, 8, -1 and a
// value too large for an int give no row.
TEST_F(KapitelTest, ChapterRowNumbersReadOnlyAsRowsOfThePlan)
{
    const struct
    {
        QString zelle;
        std::optional<int> zeile;
    } faelle[] = {
        {"4", 4},
        {"  4", 4},
        {"+4", 4},
        {"4 ", std::nullopt},
        {"4a", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-1", std::nullopt},
        {"0", std::nullopt},
        {"8", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kapitelzeile(f.zelle, plan), f.zeile) << f.zelle.toStdString();
}

// kapitelEntfernen returns the last row it cleared. That is the row before the next chapter row,
// or the grid's last row when the chapter is the last one, so the empty rows are taken along:
// removing row 4 returns 7.
TEST_F(KapitelTest, RemovingAChapterClearsItsRowsUpToTheNextChapter)
{
    const struct
    {
        const char* fall;
        int Z;
        int letzte;
        QStringList danach;
    } faelle[] = {
        {"followed by a chapter", 1, 3, {"", "entfernt", "entfernt", "INF.2 Raum1", "Brandschutz", "", ""}},
        {"the last chapter",
         4,
         7,
         {"SYS.1.1 Server1", "Zugangsschutz", "Äpfel", "", "entfernt", "entfernt", "entfernt"}},
    };
    for (const auto& f : faelle) {
        // Each case changes the grid, so SetUp rebuilds it before the next case.
        SetUp();
        EXPECT_EQ(kapitelEntfernen(plan, f.Z), f.letzte) << f.fall;
        EXPECT_EQ(massnahmen(), f.danach) << f.fall;
        // The chapter row is empty and the removed rows carry nothing but their mark, no note key.
        EXPECT_TRUE(istLeereZeile(plan, f.Z)) << f.fall;
        for (int r = f.Z; r <= f.letzte; ++r)
            EXPECT_EQ(plan.cell(Spalte::Memostempel, r), "") << f.fall << " row " << r;
    }
}

// After row 4's chapter is removed, rows 5 to 7 read "entfernt". A new chapter in row 4 then ends
// at itself, returns 4 and leaves those rows as they are.
TEST_F(KapitelTest, RemovingAChapterBeforeAnEarlierRemovalClearsOnlyItsRow)
{
    kapitelEntfernen(plan, 4);
    // A chapter again in the cleared row, right before the rows removed with the old one.
    plan.setCell(Spalte::Massnahme, 4, "Neu");
    plan.setCell(Spalte::Memostempel, 4, "M9");
    EXPECT_EQ(kapitelEntfernen(plan, 4), 4);
    EXPECT_EQ(massnahmen().mid(3), QStringList({"", "entfernt", "entfernt", "entfernt"}));
    EXPECT_EQ(plan.cell(Spalte::Memostempel, 4), "");
}

// Two servers as the systems window appends them, each heading followed by its modules' chapter
// rows and requirements; rows 9 and 10 the empty rows a load ends with.
void zweiServer(StringGridModel& plan)
{
    planSpaltenAnlegen(plan);
    // There are 11 rows: the title row, the eight rows below and two empty rows.
    plan.setGridRows(11);
    const QStringList zeilen[] = {
        {"", "SYS.1.5 VM1     [Server Virtuell]", "M1"},
        {"", "SYS.1.1 Allgemeiner Server", "M2"},
        {"SYS.1.1.A1", "Zugangsschutz", "M3"},
        {"", "SYS.1.5 Virtualisierung", "M4"},
        {"SYS.1.5.A1", "Netz", "M5"},
        {"", "SYS.1.1 DC     [Server Allgemein]", "M6"},
        {"", "SYS.1.1 Allgemeiner Server", "M7"},
        {"SYS.1.1.A1", "Zugangsschutz", "M8"},
    };
    // Column 0 of each row goes to BSI, column 1 to the measure column and column 2 to the note
    // key. Every row gets "nein" as its state.
    for (int r = 0; r < 8; ++r) {
        plan.setCell(Spalte::BSI, r + 1, zeilen[r][0]);
        plan.setCell(Spalte::Massnahme, r + 1, zeilen[r][1]);
        plan.setCell(Spalte::Umsetzung, r + 1, "nein");
        plan.setCell(Spalte::Memostempel, r + 1, zeilen[r][2]);
    }
}

QStringList massnahmenVon(const StringGridModel& plan)
{
    QStringList werte;
    for (int r = 1; r < plan.gridRows(); ++r)
        werte << plan.cell(Spalte::Massnahme, r);
    return werte;
}

// Removing a server heading goes down to the next server heading and takes that server's module
// chapters along. Removing a module chapter, as in row 4, stops at the next chapter row. When a
// server's module was already removed, removing the server still ends at row 5.
TEST(ServerEntfernen, AServerHeadingTakesItsModulesUpToTheNextServer)
{
    const QString vm = "SYS.1.5 VM1     [Server Virtuell]";
    const QString dc = "SYS.1.1 DC     [Server Allgemein]";
    const struct
    {
        const char* fall;
        QList<int> entfernen;
        int letzte;
        QStringList danach;
    } faelle[] = {
        {"the first server",
         {1},
         5,
         {"", "entfernt", "entfernt", "entfernt", "entfernt", dc, "SYS.1.1 Allgemeiner Server",
          "Zugangsschutz", "", ""}},
        {"the last server, the empty rows at the end included",
         {6},
         10,
         {vm, "SYS.1.1 Allgemeiner Server", "Zugangsschutz", "SYS.1.5 Virtualisierung", "Netz", "",
          "entfernt", "entfernt", "entfernt", "entfernt"}},
        {"a module of a server stays a chapter of its own",
         {4},
         5,
         {vm, "SYS.1.1 Allgemeiner Server", "Zugangsschutz", "", "entfernt", dc, "SYS.1.1 Allgemeiner Server",
          "Zugangsschutz", "", ""}},
        {"a server after one of its modules was removed",
         {2, 1},
         5,
         {"", "entfernt", "entfernt", "entfernt", "entfernt", dc, "SYS.1.1 Allgemeiner Server",
          "Zugangsschutz", "", ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        StringGridModel plan;
        zweiServer(plan);
        int letzte = 0;
        // Only the last call's result is kept, and that is the result compared below.
        for (int Z : f.entfernen)
            letzte = kapitelEntfernen(plan, Z);
        EXPECT_EQ(letzte, f.letzte);
        EXPECT_EQ(massnahmenVon(plan), f.danach);
        // The note key must be empty from the last removed chapter row to the returned row.
        for (int r = f.entfernen.last(); r <= f.letzte; ++r)
            EXPECT_EQ(plan.cell(Spalte::Memostempel, r), "") << "row " << r;
    }
}

// Column 1 of the chapter list holds plan row numbers. Entries whose number lies in 1 to 5 get
// "entfernt" as their title, while 6, 7 and the non-number "x" stay unchanged.
TEST(ServerEntfernen, EveryEntryOfTheListInTheRemovedRowsReadsRemoved)
{
    StringGridModel liste;
    kapitelGridAuslegen(liste);
    const QStringList eintraege[] = {
        {"SYS.1.1 Allgemeiner Server", "2"},        {"SYS.1.1 Allgemeiner Server", "7"},
        {"SYS.1.1 DC     [Server Allgemein]", "6"}, {"SYS.1.5 Virtualisierung", "4"},
        {"SYS.1.5 VM1     [Server Virtuell]", "1"}, {"ohne Zeile", "x"},
    };
    liste.setGridRows(6);
    for (int k = 0; k < 6; ++k)
        liste.setRowCells(k, eintraege[k]);

    kapitelEintraegeEntfernen(liste, 1, 5);

    QStringList titel;
    for (int k = 0; k < liste.gridRows(); ++k)
        titel << liste.cell(0, k) + '|' + liste.cell(1, k);
    EXPECT_EQ(titel, QStringList({"entfernt|2", "SYS.1.1 Allgemeiner Server|7",
                                  "SYS.1.1 DC     [Server Allgemein]|6", "entfernt|4", "entfernt|1",
                                  "ohne Zeile|x"}));
}

// sucheZeile returns the first row at or after ab whose cells contain the text, hidden columns
// included. Only ASCII letters are compared without regard to case. "ÄPFEL" matches "Äpfel"
// because its P, F, E and L fold while Ä stays. "äpfel" does not match, because ä never meets Ä.
// An empty text finds nothing.
TEST_F(KapitelTest, SearchFindsRowTextsWithOnlyAsciiLettersLowered)
{
    const struct
    {
        QString text;
        int ab;
        std::optional<int> zeile;
    } faelle[] = {
        {"umsetzung", 0, 0},            // the title row counts
        {"umsetzung", 1, std::nullopt}, // and is found once per pass
        {"NEIN", 1, 1},
        {"nein", 2, 2},
        {"brandschutz", 0, 5},
        {"m5", 0, 5},               // the note key, a hidden column
        {"20260301", 0, 3},         // the date key, a hidden column
        {"äpfel", 0, std::nullopt}, // umlauts keep their case
        {"Äpfel", 0, 3},
        {"ÄPFEL", 0, 3},
        {"", 0, std::nullopt},
        {"brandschutz", 6, std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(sucheZeile(plan, f.text, f.ab), f.zeile) << f.text.toStdString() << " from " << f.ab;
}

// kennungAusMassnahme gives the first word of the trimmed text, but only if a blank follows it. A
// lone word such as " SYS.1.1.A1 " therefore gives "". kennungAusBsi gives the trimmed text whole.
TEST(BausteinKennung, TakenFromTheRequirementTextOrTheBsiCell)
{
    const struct
    {
        QString text;
        QString ausMassnahme;
        QString ausBsi;
    } faelle[] = {
        {"SYS.1.1 Allgemeiner Server", "SYS.1.1", "SYS.1.1 Allgemeiner Server"},
        {"  INF.2 Raum1     [Serverraum] ", "INF.2", "INF.2 Raum1     [Serverraum]"},
        {"Zugangsschutz", "", "Zugangsschutz"},
        {" SYS.1.1.A1 ", "", "SYS.1.1.A1"},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(kennungAusMassnahme(f.text), f.ausMassnahme) << f.text.toStdString();
        EXPECT_EQ(kennungAusBsi(f.text), f.ausBsi) << f.text.toStdString();
    }
}

// The cat folder holds two PDFs with differently cased extensions, and geheim.pdf lies one level
// above it.
TEST(BausteinDokument, FoundInAnyCaseAndOnlyForPlainNames)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString cat = tmp.path() + "/cat";
    ASSERT_TRUE(QDir().mkpath(cat));
    fixtures::write(cat + "/SYS.1.1.PDF", "%PDF");
    fixtures::write(cat + "/INF.2.pdf", "%PDF");
    fixtures::write(tmp.path() + "/geheim.pdf", "%PDF");

    const struct
    {
        QString kennung;
        QString dokument;
    } faelle[] = {
        {"SYS.1.1", cat + "/SYS.1.1.PDF"},
        {"sys.1.1", cat + "/SYS.1.1.PDF"},
        {"INF.2", cat + "/INF.2.pdf"},
        {"APP.1", ""},
        {"", ""},
        {"../geheim", ""},
        {"..", ""},
        {"x/../../geheim", ""},
        {"..\\geheim", ""},
        {"SYS:1", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(bausteinDokument(cat, f.kennung), f.dokument) << f.kennung.toStdString();
}

} // namespace
