/*
 * Checks how a plan grid is read from and written to its file. The file has a section
 * [Projekt_Grid] with one entry GridzeileN per row, whose value is the row's fourteen cells as
 * comma-separated fields, quoted when they hold blanks. plandateiLaden fills the plan grid and a
 * two-column chapter grid of name and row, sorted without regard to case. Speicher_Massnahmen
 * renumbers the grid, skips rows with nothing to keep, and replaces the file only when the old one
 * could be read. rechne_Gesamtkosten sums the cost column. The fixture lays out both grids before
 * each test and checks every model signal.
 */
#include "core/plan/Plandatei.h"
#include "platform/StringGridModel.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using platform::StringGridModel;

namespace {

class PlandateiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // planSpaltenAnlegen gives the plan its fourteen columns, titles and one empty row;
        // kapitelGridAuslegen lays out the two-column chapter grid without fixed rows or columns.
        planSpaltenAnlegen(plan);
        kapitelGridAuslegen(kapitel);
    }

    QString laden(const QString& fixture)
    {
        // Copies the fixture into the temporary folder as Allgemeinplan and loads it from there,
        // so saves never write to the fixture itself.
        const QString pfad = fixtures::copy("plan/" + fixture, tmp.path(), "Allgemeinplan");
        plandateiLaden(pfad, plan, kapitel);
        return pfad;
    }

    QStringList spalte(int col) const
    {
        QStringList werte;
        // Row 0 is the title row, so list index i is grid row i + 1.
        for (int r = 1; r < plan.gridRows(); ++r)
            werte << plan.cell(col, r);
        return werte;
    }

    // Sets the cells as they are; a row text would turn empty cells into blanks.
    void zeile(int row, const QStringList& zellen)
    {
        for (int c = 0; c < zellen.size(); ++c)
            plan.setCell(c, row, zellen[c]);
    }

    QStringList kapitelListe() const
    {
        QStringList eintraege;
        // Each entry reads name|row, the form the expectations below compare against.
        for (int r = 0; r < kapitel.gridRows(); ++r)
            eintraege << kapitel.cell(0, r) + '|' + kapitel.cell(1, r);
        return eintraege;
    }

    QTemporaryDir tmp;
    StringGridModel plan;
    StringGridModel kapitel;
    // Loads, saves and sorts must announce every change the way a view can follow.
    QAbstractItemModelTester planPruefer{&plan, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester kapitelPruefer{&kapitel, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(PlandateiTest, LayoutHasTitlesInTheFixedRow)
{
    // A new plan is one title row and one empty row, and columns 9 to 13 have no title.
    EXPECT_EQ(plan.gridRows(), 2);
    EXPECT_EQ(plan.gridCols(), 14);
    EXPECT_EQ(plan.fixedRows(), 1);
    EXPECT_EQ(plan.fixedCols(), 1);
    EXPECT_EQ(plan.rowCells(0), (QStringList{"Pos", "BSI", "Maßnahme", "Zuständig", "Kosten", "Stat", "Datum",
                                             "Priorität", "Umsetzung", "", "", "", "", ""}));
    EXPECT_EQ(plan.rowCells(1), QStringList(14, QString()));
    EXPECT_EQ(kapitel.fixedRows(), 0);
    EXPECT_EQ(kapitel.fixedCols(), 0);
    EXPECT_EQ(kapitel.gridCols(), 2);
}

TEST_F(PlandateiTest, GapsInKeysLoadIntoConsecutiveRowsAndSaveRenumbered)
{
    // The fixture's entries leave gaps in their keys, yet they fill rows 1 to 3 in order. The grid
    // runs on to row 5, and every row is numbered in column 0.
    const QString pfad = laden("plan_gap_in_keys");

    EXPECT_EQ(plan.gridRows(), 6);
    EXPECT_EQ(spalte(0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(plan.cell(2, 2), "Übernahme der Gesamtverantwortung");
    EXPECT_EQ(plan.cell(3, 2), "Müller");
    EXPECT_EQ(plan.cell(13, 3), "A46000003");
    EXPECT_EQ(plan.cell(4, 1), " ") << "an empty field loads as a single blank";
    for (int r : {4, 5}) {
        QStringList leer(14, QString());
        leer[0] = QString::number(r);
        EXPECT_EQ(plan.rowCells(r), leer) << "trailing row " << r << " holds only its number";
    }

    // The save writes only rows 1 to 3, under consecutive keys. Rows 4 and 5 hold nothing but
    // their number and are left out.
    Speicher_Massnahmen(pfad, plan);

    // A blank cell is written as a quoted blank, and text with blanks is quoted, while a single
    // word such as nein or a note key is not. Umlauts take one byte each, and each entry ends with
    // CRLF. Column 10 holds 20260201, the key of the date 01.02.2026.
    const QByteArray erwartet = "[Projekt_Grid]\r\n"
                                "Gridzeile1=1,\" \",\"ISMS.1 Sicherheitsmanagement\",\" \",\" \",\" \",\" "
                                "\",\" \",nein,\" \",\" \",\" \",\" "
                                "\",A46000001\r\n"
                                "Gridzeile2=2,ISMS.1.A1,\"\xdc"
                                "bernahme der Gesamtverantwortung\",M\xfcller,120,\" "
                                "\",01.02.2026,hoch,teilweise,\" \",20260201,\" \",\" "
                                "\",A46000002\r\n"
                                "Gridzeile3=3,ISMS.1.A2,\"Sicherheitsziele festlegen\",\" \",\" \",\" \",\" "
                                "\",\" \",\"in Bearbeitung\",\" "
                                "\",\" \",\" \",\" \",A46000003\r\n";
    EXPECT_EQ(fixtures::bytes(pfad), erwartet);
}

TEST_F(PlandateiTest, SaveSkipsRemovedAndEmptyRowsAndKeepsGridRowNumbers)
{
    const QString pfad = tmp.filePath("Serverplan");
    // Rows 1 to 6 cover each choice the save makes; every cell is set as given, so empty cells
    // stay empty.
    plan.setGridRows(7);
    zeile(1, {"", "", "SYS.1.1 Server", "", "", "", "", "", "nein", "", "", "", "", "S1"});
    zeile(2, {"", "", "entfernt", "", "", "", "", "", "", "", "", "", "", "S2"});
    zeile(3, {"9", "", "", "", "", "", "", "", "", "", "", "", "", "S3"}); // number and key only
    zeile(4, {"", "SYS.1.1.A1", "Zugang", "", "", "", "", "", "nein", "", "", "", "", "S4"});
    zeile(5, {"", "", "Entfernt", "", "", "", "", "", "", "", "", "", "", ""}); // not the exact mark
    zeile(6, {"", "", " ", "", "", "", "", "", "", "", "", "", "", ""});        // blanks only

    Speicher_Massnahmen(pfad, plan);

    EXPECT_EQ(spalte(0), (QStringList{"1", "2", "3", "4", "5", "6"})) << "every row is renumbered";
    EXPECT_EQ(plan.gridRows(), 7) << "removed and empty rows stay until the next load";
    // Row 2 is dropped for its exact mark entfernt, row 3 because a number and a key alone are no
    // content, and row 6 because blanks count as empty. Entfernt with a capital letter is kept.
    // Entries keep their grid row numbers 1, 4 and 5, and empty cells are written as empty fields
    // without quotes.
    EXPECT_EQ(fixtures::bytes(pfad), QByteArray("[Projekt_Grid]\r\n"
                                                "Gridzeile1=1,,\"SYS.1.1 Server\",,,,,,nein,,,,,S1\r\n"
                                                "Gridzeile4=4,SYS.1.1.A1,Zugang,,,,,,nein,,,,,S4\r\n"
                                                "Gridzeile5=5,,Entfernt,,,,,,,,,,,\r\n"));

    // Reloading packs the three entries into rows 1 to 3, so S4 moves to row 2. The two rows
    // without a BSI entry, Entfernt at row 3 and the server heading at row 1, make up the chapter
    // list.
    plandateiLaden(pfad, plan, kapitel);
    EXPECT_EQ(plan.gridRows(), 6);
    EXPECT_EQ(plan.cell(13, 2), "S4");
    EXPECT_EQ(kapitelListe(), (QStringList{"Entfernt|3", "SYS.1.1 Server|1"}));
}

TEST_F(PlandateiTest, QuotedBlanksAndFieldCountsSurviveSaveAndLoad)
{
    const QString pfad = laden("plan_quoted_blanks_and_field_counts");

    // The first entry has a quoted blank as its BSI field and a key in its last field. The second
    // entry ends early, and the third has more than fourteen fields.
    EXPECT_EQ(plan.cell(1, 1), " ");
    EXPECT_EQ(plan.cell(4, 1), "500");
    EXPECT_EQ(plan.cell(13, 1), "S1");
    EXPECT_EQ(plan.cell(2, 2), "Verantwortlichkeiten festlegen");
    EXPECT_EQ(plan.cell(3, 2), "") << "columns without a field stay empty";
    EXPECT_EQ(plan.cell(13, 2), "");
    EXPECT_EQ(plan.cell(13, 3), "K3") << "fields beyond the fourteenth are dropped";

    QList<QStringList> vorher;
    for (int r = 1; r < plan.gridRows(); ++r)
        vorher << plan.rowCells(r);
    Speicher_Massnahmen(pfad, plan);
    // Fields missing from row 2 are written as empty fields without quotes.
    EXPECT_TRUE(fixtures::bytes(pfad).contains(
        "Gridzeile2=2,ORP.1.A1,\"Verantwortlichkeiten festlegen\",,,,,,,,,,,\r\n"));
    plandateiLaden(pfad, plan, kapitel);
    // Rows 1 and 3 come back exactly, so quoted blanks survive and the extra fields dropped on
    // load stay dropped.
    EXPECT_EQ(plan.rowCells(1), vorher[0]) << "quoted blanks come back as blanks";
    EXPECT_EQ(plan.rowCells(3), vorher[2]);
    // Cells that had no field at all were stored as empty fields and now hold a blank.
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(plan.cell(c, 2).trimmed(), vorher[1][c].trimmed()) << c;
    EXPECT_EQ(plan.cell(13, 2), " ");
}

TEST_F(PlandateiTest, MissingEmptyOrSectionlessFileLoadsAsOneEmptyRow)
{
    // Each case first loads a full plan, so the checks show that a load resets the grid to one row
    // numbered 1, one blank chapter entry and no cost. The empty fixture name loads a path that
    // does not exist.
    for (const QString fixture : {"plan_empty", "plan_without_section", ""}) {
        SCOPED_TRACE(fixture.toStdString());
        laden("plan_gap_in_keys");
        if (fixture.isEmpty())
            plandateiLaden(tmp.filePath("fehlt"), plan, kapitel);
        else
            laden(fixture);
        EXPECT_EQ(plan.gridRows(), 2);
        EXPECT_EQ(plan.rowCells(1), (QStringList{"1", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
        EXPECT_EQ(kapitel.gridRows(), 1);
        EXPECT_EQ(kapitel.cell(0, 0).trimmed(), "");
        EXPECT_EQ(rechne_Gesamtkosten(plan), 0);
    }
}

TEST_F(PlandateiTest, EmptyPathsTouchNothing)
{
    laden("plan_gap_in_keys");
    const QStringList vorher = plan.rowCells(2);
    // An empty path neither loads, so nothing is cleared, nor saves, so no file is made; the
    // folder still holds only the copied plan.
    plandateiLaden("", plan, kapitel);
    Speicher_Massnahmen("", plan);
    EXPECT_EQ(plan.gridRows(), 6);
    EXPECT_EQ(plan.rowCells(2), vorher);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"Allgemeinplan"});
}

TEST_F(PlandateiTest, ChapterListIsSortedWithoutRegardToCaseAndLeadsToItsRows)
{
    laden("plan_chapters_unsorted_with_costs");
    // Without regard to case, app.1 sorts before ISMS.1, although it would come last by plain
    // character codes; each entry leads to its row.
    EXPECT_EQ(kapitelListe(), (QStringList{"app.1 Anwendungen|4", "ISMS.1 Sicherheitsmanagement|6",
                                           "SYS.1.1 Allgemeiner Server|1"}));
    EXPECT_EQ(rechne_Gesamtkosten(plan), 150) << "120, a blank, text and a number with leading blanks";
}

TEST_F(PlandateiTest, LoadingTwiceGivesTheSameGrid)
{
    laden("plan_chapters_unsorted_with_costs");
    QList<QStringList> ersterPlan, ersteKapitel;
    for (int r = 0; r < plan.gridRows(); ++r)
        ersterPlan << plan.rowCells(r);
    ersteKapitel << kapitelListe();
    // A second load of the same file must replace the grid rather than add to it, so both
    // snapshots match.
    laden("plan_chapters_unsorted_with_costs");
    QList<QStringList> zweiterPlan;
    for (int r = 0; r < plan.gridRows(); ++r)
        zweiterPlan << plan.rowCells(r);
    EXPECT_EQ(zweiterPlan, ersterPlan);
    EXPECT_EQ(QList<QStringList>{kapitelListe()}, ersteKapitel);
}

TEST_F(PlandateiTest, DateThatDoesNotReadKeepsItsStoredKeyAndTheRowLoads)
{
    laden("plan_undecodable_dates");
    EXPECT_EQ(plan.gridRows(), 6) << "every row of the file is loaded";
    // Column 6 holds the date text and column 10 its key. 31.13.2026 reads as no date, so the
    // stored key 20251231 stays.
    EXPECT_EQ(plan.cell(6, 1), "31.13.2026");
    EXPECT_EQ(plan.cell(10, 1), "20251231");
    EXPECT_EQ(plan.cell(10, 2), "20260201");
    EXPECT_EQ(plan.cell(10, 3), "20260305") << "a readable date sets the key from the date";
}

TEST_F(PlandateiTest, CostTotal)
{
    const struct
    {
        QStringList kosten;
        qint64 summe;
    } faelle[] = {
        {{"120", "", " "}, 120},
        {{}, 0},
        {{" 30", "30 "}, 30}, // leading blanks convert, trailing ones don't
        {{"abc", "12a", "-5", "+7"}, 2},
        {{"2147483647", "2147483647"}, 4294967294LL}, // the sum does not wrap
        {{"2147483648"}, 0},                          // a cell is a 32-bit number
    };
    // A cell counts only when it reads as a 32-bit integer, with leading blanks and a sign
    // allowed. -5 and +7 give 2, while abc and 12a give 0. 2147483648 is one past the largest
    // value, so it gives 0. The total is 64-bit, so two cells at the maximum sum to 4294967294.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.kosten.join('|').toStdString());
        plan.setGridRows(int(fall.kosten.size()) + 1);
        // Clears every row below the title row before each case, so no cost from the previous case
        // remains.
        for (int r = 1; r < plan.gridRows(); ++r)
            plan.clearRow(r);
        for (int i = 0; i < fall.kosten.size(); ++i)
            plan.setCell(4, i + 1, fall.kosten[i]);
        EXPECT_EQ(rechne_Gesamtkosten(plan), fall.summe);
    }
}

TEST_F(PlandateiTest, CostTypedIntoTrailingRowMakesItAChapterRowAfterReload)
{
    const QString pfad = laden("plan_gap_in_keys");
    // Row 4 held only its number and was not saved. The cost gives it content, so it is written,
    // and with its blank BSI and measure fields it comes back as a chapter entry with a blank
    // name.
    plan.setCell(4, 4, "75");
    Speicher_Massnahmen(pfad, plan);
    plandateiLaden(pfad, plan, kapitel);
    EXPECT_EQ(plan.cell(4, 4), "75");
    EXPECT_EQ(kapitelListe(), (QStringList{" |4", "ISMS.1 Sicherheitsmanagement|1"}));
}

TEST_F(PlandateiTest, SaveWithNothingToWriteLeavesAFileThatLoadsEmpty)
{
    const QString pfad = laden("plan_gap_in_keys");
    // One cleared row leaves nothing to write. The file is still replaced, by zero bytes without
    // even the section header, and it loads as a new plan.
    plan.setGridRows(2);
    plan.clearRow(1);
    Speicher_Massnahmen(pfad, plan);
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(fixtures::bytes(pfad), QByteArray());
    plandateiLaden(pfad, plan, kapitel);
    EXPECT_EQ(plan.gridRows(), 2);
}

TEST_F(PlandateiTest, LongRowKeepsItsNoteKey)
{
    const QString pfad = tmp.filePath("Allgemeinplan");
    // More than 3000 characters in one field must not push the note key, the last field, out of
    // the row on reload.
    const QString text = QString(3000, QChar('x')) + " Ende";
    zeile(1, {"", "CON.1.A1", text, "", "", "", "", "", "nein", "", "", "", "", "A46001234"});
    Speicher_Massnahmen(pfad, plan);
    plandateiLaden(pfad, plan, kapitel);
    EXPECT_EQ(plan.cell(2, 1), text);
    EXPECT_EQ(plan.cell(13, 1), "A46001234");
}

TEST_F(PlandateiTest, FailedSaveLeavesTheOldFileAndNamesThePath)
{
    const QString pfad = laden("plan_gap_in_keys");
    const QByteArray alt = fixtures::bytes(pfad);
    // The changed cost means any write would alter the file, which the final check rules out.
    plan.setCell(4, 1, "999");

    const QString nichtGeschrieben = QStringLiteral("In %1 kann nicht geschrieben werden");
    const struct
    {
        const char* fall;
        QString ziel;
        QString fehler; // %1 is the path
    } faelle[] = {
        // A folder is refused as soon as the save reads what stands there.
        {"folder in place of the file", tmp.filePath("Ordner"),
         "Datei %1 kann nicht geöffnet werden. " + QString::fromLocal8Bit(std::strerror(EISDIR))},
        {"project folder gone", tmp.filePath("weg/Allgemeinplan"), nichtGeschrieben},
        {"read-only file", pfad, nichtGeschrieben},
    };
    // The folder standing where a plan would go and the read-only plan set up the first and third
    // cases.
    QDir(tmp.path()).mkdir("Ordner");
    QFile(pfad).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // A missing project folder and a read-only file give the same write message. The folder
        // case gives the open message followed by the system's text for EISDIR.
        EXPECT_EQ(fehlerVon([&] { Speicher_Massnahmen(fall.ziel, plan); }), fall.fehler.arg(fall.ziel));
    }
    // None of the three attempts altered the read-only plan.
    EXPECT_EQ(fixtures::bytes(pfad), alt);
}

// A row is read back up to its first NUL, as the old lists read it, and up to its first line break:
// a heading holding either would come back without its kind, person and note key. The save refuses
// it instead, naming the row, and the file keeps every row it held.
TEST_F(PlandateiTest, ARowHoldingANulOrALineBreakIsRefusedAndTheFileKeepsItsRows)
{
    const struct
    {
        const char* fall;
        QString text;
        QString verweigert;
    } faelle[] = {
        {"NUL", QString("SYS.1.1 S") + QChar(0) + "rv1     [Server Allgemein]", "ein Nullzeichen"},
        {"CR", "SYS.1.1 Srv1\r     [Server Allgemein]", "einen Zeilenumbruch"},
        {"LF", "SYS.1.1 Srv1     \n[Server Allgemein]", "einen Zeilenumbruch"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Each case starts from a freshly loaded plan and puts the text into the measure cell of
        // row 1, the chapter heading.
        const QString pfad = laden("plan_gap_in_keys");
        const QByteArray alt = fixtures::bytes(pfad);
        plan.setCell(Spalte::Massnahme, 1, fall.text);
        EXPECT_EQ(
            fehlerVon([&] { Speicher_Massnahmen(pfad, plan); }),
            QStringLiteral("Der Eintrag Gridzeile1 im Abschnitt Projekt_Grid von %1 enthält %2 und wird "
                           "nicht geschrieben.")
                .arg(pfad, fall.verweigert));
        EXPECT_EQ(fixtures::bytes(pfad), alt);
    }
}

TEST_F(PlandateiTest, AFileThatCannotBeReadIsNeverSavedOver)
{
    const QString pfad = laden("plan_gap_in_keys");
    const QByteArray alt = fixtures::bytes(pfad);
    // The 999 in row 2 is the user's change, which must survive both failed calls.
    plan.setCell(4, 2, "999");
    QDir(tmp.path()).mkdir("Ordner");

    const struct
    {
        const char* fall;
        QString ziel;
    } faelle[] = {
        {"read error, folder writable", pfad},
        {"folder in place of the file", tmp.filePath("Ordner")},
    };
    // From here on the plan file cannot be read, so both cases fail already when opening the
    // target.
    const fixtures::UnreadableFiles unlesbar({pfad});
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const QString beginn = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(fall.ziel);
        // Save and load report the same open error and leave both the grid and the file as they
        // were.
        const QString beimSpeichern = fehlerVon([&] { Speicher_Massnahmen(fall.ziel, plan); });
        EXPECT_TRUE(beimSpeichern.startsWith(beginn)) << beimSpeichern.toStdString();
        const QString beimLaden = fehlerVon([&] { plandateiLaden(fall.ziel, plan, kapitel); });
        EXPECT_TRUE(beimLaden.startsWith(beginn)) << beimLaden.toStdString();
        EXPECT_EQ(plan.cell(4, 2), "999") << "the grid keeps what the user typed";
        EXPECT_EQ(plan.gridRows(), 6);
    }
    EXPECT_EQ(fixtures::bytes(pfad), alt);
    EXPECT_TRUE(QFileInfo(tmp.filePath("Ordner")).isDir());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Allgemeinplan", "Ordner"}))
        << "no temporary file left behind";
}

TEST_F(PlandateiTest, ASecondGridSectionNeverComesBack)
{
    // Two plans merged by hand: the first section is the plan, the second one only stale rows.
    const QString pfad = laden("plan_grid_section_twice");
    // Only the first [Projekt_Grid] section is loaded: its two entries fill rows 1 and 2, and rows
    // 3 and 4 stay empty.
    EXPECT_EQ(spalte(2), (QStringList{"ISMS.1 Sicherheitsmanagement", "Geltende Fassung", "", ""}));

    Speicher_Massnahmen(pfad, plan);
    const QByteArray gespeichert = fixtures::bytes(pfad);
    // The save writes one section and drops the stale rows, so a reload gives back the same plan
    // with its cost of 120.
    EXPECT_EQ(gespeichert.count("[Projekt_Grid]"), 1) << gespeichert.toStdString();
    EXPECT_FALSE(gespeichert.contains("Veraltete")) << gespeichert.toStdString();

    plandateiLaden(pfad, plan, kapitel);
    EXPECT_EQ(spalte(2), (QStringList{"ISMS.1 Sicherheitsmanagement", "Geltende Fassung", "", ""}));
    EXPECT_EQ(plan.cell(3, 2), "Müller");
    EXPECT_EQ(rechne_Gesamtkosten(plan), 120);
}

} // namespace
