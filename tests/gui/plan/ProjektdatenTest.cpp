#include "core/plan/Projektdaten.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "platform/Clock.h"
#include "platform/DatePicker.h"
#include "platform/IniFile.h"
#include "platform/Regional.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using benutzer::editorOeffnen;
using benutzer::editorSchliessen;
using benutzer::einfuegen;
using benutzer::klicken;
using benutzer::offenerEditor;
using benutzer::zelleKlicken;

const QDate heute(2025, 6, 18);

// A file's bytes as a standard string, so that a difference shows as readable text.
std::string bytesOf(const QString& path)
{
    return fixtures::bytes(path).toStdString();
}

std::string fixtureBytes(const QString& name)
{
    return bytesOf(fixtures::path("projektdaten/" + name));
}

// A project data page on its own, laid out as at start-up, with "today" pinned.
class ProjektdatenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        platform::setClockForTests(QDateTime(heute, QTime(9, 30)));
        seite.historieAuslegen();
        seite.felderLeeren();
    }
    void TearDown() override { platform::setClockForTests(QDateTime()); }

    QString datei(const QString& name = "Projektdaten") const { return tmp.filePath(name); }

    // Copies a fixture into the temporary folder as the project data file and reads it.
    void lesen(const QString& fixture, ProjektdatenSeite& ziel, const QString& ordner = "Rathaus")
    {
        const QString pfad = fixtures::copy("projektdaten/" + fixture, tmp.path(), fixture);
        oeffnen(ziel, pfad, ordner);
    }

    // What the main window does when a project is opened, and at a save point.
    static void oeffnen(ProjektdatenSeite& s, const QString& pfad, const QString& ordner)
    {
        s.projektdatenZeigen(projektdatenLesen(pfad), ordner);
    }
    static void speichern(const ProjektdatenSeite& s, const QString& pfad)
    {
        projektdatenSchreiben(pfad, s.projektdatenSammeln());
    }

    static void zeileSetzen(ProjektdatenSeite& s, int row, const QStringList& zellen)
    {
        for (int c = 0; c < zellen.size(); ++c)
            s.Historie_Grid->setCell(c, row, zellen.at(c));
    }

    static bool zeileLeer(const ProjektdatenSeite& s, int row)
    {
        for (const QString& zelle : s.Historie_Grid->rowCells(row)) {
            if (!zelle.trimmed().isEmpty())
                return false;
        }
        return true;
    }

    static void alleUebrigenLeer(const ProjektdatenSeite& s, int abZeile)
    {
        for (int r = abZeile; r < s.Historie_Grid->rowCount(); ++r)
            EXPECT_TRUE(zeileLeer(s, r)) << "row " << r;
    }

    QTemporaryDir tmp;
    ProjektdatenSeite seite;
};

TEST_F(ProjektdatenTest, PageStartsWithTitlesAndEmptyRows)
{
    platform::StringGrid& grid = *seite.Historie_Grid;
    EXPECT_EQ(grid.colCount(), 3);
    EXPECT_EQ(grid.fixedCols(), 0);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.rowCount(), 150);
    EXPECT_EQ(grid.rowCells(0), QStringList({"Aktualisiert ", "wer", "wann"}));
    EXPECT_EQ((QList<int>{grid.colWidth(0), grid.colWidth(1), grid.colWidth(2)}),
              (QList<int>{500, 200, 100}));
    EXPECT_FALSE(seite.Bez_Projekt->isEnabled());
    EXPECT_TRUE(seite.Bez_Projekt->isHidden());
    EXPECT_EQ(seite.Start_Projekt->date(), heute);
    EXPECT_EQ(seite.Ende_Projekt->date(), heute);
}

TEST_F(ProjektdatenTest, HistoryRowsWithGapsCloseUpAndCellsSurviveTheRoundTrip)
{
    const QStringList zeile1{"Server, Netz", "Anna \"Anni\" Meier", "01.03.2024"};
    // First and last cells are quoted in the file, so the stored value begins and ends with a quote.
    const QStringList zeile3{"\"Zitat\"", "", "\"Ende\""};
    const QStringList zeile7{"  Blanks vorn und hinten  ", "a,b", "x"};

    seite.Bez_Projekt->setText("Rathaus Nord");
    seite.Start_Projekt->setDate(QDate(2024, 2, 1));
    seite.Ende_Projekt->setDate(QDate(2024, 11, 30));
    zeileSetzen(seite, 1, zeile1);
    zeileSetzen(seite, 3, zeile3);
    zeileSetzen(seite, 7, zeile7);
    speichern(seite, datei());

    const platform::IniFile ini(datei());
    EXPECT_EQ(ini.readSection("Historie"), QStringList({"1", "3", "7"}));
    EXPECT_EQ(ini.readString("Historie", "3"), "\"\"\"Zitat\"\"\",,\"\"\"Ende\"\"\"");

    ProjektdatenSeite gelesen;
    gelesen.historieAuslegen();
    oeffnen(gelesen, datei(), "Ordner");
    EXPECT_EQ(gelesen.Bez_Projekt->text(), "Rathaus Nord");
    EXPECT_EQ(gelesen.Start_Projekt->date(), QDate(2024, 2, 1));
    EXPECT_EQ(gelesen.Ende_Projekt->date(), QDate(2024, 11, 30));
    EXPECT_EQ(gelesen.Historie_Grid->rowCount(), 33);
    EXPECT_EQ(gelesen.Historie_Grid->rowCells(1), zeile1);
    // The empty cell of a non-empty row comes back as one blank, which still counts as empty.
    EXPECT_EQ(gelesen.Historie_Grid->rowCells(2), QStringList({"\"Zitat\"", " ", "\"Ende\""}));
    EXPECT_EQ(gelesen.Historie_Grid->rowCells(3), zeile7);
    alleUebrigenLeer(gelesen, 4);

    // A row the user empties (down to blanks) is gone after the next save; the others keep
    // their new row numbers.
    zeileSetzen(gelesen, 2, {"", " ", ""});
    speichern(gelesen, datei());
    const platform::IniFile nachher(datei());
    EXPECT_EQ(nachher.readSection("Historie"), QStringList({"1", "3"}));

    // With every row emptied the section disappears.
    gelesen.historieLeeren();
    speichern(gelesen, datei());
    EXPECT_FALSE(platform::IniFile(datei()).sectionExists("Historie"));
    EXPECT_EQ(platform::IniFile(datei()).readString("Projektdaten", "Bezeichnung"), "Rathaus Nord");
}

TEST_F(ProjektdatenTest, StoredHistoryIsSplitOnlyAtCommasOutsideQuotes)
{
    lesen("historie_felder", seite);

    const struct
    {
        int row;
        QStringList cells;
    } erwartet[] = {
        {1, {"Server neu aufgesetzt", "Anna Meier", "01.03.2024"}},
        {2, {"Router \"Kern\" getauscht", "Meier, Anna", "02.03.2024"}},
        {3, {"nur Text", "", ""}},
        {4, {" ", " ", " "}},
        {5, {"\"Zitat\"", "x", "Ende \"x\""}},
        {6, {"a", "b", "c"}},
        {7, {" ", "", ""}},
        {8, {"Kabel \"Cat 7\"", "Jens", "offen, ohne Ende"}},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(seite.Historie_Grid->rowCells(e.row), e.cells);
    }
    EXPECT_EQ(seite.Historie_Grid->rowCount(), 8 + 30);
    alleUebrigenLeer(seite, 9);
}

TEST_F(ProjektdatenTest, NewFileHasExactBytes)
{
    seite.Bez_Projekt->setText("Prüfstand Süd");
    seite.Start_Projekt->setDate(QDate(2024, 2, 1));
    seite.Ende_Projekt->setDate(QDate(2025, 12, 15));
    zeileSetzen(seite, 1, {"Schlüssel übergeben", "Jörg Weiß", "03.04.2024"});
    zeileSetzen(seite, 3, {"Kosten 5 €", "", "x"});

    speichern(seite, datei());

    EXPECT_EQ(bytesOf(datei()), fixtureBytes("erwartet_neu"));
    // Saving the same data again changes nothing, the history section included.
    speichern(seite, datei());
    EXPECT_EQ(bytesOf(datei()), fixtureBytes("erwartet_neu"));
}

TEST_F(ProjektdatenTest, OpeningReplacesWhatTheProjectBeforeShowed)
{
    const struct
    {
        const char* name;
        const char* fixture; // nullptr: the project has no project data file
        QString bezeichnung;
        QDate start;
        QDate ende;
    } faelle[] = {
        {"missing file", nullptr, "Rathaus", heute, heute},
        {"empty name", "ohne_bezeichnung", "Rathaus", QDate(2025, 4, 1), QDate(2025, 9, 30)},
        {"no history", "ohne_historie", "Altbau", QDate(2023, 1, 15), QDate(2023, 12, 31)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ProjektdatenSeite s;
        s.historieAuslegen();
        lesen("historie_felder", s, "Vorher");
        ASSERT_EQ(s.Historie_Grid->rowCount(), 38);

        QString pfad = datei("fehlt");
        if (fall.fixture)
            pfad = fixtures::copy(QString("projektdaten/") + fall.fixture, tmp.path());
        oeffnen(s, pfad, "Rathaus");

        EXPECT_EQ(s.Bez_Projekt->text(), fall.bezeichnung);
        EXPECT_EQ(s.Start_Projekt->date(), fall.start);
        EXPECT_EQ(s.Ende_Projekt->date(), fall.ende);
        EXPECT_EQ(s.Historie_Grid->rowCount(), 38);
        alleUebrigenLeer(s, 1);
        EXPECT_EQ(s.Historie_Grid->rowCells(0), QStringList({"Aktualisiert ", "wer", "wann"}));
    }
    // Reading never writes: the missing file is still missing.
    EXPECT_FALSE(QFileInfo::exists(datei("fehlt")));
}

TEST_F(ProjektdatenTest, UnreadableDateShowsTodayAndIsWrittenBackUntilTheUserChangesIt)
{
    lesen("unlesbare_daten", seite, "Schule");
    const QString pfad = datei("unlesbare_daten");

    // The rest of the project opens.
    EXPECT_EQ(seite.Start_Projekt->date(), heute);
    EXPECT_EQ(seite.Ende_Projekt->date(), heute);
    EXPECT_EQ(seite.Bez_Projekt->text(), "Schule");
    EXPECT_EQ(seite.Historie_Grid->rowCells(1), QStringList({"Netzplan erstellt", "Ute", "04.03.2024"}));

    speichern(seite, pfad);
    EXPECT_EQ(bytesOf(pfad), fixtureBytes("unlesbare_daten"));

    // A change by the user replaces only that date.
    QTest::keyClick(seite.Start_Projekt, Qt::Key_Up);
    ASSERT_NE(seite.Start_Projekt->date(), heute);
    speichern(seite, pfad);
    platform::IniFile ini(pfad);
    EXPECT_EQ(ini.readString("Projektdaten", "Start Datum"),
              platform::dateToStr(seite.Start_Projekt->date()));
    EXPECT_EQ(ini.readString("Projektdaten", "Ende Datum"), "01.01.1600");

    // Emptying the fields and another reading forget what an earlier file held.
    lesen("unlesbare_daten", seite, "Schule");
    seite.felderLeeren();
    speichern(seite, pfad);
    EXPECT_EQ(platform::IniFile(pfad).readString("Projektdaten", "Ende Datum"), "18.06.2025");

    lesen("unlesbare_daten", seite, "Schule");
    lesen("ohne_historie", seite, "Altbau");
    const QString altbau = datei("ohne_historie");
    speichern(seite, altbau);
    EXPECT_EQ(platform::IniFile(altbau).readString("Projektdaten", "Start Datum"), "15.01.2023");
    EXPECT_EQ(platform::IniFile(altbau).readString("Projektdaten", "Ende Datum"), "31.12.2023");
}

TEST_F(ProjektdatenTest, ReaderGivesTheStoredTextsAndTellsAMissingHistoryFromAnEmptyOne)
{
    const struct
    {
        const char* fixture; // nullptr: no file
        QString bezeichnung;
        QString start;
        QString ende;
        bool hatHistorie;
        QList<QStringList> historie;
    } faelle[] = {
        {nullptr, "", "", "", false, {}},
        {"ohne_historie", "Altbau", "15.01.2023", "31.12.2023", false, {}},
        {"historie_leer", "Leer", "01.02.2024", "31.12.2024", true, {}},
        {"unlesbare_daten",
         "Schule",
         "2024-03-01",
         "01.01.1600",
         true,
         {{"Netzplan erstellt", "Ute", "04.03.2024"}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fixture ? fall.fixture : "missing file");
        const QString pfad = fall.fixture
                                 ? fixtures::copy(QString("projektdaten/") + fall.fixture, tmp.path())
                                 : datei("fehlt");
        const Projektdaten daten = projektdatenLesen(pfad);
        EXPECT_EQ(daten.bezeichnung, fall.bezeichnung);
        EXPECT_EQ(daten.startDatum, fall.start);
        EXPECT_EQ(daten.endeDatum, fall.ende);
        EXPECT_EQ(daten.hatHistorie, fall.hatHistorie);
        EXPECT_EQ(daten.historie, fall.historie);
    }

    // An empty history section still makes room for new entries below the titles.
    lesen("historie_leer", seite);
    EXPECT_EQ(seite.Historie_Grid->rowCount(), 30);
    alleUebrigenLeer(seite, 1);
}

TEST_F(ProjektdatenTest, WriterReplacesTheHistoryAndKeepsWhatElseTheFileHolds)
{
    const QString pfad = fixtures::copy("projektdaten/fremde_eintraege", tmp.path());
    Projektdaten daten;
    daten.bezeichnung = "Lager Ost";
    daten.startDatum = "01.03.2024";
    daten.endeDatum = "kein Datum";
    daten.historie = {{"", " ", ""}, {"neu", "Jens", "02.02.2024"}, {}, {"\t", "a b", "\"x\""}};

    projektdatenSchreiben(pfad, daten);

    const platform::IniFile ini(pfad);
    EXPECT_EQ(ini.readSection("Projektdaten"),
              QStringList({"Bezeichnung", "Kunde", "Start Datum", "Ende Datum"}));
    EXPECT_EQ(ini.readString("Projektdaten", "Bezeichnung"), "Lager Ost");
    EXPECT_EQ(ini.readString("Projektdaten", "Kunde"), "Stadtwerke");
    EXPECT_EQ(ini.readString("Projektdaten", "Ende Datum"), "kein Datum");
    EXPECT_EQ(ini.readString("Notizen", "1"), "bleibt");
    // Rows keep their position as key; blank and empty rows are left out, the old entry is gone.
    EXPECT_EQ(ini.readSection("Historie"), QStringList({"2", "4"}));
    EXPECT_EQ(ini.readString("Historie", "4"), "\"\t\",\"a b\",\"\"\"x\"\"\"");

    // Read back, the TAB is a blank, as every control character read from the file.
    const Projektdaten gelesen = projektdatenLesen(pfad);
    EXPECT_EQ(gelesen.historie, (QList<QStringList>{{"neu", "Jens", "02.02.2024"}, {" ", "a b", "\"x\""}}));
}

// The page on screen, so that it can be clicked and typed into.
class ProjektdatenBedienungTest : public ProjektdatenTest
{
protected:
    void SetUp() override
    {
        ProjektdatenTest::SetUp();
        seite.resize(960, 600);
        seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    }
};

TEST_F(ProjektdatenBedienungTest, ClicksMovesAndKeyboardChangesReportAChange)
{
    const struct
    {
        const char* name;
        std::function<void()> tun;
    } aktionen[] = {
        {"click on the start date", [this] { klicken(seite.Start_Projekt); }},
        {"click on the end date's arrow",
         [this] { klicken(seite.Ende_Projekt, QPoint(seite.Ende_Projekt->width() - 5, 12)); }},
        {"click on a history cell", [this] { zelleKlicken(seite.Historie_Grid, 1, 3); }},
        {"move in the history by key", [this] { QTest::keyClick(seite.Historie_Grid, Qt::Key_Down); }},
        {"start date changed by key", [this] { QTest::keyClick(seite.Start_Projekt, Qt::Key_Up); }},
        {"end date changed by key", [this] { QTest::keyClick(seite.Ende_Projekt, Qt::Key_Down); }},
    };
    for (const auto& aktion : aktionen) {
        SCOPED_TRACE(aktion.name);
        QSignalSpy meldungen(&seite, &ProjektdatenSeite::Projektdaten_Change);
        aktion.tun();
        EXPECT_GE(meldungen.count(), 1);
    }
}

TEST_F(ProjektdatenBedienungTest, TypingIntoTheCurrentHistoryCellReportsAChange)
{
    seite.Historie_Grid->setSelection(0, 1);
    QSignalSpy meldungen(&seite, &ProjektdatenSeite::Projektdaten_Change);

    // Reached without a click or a move: only the typing itself can report the change.
    QTest::keyClick(seite.Historie_Grid, Qt::Key_N);
    ASSERT_TRUE(QTest::qWaitFor([this] { return offenerEditor(seite.Historie_Grid) != nullptr; }));
    QTest::keyClicks(offenerEditor(seite.Historie_Grid), "eu");

    EXPECT_EQ(seite.Historie_Grid->cell(0, 1).toLower(), "neu");
    EXPECT_GE(meldungen.count(), 1);
}

TEST_F(ProjektdatenBedienungTest, ProgramFillingReportsNoChange)
{
    QSignalSpy meldungen(&seite, &ProjektdatenSeite::Projektdaten_Change);
    lesen("historie_felder", seite);
    lesen("unlesbare_daten", seite);
    seite.felderLeeren();
    seite.historieAuslegen();
    seite.historieLeeren();
    EXPECT_EQ(meldungen.count(), 0);
}

TEST_F(ProjektdatenTest, RefusedWriteRaisesTheErrorAndLeavesWhatStoodThere)
{
    const QString pfad = datei();
    ASSERT_TRUE(QDir().mkpath(pfad));
    fixtures::write(pfad + "/drin", "bleibt");
    seite.Bez_Projekt->setText("Rathaus");
    zeileSetzen(seite, 1, {"Eintrag", "wer", "wann"});

    EXPECT_EQ(fehlerVon([&] { speichern(seite, pfad); }),
              QString("Datei %1 kann nicht geöffnet werden. %2")
                  .arg(pfad, QString::fromLocal8Bit(std::strerror(EISDIR))));
    EXPECT_TRUE(QFileInfo(pfad).isDir());
    EXPECT_EQ(fixtures::bytes(pfad + "/drin"), "bleibt");
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"Projektdaten"}));
}

// A history entry pasted with line breaks is stored on one line: otherwise the next opening
// would cut the row after the first line and lose who made the entry and when, and a pasted line
// that reads as a section header would hide every row below it.
TEST_F(ProjektdatenBedienungTest, LineBreaksPastedIntoAHistoryCellBecomeBlanks)
{
    zeileSetzen(seite, 1, {"", "Anna Meier", "01.03.2024"});
    zeileSetzen(seite, 2, {"Kabel getauscht", "Jens", "02.03.2024"});
    zelleKlicken(seite.Historie_Grid, 0, 1);
    QLineEdit* editor = editorOeffnen(seite.Historie_Grid);
    ASSERT_NE(editor, nullptr);
    einfuegen(editor, "Server neu\r\n[Nachtrag]\r\nBezeichnung=anders\n");
    ASSERT_TRUE(editorSchliessen(seite.Historie_Grid));

    const QString eintrag = "Server neu  [Nachtrag]  Bezeichnung=anders ";
    EXPECT_EQ(seite.Historie_Grid->cell(0, 1), eintrag);
    seite.Bez_Projekt->setText("Rathaus");
    speichern(seite, datei());

    ProjektdatenSeite wieder;
    wieder.historieAuslegen();
    oeffnen(wieder, datei(), "Ordner");
    EXPECT_EQ(wieder.Bez_Projekt->text(), "Rathaus");
    EXPECT_EQ(wieder.Historie_Grid->rowCells(1), QStringList({eintrag, "Anna Meier", "01.03.2024"}));
    EXPECT_EQ(wieder.Historie_Grid->rowCells(2), QStringList({"Kabel getauscht", "Jens", "02.03.2024"}));
    alleUebrigenLeer(wieder, 3);
}

} // namespace
