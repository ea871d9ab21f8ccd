/*
 * Exercises the systems window opened by "Neu anlegen / Import" over the specific server or
 * infrastructure plan: listing the plan's bracketed headings, appending a heading plus catalogue
 * rows for each new name, refusing names already there, reporting a missing catalogue, importing
 * from the hand-over file, from a text file and from KELDOR, and giving note keys and chapter
 * entries on "Fertig". The fixture installs only the general server and server-room catalogues.
 * `oeffnen` queues a modal handler before the click that shows the window, so each test's steps
 * run while the window is open. The window object lives in `programm.alle`, so its list carries
 * over from one opening to the next.
 */
#include "gui/plan/SystemStamm.h"
#include "core/plan/Plandatei.h"
#include "core/plan/SystemStammDaten.h"
#include "gui/import/KeldorImport.h"
#include "gui/plan/Projektplan.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/Label.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/OffenesProjekt.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using benutzer::klicken;

// The message every refused duplicate shows; tests count how often it appears among the dialogue
// texts.
const QString vorhanden = "Die Bezeichnung ist bereits vorhanden.";

// A project whose specific server plan holds a server "Alt" and, in a bracketed heading, a room
// whose name holds a bracket of its own; the server and server-room catalogues are installed.
class SystemStammTest : public OffenesProjekt
{
protected:
    SystemStammTest() : OffenesProjekt({.dateien = {"systemstamm/Anwender_Serverplan"}}) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        // The catalogue directory is created so the writes below have a place to land, and the
        // test stops here if it cannot be made.
        ASSERT_TRUE(QDir().mkpath(Vorlauf::cat_Verz));
        // Only "Server Allgemein" and "Serverraum" get a catalogue, so "Server Virtuell" and
        // "Technikraum" have none; the missing-catalogue test relies on this.
        fixtures::write(Vorlauf::Master_Server_Allgemein_Pfad,
                        fixtures::bytes(fixtures::path("systemstamm/Massn_Server_Allgemein")));
        fixtures::write(Vorlauf::Master_ServerRaum_Pfad,
                        fixtures::bytes(fixtures::path("systemstamm/Massn_Serverraum")));
    }

    // Always the same window object, so the name field, the kind and the list keep their state
    // across openings within one test.
    TFSystemStamm& system() { return programm.alle.systemStamm; }

    // Opens the systems window with "Neu anlegen / Import" over the open area, runs the user's
    // steps in it and leaves it with "Fertig".
    void oeffnen(Rubrik rubrik, const std::function<void()>& schritte)
    {
        // Clicking the area label loads that area's plan into `grid()`, and the window reads its
        // headings from that plan.
        klicken(rubrik == Rubrik::SpezifischeServer ? fenster.Anwend_serv : fenster.Anwend_Infra);
        // Registered before the click on `einfuegen`, because that click shows the window modally
        // and only a queued handler can act while it is open. The handler shows the form itself
        // and waits for it to be exposed so that the clicks reach visible widgets.
        dialoge->onModal([&](platform::Form& f) {
            EXPECT_EQ(&f, &system());
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            schritte();
            // "Fertig" must close the window; its result becomes the modal result that the click
            // on `einfuegen` receives.
            klicken(system().Fertig);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        klicken(fenster.einfuegen);
    }

    // With an empty `art` the combo box keeps whatever kind it last showed, so `eingeben("S1")`
    // uses the current kind, which is "Server Allgemein" right after opening.
    void eingeben(const QString& name, const QString& art = {})
    {
        system().Server_Name->setText(name);
        if (!art.isEmpty())
            system().ComboServer->setCurrentText(art);
        klicken(system().einfuegen_Server);
    }

    // Column order is position, name, kind, plan row, and row 0 holds the titles.
    QStringList listenzeile(int r) const { return programm.alle.systemStamm.Liste_grid->rowCells(r); }
    // Column first, row second, the same order `grid()->cell` takes.
    QString plan(int col, int row) const { return grid()->cell(col, row); }
};

TEST_F(SystemStammTest, OpeningListsEveryBracketedHeadingOfThePlanWhateverTheMode)
{
    oeffnen(Rubrik::SpezifischeServer, [&] {
        EXPECT_EQ(system().modus(), "IT-Systeme");
        EXPECT_EQ(system().Label1->text(), "Server Bezeichnung");
        EXPECT_EQ(system().arten(), (QStringList{"Server Allgemein", "Server Virtuell"}));
        EXPECT_EQ(system().ComboServer->currentText(), "Server Allgemein");
        EXPECT_EQ(listenzeile(0), (QStringList{"Pos", "Server Bezeichnung", "Art", "Zeile"}));
        // The name column shows the heading text without its bracketed kind, keeping the chapter
        // prefix and the trailing blanks.
        EXPECT_EQ(listenzeile(1), (QStringList{"1", "SYS.1.1 Alt     ", "Server Allgemein", "1"}));
        // The kind is the last bracket; the room's own "[" stays in its name.
        EXPECT_EQ(listenzeile(2), (QStringList{"2", "INF.2 Keller [alt]     ", "Serverraum", "4"}));
        EXPECT_EQ(listenzeile(3), (QStringList{"3", "", "", ""}));
        // The position column is numbered to 99 even where a row has no entry.
        EXPECT_EQ(system().Liste_grid->cell(0, 99), "99");
        // Unlike the list, these names have neither prefix nor padding; the duplicate checks
        // compare against them.
        EXPECT_EQ(system().vorhandeneNamen(), (QStringList{"Alt", "Keller [alt]"}));
    });

    oeffnen(Rubrik::SpezifischeInfrastruktur, [&] {
        EXPECT_EQ(system().modus(), "IT-Räume");
        EXPECT_EQ(system().Label1->text(), "Raum Bezeichnung");
        EXPECT_EQ(system().arten(), (QStringList{"Serverraum", "Technikraum"}));
        EXPECT_EQ(system().Liste_grid->cell(1, 0), "Raum Bezeichnung");
    });
}

TEST_F(SystemStammTest, InsertingAServerAppendsItsHeadingAndCatalogueBelowThePlan)
{
    oeffnen(Rubrik::SpezifischeServer, [&] {
        const int ende = grid()->rowCount();
        // Blanks around the name are dropped in the heading and in the list.
        eingeben("  S1 ", "Server Allgemein");

        // An empty BSI column is what marks the heading row as a heading.
        EXPECT_EQ(plan(Spalte::BSI, ende), "");
        EXPECT_EQ(plan(Spalte::Massnahme, ende), "SYS.1.1 S1     [Server Allgemein]");
        // The catalogue fixture adds three rows under the heading, with its first requirement at
        // ende + 3, so four rows are added in all.
        EXPECT_EQ(plan(Spalte::Massnahme, ende + 1), "SYS.1.1 Allgemeiner Server");
        EXPECT_EQ(plan(Spalte::BSI, ende + 3), "SYS.1.1.A2");
        EXPECT_EQ(plan(Spalte::Umsetzung, ende + 3), "nein");
        EXPECT_EQ(grid()->rowCount(), ende + 4);
        // The "Zeile" column points at the heading row, here `ende`.
        EXPECT_EQ(listenzeile(3), (QStringList{"3", "S1", "Server Allgemein", QString::number(ende)}));
        EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
        EXPECT_EQ(system().Server_Name->text(), "  S1 ") << "the field keeps its text";
    });
    EXPECT_TRUE(dialoge->texts("message").isEmpty());
}

TEST_F(SystemStammTest, InsertingARoomUsesTheRoomCatalogue)
{
    oeffnen(Rubrik::SpezifischeInfrastruktur, [&] {
        const int ende = grid()->rowCount();
        eingeben("Keller", "Serverraum");
        EXPECT_EQ(plan(Spalte::Massnahme, ende), "INF.2 Keller     [Serverraum]");
        // The room catalogue puts its first requirement one row higher than the server catalogue
        // does: at ende + 2 rather than ende + 3.
        EXPECT_EQ(plan(Spalte::BSI, ende + 2), "INF.2.A1");
        EXPECT_EQ(listenzeile(1), (QStringList{"1", "Keller", "Serverraum", QString::number(ende)}));
    });
}

TEST_F(SystemStammTest, ANameAlreadyThereIsRefusedWithinAndAcrossOpenings)
{
    oeffnen(Rubrik::SpezifischeServer, [&] {
        const int zeilen = grid()->rowCount();
        // "Alt" comes from the plan; "Keller [alt]" from a heading whose name holds a bracket.
        for (const QString name : {"Alt", " Keller [alt] "}) {
            eingeben(name);
            EXPECT_EQ(grid()->rowCount(), zeilen) << name.toStdString();
        }
        eingeben("S1");
        // The same name with another kind is still refused, so the check goes by name alone.
        eingeben("S1", "Server Virtuell");
        // Only the first "S1" was inserted, which is four rows.
        EXPECT_EQ(grid()->rowCount(), zeilen + 4);
    });
    oeffnen(Rubrik::SpezifischeServer, [&] {
        const int zeilen = grid()->rowCount();
        // The earlier opening's "S1" is now read from the plan and refused again.
        eingeben("S1");
        EXPECT_EQ(grid()->rowCount(), zeilen);
        eingeben("s1");
        EXPECT_EQ(grid()->rowCount(), zeilen + 4) << "the comparison counts letter case";
    });
    // Four refusals in all: "Alt", "Keller [alt]" and "S1" twice.
    EXPECT_EQ(dialoge->texts("message"), QStringList(4, vorhanden));
}

TEST_F(SystemStammTest, AnEmptyOrBlankNameDoesNothing)
{
    oeffnen(Rubrik::SpezifischeServer, [&] {
        const int zeilen = grid()->rowCount();
        // Blank and empty names are dropped without a message and without a dialogue.
        for (const QString name : {"", "   "})
            eingeben(name);
        EXPECT_EQ(grid()->rowCount(), zeilen);
        EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
    });
    EXPECT_TRUE(dialoge->calls().size() == 1) << "only the window itself";
}

TEST_F(SystemStammTest, AMissingCatalogueAppendsNothingAndListsNothing)
{
    oeffnen(Rubrik::SpezifischeServer, [&] {
        const int zeilen = grid()->rowCount();
        // No catalogue for "Server Virtuell" was installed in `SetUp`.
        eingeben("V1", "Server Virtuell");
        EXPECT_EQ(grid()->rowCount(), zeilen);
        EXPECT_EQ(listenzeile(3)[1], "");
        EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
        EXPECT_TRUE(system().isVisible()) << "the window stays open";
    });
    ASSERT_EQ(dialoge->texts("error").size(), 1);
    // The error names the catalogue file it could not find.
    EXPECT_TRUE(dialoge->texts("error")[0].contains("Massn_Server_Virtuell"));
}

TEST_F(SystemStammTest, TheListGrowsBeyondNinetyNineEntries)
{
    oeffnen(Rubrik::SpezifischeServer, [&] {
        // The 99 new entries follow the two from the plan, so the last one, "S99", lands in list
        // row 101.
        for (int i = 1; i <= 99; ++i)
            eingeben(QString("S%1").arg(i));
        EXPECT_EQ(listenzeile(101)[1], "S99");
        // Numbering continues past 99 once the list holds more entries.
        EXPECT_EQ(system().Liste_grid->cell(0, 102), "102");
    });
    oeffnen(Rubrik::SpezifischeServer, [&] {
        // After reopening, the name is read back from the plan heading, prefix and padding
        // included.
        EXPECT_EQ(listenzeile(101)[1], "SYS.1.1 S99     ");
        // Still refused, because the duplicate check strips what the list shows.
        eingeben("S99");
    });
    EXPECT_EQ(dialoge->texts("message"), QStringList{vorhanden});
}

TEST_F(SystemStammTest, FertigGivesNoteKeysAndListsTheChaptersInPlanOrder)
{
    const struct
    {
        Rubrik rubrik;
        QString art;
        // Note keys of the server plan start with 'M' and those of the infrastructure plan with
        // 'X'.
        QChar praefix;
    } faelle[] = {{Rubrik::SpezifischeServer, "Server Allgemein", 'M'},
                  {Rubrik::SpezifischeInfrastruktur, "Serverraum", 'X'}};
    for (const auto& fall : faelle) {
        int kopf = 0;
        oeffnen(fall.rubrik, [&] {
            // Taken before the insertion, so `kopf` is the row the new heading will occupy.
            kopf = grid()->rowCount();
            eingeben("Neu", fall.art);
        });
        SCOPED_TRACE(fall.art.toStdString());
        // Checked after `oeffnen` returns, since the keys are given by "Fertig".
        EXPECT_TRUE(plan(Spalte::Memostempel, kopf).startsWith(fall.praefix));
        EXPECT_TRUE(plan(Spalte::Memostempel, kopf + 1).startsWith(fall.praefix));
        // The two empty rows the load ended in get keys too, as every row without one.
        EXPECT_FALSE(plan(Spalte::Memostempel, kopf - 1).isEmpty());

        QStringList kapitel;
        // Column 1 of the chapter list holds plan row numbers, one per chapter row with a
        // non-blank title, in plan order.
        for (int r = 0; r < fenster.Kapitel_grid->rowCount(); ++r)
            kapitel << fenster.Kapitel_grid->cell(1, r);
        QStringList erwartet;
        for (int r = 1; r < grid()->rowCount(); ++r) {
            if (istKapitelzeile(grid()->gridModel(), r) && !plan(Spalte::Massnahme, r).trimmed().isEmpty())
                erwartet << QString::number(r);
        }
        EXPECT_EQ(kapitel, erwartet);
        ASSERT_FALSE(erwartet.isEmpty());
        // Column 0 of the first entry holds that chapter's title.
        EXPECT_EQ(fenster.Kapitel_grid->cell(0, 0), plan(Spalte::Massnahme, erwartet[0].toInt()));
    }
}

TEST_F(SystemStammTest, TheHandOverFileInsertsEachLineAndRefusesAnUnknownKind)
{
    // "server allgemein" is accepted in lower case and inserted as "[Server Allgemein]"; "Alt" is
    // refused as existing; "B1" is refused for its unknown kind; "C1" is inserted. The two
    // insertions add 4 + 4 = 8 rows.
    uebergabeSchreiben(Vorlauf::Verz + "/Arbeit", {{"A1", "server allgemein"},
                                                   {"Alt", "Server Allgemein"},
                                                   {"B1", "Kein Server"},
                                                   {"C1", "Server Allgemein"}});
    QFile arbeit(Vorlauf::Verz + "/Arbeit");
    // A line without a tab is appended after the pairs; it yields neither a row nor a message.
    ASSERT_TRUE(arbeit.open(QIODevice::Append));
    arbeit.write("ohne Tabulator\r\n");
    arbeit.close();

    oeffnen(Rubrik::SpezifischeServer, [&] {
        const int zeilen = grid()->rowCount();
        // Called directly, without a button, to read the hand-over file.
        system().Import_Daten_einfuegen();
        EXPECT_EQ(plan(Spalte::Massnahme, zeilen), "SYS.1.1 A1     [Server Allgemein]");
        EXPECT_EQ(plan(Spalte::Massnahme, zeilen + 4), "SYS.1.1 C1     [Server Allgemein]");
        EXPECT_EQ(grid()->rowCount(), zeilen + 8);
        // A1 and C1 follow the two entries taken from the plan.
        EXPECT_EQ(listenzeile(3)[1], "A1");
        EXPECT_EQ(listenzeile(4)[1], "C1");
    });
    const QStringList meldungen = dialoge->texts("message");
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen[0], vorhanden);
    // The second message names both the refused kind and its name.
    EXPECT_TRUE(meldungen[1].contains("Kein Server") && meldungen[1].contains("B1"))
        << meldungen[1].toStdString();
}

TEST_F(SystemStammTest, TheKeldorImportInsertsTheTickedNamesWithTheirKinds)
{
    platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
    // The import reads its list from the folder given under this key in the settings file.
    einstellungen.writeString("Allgemein", "Keldor Pfad", fixtures::path("keldorimport/keldor_folder"));
    einstellungen.save();
    TFKeldorImport& import = programm.alle.keldorImport;
    int ende = 0;
    oeffnen(Rubrik::SpezifischeServer, [&] {
        eingeben("srv1", "Server Allgemein");
        // Measured after "srv1" has been added, so the imported headings start at `ende`.
        ende = grid()->rowCount();
        dialoge->onModal([&](platform::Form& f) {
            EXPECT_EQ(&f, &import);
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            EXPECT_EQ(import.titel(), "Import KELDOR Daten");
            // srv1 was just added; the list's SRV1 is greyed too, by its first line only.
            EXPECT_EQ(import.Import_Grid->cell(1, 0), "grau");
            EXPECT_EQ(import.Import_Grid->cell(1, 2), "false");
            // Ticks rows 1 and 3 in both columns and gives each of them a kind.
            for (int r : {1, 3}) {
                benutzer::zelleKlicken(import.Import_Grid, 1, r);
                benutzer::zelleKlicken(import.Import_Grid, 2, r);
                benutzer::waehlen(import.Art_Combo, "Server Allgemein");
            }
            klicken(import.uebernehmen);
            return f.result();
        });
        // In server mode the KELDOR button has to be enabled, or the click below would do nothing.
        ASSERT_TRUE(system().KELDORImport1->isEnabled());
        klicken(system().KELDORImport1);
        // The imported names follow "Alt", "Keller [alt]" and "srv1".
        EXPECT_EQ(listenzeile(4)[1], "srv2");
        EXPECT_EQ(listenzeile(5)[1], "Datei-Büro");
    });
    // Checked after the window has closed, as the plan stands when the test ends.
    EXPECT_EQ(plan(Spalte::Massnahme, ende), "SYS.1.1 srv2     [Server Allgemein]");
    EXPECT_EQ(plan(Spalte::Massnahme, ende + 4), "SYS.1.1 Datei-Büro     [Server Allgemein]");
    EXPECT_EQ(grid()->rowCount(), ende + 8);
    EXPECT_EQ(dialoge->texts("message"), QStringList{});
}

// A list exported as UTF-16 without a mark, or a KELDOR list with a NUL byte, once gave names with
// NULs in them; the heading written with such a name ended at its first NUL when the plan was read
// back, losing its kind, person and note key, and without its "[" the server was no longer listed.
TEST_F(SystemStammTest, ImportedNamesWithNulsKeepTheirHeadingsWholeThroughSaveAndLoad)
{
    platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
    einstellungen.writeString("Allgemein", "Keldor Pfad",
                              fixtures::path("keldorimport/keldor_list_with_nul"));
    einstellungen.save();
    TFKeldorImport& import = programm.alle.keldorImport;
    // `name` is copied into the handler because the handler runs only at a later click, after
    // `uebernehmen` has returned and its argument is gone.
    const auto uebernehmen = [&](const QString& name) {
        dialoge->onModal([&, name](platform::Form& f) {
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            EXPECT_EQ(import.Import_Grid->cell(0, 0), name);
            benutzer::zelleKlicken(import.Import_Grid, 1, 0);
            benutzer::zelleKlicken(import.Import_Grid, 2, 0);
            benutzer::waehlen(import.Art_Combo, "Server Allgemein");
            klicken(import.uebernehmen);
            return f.result();
        });
    };

    int ende = 0;
    oeffnen(Rubrik::SpezifischeServer, [&] {
        ende = grid()->rowCount();
        // Answers the file dialogue that the text import opens.
        dialoge->answerFile(fixtures::path("keldorimport/server_list_utf16le_without_mark.txt"));
        uebernehmen("Srv1");
        klicken(system().ImportTextfile1);
        // The second name in the UTF-16 file is read with its umlaut intact.
        EXPECT_EQ(import.Import_Grid->cell(0, 1), "Süd-2");
        uebernehmen("Rack 12");
        klicken(system().KELDORImport1);
    });
    // Before the save, each insertion is four rows, so the two headings stand at `ende` and `ende
    // + 4`.
    const QList<int> koepfe = {ende, ende + 4};
    const QStringList titel = {"SYS.1.1 Srv1     [Server Allgemein]",
                               "SYS.1.1 Rack 12     [Server Allgemein]"};
    QStringList schluessel;
    for (int kopf : koepfe) {
        // A person is put on each heading, and its note key is recorded for comparison after the
        // reload.
        grid()->setCell(Spalte::Zustaendig, kopf, "Müller");
        schluessel << plan(Spalte::Memostempel, kopf);
    }

    // Leaving the area saves its plan, coming back loads it; the empty rows the plan ended in are
    // gone, so the headings stand higher than before.
    klicken(fenster.Anwend_Infra);
    klicken(fenster.Anwend_serv);
    EXPECT_EQ(dialoge->texts("error"), QStringList{});
    QStringList zeilen;
    for (int i = 0; i < titel.size(); ++i) {
        SCOPED_TRACE(titel[i].toStdString());
        // The headings are searched for by title, because after the reload they stand at other
        // rows.
        int kopf = 1;
        while (kopf < grid()->rowCount() && plan(Spalte::Massnahme, kopf) != titel[i])
            ++kopf;
        ASSERT_LT(kopf, grid()->rowCount());
        EXPECT_EQ(plan(Spalte::Zustaendig, kopf), "Müller");
        EXPECT_TRUE(schluessel[i].startsWith('M'));
        EXPECT_EQ(plan(Spalte::Memostempel, kopf), schluessel[i]);
        zeilen << QString::number(kopf);
    }
    oeffnen(Rubrik::SpezifischeServer, [&] {
        // The list again shows both servers, each pointing at the row where its heading was found
        // after the reload.
        EXPECT_EQ(listenzeile(3), (QStringList{"3", "SYS.1.1 Srv1     ", "Server Allgemein", zeilen[0]}));
        EXPECT_EQ(listenzeile(4), (QStringList{"4", "SYS.1.1 Rack 12     ", "Server Allgemein", zeilen[1]}));
    });
}

TEST_F(SystemStammTest, TheTextImportOpensNothingWhenCancelledAndInsertsNothingWhenAborted)
{
    // An earlier take-over left its file behind and ended its showing accepted.
    uebergabeSchreiben(Vorlauf::Verz + "/Arbeit", {{"Alt2", "Serverraum"}});
    // The leftover file and the accepted result must not make a rejected import insert "Alt2".
    programm.alle.keldorImport.setResult(QDialog::Accepted);
    const QString datei = fixtures::path("keldorimport/names_cp1252.csv");
    oeffnen(Rubrik::SpezifischeInfrastruktur, [&] {
        const int zeilen = grid()->rowCount();
        // An empty answer cancels the file dialogue; the import window is then never shown.
        dialoge->answerFile("");
        klicken(system().ImportTextfile1);

        dialoge->answerFile(datei);
        dialoge->onModal([&](platform::Form& f) {
            TFKeldorImport& import = programm.alle.keldorImport;
            EXPECT_EQ(import.titel(), "Import Textfile");
            EXPECT_EQ(import.pfad(), datei);
            // The CSV is read as Windows-1252, so the umlaut survives.
            EXPECT_EQ(import.Import_Grid->cell(0, 0), "Küche");
            import.closeModal(QDialog::Rejected);
            return f.result();
        });
        klicken(system().ImportTextfile1);
        EXPECT_EQ(grid()->rowCount(), zeilen);
    });
    // Only one import window was shown, which means the cancelled attempt opened none.
    EXPECT_EQ(dialoge->texts("modal"), (QStringList{"FSystemStamm", "FKeldorImport"}));
    QStringList filter;
    for (const ScriptedDialogs::Call& aufruf : dialoge->calls()) {
        if (aufruf.kind == "openFile")
            filter << aufruf.details.value(1);
    }
    // Both file dialogues got the same filter, the cancelled one included.
    EXPECT_EQ(filter, QStringList(2, "Textfile|*.txt|CSV File|*.csv"));
}

TEST_F(SystemStammTest, WithoutAModeTheWindowInsertsNothing)
{
    // Without the server plan file, clicking "IT-Systeme" shows the window with no mode set.
    QFile::remove(Vorlauf::Serverplan_Pfad);
    dialoge->onModal([&](platform::Form& f) {
        EXPECT_EQ(system().modus(), "");
        EXPECT_EQ(system().ComboServer->count(), 0);
        for (QWidget* w :
             {static_cast<QWidget*>(system().einfuegen_Server), static_cast<QWidget*>(system().KELDORImport1),
              static_cast<QWidget*>(system().ImportTextfile1)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        const int zeilen = grid()->rowCount();
        system().Server_Name->setText("S1");
        // The handlers are called directly because their buttons are disabled.
        system().einfuegen_ServerClick();
        EXPECT_EQ(grid()->rowCount(), zeilen);
        system().FertigClick();
        return f.result();
    });
    klicken(fenster.ITsys_laden);
    EXPECT_EQ(dialoge->texts("modal"), QStringList{"FSystemStamm"});
    // Row 1 has a key starting with 'X' after "Fertig".
    EXPECT_TRUE(plan(Spalte::Memostempel, 1).startsWith('X'));
}

} // namespace
