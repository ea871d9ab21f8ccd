/*
 * Exercises Projekt through its whole life on a real temporary workspace: creating a project,
 * loading one, saving flagged changes, switching areas and handling the note of a row. Each test
 * builds project folders with the ordner helper and then acts on the shared projekt, which writes
 * its paths into the fixture's pfade. Afterwards it checks those paths, the files on disk, the
 * signals caught by QSignalSpy and the change flags. Failures are forced by putting a folder or an
 * unreadable file where a file belongs, reading the error text through fehlerVon, and confirming
 * that paths and flags are left as before.
 */
#include "core/plan/Projekt.h"

#include "core/plan/Plandatei.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// A project's whole life on bare models: a workspace in a temporary folder with three short
// catalogues, the clock pinned to midnight of 15 March 2026 (day 46096), and no window at all.
class ProjektTest : public testing::Test
{
protected:
    // Runs before each test, so every test gets its own folders and catalogue copies. The ASSERTs
    // stop the test at once if the temporary folder or a directory cannot be made. Pinning the
    // clock makes dates and generated keys repeatable.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        platform::setClockForTests(QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
        const QString cat = tmp.filePath("DatProj/cat");
        ASSERT_TRUE(QDir().mkpath(cat));
        ASSERT_TRUE(QDir().mkpath(tmp.filePath("DatProj/Projekte")));
        // The trailing slash matters because project folders are built by appending the bare name,
        // as in Projekte_verz + name.
        pfade.Projekte_verz = tmp.filePath("DatProj/Projekte") + '/';
        pfade.Master_Allgemein_Pfad = fixtures::copy("projektverwaltung/Massn_Allgemein", cat);
        pfade.Master_System_Pfad = fixtures::copy("projektverwaltung/Massn_System", cat);
        pfade.Master_Infrastruktur_Pfad = fixtures::copy("projektverwaltung/Massn_Infrastruktur", cat);
    }
    // Passes a null QDateTime so the time pinned in SetUp does not carry over into later tests.
    void TearDown() override { platform::setClockForTests(QDateTime()); }

    // A project folder with its notes folder and copies of the fixtures.
    QString ordner(const QString& name, const QStringList& dateien = {}) const
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        const QString pfad = pfade.Projekte_verz + name;
        EXPECT_TRUE(QDir().mkpath(pfad + "/Memos"));
        // Each fixture is copied into the project folder under its own file name.
        for (const QString& datei : dateien)
            fixtures::copy(datei, pfad);
        return pfad;
    }

    // Collects the trimmed texts of one plan column, skipping row 0, the title row. A plan of n
    // grid rows therefore gives n-1 entries, and a blank cell compares as "".
    QStringList spalte(int col) const
    {
        QStringList texte;
        for (int r = 1; r < projekt.plan().gridRows(); ++r)
            texte << projekt.plan().cell(col, r).trimmed();
        return texte;
    }

    QTemporaryDir tmp;
    Vorlauf::Pfade pfade;
    // Depends on declaration order: pfade is declared before projekt, so it already exists when
    // projekt is built from it.
    Projekt projekt{pfade};
};

TEST_F(ProjektTest, CreatingBuildsTheThreePlansAndMakesTheProjectCurrent)
{
    // A plan of eight rows is open, changed: the general plan is built below them.
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
    ASSERT_TRUE(projekt.laden("Rathaus"));
    const QByteArray rathausplan = fixtures::bytes(rathaus + "/Allgemeinplan");
    // Nine rows are the title row plus the eight plan rows.
    projekt.plan().setGridRows(9);
    projekt.setMassnahmen_Daten_wurden_veraendert(true);
    // Each progress call also records the pinned clock's time, so the pauses between plans can be
    // checked.
    QList<int> fortschritt;
    QSignalSpy pfadeGesetzt(&projekt, &Projekt::pfadeGesetzt);
    QSignalSpy projektdaten(&projekt, &Projekt::projektdatenGeaendert);

    QList<QTime> uhrzeiten;
    const QDateTime beginn = platform::now();

    ASSERT_TRUE(projekt.anlegen("Neubau", [&](int prozent) {
        fortschritt << prozent;
        uhrzeiten << platform::now().time();
    }));

    const QString neubau = pfade.Projekte_verz + "Neubau";
    // One progress report comes after each of the three plans is written.
    EXPECT_EQ(fortschritt, (QList<int>{33, 66, 96}));
    // A pause of a second before each IT plan.
    EXPECT_EQ(uhrzeiten, (QList<QTime>{QTime(0, 0, 0), QTime(0, 0, 1), QTime(0, 0, 2)}));
    // The two pauses add up to exactly 2000 ms on the pinned clock.
    EXPECT_EQ(beginn.msecsTo(platform::now()), 2000);
    EXPECT_EQ(pfade.Aktuelles_Projekt, "Neubau");
    EXPECT_EQ(pfade.Aktuelles_Projekt_Verz, neubau);
    EXPECT_EQ(pfade.Standorteplan_Pfad, neubau + "/Standorteplan");
    EXPECT_EQ(pfadeGesetzt.size(), 1);
    EXPECT_EQ(pfadeGesetzt.at(0).at(0).toString(), "Neubau");
    // At creation the folder holds no Projektdaten file: only the plans, the two user plans and
    // the notes folder.
    EXPECT_EQ(QDir(neubau).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"Allgemeinplan", "Anwender_Infraplan", "Anwender_Serverplan", "Memos",
                           "Serverplan", "Standorteplan"}));
    const QByteArray allgemein = fixtures::bytes(neubau + "/Allgemeinplan");
    // The general plan begins with the grid section, followed by the first chapter row taken from
    // the general catalogue.
    EXPECT_TRUE(allgemein.startsWith("[Projekt_Grid]\r\nGridzeile10=10,,\"ISMS.1 Sicherheitsmanagement\""))
        << allgemein.toStdString();
    EXPECT_TRUE(allgemein.contains(",A4609610\r\n"));
    EXPECT_TRUE(fixtures::bytes(neubau + "/Serverplan").contains("Gridzeile4=4,SYS.2.1.A1,"));
    // The keys of the IT plans count from the time of day after each pause (a second is about
    // 11.6 millionths of a day), so they start higher.
    EXPECT_TRUE(fixtures::bytes(neubau + "/Serverplan").contains(",S4609616\r\n"));
    EXPECT_TRUE(fixtures::bytes(neubau + "/Standorteplan").contains(",R4609628\r\n"));
    // The user plans are created as empty files.
    EXPECT_EQ(fixtures::bytes(neubau + "/Anwender_Serverplan"), QByteArray());

    EXPECT_EQ(projekt.projektdaten().bezeichnung, "Neubau");
    EXPECT_EQ(projekt.projektdaten().startDatum, "15.03.2026");
    EXPECT_EQ(projekt.projektdaten().endeDatum, "15.03.2026");
    EXPECT_GE(projektdaten.size(), 1);
    // Five entries mean six grid rows, so the nine-row plan loaded from Rathaus has been replaced.
    EXPECT_EQ(spalte(Spalte::BSI), (QStringList{"", "", "", "INF.1.A1", "INF.1.A2"}))
        << "the plan holds the infrastructure plan";

    // That plan belongs to no area of the new project: no save point writes it anywhere.
    EXPECT_EQ(projekt.offeneRubrik(), Rubrik::Keine);
    EXPECT_EQ(projekt.Aktuell_geoeffnete_Rubrik(), "");
    // The plan flag set for Rathaus is still pending at this point, yet the save writes neither
    // Neubau's files nor Rathaus' general plan.
    projekt.speichern();
    EXPECT_EQ(fixtures::bytes(neubau + "/Allgemeinplan"), allgemein);
    EXPECT_EQ(fixtures::bytes(neubau + "/Anwender_Serverplan"), QByteArray());
    // rathausplan was captured before the row count and flag were changed, so this proves the
    // pending Rathaus change was dropped.
    EXPECT_EQ(fixtures::bytes(rathaus + "/Allgemeinplan"), rathausplan);
}

// Names that match an existing project apart from case make anlegen return false without an error.
// Path separators, "..", device-like names and non-ASCII characters raise an I/O error instead.
TEST_F(ProjektTest, CreatingRefusesNamesAndExistingProjectsWithoutMakingAnything)
{
    ordner("Rathaus");
    const struct
    {
        QString name;
        QString fehler; // KeinFehler: refused as existing
    } faelle[] = {
        {"RATHAUS", KeinFehler},   {"rathaus", KeinFehler},   {"..", "E/A-Fehler 123"},
        {"a/b", "E/A-Fehler 123"}, {"CON", "E/A-Fehler 123"}, {"Projekt ☃", "E/A-Fehler 123"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        // Starting at true lets EXPECT_FALSE prove that anlegen actually returned false, rather
        // than throwing and leaving the value untouched.
        bool angelegt = true;
        EXPECT_EQ(fehlerVon([&] { angelegt = projekt.anlegen(fall.name); }), fall.fehler);
        if (fall.fehler == KeinFehler) {
            EXPECT_FALSE(angelegt);
        }
        // After every case only Rathaus exists, so no folder is left behind, not even partly.
        EXPECT_EQ(QDir(pfade.Projekte_verz).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Rathaus"});
        // No project was loaded in this test, so the current project must stay empty.
        EXPECT_EQ(pfade.Aktuelles_Projekt, "");
    }
}

TEST_F(ProjektTest, CreationThatFailsHalfWayPutsEveryPathBack)
{
    ordner("Rathaus", {"projekt/Allgemeinplan"});
    ASSERT_TRUE(projekt.laden("Rathaus"));
    const Vorlauf::Pfade vorher = pfade;
    const QString neubau = pfade.Projekte_verz + "Neubau";

    // Once the general plan is written, a folder takes the place of the IT systems plan.
    const QString fehler = fehlerVon([&] {
        // Progress 33 follows the general plan. Swapping Serverplan for a folder at that moment
        // makes the very next file open fail.
        projekt.anlegen("Neubau", [&neubau](int prozent) {
            if (prozent == 33) {
                QFile::remove(neubau + "/Serverplan");
                QDir().mkdir(neubau + "/Serverplan");
            }
        });
    });

    // The message ends with the system text for EISDIR in the local encoding, since the open hits
    // a directory.
    EXPECT_EQ(fehler, "Datei " + neubau + "/Serverplan kann nicht geöffnet werden. " +
                          QString::fromLocal8Bit(std::strerror(EISDIR)));
    // Every path field is back at the Rathaus values captured before the call.
    EXPECT_TRUE(pfade == vorher);
    // Files already written are not removed; only the paths are put back.
    EXPECT_TRUE(QFileInfo::exists(neubau + "/Allgemeinplan")) << "what was written stays";
}

TEST_F(ProjektTest, LoadingOpensTheGeneralPlanWithItsProjectData)
{
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
    fixtures::copy("projektdaten/historie_felder", rathaus, "Projektdaten");
    // Both flags are set beforehand to show that loading clears them.
    projekt.setMassnahmen_Daten_wurden_veraendert(true);
    projekt.setInfoMemo_wurden_veraendert(true);
    QSignalSpy geoeffnet(&projekt, &Projekt::rubrikGeoeffnet);
    QSignalSpy kosten(&projekt, &Projekt::gesamtKostenGeaendert);

    ASSERT_TRUE(projekt.laden("Rathaus"));

    EXPECT_EQ(pfade.Aktuelles_Projekt, "Rathaus");
    EXPECT_EQ(pfade.Aktuelles_Projekt_Verz, rathaus);
    // The notes folder path ends with a slash, unlike the project folder path.
    EXPECT_EQ(pfade.Alle_Memos_Verz, rathaus + "/Memos/");
    EXPECT_EQ(projekt.offeneRubrik(), Rubrik::Allgemein);
    EXPECT_EQ(projekt.Aktuell_geoeffnete_Rubrik(), rathaus + "/Allgemeinplan");
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet.at(0).at(0).value<Rubrik>(), Rubrik::Allgemein);
    EXPECT_EQ(spalte(Spalte::BSI), (QStringList{"", "ISMS.1.A1", "ISMS.1.A2", "ISMS.1.A3", "", ""}));
    EXPECT_EQ(projekt.kapitel().cell(0, 0), "ISMS.1 Sicherheitsmanagement");
    // The total is formatted with two spaces before the euro sign, and it is the same text the
    // signal's last emission carries.
    EXPECT_EQ(projekt.Gesamt_Kosten(), "120  €");
    EXPECT_EQ(kosten.last().at(0).toString(), "120  €");
    EXPECT_FALSE(projekt.Massnahmen_Daten_wurden_veraendert());
    EXPECT_FALSE(projekt.InfoMemo_wurden_veraendert());
    EXPECT_EQ(projekt.projektdaten().bezeichnung, "Rathaus Nord");
    EXPECT_EQ(projekt.projektdaten().startDatum, "01.02.2024");
    // All eight history entries in the fixture file are read.
    EXPECT_EQ(projekt.projektdaten().historie.size(), 8);
}

TEST_F(ProjektTest, LoadingAProjectWithoutGeneralPlanEmptiesThePlan)
{
    ordner("Rathaus", {"projekt/Allgemeinplan"});
    const QString anderes = ordner("Anderes");
    fixtures::copy("projektdaten/ohne_bezeichnung", anderes, "Projektdaten");
    ASSERT_TRUE(projekt.laden("Rathaus"));
    // The spy is created after the first load, so only the clearing caused by the second load is
    // counted.
    QSignalSpy geleert(&projekt, &Projekt::planGeleert);

    ASSERT_TRUE(projekt.laden("Anderes"));

    EXPECT_EQ(geleert.size(), 1);
    EXPECT_EQ(projekt.offeneRubrik(), Rubrik::Keine);
    EXPECT_EQ(projekt.Aktuell_geoeffnete_Rubrik(), "");
    // The emptied plan keeps its title row plus one empty row, and the chapter grid keeps a single
    // row.
    EXPECT_EQ(projekt.plan().gridRows(), 2);
    EXPECT_EQ(projekt.plan().cell(Spalte::Massnahme, 1), "");
    EXPECT_EQ(projekt.kapitel().gridRows(), 1);
    EXPECT_EQ(projekt.Gesamt_Kosten(), "0  €");
    EXPECT_EQ(projekt.projektdaten().bezeichnung, "Anderes") << "a project without a name has its folder's";
}

TEST_F(ProjektTest, LoadingAnotherProjectWritesThePendingPlanNowhere)
{
    // Runs once with a general plan in the other project and once without one.
    for (const bool mitAllgemeinplan : {true, false}) {
        SCOPED_TRACE(mitAllgemeinplan);
        const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
        const QString anderes = ordner("Anderes");
        if (mitAllgemeinplan)
            fixtures::copy("projekt/Allgemeinplan", anderes);
        const QByteArray plan = fixtures::bytes(rathaus + "/Allgemeinplan");
        ASSERT_TRUE(projekt.laden("Rathaus"));
        // A pending, flagged change in Rathaus' plan that is about to be switched away from.
        projekt.plan().setCell(Spalte::Zustaendig, 2, "Meier");
        projekt.setMassnahmen_Daten_wurden_veraendert(true);

        ASSERT_TRUE(projekt.laden("Anderes"));
        projekt.setMassnahmen_Daten_wurden_veraendert(true);
        // Without a general plan, this save shows that no such file is created from the pending
        // grid.
        if (!mitAllgemeinplan)
            projekt.speichern();

        // Rathaus' file is byte for byte as before, so the pending change was dropped rather than
        // saved.
        EXPECT_EQ(fixtures::bytes(rathaus + "/Allgemeinplan"), plan);
        EXPECT_EQ(QFileInfo::exists(anderes + "/Allgemeinplan"), mitAllgemeinplan);
        EXPECT_FALSE(fixtures::bytes(anderes + "/Allgemeinplan").contains("Meier"));
        // Removing Anderes lets the next pass create it afresh through ordner.
        QDir(anderes).removeRecursively();
    }
}

TEST_F(ProjektTest, LoadingWhatIsNoProjectChangesNothing)
{
    ordner("Rathaus", {"projekt/Allgemeinplan"});
    ASSERT_TRUE(projekt.laden("Rathaus"));
    const Vorlauf::Pfade vorher = pfade;

    // A name made only of blanks gives false without raising an error.
    EXPECT_FALSE(projekt.laden("   "));
    // A missing project folder raises an I/O error instead.
    EXPECT_EQ(fehlerVon([&] { projekt.laden("Weg"); }), "E/A-Fehler 3");

    EXPECT_TRUE(pfade == vorher);
    // Loading never creates the folder it was asked for.
    EXPECT_FALSE(QFileInfo::exists(pfade.Projekte_verz + "Weg"));
    // Rathaus' general plan stays open, with its content untouched.
    EXPECT_EQ(projekt.Aktuell_geoeffnete_Rubrik(), pfade.Allgemeinplan_Pfad);
    EXPECT_EQ(projekt.plan().cell(Spalte::BSI, 2), "ISMS.1.A1");
}

TEST_F(ProjektTest, LoadingAProjectWhosePathsCannotBeSetLeavesEveryPathAsItWas)
{
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
    // A file where the notes folder belongs: the paths are set before making it fails.
    ASSERT_TRUE(QDir().mkpath(pfade.Projekte_verz + "Anderes"));
    // A plain file named Memos makes creating the notes folder fail.
    fixtures::write(pfade.Projekte_verz + "Anderes/Memos", "kein Ordner");
    ASSERT_TRUE(projekt.laden("Rathaus"));
    const Vorlauf::Pfade vorher = pfade;
    // The caption shows the name these announce.
    QSignalSpy pfadeGesetzt(&projekt, &Projekt::pfadeGesetzt);

    // "Weg" has no folder at all, while "Anderes" fails only later, when its notes folder is made.
    for (const QString name : {"Weg", "Anderes"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(projekt.laden(name), platform::Error);

        // Each field is checked on its own before the whole comparison, so a failure names the
        // field that changed.
        EXPECT_EQ(pfade.Aktuelles_Projekt_Verz, rathaus);
        EXPECT_EQ(pfade.Projektdaten_Pfad, rathaus + "/Projektdaten");
        EXPECT_EQ(pfade.Allgemeinplan_Pfad, rathaus + "/Allgemeinplan");
        EXPECT_EQ(pfade.Serverplan_Pfad, rathaus + "/Serverplan");
        EXPECT_EQ(pfade.Anwender_Infra_Pfad, rathaus + "/Anwender_Infraplan");
        EXPECT_EQ(pfade.Alle_Memos_Verz, rathaus + "/Memos/");
        EXPECT_TRUE(pfade == vorher);
        // No pfadeGesetzt was emitted, so nothing announces the name of a project that did not
        // load.
        EXPECT_EQ(pfadeGesetzt.size(), 0);
        EXPECT_EQ(projekt.Aktuell_geoeffnete_Rubrik(), rathaus + "/Allgemeinplan");
    }
}

TEST_F(ProjektTest, LoadingAProjectNamedLikeAWindowsDeviceOpensItAsAnyOther)
{
    // A data folder written elsewhere may hold a project no new project could be named like.
    const QString con = ordner("CON", {"projekt/Allgemeinplan"});

    // Loading accepts the name even though anlegen refuses it, as the creation test shows.
    ASSERT_TRUE(projekt.laden("CON"));

    EXPECT_EQ(pfade.Aktuelles_Projekt, "CON");
    EXPECT_EQ(pfade.Aktuelles_Projekt_Verz, con);
    EXPECT_EQ(projekt.offeneRubrik(), Rubrik::Allgemein);
    EXPECT_EQ(projekt.plan().cell(Spalte::Massnahme, 2), "Gesamtverantwortung der Leitung");
}

TEST_F(ProjektTest, SavingWritesWhatIsFlaggedAndKeepsThePlanFlag)
{
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
    ASSERT_TRUE(projekt.laden("Rathaus"));
    const QByteArray planVorher = fixtures::bytes(rathaus + "/Allgemeinplan");
    projekt.plan().setCell(Spalte::Zustaendig, 2, "Meier");
    // The history is changed through projektdatenUebernehmen without setting the project data
    // flag.
    Projektdaten daten = projekt.projektdaten();
    daten.historie = {{"Plan geprüft", "Anna", "16.03.2026"}};
    projekt.projektdatenUebernehmen(daten);

    projekt.speichern();
    // With no flag set, speichern writes nothing, and the Projektdaten file is not even created.
    EXPECT_EQ(fixtures::bytes(rathaus + "/Allgemeinplan"), planVorher) << "nothing flagged, nothing written";
    EXPECT_FALSE(QFileInfo::exists(rathaus + "/Projektdaten"));

    projekt.setMassnahmen_Daten_wurden_veraendert(true);
    projekt.setProjektdaten_wurden_veraendert(true);
    projekt.speichern();

    EXPECT_TRUE(
        fixtures::bytes(rathaus + "/Allgemeinplan").contains("\"Gesamtverantwortung der Leitung\",Meier,"));
    // A successful save clears the project data flag but leaves the plan flag set.
    EXPECT_TRUE(projekt.Massnahmen_Daten_wurden_veraendert()) << "the plan is written again at the next save";
    const Projektdaten gelesen = projektdatenLesen(rathaus + "/Projektdaten");
    // With no name stored, the saved project data carries the folder's name.
    EXPECT_EQ(gelesen.bezeichnung, "Rathaus");
    EXPECT_EQ(gelesen.historie, (QList<QStringList>{{"Plan geprüft", "Anna", "16.03.2026"}}));
    EXPECT_FALSE(projekt.Projektdaten_wurden_veraendert());
}

// A plan file or project data file, with the change flag that has it written.
struct Flagdatei
{
    // Label used in SCOPED_TRACE.
    const char* was;
    // File name inside the project folder.
    QString name;
    // Setter of the flag that has this file written.
    void (Projekt::*setzen)(bool);
    // Getter of the same flag.
    bool (Projekt::*geaendert)() const;
};

// One entry for each file speichern writes when its flag is set.
const Flagdatei flagdateien[] = {
    {"plan", "Allgemeinplan", &Projekt::setMassnahmen_Daten_wurden_veraendert,
     &Projekt::Massnahmen_Daten_wurden_veraendert},
    {"project data", "Projektdaten", &Projekt::setProjektdaten_wurden_veraendert,
     &Projekt::Projektdaten_wurden_veraendert},
};

TEST_F(ProjektTest, ASaveThatFailsKeepsItsFlag)
{
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
    ASSERT_TRUE(projekt.laden("Rathaus"));

    for (const Flagdatei& datei : flagdateien) {
        SCOPED_TRACE(datei.was);
        // A folder where the file belongs: it cannot be written.
        const QString pfad = rathaus + '/' + datei.name;
        // Removes the file first, since mkdir cannot make a folder where a file stands.
        QFile::remove(pfad);
        ASSERT_TRUE(QDir().mkdir(pfad));
        (projekt.*datei.setzen)(true);

        EXPECT_EQ(fehlerVon([&] { projekt.speichern(); }), "Datei " + pfad + " kann nicht geöffnet werden. " +
                                                               QString::fromLocal8Bit(std::strerror(EISDIR)));

        // The failed save leaves the flag set. The flag is then cleared so the next entry's save
        // trips only over its own file.
        EXPECT_TRUE((projekt.*datei.geaendert)());
        (projekt.*datei.setzen)(false);
    }
}

TEST_F(ProjektTest, AFileThatCannotBeReadIsNeverSavedOverAndItsChangeStaysPending)
{
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
    ASSERT_TRUE(projekt.laden("Rathaus"));
    // Writing Projektdaten first gives that entry a file whose bytes can be compared afterwards.
    fixtures::write(pfade.Projektdaten_Pfad, "[Projektdaten]\r\nBezeichnung=Altes Rathaus\r\n");

    for (const Flagdatei& datei : flagdateien) {
        SCOPED_TRACE(datei.was);
        const QString pfad = rathaus + '/' + datei.name;
        const QByteArray vorher = fixtures::bytes(pfad);
        (projekt.*datei.setzen)(true);
        const fixtures::UnreadableFiles unlesbar({pfad});

        const QString fehler = fehlerVon([&] { projekt.speichern(); });

        // Only the prefix is checked here, unlike the folder case, where the system text is fixed
        // to EISDIR.
        EXPECT_TRUE(fehler.startsWith("Datei " + pfad + " kann nicht geöffnet werden. "))
            << fehler.toStdString();
        EXPECT_EQ(fixtures::bytes(pfad), vorher);
        EXPECT_TRUE((projekt.*datei.geaendert)()) << "the next save point writes again";
        (projekt.*datei.setzen)(false);
    }
}

TEST_F(ProjektTest, FlagsReportEachChangeOnce)
{
    using Setzen = void (Projekt::*)(bool);
    using Lesen = bool (Projekt::*)() const;
    const struct
    {
        const char* name;
        Setzen setzen;
        Lesen lesen;
    } flags[] = {
        {"plan", &Projekt::setMassnahmen_Daten_wurden_veraendert,
         &Projekt::Massnahmen_Daten_wurden_veraendert},
        {"master data", &Projekt::setStammdaten_wurden_veraendert, &Projekt::Stammdaten_wurden_veraendert},
        {"project data", &Projekt::setProjektdaten_wurden_veraendert,
         &Projekt::Projektdaten_wurden_veraendert},
        {"note", &Projekt::setInfoMemo_wurden_veraendert, &Projekt::InfoMemo_wurden_veraendert},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.name);
        // A fresh spy for each flag, so the counts start at zero.
        QSignalSpy meldungen(&projekt, &Projekt::aenderungsflagsGeaendert);
        EXPECT_FALSE((projekt.*flag.lesen)());

        (projekt.*flag.setzen)(true);
        EXPECT_TRUE((projekt.*flag.lesen)());
        EXPECT_EQ(meldungen.size(), 1);
        (projekt.*flag.setzen)(true);
        EXPECT_EQ(meldungen.size(), 1) << "no change, no report";
        (projekt.*flag.setzen)(false);
        EXPECT_FALSE((projekt.*flag.lesen)());
        EXPECT_EQ(meldungen.size(), 2);
        // After the round trip every flag is clear again, and the next iteration can start from
        // false.
        for (const auto& andere : flags)
            EXPECT_FALSE((projekt.*andere.lesen)()) << andere.name;
    }
}

TEST_F(ProjektTest, AnAreaSwitchSavesThePlanLetsTheNoteBeSavedAndClearsBothFlags)
{
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan", "projekt/Serverplan"});
    ASSERT_TRUE(projekt.laden("Rathaus"));
    projekt.plan().setCell(Spalte::Zustaendig, 2, "Meier");
    projekt.setMassnahmen_Daten_wurden_veraendert(true);
    projekt.setInfoMemo_wurden_veraendert(true);
    bool planGespeichertVorDerNotiz = false;
    // Runs when planWirdGewechselt is emitted and records whether the general plan already holds
    // "Meier". This shows the plan is written before the signal that lets the note be saved.
    QObject::connect(&projekt, &Projekt::planWirdGewechselt, [&] {
        planGespeichertVorDerNotiz = fixtures::bytes(rathaus + "/Allgemeinplan").contains("Meier");
    });
    QSignalSpy meldungen(&projekt, &Projekt::aenderungsflagsGeaendert);

    ASSERT_TRUE(projekt.rubrikWechseln(Rubrik::ITSysteme));

    EXPECT_TRUE(planGespeichertVorDerNotiz);
    EXPECT_EQ(projekt.offeneRubrik(), Rubrik::ITSysteme);
    EXPECT_EQ(projekt.Aktuell_geoeffnete_Rubrik(), rathaus + "/Serverplan");
    EXPECT_FALSE(projekt.Massnahmen_Daten_wurden_veraendert());
    EXPECT_FALSE(projekt.InfoMemo_wurden_veraendert());
    // Two reports, one for each of the two flags cleared by the switch.
    EXPECT_EQ(meldungen.size(), 2);

    // A plan that cannot be read leaves the open area as it was, its flag set.
    projekt.setMassnahmen_Daten_wurden_veraendert(true);
    const fixtures::UnreadableFiles unlesbar({rathaus + "/Standorteplan"});
    // The switch fails while reading the unreadable Standorteplan.
    EXPECT_NE(fehlerVon([&] { projekt.rubrikWechseln(Rubrik::ITInfrastruktur); }), KeinFehler);
    EXPECT_EQ(projekt.offeneRubrik(), Rubrik::ITSysteme);
    EXPECT_EQ(projekt.Aktuell_geoeffnete_Rubrik(), rathaus + "/Serverplan");
    // The plan flag stays set, so the next save point still writes the plan.
    EXPECT_TRUE(projekt.Massnahmen_Daten_wurden_veraendert());
}

TEST_F(ProjektTest, TheNoteOfARowIsReadWrittenAndDeletedWhenEmptied)
{
    const QString rathaus = ordner("Rathaus", {"projekt/Allgemeinplan"});
    // The note file is named after the key of row 2.
    fixtures::copy("projekt/A46000002", rathaus + "/Memos");
    ASSERT_TRUE(projekt.laden("Rathaus"));

    EXPECT_EQ(projekt.notizOeffnen(4), std::nullopt) << "a key that names no plain file gives no note";
    const std::optional<QStringList> notiz = projekt.notizOeffnen(2);
    ASSERT_TRUE(notiz.has_value());
    // The lines are joined so one search covers the whole note.
    EXPECT_TRUE(notiz->join(u'\n').contains("Leitung hat zugestimmt."));

    // The flag is not set, so this call writes nothing.
    projekt.notizSpeichern({"nur gelesen"});
    EXPECT_TRUE(fixtures::bytes(rathaus + "/Memos/A46000002").contains("Leitung hat zugestimmt."))
        << "without its flag the note is not written";

    projekt.setInfoMemo_wurden_veraendert(true);
    projekt.notizSpeichern({"Neu gefasst", "zweite Zeile"});
    // Each line is written with a CR LF after it, and saving then clears the flag.
    EXPECT_EQ(fixtures::bytes(rathaus + "/Memos/A46000002"), "Neu gefasst\r\nzweite Zeile\r\n");
    EXPECT_FALSE(projekt.InfoMemo_wurden_veraendert());

    projekt.setInfoMemo_wurden_veraendert(true);
    // A note made only of blank or empty lines deletes the file instead of writing it.
    projekt.notizSpeichern({"  ", ""});
    EXPECT_FALSE(QFileInfo::exists(rathaus + "/Memos/A46000002"));
    EXPECT_FALSE(projekt.InfoMemo_wurden_veraendert());

    // Once closed, no note is held: nothing is written for the row any more.
    QSignalSpy geschlossen(&projekt, &Projekt::notizGeschlossen);
    // Closing emits notizGeschlossen once and drops the held note, so the flagged save that
    // follows has no row to write.
    projekt.notizSchliessen();
    EXPECT_EQ(geschlossen.size(), 1);
    projekt.setInfoMemo_wurden_veraendert(true);
    projekt.notizSpeichern({"verirrt"});
    EXPECT_FALSE(QFileInfo::exists(rathaus + "/Memos/A46000002"));
}

} // namespace
