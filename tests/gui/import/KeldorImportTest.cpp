/*
 * Tests for the import window, which fills a grid from a remembered KELDOR folder or from a text
 * file. Column 0 holds names, column 1 holds a check state as text ("true", "false" or "grau"),
 * and column 2 holds a kind picked through Art_Combo. The fixture sets the title, path and
 * systems-window context, then lets the scripted dialog hook stand in for the modal loop. The
 * remembered folder sits in the settings file under "Allgemein"/"Keldor Pfad": tests write it
 * before opening and read it back afterwards. A take-over writes the ticked rows to the Arbeit
 * file in the program folder.
 */
#include "gui/import/KeldorImport.h"
#include "core/plan/SystemStammDaten.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/ScriptedDialogs.h"
#include "support/Testordner.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using benutzer::klicken;
using benutzer::zelleKlicken;

// The title picks the mode, either folder import or text-file import. The message texts are
// compared character for character with what the scripted dialogs record.
const QString keldorDaten = "Import KELDOR Daten";
const QString textfile = "Import Textfile";
const QString waehlenSie = "Bitte wählen Sie das KELDOR-Verzeichnis !";
const QString keineDaten = "keine KELDOR Daten gefunden.\n\rBitte wählen Sie ein anderes Verzeichnis !";
// Kinds offered in the combo. The systems window passes one list or the other, depending on its
// mode.
const QStringList serverarten = {"Server Allgemein", "Server Virtuell"};
const QStringList raumarten = {"Serverraum", "Technikraum"};

QString ordner(const QString& name)
{
    return fixtures::path("keldorimport/" + name);
}

// What the systems window holds while the import window is open.
struct Systemfenster
{
    QString modus = "IT-Systeme";
    // Names the systems window already holds. In a folder import, matching rows come up greyed.
    QStringList vorhanden = {};
    QStringList arten = serverarten;
};

// The import window alone on a temporary program folder, opened as the systems window opens it.
class KeldorImportTest : public Testordner
{
protected:
    // One window per test, reused by every loop iteration, so anything a showing leaves behind can
    // carry into the next one.
    TFKeldorImport importfenster;
    TFKeldorImport& import() { return importfenster; }
    platform::StringGrid* grid() { return import().Import_Grid; }

    static void keldorPfadMerken(const QString& pfad)
    {
        // Saved straight away so that the window finds the path when it opens.
        platform::IniFile einstellungen(Vorlauf::Einstellung_Pfad);
        einstellungen.writeString("Allgemein", "Keldor Pfad", pfad);
        einstellungen.save();
    }
    static QString gemerkterPfad()
    {
        return platform::IniFile(Vorlauf::Einstellung_Pfad).readString("Allgemein", "Keldor Pfad");
    }
    // Hand-over file that a take-over writes.
    static QString arbeit() { return Vorlauf::Verz + "/Arbeit"; }

    // Shows the window in its mode (with the text file's path for a text import), runs the user's
    // steps in it, and gives the result; a window still open after them is left with "abbrechen".
    int oeffnen(const QString& titel, const QString& pfad, const std::function<void()>& schritte,
                const Systemfenster& system = {})
    {
        import().setTitel(titel);
        // An empty path leaves a folder import to fall back on the remembered folder.
        if (!pfad.isEmpty())
            import().setPfad(pfad);
        import().setSystemfenster(system.modus, system.vorhanden, system.arten);
        // The hook runs in place of the modal loop. It waits until the form is exposed so that
        // clicks land on real widgets, then returns the form's result, which showModal passes on.
        dialoge->onModal([&](platform::Form& f) {
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            schritte();
            if (f.isVisible())
                klicken(import().abbrechen);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        return import().showModal();
    }

    QStringList spalte(int c)
    {
        QStringList texte;
        for (int r = 0; r < grid()->rowCount(); ++r)
            texte << grid()->cell(c, r);
        return texte;
    }

    // A click on the kind cell must bring the combo over it. If it doesn't, the ASSERT ends the
    // helper before a kind is chosen.
    void artWaehlen(int row, const QString& art)
    {
        zelleKlicken(grid(), 2, row);
        ASSERT_TRUE(import().Art_Combo->isVisible());
        benutzer::waehlen(import().Art_Combo, art);
    }
};

// In the systems case "srv1" greys only "srv1" and leaves "SRV1" unticked. In the rooms case
// "dach" greys "Dach".
TEST_F(KeldorImportTest, TheRememberedFolderGivesTheListOfTheModeWithPresentNamesGreyed)
{
    const struct
    {
        Systemfenster system;
        QStringList namen;
        QStringList haken;
    } faelle[] = {
        {{.vorhanden = {"srv1"}},
         {"srv1", "srv2", "SRV1", "Datei-Büro"},
         {"grau", "false", "false", "false"}},
        {{.modus = "IT-Räume", .vorhanden = {"dach"}, .arten = raumarten},
         {"Keller", "", "Dach"},
         {"false", "false", "grau"}},
    };
    // The stored path carries surrounding blanks, while the window is expected to show it trimmed.
    keldorPfadMerken("  " + ordner("keldor_folder") + " ");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.system.modus.toStdString());
        oeffnen(
            keldorDaten, {},
            [&] {
                EXPECT_EQ(import().pfad(), ordner("keldor_folder"));
                EXPECT_TRUE(import().suche_Verz_Button->isVisible());
                EXPECT_EQ(spalte(0), fall.namen);
                EXPECT_EQ(spalte(1), fall.haken);
                // Kinds start empty on every row, and the combo stays hidden until a kind cell is
                // clicked.
                EXPECT_EQ(spalte(2), QStringList(fall.namen.size(), QString()));
                EXPECT_EQ(import().Art_Combo->count(), 2);
                EXPECT_EQ(import().Art_Combo->itemText(0), fall.system.arten[0]);
                EXPECT_FALSE(import().Art_Combo->isVisible());
                // The current cell starts on the kind cell of row 0.
                EXPECT_EQ(grid()->col(), 2);
                EXPECT_EQ(grid()->row(), 0);
            },
            fall.system);
    }
    // Neither showing raises a message.
    EXPECT_EQ(dialoge->texts("message"), QStringList{});
}

// Row 0 is greyed, so its click changes nothing. Row 1 goes to "true", row 2 goes there and back,
// and the click on row 3's name column does not tick it.
TEST_F(KeldorImportTest, AClickTogglesTheCheckColumnButNeverAGreyedRow)
{
    keldorPfadMerken(ordner("keldor_folder"));
    oeffnen(keldorDaten, {},
            [&] {
                zelleKlicken(grid(), 1, 0);
                zelleKlicken(grid(), 1, 1);
                zelleKlicken(grid(), 1, 2);
                zelleKlicken(grid(), 1, 2);
                zelleKlicken(grid(), 0, 3);
                EXPECT_EQ(spalte(1), (QStringList{"grau", "true", "false", "false"}));
                EXPECT_FALSE(import().Art_Combo->isVisible());
                // A click on a kind cell shows the combo but leaves the cell's text alone.
                zelleKlicken(grid(), 2, 1);
                EXPECT_EQ(grid()->cell(2, 1), "") << "a kind cell never toggles";
                EXPECT_TRUE(import().Art_Combo->isVisible());
                // A click on a check cell elsewhere hides the combo again.
                zelleKlicken(grid(), 1, 3);
                EXPECT_FALSE(import().Art_Combo->isVisible());
            },
            {.vorhanden = {"srv1"}});
}

TEST_F(KeldorImportTest, WithoutAUsableFolderTheWindowAsksForOne)
{
    const struct
    {
        const char* fall;
        QString gemerkt;
    } faelle[] = {
        {"nothing remembered", ""},
        {"a folder that is gone", ordner("nicht_da")},
        {"a folder without the list", ordner("marker_without_list")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // The dialog log is cleared per case, so each case expects exactly one prompt.
        dialoge->clear();
        keldorPfadMerken(fall.gemerkt);
        oeffnen(keldorDaten, {}, [&] {
            EXPECT_EQ(import().pfad(), "");
            // With no usable folder the grid falls back to 50 empty rows.
            EXPECT_EQ(grid()->rowCount(), 50);
            EXPECT_EQ(spalte(0), QStringList(50, QString()));
        });
        EXPECT_EQ(dialoge->texts("message"), QStringList{waehlenSie});
    }
}

// A cancelled choice and a folder without the marker both keep the old folder and its list. A
// folder with the marker is stored even when its list is missing; the shown path then empties
// while the old names stay in the grid.
TEST_F(KeldorImportTest, ChoosingAFolderKeepsOnlyAKeldorFolderAndLoadsItsList)
{
    const struct
    {
        const char* fall;
        QString gewaehlt;
        QStringList meldungen;
        QString gemerkt;
        QString pfad;
        QStringList namen;
    } faelle[] = {
        {"cancelled",
         "",
         {},
         ordner("keldor_folder"),
         ordner("keldor_folder"),
         {"srv1", "srv2", "SRV1", "Datei-Büro"}},
        {"without the marker",
         ordner("folder_without_marker"),
         {keineDaten},
         ordner("keldor_folder"),
         ordner("keldor_folder"),
         {"srv1", "srv2", "SRV1", "Datei-Büro"}},
        {"names in another case",
         ordner("names_in_other_case"),
         {},
         ordner("names_in_other_case"),
         ordner("names_in_other_case"),
         {"srv9"}},
        {"the marker without the list is remembered all the same",
         ordner("marker_without_list"),
         {waehlenSie},
         ordner("marker_without_list"),
         "",
         {"srv1", "srv2", "SRV1", "Datei-Büro"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Reset each time, because a case may overwrite the remembered folder.
        keldorPfadMerken(ordner("keldor_folder"));
        dialoge->clear();
        // An empty answer makes the directory dialog count as cancelled.
        dialoge->answerDirectory(fall.gewaehlt);
        oeffnen(keldorDaten, {}, [&] {
            klicken(import().suche_Verz_Button);
            EXPECT_EQ(import().pfad(), fall.pfad);
            QStringList namen = spalte(0);
            EXPECT_EQ(namen, fall.namen);
        });
        EXPECT_EQ(dialoge->texts("message"), fall.meldungen);
        EXPECT_EQ(gemerkterPfad(), fall.gemerkt);
        ASSERT_EQ(dialoge->texts("selectDirectory").size(), 1);
        // The second recorded call is the one expected to carry the program folder as its details.
        EXPECT_EQ(dialoge->calls()[1].details, QStringList{Vorlauf::Dir}) << "it opens at the program folder";
    }
}

// The four encodings give the same names. Semicolons and commas never split a line, blanks around
// a name are kept, and an empty file still gives one empty row.
TEST_F(KeldorImportTest, EveryLineOfATextFileIsOneUntickedName)
{
    const struct
    {
        const char* datei;
        QStringList namen;
    } faelle[] = {
        {"names_utf8_bom.txt", {"Küche", "Raum;2,3"}},
        {"names_utf8_plain.txt", {"Küche", "Raum;2,3"}},
        {"names_cp1252.csv", {"Küche", "Raum;2,3"}},
        {"names_utf16le_without_mark.txt", {"Küche", "Raum;2,3"}},
        {"name_with_tab.txt", {"Rack 7", "  Lager  "}},
        {"empty.txt", {""}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        oeffnen(textfile, ordner(fall.datei),
                [&] {
                    EXPECT_FALSE(import().suche_Verz_Button->isVisible());
                    EXPECT_EQ(import().pfad(), ordner(fall.datei));
                    EXPECT_EQ(spalte(0), fall.namen);
                    // Every row is unticked, including "Küche", which the systems window already
                    // holds. A text import greys nothing.
                    EXPECT_EQ(spalte(1), QStringList(fall.namen.size(), "false"));
                },
                {.vorhanden = {"Küche"}});
    }
    EXPECT_EQ(dialoge->texts("message"), QStringList{});
}

// Unlike the folder fallback, the check column here is empty text rather than "false". Only one
// error is recorded, and it names the file.
TEST_F(KeldorImportTest, ATextFileThatCannotBeReadShowsTheErrorAndEmptyRows)
{
    oeffnen(textfile, ordner("nicht_da.txt"), [&] {
        EXPECT_EQ(spalte(0), QStringList(50, QString()));
        EXPECT_EQ(spalte(1), QStringList(50, QString()));
    });
    ASSERT_EQ(dialoge->texts("error").size(), 1);
    EXPECT_TRUE(dialoge->texts("error")[0].contains("nicht_da.txt"));
}

// The first take-over misses the kind for row 0. It is refused: the window stays open, no file is
// written, and the message names that row.
TEST_F(KeldorImportTest, TheTakeOverWantsAKindForEveryTickedRowAndWritesThemInGridOrder)
{
    const int ergebnis = oeffnen(textfile, ordner("name_with_tab.txt"),
                                 [&] {
                                     zelleKlicken(grid(), 1, 0);
                                     zelleKlicken(grid(), 1, 1);
                                     artWaehlen(1, "Technikraum");
                                     EXPECT_EQ(grid()->cell(2, 1), "Technikraum");
                                     klicken(import().uebernehmen);
                                     EXPECT_TRUE(import().isVisible());
                                     EXPECT_FALSE(QFile::exists(arbeit()));
                                     EXPECT_NE(import().result(), QDialog::Accepted);

                                     artWaehlen(0, "Serverraum");
                                     klicken(import().uebernehmen);
                                 },
                                 {.modus = "IT-Räume", .arten = raumarten});
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(dialoge->texts("message"), QStringList{"Bitte whählen Sie für Rack 7 die Art aus !"});
    // The TAB inside the name became a blank, so the line splits back into this name and kind.
    EXPECT_EQ(fixtures::bytes(arbeit()), QByteArray("Rack 7\tServerraum\r\n  Lager  \tTechnikraum\r\n"));
}

// A take-over with nothing ticked is still accepted and replaces the earlier contents with
// nothing.
TEST_F(KeldorImportTest, ATakeOverWithNothingTickedWritesAnEmptyFile)
{
    fixtures::write(arbeit(), "alt\tServer Allgemein\r\n");
    keldorPfadMerken(ordner("keldor_folder"));
    EXPECT_EQ(oeffnen(keldorDaten, {}, [&] { klicken(import().uebernehmen); }), QDialog::Accepted);
    EXPECT_EQ(fixtures::bytes(arbeit()), QByteArray());
}

TEST_F(KeldorImportTest, EveryClosingButATakeOverCountsAsCancel)
{
    fixtures::write(arbeit(), "alt\tServer Allgemein\r\n");
    keldorPfadMerken(ordner("keldor_folder"));
    // An earlier showing ended with a take-over.
    import().setResult(QDialog::Accepted);
    const int ergebnis = oeffnen(keldorDaten, {}, [&] {
        zelleKlicken(grid(), 1, 1);
        artWaehlen(1, "Server Virtuell");
        klicken(import().abbrechen);
    });
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_EQ(fixtures::bytes(arbeit()), QByteArray("alt\tServer Allgemein\r\n"));
}

// Each case first changes the grid in its own way. Afterwards the current cell must be the kind
// cell of row 0, and a single click there must open the combo.
TEST_F(KeldorImportTest, TheFirstKindCellTakesAClickWhereverTheWindowMadeItCurrent)
{
    keldorPfadMerken(ordner("keldor_folder"));
    const struct
    {
        const char* fall;
        QString titel;
        QString pfad;
        std::function<void()> vorher;
    } faelle[] = {
        {"after opening", textfile, ordner("names_utf8_plain.txt"), [] {}},
        {"after choosing a folder",
         keldorDaten,
         {},
         [&] {
             dialoge->answerDirectory(ordner("keldor_folder"));
             klicken(import().suche_Verz_Button);
         }},
        {"after ticking all", keldorDaten, {}, [&] { klicken(import().CheckBox1); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        oeffnen(fall.titel, fall.pfad, [&] {
            fall.vorher();
            ASSERT_EQ(grid()->col(), 2);
            ASSERT_EQ(grid()->row(), 0);
            artWaehlen(0, "Server Virtuell");
            EXPECT_EQ(grid()->cell(2, 0), "Server Virtuell");
        });
    }
}

// Ticking all overrides "grau" on the greyed row. Unticking then sets every row to "false", so
// that row loses its grey as well, while the chosen kinds stay.
TEST_F(KeldorImportTest, TickingAllTicksGreyedRowsTooAndUntickingClearsEveryRow)
{
    keldorPfadMerken(ordner("keldor_folder"));
    oeffnen(keldorDaten, {},
            [&] {
                artWaehlen(3, "Server Virtuell");
                klicken(import().CheckBox1);
                EXPECT_EQ(spalte(1), QStringList(4, "true"));
                EXPECT_FALSE(import().Art_Combo->isVisible()) << "the kind list never stays over another row";
                EXPECT_EQ(grid()->row(), 0);
                EXPECT_EQ(grid()->col(), 2);
                klicken(import().CheckBox1);
                EXPECT_EQ(spalte(1), QStringList(4, "false"));
                EXPECT_EQ(grid()->cell(2, 3), "Server Virtuell");
            },
            {.vorhanden = {"srv1"}});
}

TEST_F(KeldorImportTest, AHandOverFileThatCannotBeWrittenKeepsTheWindowOpen)
{
    // The path is created as a directory, so the hand-over file can't be written there.
    ASSERT_TRUE(QDir().mkpath(arbeit() + "/belegt"));
    keldorPfadMerken(ordner("keldor_folder"));
    oeffnen(keldorDaten, {}, [&] {
        klicken(import().uebernehmen);
        EXPECT_TRUE(import().isVisible());
        EXPECT_NE(import().result(), QDialog::Accepted);
    });
    ASSERT_EQ(dialoge->texts("error").size(), 1);
    EXPECT_TRUE(dialoge->texts("error")[0].contains("Arbeit"));
}

TEST(KeldorImportHaken, TheDrawnStateOfACheckCell)
{
    const struct
    {
        QString text;
        Qt::CheckState zustand;
    } faelle[] = {{"true", Qt::Checked},
                  {"false", Qt::Unchecked},
                  {"grau", Qt::PartiallyChecked},
                  {"", Qt::PartiallyChecked},
                  {"TRUE", Qt::PartiallyChecked}};
    // Only the exact text "true" or "false" gives a definite state. Anything else, including
    // "grau", an empty cell and "TRUE", is drawn as partly checked.
    for (const auto& fall : faelle)
        EXPECT_EQ(TFKeldorImport::CheckBox(fall.text), fall.zustand) << fall.text.toStdString();
}

} // namespace
