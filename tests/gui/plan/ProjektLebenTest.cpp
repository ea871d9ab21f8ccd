/*
 * Tests the project life cycle through the main window: opening the remembered project on the
 * first activation, ending the program with its save points and close question, and what happens
 * when a data file cannot be written or read. Each test first names the last project in the
 * settings with letztesProjekt and then calls aktivieren, because the first activation is where
 * the remembered project is read and opened. The window, the open project and the scripted dialogs
 * come from the ProgrammOrdner base fixture. Dialog answers must be queued before the action that
 * asks, and the recorded dialog texts are what most tests check.
 */
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/Projektplan.h"
#include "gui/plan/StammdatenSeite.h"
#include "gui/workspace/ProjektVerwaltung.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/ProgrammOrdner.h"
#include "support/ScriptedDialogs.h"
#include "support/Testprogramm.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// A program folder with the project "Rathaus" (general plan, one note) and the project "Anderes"
// without a general plan, and a main window that has not been activated yet.
class ProjektLebenTest : public ProgrammOrdner
{
protected:
    void SetUp() override
    {
        // The base set-up prepares the program folder that projektAnlegen and the Vorlauf paths
        // rely on, so it runs first and any fatal failure in it stops this test.
        ASSERT_NO_FATAL_FAILURE(ProgrammOrdner::SetUp());
        // Keeps the folder path returned for "Rathaus"; later checks compare it with
        // Aktuelles_Projekt_Verz and build the plan, note and project data paths from it.
        rathaus = projektAnlegen("Rathaus", {"projekt/Allgemeinplan"}, {"projekt/A46000002"});
        // Only a folder, with no plan file in it, so opening "Anderes" must leave an empty plan.
        QDir().mkpath(Vorlauf::Projekte_verz + "Anderes");
    }

    void letztesProjekt(const QByteArray& name)
    {
        // The remembered folder "C:\alt" is deliberately stale: the tests expect the folder to
        // come from the project folder, e.g. the settings written at the end hold the Rathaus path
        // instead.
        fixtures::write(Vorlauf::Einstellung_Pfad,
                        "[Projektdaten]\r\nS_Letztes_bearbeitete_Projekt=" + name +
                            "\r\nS_Letztes_bearbeitete_Projekt Verzeichnis=C:\\alt\r\n");
    }

    void aktivieren()
    {
        // The modal run is begun before the activation, as the program does it, so dialogs opened
        // during activation nest inside it.
        fenster.beginModal();
        fenster.activateOnce();
    }

    // The project in the folder is open with its general plan, and nobody was asked.
    void erwarteOffen(const QString& name, const QString& ordner)
    {
        // An empty call list means no dialog of any kind was shown, not just no project management
        // window.
        EXPECT_TRUE(dialoge->calls().empty()) << "no project management window";
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, name);
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt_Verz, ordner);
        EXPECT_EQ(fenster.windowTitle(), "TARVIK     Projekt:  " + name);
        EXPECT_EQ(offen.offeneRubrik(), Rubrik::Allgemein);
        // Column 2 is the measure column and row 2 the first plan row of the fixture plan, so this
        // proves the general plan was loaded.
        EXPECT_EQ(fenster.Projekt_Grid->cell(2, 2), "Gesamtverantwortung der Leitung");
    }

    QString rathaus;
};

TEST_F(ProjektLebenTest, TheLastProjectIsOpenedAgain)
{
    letztesProjekt("Rathaus");
    aktivieren();

    erwarteOffen("Rathaus", rathaus);
    EXPECT_EQ(fenster.TabSheet4->Bez_Projekt->text(), "Rathaus");
    EXPECT_TRUE(fenster.Erster_Maskenaufruf);
    EXPECT_EQ(fenster.Projekt_Grid->row(), 1);
    // A width of 0 means column 1 of the chapter grid is hidden after the project opens.
    EXPECT_EQ(fenster.Kapitel_grid->colWidth(1), 0);

    // A second activation in the same modal run, and a first one in a new run, must both open no
    // dialog.
    fenster.activateOnce();
    fenster.endModal();
    fenster.beginModal();
    fenster.activateOnce();
    EXPECT_TRUE(dialoge->calls().empty()) << "later activations choose no project";
}

TEST_F(ProjektLebenTest, ARememberedProjectNamedLikeAWindowsDeviceOpensAsAnyOther)
{
    // A data folder written elsewhere may hold a project no new project could be named like.
    const QString con = projektAnlegen("CON", {"projekt/Allgemeinplan"});
    // Remembers a project named like a Windows device; on this platform it is only a folder name
    // and must open like any other.
    letztesProjekt("CON");
    aktivieren();
    erwarteOffen("CON", con);
}

TEST_F(ProjektLebenTest, ARememberedProjectThatIsNotThereLetsTheUserChoose)
{
    // The names cover a missing project, a path that climbs back into Rathaus, a name of blanks
    // only, and an empty name; none may open Rathaus or create a folder.
    for (const QByteArray name : {"Weg", "../Rathaus", "   ", ""}) {
        SCOPED_TRACE(name.toStdString());
        // A main window that was never activated, with a project management window that opens
        // into it.
        TFProjektplan neu(offen);
        // A fresh main window with its own management window is needed, because the fixture's
        // window may be activated only once per run of the checks.
        TFProjektVerwaltung neueVerwaltung(neu, offen);
        Programmfenster& alle = programm.alle;
        neu.verbinden({.projektVerwaltung = neueVerwaltung,
                       .updater = alle.updater,
                       .info = alle.info,
                       .dokumente = alle.cockpitAnhang,
                       .systemfenster = alle.systemStamm,
                       .filterfenster = alle.drucken,
                       .profilwerkzeug = alle.profilErstellen});
        // Lays out the grids before activation, as start-up does, so activation finds them ready.
        neu.gitterAuslegen();
        letztesProjekt(name);
        // Returning 0 closes the management window without choosing a project.
        dialoge->onModal([](platform::Form& f) {
            EXPECT_EQ(f.objectName(), "FProjektVerwaltung");
            return 0;
        });

        neu.beginModal();
        neu.activateOnce();

        EXPECT_EQ(dialoge->texts("modal"), QStringList{"FProjektVerwaltung"});
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "");
        EXPECT_FALSE(QFileInfo::exists(Vorlauf::Projekte_verz + "Weg"));
        // The folder still holds only the two fixture projects, so no name in the loop created
        // one.
        EXPECT_EQ(QDir(Vorlauf::Projekte_verz).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"Anderes", "Rathaus"}));
        // Clears the recorded dialogs so the next name is counted from zero.
        dialoge->clear();
    }
}

TEST_F(ProjektLebenTest, OpeningAProjectWithoutGeneralPlanLeavesNothingOfThePreviousOne)
{
    letztesProjekt("Rathaus");
    aktivieren();
    // Marks the plan as changed so that a save point would write it if the old project's state
    // survived the switch.
    offen.setMassnahmen_Daten_wurden_veraendert(true);

    fenster.Projekt_holen_und_alle_Felder_fuellen("Anderes");

    EXPECT_EQ(offen.Aktuell_geoeffnete_Rubrik(), "");
    EXPECT_EQ(offen.offeneRubrik(), Rubrik::Keine);
    EXPECT_EQ(fenster.Projekt_Grid->rowCount(), 2);
    EXPECT_EQ(fenster.Projekt_Grid->cell(2, 1), "");
    EXPECT_EQ(fenster.Kapitel_grid->rowCount(), 1);
    EXPECT_EQ(fenster.Kapitel_grid->cell(0, 0).trimmed(), "");
    EXPECT_FALSE(fenster.Allgemein_laden->textColour() == QColor(Qt::white));

    // A save point now writes nowhere: no plan file appears in the new project.
    dialoge->answerConfirm(false);
    // Ending runs a save point before it asks; answering no keeps the program running, and because
    // "Anderes" has no general plan loaded, no plan file may appear there.
    fenster.Beenden1Click();
    EXPECT_FALSE(QFileInfo::exists(Vorlauf::Projekte_verz + "Anderes/Allgemeinplan"));
    EXPECT_EQ(dialoge->texts("confirm"), QStringList{"Möchten Sie wirklich das Programm beenden ?"});
}

TEST_F(ProjektLebenTest, EndingSavesWritesTheSettingsAndAsks)
{
    letztesProjekt("Rathaus");
    aktivieren();
    // Column 3 is the responsible person of row 2; the saved file writes the measure quoted and
    // this cell unquoted, giving the text searched below.
    fenster.Projekt_Grid->setCell(3, 2, "Meier");
    offen.setMassnahmen_Daten_wurden_veraendert(true);

    dialoge->answerConfirm(false);
    fenster.Beenden1Click();

    EXPECT_TRUE(
        fixtures::bytes(rathaus + "/Allgemeinplan").contains("Gesamtverantwortung der Leitung\",Meier,"));
    // The whole settings file is rewritten: the folder is now the real Rathaus path instead of
    // "C:\alt", and an empty "Keldor Pfad" key is added.
    EXPECT_EQ(fixtures::bytes(Vorlauf::Einstellung_Pfad),
              "[Projektdaten]\r\nS_Letztes_bearbeitete_Projekt=Rathaus\r\nS_Letztes_bearbeitete_Projekt "
              "Verzeichnis=" +
                  rathaus.toUtf8() + "\r\nKeldor Pfad=\r\n");
    // Saving does not clear the change flag, so the plan is written again at the next save point.
    EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert())
        << "the plan is written again at the next save point";
    // Result 0 means the window stays open after "no".
    EXPECT_EQ(fenster.result(), 0);

    // Asked again: saves and writes again, and "Ja" closes the window.
    QFile::remove(Vorlauf::Einstellung_Pfad);
    dialoge->answerConfirm(true);
    // With the settings removed, existing again afterwards proves the second ending saved again
    // before asking.
    fenster.Beenden1Click();
    EXPECT_TRUE(QFileInfo::exists(Vorlauf::Einstellung_Pfad));
    EXPECT_EQ(dialoge->texts("confirm").size(), 2);
    EXPECT_EQ(fenster.result(), int(QDialog::Accepted));
}

TEST_F(ProjektLebenTest, WindowManagerCloseRunsWhatEndingRuns)
{
    letztesProjekt("Rathaus");
    aktivieren();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    dialoge->answerConfirm(false);
    // Closing through the window manager runs the same save and question; answering no keeps the
    // window visible.
    fenster.close();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(dialoge->texts("confirm"), QStringList{"Möchten Sie wirklich das Programm beenden ?"});
    // The settings are written before the question, even though the answer was no.
    EXPECT_TRUE(fixtures::bytes(Vorlauf::Einstellung_Pfad).contains("S_Letztes_bearbeitete_Projekt=Rathaus"));
}

TEST_F(ProjektLebenTest, APlanThatCannotBeSavedStopsTheEnding)
{
    letztesProjekt("Rathaus");
    aktivieren();
    const QByteArray einstellungen = fixtures::bytes(Vorlauf::Einstellung_Pfad);
    offen.setMassnahmen_Daten_wurden_veraendert(true);
    QFile::remove(rathaus + "/Allgemeinplan");
    // A folder in place of the plan file makes opening it for writing fail with EISDIR, which ends
    // up in the error text.
    QDir().mkdir(rathaus + "/Allgemeinplan");

    fenster.Beenden1->trigger();

    EXPECT_EQ(dialoge->texts("error"),
              QStringList{"Datei " + rathaus + "/Allgemeinplan kann nicht geöffnet werden. " +
                          QString::fromLocal8Bit(std::strerror(EISDIR))});
    // A failed plan save stops the ending before the question and before the settings are written,
    // so they stay byte for byte as they were.
    EXPECT_TRUE(dialoge->texts("confirm").isEmpty());
    EXPECT_EQ(fixtures::bytes(Vorlauf::Einstellung_Pfad), einstellungen);
}

TEST_F(ProjektLebenTest, AFileThatCannotBeReadIsNeverSavedOverAndItsChangeStaysPending)
{
    letztesProjekt("Rathaus");
    aktivieren();
    // Writes a master data file with a value, so a failed save has something it must not
    // overwrite.
    fixtures::write(Vorlauf::Stammdaten_Pfad, "[Diverses]\r\nUnternehm_Leitung=Frau Alt\r\n");
    Projekt& projekt = offen;
    const struct
    {
        const char* was;
        QString pfad;
        // The change flag that must stay set, where the file has one: how it is set and read.
        std::function<void(bool)> setzen;
        std::function<bool()> geaendert;
    } faelle[] = {
        {"master data", Vorlauf::Stammdaten_Pfad,
         [&projekt](bool wert) { projekt.setStammdaten_wurden_veraendert(wert); },
         [&projekt] { return projekt.Stammdaten_wurden_veraendert(); }},
        {"settings", Vorlauf::Einstellung_Pfad, {}, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        dialoge->clear();
        const QByteArray vorher = fixtures::bytes(fall.pfad);
        // Setting the flag makes the save point try to write this file.
        if (fall.setzen)
            fall.setzen(true);
        const fixtures::UnreadableFiles unlesbar({fall.pfad});

        fenster.Beenden1->trigger();

        const QStringList fehler = dialoge->texts("error");
        // Exactly one error per case: the unreadable file, reported with the same "cannot be
        // opened" text as a file that cannot be written.
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_TRUE(fehler[0].startsWith("Datei " + fall.pfad + " kann nicht geöffnet werden. "))
            << fehler[0].toStdString();
        EXPECT_TRUE(dialoge->texts("confirm").isEmpty());
        EXPECT_EQ(fixtures::bytes(fall.pfad), vorher);
        if (fall.setzen) {
            EXPECT_TRUE(fall.geaendert()) << "the next save point writes again";
            // Clears the flag again before the next case.
            fall.setzen(false);
        }
    }
}

TEST_F(ProjektLebenTest, ANoteThatCannotBeSavedNeverTrapsTheUser)
{
    letztesProjekt("Rathaus");
    aktivieren();
    // Row 3 is selected and the note editor clicked, so the note for that row's key, A46000003, is
    // pending; removing the Memos folder makes its save fail.
    fenster.Projekt_Grid->setRow(3);
    benutzer::klicken(fenster.InfoMemo->viewport());
    QDir(rathaus + "/Memos").removeRecursively();

    dialoge->answerConfirm(true);
    fenster.Beenden1Click();

    ASSERT_EQ(dialoge->texts("error").size(), 1);
    EXPECT_TRUE(dialoge->texts("error")[0].contains(rathaus + "/Memos/A46000003"));
    EXPECT_TRUE(fixtures::bytes(Vorlauf::Einstellung_Pfad).contains("S_Letztes_bearbeitete_Projekt=Rathaus"));
    // Unlike a failed plan save, a failed note save reports its error and still lets "Ja" close
    // the window.
    EXPECT_EQ(fenster.result(), int(QDialog::Accepted));
}

TEST_F(ProjektLebenTest, ProjectManagementSavesFirstThenOpensTheWindow)
{
    letztesProjekt("Rathaus");
    aktivieren();
    fenster.Projekt_Grid->setCell(3, 2, "Keller");
    offen.setMassnahmen_Daten_wurden_veraendert(true);
    bool planGespeichert = false;
    dialoge->onModal([&](platform::Form& f) {
        EXPECT_EQ(f.objectName(), "FProjektVerwaltung");
        // Reads the plan file at the moment the management window opens, proving the save ran
        // before it.
        planGespeichert = fixtures::bytes(rathaus + "/Allgemeinplan").contains("Keller");
        return 0;
    });

    fenster.Projektverwaltung1->trigger();

    EXPECT_TRUE(planGespeichert);
}

// A data file holding control characters (written by an older version or another tool, or damaged)
// opens with a blank for each. The files take no NUL, so a value that kept one would stop this save
// and every later one of its file, and the user could not see what to delete. Opening writes
// nothing; the next save writes the blanks and what the user changed, and the rest as it was.
TEST_F(ProjektLebenTest, ControlCharactersInTheDataFilesAreReadAsBlanksAndEverySaveSucceeds)
{
    using namespace Qt::StringLiterals;
    const struct
    {
        const char* was;
        QString pfad;
        QByteArray vorher;
        // What the page shows of the values that held them, and what the user changes.
        std::function<QStringList()> angezeigt;
        QStringList erwartetAngezeigt;
        std::function<void()> aendern;
        QByteArray nachher;
    } faelle[] = {
        {"master data: user information, person, team, company management",
         Vorlauf::Stammdaten_Pfad,
         "[Anwender Info]\r\n1=Stadt\0verwaltung\r\n2=Haupt\x01stra\xdf"
         "e 1\r\n\r\n"
         "[Personen f\xfcr Combo]\r\nGridzeile1=2,\"M\xfcl\0ler\",\"Leiter\x1fIT\",\" \",\" \",\" \"\r\n\r\n"
         "[Informationssicherheitsteam]\r\n0=Anna\0Alt\r\n\r\n"
         "[Diverses]\r\nUnternehm_Leitung=Frau\x1f\0Alt\r\n"_ba,
         [this] {
             const StammdatenSeite& seite = *fenster.TabSheet6;
             // Collects the shown values in the same order as the expected list; e.g.
             // "Frau\x1f\0Alt" holds two control characters and shows as "Frau  Alt" with two
             // blanks.
             return seite.anwenderZeilen() + seite.Stamm_Personen->rowCells(1).mid(1, 2) +
                    QStringList{seite.Pers_Team->cell(1, 0), seite.Untern_Leit_Edit->text()};
         },
         {"Stadt verwaltung", "Haupt straße 1", "Mül ler", "Leiter IT", "Anna Alt", "Frau  Alt"},
         [this] {
             fenster.Stammdaten1->trigger();
             // Appends " Neu" on the master data page, so the management value ends as "Frau  Alt
             // Neu".
             QTest::keyClicks(fenster.TabSheet6->Untern_Leit_Edit, " Neu");
         },
         "[Anwender Info]\r\n1=Stadt verwaltung\r\n2=Haupt stra\xdf"
         "e 1\r\n\r\n"
         "[Personen f\xfcr Combo]\r\nGridzeile1=2,\"M\xfcl ler\",\"Leiter IT\",\" \",\" \",\" \"\r\n\r\n"
         "[Informationssicherheitsteam]\r\n0=Anna Alt\r\n\r\n"
         "[Diverses]\r\nUnternehm_Leitung=Frau  Alt Neu\r\n"_ba},
        {"project data: name, date, history cells",
         rathaus + "/Projektdaten",
         "[Projektdaten]\r\nBezeichnung=Rat\0haus\r\nKunde=Stadtwerke\r\nStart Datum=01.02\x01.2024\r\n"
         "Ende Datum=31.12.2024\r\n\r\n"
         "[Historie]\r\n1=\"Netz\0plan\",\"Ute\x1fMeier\",04.03.2024\r\n"_ba,
         [this] {
             const ProjektdatenSeite& seite = *fenster.TabSheet4;
             return QStringList{seite.Bez_Projekt->text()} + seite.Historie_Grid->rowCells(1);
         },
         {"Rat haus", "Netz plan", "Ute Meier", "04.03.2024"},
         [this] {
             fenster.Projektdaten2->trigger();
             // Clicks column 0 of history row 2, the empty row below the loaded entry; typing
             // there saves the new row as "2=Backup,,".
             benutzer::zelleKlicken(fenster.TabSheet4->Historie_Grid, 0, 2);
             benutzer::tippen(fenster.TabSheet4->Historie_Grid, "Backup");
             ASSERT_TRUE(benutzer::editorSchliessen(fenster.TabSheet4->Historie_Grid));
         },
         // The date reads as one with a blank in place of its control character, as blanks around
         // its numbers read, and is written as any date.
         "[Projektdaten]\r\nBezeichnung=Rat haus\r\nKunde=Stadtwerke\r\nStart Datum=01.02.2024\r\n"
         "Ende Datum=31.12.2024\r\n\r\n"
         "[Historie]\r\n1=\"Netz plan\",\"Ute Meier\",04.03.2024\r\n2=Backup,,\r\n"_ba},
    };
    // All files are written before the master data and the project are loaded, so what is shown
    // comes from these bytes.
    for (const auto& fall : faelle)
        fixtures::write(fall.pfad, fall.vorher);
    // Master data is loaded apart from project activation, so it must be reloaded to read the new
    // file.
    fenster.stammdatenLaden();
    letztesProjekt("Rathaus");
    aktivieren();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(fall.angezeigt(), fall.erwartetAngezeigt);
        EXPECT_EQ(fixtures::bytes(fall.pfad).toStdString(), fall.vorher.toStdString())
            << "opening writes nothing";
        fall.aendern();
    }
    dialoge->answerConfirm(false);
    fenster.Beenden1->trigger();

    // No save may fail: every control character has become a blank before writing.
    EXPECT_EQ(dialoge->texts("error"), QStringList{});
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(fixtures::bytes(fall.pfad).toStdString(), fall.nachher.toStdString());
    }
}

// The whole program on a fresh data folder: the project management window comes up with its
// notice; "Fertig" and "Ja" end the program at once, and nothing is saved or remembered.
TEST(ErsterStart, WithoutAProjectEndsWithoutWritingAnything)
{
    QTemporaryDir ordner;
    // The project folder exists but is empty, so the program finds no project to open.
    QDir(ordner.path()).mkpath("DatProj/cat");
    ScopedDialogs dialoge;
    Testprogramm programm;

    // The first handler answers the main window's modal run, the second the management window's,
    // matching the recorded order checked below.
    dialoge->onModal([](platform::Form&) { return 0; });
    dialoge->onModal([&](platform::Form& f) {
        // The "Ja" is queued before "Fertig" is clicked, because clicking asks the question at
        // once.
        dialoge->answerConfirm(true);
        static_cast<TFProjektVerwaltung&>(f).Fertig->click();
        return 0;
    });

    // FormShow runs the whole start-up on the temporary folder and returns 0.
    EXPECT_EQ(programm.vorlauf.FormShow(ordner.path()), 0);

    EXPECT_TRUE(platform::terminating());
    EXPECT_EQ(dialoge->texts("modal"), (QStringList{"FProjektplan", "FProjektVerwaltung"}));
    EXPECT_EQ(dialoge->texts("message"),
              QStringList{"Es wurde noch kein Projekt angelegt!\r\nBitte fügen Sie ein Projekt hinzu."});
    EXPECT_EQ(dialoge->texts("confirm").size(), 1) << "no close question";
    // The settings file exists but stays empty, as start-up left it, so no project is remembered.
    EXPECT_EQ(fixtures::bytes(Vorlauf::Einstellung_Pfad), QByteArray())
        << "the settings stay as start-up made them";
    EXPECT_FALSE(QFileInfo::exists(Vorlauf::Stammdaten_Pfad));
    EXPECT_TRUE(QDir(Vorlauf::Projekte_verz).isEmpty());
}

} // namespace
