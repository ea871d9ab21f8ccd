/*
 * Checks the memo keys and note files of a plan. Index_fuer_Memo_setzen gives each grid row whose
 * key cell is blank a key made of a prefix, a day number and a run number taken from the test
 * clock. It steps past keys that already stand in the grid or that name an entry of the notes
 * folder. The note functions write, read, test for and delete one file per key in that folder, as
 * CRLF lines in a single-byte Windows encoding, and they refuse keys that are no plain file name.
 * NotizSchluessel fixes the clock and a grid with a header row; NotizDateien plants files that no
 * note call may touch.
 */
#include "core/plan/Memos.h"
#include "core/plan/Plandatei.h"
#include "platform/Clock.h"
#include "platform/StringGridModel.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::StringGridModel;

namespace {

// Seconds and milliseconds default to zero, so most cases give whole minutes.
QDateTime moment(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

// Joins the key column of every row, header row 0 included, so each expected string starts with
// the empty header cell and a bar.
std::string schluesselSpalte(const StringGridModel& grid)
{
    QStringList werte;
    for (int r = 0; r < grid.gridRows(); ++r)
        werte << grid.cell(Spalte::Memostempel, r);
    return werte.join(u'|').toStdString();
}

class NotizSchluessel : public testing::Test
{
protected:
    // A fresh, empty Memos folder and a clock at 2025-01-01 06:00 make the first key of a run with
    // prefix A be A45658250001: day 45658, run number 250000, plus one.
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_TRUE(QDir(m_tmp.path()).mkdir("Memos"));
        m_grid.setGridCols(Spalte::Anzahl);
        m_grid.setFixedRows(1);
        m_grid.setFixedCols(1);
        platform::setClockForTests(moment(2025, 1, 1, 6, 0));
    }
    // Passes a null QDateTime so the fixed time from SetUp does not outlast the test.
    void TearDown() override { platform::setClockForTests(QDateTime()); }

    // A plan whose rows hold these keys in the last column; a row of "-" is an empty row.
    void plan(const QStringList& schluessel)
    {
        // Row 0 is the fixed header row, so the grid gets one row more than there are keys, and
        // row r takes key r - 1.
        m_grid.setGridRows(1 + int(schluessel.size()));
        m_grid.setCell(Spalte::Memostempel, 0, QString());
        for (int r = 1; r < m_grid.gridRows(); ++r) {
            const QString& s = schluessel[r - 1];
            // Rows not marked "-" get BSI and measure text so they look filled; "-" rows stay
            // blank in every cell.
            if (s != u"-") {
                m_grid.setCell(Spalte::BSI, r, QStringLiteral("M 2.%1").arg(r));
                m_grid.setCell(Spalte::Massnahme, r, QStringLiteral("Maßnahme %1").arg(r));
            }
            m_grid.setCell(Spalte::Memostempel, r, s == u"-" ? QString() : s);
        }
    }

    QString memos() const { return m_tmp.filePath("Memos") + u'/'; }

    QTemporaryDir m_tmp;
    StringGridModel m_grid;
    // With Fatal reporting, any insert, removal or change that the grid announces wrongly while
    // keys are written stops the test at once.
    QAbstractItemModelTester m_pruefer{&m_grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(NotizSchluessel, NumberTheDayAndTheTimeOfDay)
{
    const struct
    {
        QDate datum;
        int tag;
    } tage[] = {
        {QDate(1899, 12, 30), 0},   {QDate(1899, 12, 31), 1},     {QDate(1900, 1, 1), 2},
        {QDate(1900, 3, 1), 61},    {QDate(2024, 12, 31), 45657}, {QDate(2025, 1, 1), 45658},
        {QDate(2025, 3, 1), 45717},
    };
    // Day 0 is 1899-12-30. 1900-03-01 is day 61 because 1900 has no 29 February: 2 days to 1
    // January, plus 31, plus 28.
    for (const auto& t : tage)
        EXPECT_EQ(memoTagesnummer(t.datum), t.tag) << t.datum.toString(Qt::ISODate).toStdString();

    // A millisecond is 1000000 / 86400000 = 0.01157... millionths of a day.
    const struct
    {
        int ms;
        qint64 laufnummer;
    } zeiten[] = {
        {0, 0},
        {43, 0},
        {44, 1},
        {216, 2}, // exactly 2.5: the even neighbour
        {648, 8}, // exactly 7.5
        {6 * 3600000, 250000},
        {12 * 3600000, 500000},
        {86399900, 999999},
        {86399999, 1000000},
    };
    // The run number is the milliseconds times 1000000 / 86400000, rounded to the nearest whole
    // number. 44 ms gives 0.509, so 1. 86399999 ms gives 999999.99, so 1000000, which has seven
    // digits rather than six.
    for (const auto& z : zeiten)
        EXPECT_EQ(memoLaufnummer(QTime::fromMSecsSinceStartOfDay(z.ms)), z.laufnummer) << z.ms << " ms";
}

TEST_F(NotizSchluessel, RunGivesEveryRowWithoutAKeyTheNextNumber)
{
    // Rows 1 to 6 are blank, taken, blanks only, empty, blank and empty. Row 2 keeps its key. Each
    // other row, including the empty ones and the blank-only one, gets the next free number in row
    // order.
    plan({"", "S45000100", "  ", "-", "", "-"});
    // Row 3 becomes a row with BSI text but no measure, and it still gets a key like any other
    // row.
    m_grid.setCell(Spalte::BSI, 3, QStringLiteral("Kapitel B 1"));
    m_grid.setCell(Spalte::Massnahme, 3, QString());

    Index_fuer_Memo_setzen(m_grid, QStringLiteral("A"), memos());

    EXPECT_EQ(schluesselSpalte(m_grid), "|A45658250001|S45000100|A45658250002|A45658250003|A45658250004|"
                                        "A45658250005");

    // A second run finds nothing to do, then gives numbers only to rows filled since.
    Index_fuer_Memo_setzen(m_grid, QStringLiteral("A"), memos());
    EXPECT_EQ(schluesselSpalte(m_grid), "|A45658250001|S45000100|A45658250002|A45658250003|A45658250004|"
                                        "A45658250005");
    // Two new empty rows get the prefix M. The clock has not moved, yet their keys start again at
    // 250001, because a number is skipped only when the whole key, prefix included, is taken.
    m_grid.setGridRows(m_grid.gridRows() + 2);
    Index_fuer_Memo_setzen(m_grid, QStringLiteral("M"), memos());
    EXPECT_EQ(schluesselSpalte(m_grid), "|A45658250001|S45000100|A45658250002|A45658250003|A45658250004|"
                                        "A45658250005|M45658250001|M45658250002");
}

TEST_F(NotizSchluessel, RunStartsFromTheClockReadOnce)
{
    const struct
    {
        const char* was;
        QDateTime jetzt;
        QString praefix;
        std::string schluessel;
    } faelle[] = {
        {"morning", moment(2025, 1, 1, 6, 0), "S", "|S45658250001|S45658250002|S45658250003"},
        {"just before midnight", moment(2025, 1, 1, 23, 59, 59, 800), "R",
         "|R45658999999|R456581000000|R456581000001"},
        {"just after midnight", moment(2025, 1, 2, 0, 0, 0, 50), "R", "|R456592|R456593|R456594"},
        {"one second later", moment(2025, 1, 1, 6, 0, 1), "X", "|X45658250013|X45658250014|X45658250015"},
    };
    // Each case reads the clock once for the whole run, so all three rows share one day number and
    // count up from one start. Before midnight, 86399800 ms gives 999997.7, rounded to 999998, so
    // the rows take 999999, 1000000 and 1000001, still on day 45658. After midnight, 50 ms gives
    // 0.58, so 1, and the rows take 2, 3 and 4 with no leading zeros. At 06:00:01, 21601000 ms
    // gives 250011.6, so 250012, and the rows start at 250013.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        platform::setClockForTests(f.jetzt);
        // Rebuilds the grid as three empty rows, so no key from the previous case counts as taken.
        plan({"", "", ""});
        Index_fuer_Memo_setzen(m_grid, f.praefix, memos());
        EXPECT_EQ(schluesselSpalte(m_grid), f.schluessel);
    }
}

TEST_F(NotizSchluessel, RunSkipsKeysThatAreTaken)
{
    const struct
    {
        const char* was;
        QStringList imGrid;
        QStringList imOrdner;
        QString ordner;
        std::string schluessel;
    } faelle[] = {
        {"a key in another row",
         {"", "A45658250002", "", "-"},
         {},
         "Memos/",
         "|A45658250001|A45658250002|A45658250003|A45658250004"},
        {"a key with blanks around it",
         {"", " A45658250001 ", ""},
         {},
         "Memos/",
         "|A45658250002| A45658250001 |A45658250003"},
        {"note files and a folder",
         {"", "", ""},
         {"A45658250001", "a45658250002", "Unterordner/A45658250004"},
         "Memos/",
         "|A45658250003|A45658250004|A45658250005"},
        {"a folder named like a key", {"", ""}, {"A45658250001/x"}, "Memos/", "|A45658250002|A45658250003"},
        {"no notes folder", {"", ""}, {"A45658250001"}, "", "|A45658250001|A45658250002"},
        {"a notes folder that is gone", {"", ""}, {}, "Fehlt/", "|A45658250001|A45658250002"},
    };
    // A key in row 2 makes the run skip only 250002. A key with blanks around it counts as taken
    // and keeps its blanks. Note files count whatever their letter case, but a file in a subfolder
    // does not, so 250004 stays free. A folder entry named like a key counts too. An empty folder
    // argument looks at no folder, and a folder that is gone raises no error.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QTemporaryDir tmp;
        ASSERT_TRUE(QDir(tmp.path()).mkdir("Memos"));
        // Each case gets its own temporary folder, so files from one case are never seen by the
        // next. mkpath first makes any subfolder that a nested name needs.
        for (const QString& datei : f.imOrdner) {
            const QString pfad = tmp.filePath("Memos/" + datei);
            ASSERT_TRUE(QDir().mkpath(pfad.section(u'/', 0, -2)));
            fixtures::write(pfad, "Notiz\r\n");
        }
        plan(f.imGrid);
        // An empty ordner is passed as a null QString instead of a path, so the files written to
        // Memos are not looked at.
        Index_fuer_Memo_setzen(m_grid, QStringLiteral("A"),
                               f.ordner.isEmpty() ? QString() : tmp.filePath(f.ordner));
        EXPECT_EQ(schluesselSpalte(m_grid), f.schluessel);
    }
}

namespace {

class NotizDateien : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        // Memos/a/b and Nachbar hold "fremd", so the key tests can prove that no path built from a
        // key reaches a file below or beside the notes folder.
        ASSERT_TRUE(QDir(m_tmp.path()).mkpath("Memos/a"));
        fixtures::write(m_tmp.filePath("Memos/a/b"), "fremd\r\n");
        fixtures::write(m_tmp.filePath("Nachbar"), "fremd\r\n");
    }

    QString memos() const { return m_tmp.filePath("Memos") + u'/'; }
    QString pfad(const QString& name) const { return m_tmp.filePath("Memos/" + name); }

    QTemporaryDir m_tmp;
};

} // namespace

TEST_F(NotizDateien, RoundTripInWindowsText)
{
    // A blank line, umlauts, the euro sign and trailing blanks must all come back unchanged.
    const QStringList zeilen = {"Prüfung durch Müller", "", "Kosten 250 €  "};
    notizSchreiben(memos(), "A45658250001", zeilen);

    // Every line ends with CRLF, the last one too. Each character is one byte: ü is FC and € is
    // 80.
    EXPECT_EQ(fixtures::bytes(pfad("A45658250001")),
              QByteArray("Pr\xFC"
                         "fung durch M\xFCller\r\n\r\nKosten 250 \x80  \r\n"));
    EXPECT_TRUE(notizVorhanden(memos(), "A45658250001"));
    EXPECT_EQ(notizLesen(memos(), "A45658250001"), zeilen);

    // A shorter note replaces the whole file and leaves no tail of the longer one.
    notizSchreiben(memos(), "A45658250001", {"kurz"});
    EXPECT_EQ(fixtures::bytes(pfad("A45658250001")), QByteArray("kurz\r\n")) << "replaced whole";

    // An empty line list still leaves a file of zero bytes. It counts as a present note that reads
    // as no lines.
    notizSchreiben(memos(), "A45658250001", {});
    EXPECT_TRUE(QFile::exists(pfad("A45658250001")));
    EXPECT_EQ(QFile(pfad("A45658250001")).size(), 0);
    EXPECT_TRUE(notizVorhanden(memos(), "A45658250001"));
    EXPECT_TRUE(notizLesen(memos(), "A45658250001").isEmpty());

    // Deleting reports true when it removes the file and, below, also when the file is already
    // gone.
    EXPECT_TRUE(notizLoeschen(memos(), "A45658250001"));
    EXPECT_FALSE(QFile::exists(pfad("A45658250001")));
    EXPECT_FALSE(notizVorhanden(memos(), "A45658250001"));
    EXPECT_TRUE(notizLesen(memos(), "A45658250001").isEmpty()) << "a missing note is no error";
    EXPECT_TRUE(notizLoeschen(memos(), "A45658250001")) << "gone already";
}

TEST_F(NotizDateien, ANoteThatBeginsLikeAByteOrderMarkReadsBackAsWritten)
{
    const struct
    {
        QString anfang;
        QByteArray bytes;
    } faelle[] = {
        {"ï»¿", "\xEF\xBB\xBF"},
        {"ÿþ", "\xFF\xFE"},
        {"þÿ", "\xFE\xFF"},
    };
    // The three starts are characters whose encoded bytes equal the UTF-8, UTF-16 LE and UTF-16 BE
    // byte order marks. Reading must keep them as text, both at the start of the file and at the
    // start of a later line.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anfang.toStdString());
        const QStringList zeilen = {f.anfang + "Prüfung", "€ 5", f.anfang};
        notizSchreiben(memos(), "A45658250001", zeilen);
        const QByteArray mitte = QByteArray("Pr\xFC") + "fung\r\n\x80 5\r\n";
        EXPECT_EQ(fixtures::bytes(pfad("A45658250001")), f.bytes + mitte + f.bytes + "\r\n");
        EXPECT_EQ(notizLesen(memos(), "A45658250001"), zeilen);
    }
}

TEST_F(NotizDateien, ANoteThatCannotBeReadIsAnErrorAMissingOneIsEmpty)
{
    // A1 exists but is made unreadable. A2 is listed but never written, so it stays missing.
    fixtures::write(pfad("A1"), "Text\r\n");
    const fixtures::UnreadableFiles unlesbar({pfad("A1"), pfad("A2")});

    // The error names the path, then gives a reason after the sentence. The file's bytes stay as
    // they were.
    const QString fehler = fehlerVon([&] { notizLesen(memos(), "A1"); });
    const QString beginn = QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(pfad("A1"));
    EXPECT_TRUE(fehler.startsWith(beginn)) << fehler.toStdString();
    EXPECT_GT(fehler.size(), beginn.size()) << "no reason given";
    EXPECT_EQ(fixtures::bytes(pfad("A1")), QByteArray("Text\r\n"));

    // A missing note yields no lines and no error, unlike a note that cannot be opened.
    EXPECT_TRUE(notizLesen(memos(), "A2").isEmpty()) << "there is no file A2";
}

TEST_F(NotizDateien, KeysThatAreNoPlainNameTouchNothing)
{
    // The rejected keys are empty and blank keys, dot names, keys with a path separator, a
    // trailing dot or blank, a colon or a wildcard, and device names in any letter case, with or
    // without an extension.
    const QStringList abgewiesen = {"",    " ",   "..", ".",   "a/b", "../Nachbar", "a\\b", "A1.",
                                    "A1 ", "A:1", "A*", "CON", "nul", "Aux.txt",    "COM1", "lpt9"};
    for (const QString& schluessel : abgewiesen) {
        SCOPED_TRACE(schluessel.toStdString());
        EXPECT_FALSE(istNotizschluessel(schluessel));
        EXPECT_TRUE(notizLesen(memos(), schluessel).isEmpty());
        EXPECT_FALSE(notizVorhanden(memos(), schluessel));
        // Writing with such a key throws nothing and writes nothing, and deleting reports false.
        EXPECT_NO_THROW(notizSchreiben(memos(), schluessel, {"neu"}));
        EXPECT_FALSE(notizLoeschen(memos(), schluessel));
    }
    // The untouched Memos/a/b, Nachbar and Memos listing show that no call reached or created a
    // file through a rejected key.
    EXPECT_EQ(fixtures::bytes(pfad("a/b")), QByteArray("fremd\r\n"));
    EXPECT_EQ(fixtures::bytes(m_tmp.filePath("Nachbar")), QByteArray("fremd\r\n"));
    EXPECT_EQ(QDir(memos()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"a"});
    EXPECT_TRUE(istNotizschluessel("A45658250001"));
}

TEST_F(NotizDateien, FailuresNameThePath)
{
    // A folder where the note file should be is refused to root as well.
    ASSERT_TRUE(QDir(memos()).mkdir("A2"));
    // A folder named A2 reads as no note and does not count as present.
    EXPECT_TRUE(notizLesen(memos(), "A2").isEmpty());
    EXPECT_FALSE(notizVorhanden(memos(), "A2"));

    // A notes folder that was never created.
    const QString fehlt = m_tmp.filePath("Fehlt") + u'/';
    const struct
    {
        const char* was;
        QString ordner;
        QString schluessel;
        QString pfad;
    } faelle[] = {
        {"notes folder gone", fehlt, "A1", m_tmp.filePath("Fehlt/A1")},
        {"a folder in the way", memos(), "A2", pfad("A2")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Write failures name the full path in quotes, both when the folder is missing and when a
        // folder stands where the note file should go.
        const QString fehler = fehlerVon([&] { notizSchreiben(f.ordner, f.schluessel, {"Text"}); });
        EXPECT_TRUE(
            fehler.startsWith(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ").arg(f.pfad)))
            << fehler.toStdString();
    }
    // After the failed writes, the missing folder still yields no note, and the folder A2 is left
    // in place.
    EXPECT_TRUE(notizLesen(fehlt, "A1").isEmpty());
    EXPECT_FALSE(notizVorhanden(fehlt, "A1"));
    EXPECT_TRUE(QDir(pfad("A2")).exists());
}

TEST_F(NotizDateien, NoNotesFolderNeverMeansTheWorkingFolder)
{
    const QString vorher = QDir::currentPath();
    // The working folder is moved into the temporary folder, so any note resolved against it would
    // land next to A3.
    ASSERT_TRUE(QDir::setCurrent(m_tmp.path()));
    fixtures::write(m_tmp.filePath("A3"), "fremd\r\n");

    // With no notes folder, the write fails and names only the key as its path.
    const QString fehler = fehlerVon([] { notizSchreiben(QString(), "A1", {"Text"}); });
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Datei \"A1\" kann nicht erstellt werden. ")))
        << fehler.toStdString();
    // A3 in the working folder is neither found, read nor deleted.
    EXPECT_FALSE(notizVorhanden(QString(), "A3"));
    EXPECT_TRUE(notizLesen(QString(), "A3").isEmpty());
    EXPECT_FALSE(notizLoeschen(QString(), "A3"));

    EXPECT_FALSE(QFile::exists(m_tmp.filePath("A1")));
    EXPECT_TRUE(QFile::exists(m_tmp.filePath("A3")));
    QDir::setCurrent(vorher);
}
