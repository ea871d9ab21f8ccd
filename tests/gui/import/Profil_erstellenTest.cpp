/*
 * Tests the profile tool window by driving it like a user while it is shown modally: clicks, the
 * space bar and typed text, with open, save, confirm and error dialogs answered or recorded
 * through the dialog seam. The fixture builds a program folder in a temporary directory and points
 * the program's paths at it before each test, then resets them. It also copies the module list and
 * the cross-reference table into place. `bedienen` registers the steps as the modal handler before
 * `showModal`, so every check runs while the tool is on screen. Results are read from the tool's
 * lists, its grid, the files it writes and the sequence of dialogs shown. The last test covers the
 * main window's menu entry, which an environment variable controls.
 */
#include "gui/import/Profil_erstellen.h"
#include "gui/documents/CockpitAnhang.h"
#include "gui/import/KeldorImport.h"
#include "gui/plan/Projektplan.h"
#include "gui/plan/SystemStamm.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using benutzer::klicken;

// The module list fixture's lines in file order. "Kompendium" has no code before a blank, and the
// last title is longer than the grid keeps, so the table test expects an empty code for the first
// and a cut title for the second.
const QStringList bausteinliste = {
    "APP.1.1 Office-Produkte",
    "INF.2 Rechenzentrum sowie Serverraum",
    "OPS.1.1.2 Ordnungsgemäße IT-Administration",
    "SYS.1.1 Allgemeiner Server; Grundlagen",
    "Kompendium",
    "SYS.1.2 Windows Server mit einem Titel, der länger ist als achtzig Zeichen und daher gekürzt wird",
};

// The error texts shown, without the system's reason after the program's own sentence.
QStringList fehlerOhneGrund(const ScriptedDialogs& dialoge)
{
    // `satzende + 8` keeps " werden." through its full stop and drops the blank and the system's
    // reason after it, e.g. "Datei x kann nicht geöffnet werden. No such file" becomes "Datei x
    // kann nicht geöffnet werden."; a text without that sentence end is kept whole.
    QStringList texte;
    for (const QString& text : dialoge.texts("error")) {
        const qsizetype satzende = text.indexOf(u" werden. ");
        texte << (satzende < 0 ? text : text.left(satzende + 8));
    }
    return texte;
}

QString nichtDa(const QString& pfad)
{
    // The error text for a file that cannot be opened, as `fehlerOhneGrund` leaves it.
    return "Datei " + pfad + " kann nicht geöffnet werden.";
}

// Every line of a list in display order, ticked or not.
QStringList zeilen(const QListWidget* liste)
{
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    return texte;
}

// The ticked lines of a check list.
QStringList angekreuzt(const QListWidget* liste)
{
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->checkState() == Qt::Checked)
            texte << liste->item(i)->text();
    }
    return texte;
}

// Ticks or unticks a line as the user does: a click on it, then the space bar.
void ankreuzen(QListWidget* liste, const QString& text)
{
    // An exact match is required; the failed assertion ends only this helper, and the test then
    // fails on its next check of the ticks.
    const QList<QListWidgetItem*> treffer = liste->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(treffer.isEmpty()) << text.toStdString();
    // The line must be scrolled into view first, or the centre of its rectangle could lie outside
    // the viewport and the click would miss it.
    liste->scrollToItem(treffer.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.first()).center());
    // The click makes the line current and the space bar toggles its tick, so a line that is
    // already ticked becomes unticked.
    QTest::keyClick(liste->viewport(), Qt::Key_Space);
}

void seiteWaehlen(QTabWidget* seiten, QWidget* seite)
{
    QTabBar* reiter = seiten->tabBar();
    // The click goes to the centre of the page's tab on the tab bar rather than calling
    // setCurrentWidget, so the tool reacts as it does to a user's click.
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(seiten->indexOf(seite)).center());
    ASSERT_EQ(seiten->currentWidget(), seite);
}

void profilnameTippen(QComboBox* box, const QString& name)
{
    QLineEdit* zeile = box->lineEdit();
    // Ctrl+A selects the whole edit line and Delete clears it, so the typed name replaces the old
    // one instead of adding to it.
    QTest::keyClick(zeile, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(zeile, Qt::Key_Delete);
    QTest::keyClicks(zeile, name);
    ASSERT_EQ(box->currentText(), name);
}

QStringList inhalt(const QString& ordner)
{
    // Hidden entries are included so that a file the tool writes with a leading dot still shows
    // up, and the names are sorted so comparisons do not depend on the file system's order.
    QStringList namen = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    namen.sort();
    return namen;
}

// A program folder with the BSI's module list and cross-reference table in the tool's data folder
// and an empty catalogue folder; the tool opened through the dialog seam.
class ProfilErstellenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Making `pdfQuelle` also creates `bsi` and `daten` above it, and `katalog` sits under
        // "DatProj/cat" next to the data folder.
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(pdfQuelle));
        ASSERT_TRUE(QDir().mkpath(katalog));
        fixtures::copy("import/module_list", bsi, "Alle Bausteine Kompendium");
        fixtures::copy("import/cross_reference_table", bsi, "krt2022_Excel_Word.txt");
        // From here on the program looks for its folders under the temporary directory, and
        // TearDown undoes this after every test.
        Vorlauf::pfadeSetzen(tmp.path());
    }
    void TearDown() override { Vorlauf::pfadeZuruecksetzen(); }

    // Opens the tool modally; `schritte` drive it while it is on screen, then "Fertig" closes it.
    void bedienen(const std::function<void()>& schritte)
    {
        // The handler receives the form that is opened modally; it has to show the form itself and
        // wait until it is exposed so that clicks reach real geometry.
        dialoge->onModal([&](platform::Form& f) {
            EXPECT_EQ(&f, &fenster);
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            schritte();
            klicken(fenster.Fertig);
            // Closing through "Fertig" is checked on every opening, and the form's result becomes
            // the modal result.
            EXPECT_FALSE(f.isVisible()) << "Fertig closes the tool";
            return f.result();
        });
        fenster.showModal();
    }

    // Members are built in declaration order, so `tmp` exists before the paths derived from it,
    // and `dialoge` is built before the tool and destroyed after it.
    QTemporaryDir tmp;
    const QString daten = tmp.filePath("BSI Profile_Daten_Programmierung");
    const QString bsi = daten + "/BSI_Bausteine_PDF";
    const QString pdfQuelle = bsi + "/Einzeln_PDF";
    const QString katalog = tmp.filePath("DatProj/cat");
    ScopedDialogs dialoge;
    TFProfil_erstellen fenster;
};

// Opens the tool three times: first with the fixture list, then with a rewritten list, then with
// the list removed. Each opening reads the list again, clears all ticks and updates the count in
// Panel1.
TEST_F(ProfilErstellenTest, EachOpeningReloadsTheModuleListWithoutTicks)
{
    bedienen([&] {
        EXPECT_EQ(fenster.seiten->currentWidget(), fenster.bereinigenSeite) << "the first opening";
        EXPECT_TRUE(fenster.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(zeilen(fenster.CheckListBox1), bausteinliste);
        EXPECT_TRUE(angekreuzt(fenster.CheckListBox1).isEmpty());
        EXPECT_EQ(fenster.Panel1->text(), "6");
        EXPECT_EQ(fenster.ComboBox1->currentText(), "Kommunen");
        EXPECT_EQ(fenster.Arbeit_Grid->colWidth(0), 60);
        EXPECT_EQ(fenster.Arbeit_Grid->colWidth(1), 350);
        EXPECT_EQ(fenster.Arbeit_Grid->colWidth(2), 350);

        // With CheckBox1 ticked, every line is ticked; unticking it clears them all.
        seiteWaehlen(fenster.seiten, fenster.bausteinSeite);
        klicken(fenster.CheckBox1);
        EXPECT_EQ(angekreuzt(fenster.CheckListBox1), bausteinliste);
        klicken(fenster.CheckBox1);
        EXPECT_TRUE(angekreuzt(fenster.CheckListBox1).isEmpty());
        ankreuzen(fenster.CheckListBox1, "INF.2 Rechenzentrum sowie Serverraum");
        EXPECT_EQ(angekreuzt(fenster.CheckListBox1), QStringList{"INF.2 Rechenzentrum sowie Serverraum"});
    });

    // Two CRLF lines replace the six-line list between openings, so the second opening must show
    // exactly these two.
    fixtures::write(bsi + "/Alle Bausteine Kompendium", "APP.1.1 Office-Produkte\r\nCON.1 Kryptokonzept\r\n");
    bedienen([&] {
        EXPECT_EQ(fenster.seiten->currentWidget(), fenster.bausteinSeite) << "the page chosen last";
        EXPECT_EQ(zeilen(fenster.CheckListBox1),
                  (QStringList{"APP.1.1 Office-Produkte", "CON.1 Kryptokonzept"}));
        EXPECT_TRUE(angekreuzt(fenster.CheckListBox1).isEmpty());
        EXPECT_EQ(fenster.Panel1->text(), "2");
    });

    ASSERT_TRUE(QFile::remove(bsi + "/Alle Bausteine Kompendium"));
    bedienen([&] {
        EXPECT_EQ(fehlerOhneGrund(*dialoge), QStringList{nichtDa(bsi + "/Alle Bausteine Kompendium")});
        EXPECT_EQ(fenster.CheckListBox1->count(), 0);
        EXPECT_EQ(fenster.Panel1->text(), "0");
    });
    // The one error dialog comes from the third opening; the first two openings showed none.
    EXPECT_EQ(dialoge->kinds(), (QStringList{"modal", "modal", "modal", "error"}));
}

// Builds a catalogue from the ticked modules: the grid splits each line into code and title, and
// the file takes each module's requirements from the cross-reference table.
TEST_F(ProfilErstellenTest, TheTickedModulesBecomeACatalogueFileFromTheTable)
{
    const QString ziel = tmp.filePath("Massn_Kommunen");
    bedienen([&] {
        seiteWaehlen(fenster.seiten, fenster.bausteinSeite);
        klicken(fenster.CheckBox1);
        // All lines are ticked first, so this toggle unticks APP.1.1 and leaves five modules
        // ticked.
        ankreuzen(fenster.CheckListBox1, "APP.1.1 Office-Produkte");
        klicken(fenster.uebernehmen);

        platform::StringGrid* grid = fenster.Arbeit_Grid;
        // 7 rows are two leading empty rows plus one row for each of the five ticked modules; a
        // line without a blank, like "Kompendium", keeps an empty code.
        ASSERT_EQ(grid->rowCount(), 7);
        const QStringList erwartet[] = {
            {"", "", ""},
            {"", "", ""},
            {"INF.2", "Rechenzentrum sowie Serverraum", ""},
            {"OPS.1.1.2", "Ordnungsgemäße IT-Administration", ""},
            {"SYS.1.1", "Allgemeiner Server; Grundlagen", ""},
            {"", "Kompendium", ""},
            {"SYS.1.2", "Windows Server mit einem Titel, der länger ist als achtzig Zeichen und daher gek",
             ""},
        };
        for (int r = 0; r < grid->rowCount(); ++r)
            EXPECT_EQ(grid->rowCells(r), erwartet[r]) << "row " << r;

        dialoge->answerFile(ziel);
        klicken(fenster.Master_Massnahme_erstellen);
        // Each module starts with a title record ";code title;;" followed by its requirement
        // lines, with CRLF endings and one byte for each umlaut. The semicolon in the SYS.1.1
        // title appears as a comma in the file, and Kompendium adds no line at all.
        EXPECT_EQ(
            fixtures::bytes(ziel),
            QByteArray(";INF.2 Rechenzentrum sowie Serverraum;;\r\n"
                       "INF.2.A1;  Festlegung von Anforderungen (B);;\r\n"
                       ";SYS.1.1 Allgemeiner Server, Grundlagen;;\r\n"
                       "SYS.1.1.A1;Zugriffsschutz und Nutzung (B);;\r\n"
                       "SYS.1.1.A3;Restriktive Rechtevergabe, nur was n\xf6tig ist (B);;\r\n"
                       "SYS.1.1.A4;entfallen ist hier klein geschrieben (S);;\r\n"
                       ";SYS.1.2 Windows Server mit einem Titel, der l\xe4nger ist als achtzig Zeichen und "
                       "daher gek;;\r\n"
                       "SYS.1.2.A1;Planung von Windows Server (B);;\r\n"
                       "APP.1.1;Office-Produkte;;\r\n"
                       "APP.1.1.A2;Einschr\xe4nken von Aktivinhalten (B);;\r\n"));

        // A new choice empties the grid first; a cancelled dialog writes nothing.
        klicken(fenster.CheckBox1);
        // CheckBox1 was ticked, so this click cleared every tick, and APP.1.1 is now the only
        // ticked module.
        ankreuzen(fenster.CheckListBox1, "APP.1.1 Office-Produkte");
        klicken(fenster.uebernehmen);
        // Two empty rows plus APP.1.1 make 3 rows; rows from the earlier choice are gone.
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(grid->rowCells(2), (QStringList{"APP.1.1", "Office-Produkte", ""}));
        dialoge->answerFile("");
        klicken(fenster.Master_Massnahme_erstellen);
        // The earlier file still begins with its first title record, so the cancelled save did not
        // touch it.
        EXPECT_EQ(fixtures::bytes(ziel).left(8), QByteArray(";INF.2 R"));

        // The table is read before the target is made: without it there is no file at all.
        ASSERT_TRUE(QFile::remove(bsi + "/krt2022_Excel_Word.txt"));
        dialoge->answerFile(tmp.filePath("Massn_Neu"));
        klicken(fenster.Master_Massnahme_erstellen);
        EXPECT_EQ(fehlerOhneGrund(*dialoge), QStringList{nichtDa(bsi + "/krt2022_Excel_Word.txt")});
        EXPECT_FALSE(QFileInfo::exists(tmp.filePath("Massn_Neu")));
    });
    // The three save dialogs come from the three clicks on Master_Massnahme_erstellen, and the
    // last one is followed by the missing-table error.
    EXPECT_EQ(dialoge->kinds(), (QStringList{"modal", "saveFile", "saveFile", "saveFile", "error"}))
        << "building shows no message of its own";
    // The save dialog starts where the tool keeps its data, and then at the file saved last.
    EXPECT_EQ(dialoge->calls()[1].details, (QStringList{daten, ""}));
    EXPECT_EQ(dialoge->calls()[2].details, (QStringList{ziel, ""}));
}

// Saves the ticked modules as the profile named in ComboBox1, "Kommunen" by default, and loads a
// profile back into the ticks.
TEST_F(ProfilErstellenTest, AProfileKeepsTheTickedModulesUnderItsName)
{
    fixtures::copy("import/profile_other_case", daten, "Bund");
    bedienen([&] {
        seiteWaehlen(fenster.seiten, fenster.bausteinSeite);
        ankreuzen(fenster.CheckListBox1, "SYS.1.1 Allgemeiner Server; Grundlagen");
        ankreuzen(fenster.CheckListBox1, "INF.2 Rechenzentrum sowie Serverraum");
        klicken(fenster.Auswahl_apeichern);
        // The profile holds the ticked lines in list order with CRLF, not in the order they were
        // ticked.
        EXPECT_EQ(
            fixtures::bytes(daten + "/Kommunen"),
            QByteArray("INF.2 Rechenzentrum sowie Serverraum\r\nSYS.1.1 Allgemeiner Server; Grundlagen\r\n"));

        // Ticking all and then none clears the ticks, so only APP.1.1 is ticked before the load.
        klicken(fenster.CheckBox1);
        klicken(fenster.CheckBox1);
        ankreuzen(fenster.CheckListBox1, "APP.1.1 Office-Produkte");
        klicken(fenster.Auswahl_holen);
        // Loading replaces the ticks: APP.1.1, which the profile lacks, is no longer ticked.
        EXPECT_EQ(angekreuzt(fenster.CheckListBox1), (QStringList{"INF.2 Rechenzentrum sowie Serverraum",
                                                                  "SYS.1.1 Allgemeiner Server; Grundlagen"}));

        // Lines in another letter case tick their module; a module the list lacks ticks nothing.
        profilnameTippen(fenster.ComboBox1, "bund");
        klicken(fenster.Auswahl_holen);
        EXPECT_EQ(angekreuzt(fenster.CheckListBox1),
                  (QStringList{"APP.1.1 Office-Produkte", "SYS.1.1 Allgemeiner Server; Grundlagen"}));

        // A profile that is not there keeps the ticks as they are.
        profilnameTippen(fenster.ComboBox1, "Land");
        klicken(fenster.Auswahl_holen);
        EXPECT_EQ(fehlerOhneGrund(*dialoge), QStringList{nichtDa(daten + "/Land")});
        EXPECT_EQ(angekreuzt(fenster.CheckListBox1),
                  (QStringList{"APP.1.1 Office-Produkte", "SYS.1.1 Allgemeiner Server; Grundlagen"}));
    });
    // Only the two profiles exist afterwards; neither loading "bund" nor the failed load of "Land"
    // created a file.
    EXPECT_EQ(inhalt(daten), (QStringList{"BSI_Bausteine_PDF", "Bund", "Kommunen"}));
}

// Each name is neither a plain file name in the data folder nor writable in the target encoding:
// empty, blanks only, a path up or down, a trailing blank, a wildcard, a reserved device name and
// letters outside Latin-1. Saving and loading both report the same I/O error.
TEST_F(ProfilErstellenTest, AProfileNameThatIsNoPlainNameIsRefused)
{
    fixtures::write(daten + "/Kommunen", "APP.1.1 Office-Produkte\r\n");
    bedienen([&] {
        seiteWaehlen(fenster.seiten, fenster.bausteinSeite);
        ankreuzen(fenster.CheckListBox1, "INF.2 Rechenzentrum sowie Serverraum");
        for (const QString& name :
             {QString(""), QString("   "), QString("../Kommunen"), QString("BSI_Bausteine_PDF/x"),
              QString("Kommunen "), QString("Kom?munen"), QString("NUL"), QString("Łódź")}) {
            SCOPED_TRACE(name.toStdString());
            // Cleared for each name so that exactly its two errors are compared: one from saving
            // and one from loading.
            dialoge->clear();
            fenster.ComboBox1->setEditText(name);
            klicken(fenster.Auswahl_apeichern);
            klicken(fenster.Auswahl_holen);
            EXPECT_EQ(dialoge->texts("error"), (QStringList{"E/A-Fehler 123", "E/A-Fehler 123"}));
            // The refused load leaves the one tick as it was.
            EXPECT_EQ(angekreuzt(fenster.CheckListBox1), QStringList{"INF.2 Rechenzentrum sowie Serverraum"});
        }
    });
    // No name wrote into the data folder or the module folder, and the trailing-blank name did not
    // overwrite "Kommunen".
    EXPECT_EQ(inhalt(daten), (QStringList{"BSI_Bausteine_PDF", "Kommunen"}));
    EXPECT_EQ(inhalt(bsi),
              (QStringList{"Alle Bausteine Kompendium", "Einzeln_PDF", "krt2022_Excel_Word.txt"}));
    EXPECT_EQ(fixtures::bytes(daten + "/Kommunen"), QByteArray("APP.1.1 Office-Produkte\r\n"));
}

// Cleaning loads a catalogue into checkbox_Untertitel with its title records ticked, can tick the
// lines an earlier cleaned file holds, and saves only the ticked lines.
TEST_F(ProfilErstellenTest, CleaningKeepsOnlyTheTickedLinesOfACatalogueFile)
{
    const QString voll = fixtures::copy("import/catalogue_uncleaned", tmp.path());
    const QString frueher = fixtures::copy("import/catalogue_cleaned_earlier_other_case", tmp.path());
    const QString ziel = tmp.filePath("Massn_bereinigt");
    const QStringList katalogzeilen = {";SYS.1.1 Allgemeiner Server;;",
                                       "SYS.1.1.A1;Zugriffsschutz und Nutzung (B);;",
                                       "SYS.1.1.A3;Restriktive Rechtevergabe (B);;",
                                       "",
                                       ";INF.2 Rechenzentrum sowie Serverraum;;",
                                       "INF.2.A1;Festlegung von Anforderungen (B);;",
                                       "INF.2.A7;Verschluss der Türen (S);;"};
    bedienen([&] {
        QListWidget* liste = fenster.checkbox_Untertitel;
        dialoge->answerFile(voll);
        klicken(fenster.SpeedButton1);
        // The blank line is listed too; the count in `anz` includes it (7).
        EXPECT_EQ(zeilen(liste), katalogzeilen);
        EXPECT_EQ(angekreuzt(liste),
                  (QStringList{";SYS.1.1 Allgemeiner Server;;", ";INF.2 Rechenzentrum sowie Serverraum;;"}));
        EXPECT_EQ(fenster.Label2->text(), voll);
        EXPECT_EQ(fenster.anz->text(), "7");

        // Only the lines the earlier file holds, in any letter case; it has no title records.
        dialoge->answerFile(frueher);
        klicken(fenster.SpeedButton2);
        // The earlier file's lines replace the default ticks, so the title records lose theirs.
        EXPECT_EQ(angekreuzt(liste), (QStringList{"SYS.1.1.A1;Zugriffsschutz und Nutzung (B);;",
                                                  "INF.2.A7;Verschluss der Türen (S);;"}));
        ankreuzen(liste, ";INF.2 Rechenzentrum sowie Serverraum;;");

        dialoge->answerFile(ziel);
        klicken(fenster.Master_bereinigen_speichern);
        // The ticked lines are written in list order with CRLF endings, and the message reports
        // how many were written.
        EXPECT_EQ(fixtures::bytes(ziel), QByteArray("SYS.1.1.A1;Zugriffsschutz und Nutzung (B);;\r\n"
                                                    ";INF.2 Rechenzentrum sowie Serverraum;;\r\n"
                                                    "INF.2.A7;Verschluss der T\xfcren (S);;\r\n"));
        EXPECT_EQ(dialoge->texts("message"), QStringList{"alles erledigt\r\nANZAHL: 3"});

        // Cancelled dialogs change nothing and report nothing.
        dialoge->answerFile("");
        klicken(fenster.SpeedButton1);
        dialoge->answerFile("");
        klicken(fenster.SpeedButton2);
        dialoge->answerFile("");
        klicken(fenster.Master_bereinigen_speichern);
        EXPECT_EQ(zeilen(liste), katalogzeilen);
        // The two lines from the earlier file plus the INF.2 title ticked by hand make 3.
        EXPECT_EQ(angekreuzt(liste).size(), 3);
        EXPECT_EQ(dialoge->texts("message").size(), 1);

        klicken(fenster.check_Untertitel);
        // check_Untertitel ticks every line, and clicking it a second time unticks them all, so
        // the next save writes an empty file and reports 0.
        EXPECT_EQ(angekreuzt(liste), katalogzeilen) << "the blank line too";
        klicken(fenster.check_Untertitel);
        dialoge->answerFile(ziel);
        klicken(fenster.Master_bereinigen_speichern);
        EXPECT_EQ(fixtures::bytes(ziel), QByteArray());
        EXPECT_EQ(dialoge->texts("message").value(1), "alles erledigt\r\nANZAHL: 0");
    });
    // One open dialog and one save dialog, each starting at the last file it gave.
    const auto& aufrufe = dialoge->calls();
    // The open dialog is shared by SpeedButton1 and SpeedButton2: it first starts at the data
    // folder, then at the file picked last (`voll`, later `frueher`). The save dialog likewise
    // first starts at the data folder, then at `ziel`.
    EXPECT_EQ(aufrufe[1].details, (QStringList{daten, ""}));
    EXPECT_EQ(aufrufe[2].details, (QStringList{voll, ""}));
    EXPECT_EQ(aufrufe[3].details, (QStringList{daten, ""}));
    EXPECT_EQ(aufrufe[4].kind, "message");
    EXPECT_EQ(aufrufe[5].details, (QStringList{frueher, ""}));
    EXPECT_EQ(aufrufe[7].details, (QStringList{ziel, ""}));
}

// A catalogue an earlier build filled with the NULs of a damaged table: the NULs were too few for the
// whole file to read as UTF-16, but kept in the few lines cleaning leaves they would be most of
// the cleaned file's byte pairs, and that file would read back as UTF-16. Each becomes a blank.
TEST_F(ProfilErstellenTest, CleaningWritesEveryControlCharacterAsABlank)
{
    using namespace Qt::StringLiterals;
    const QString voll = tmp.filePath("Massn_voll");
    const QString ziel = tmp.filePath("Massn_bereinigt");
    QByteArray text;
    // Each of the 33 characters is followed by a NUL byte, giving 66 bytes with 33 NULs.
    for (const char c : QByteArray("Zugriffsschutz auf den Server (B)"))
        text += QByteArray(1, c) + '\0';
    QByteArray lang;
    // Eight plain requirement lines (A2 to A9) make the whole file long enough; they stay
    // unticked, so they are not written.
    for (int i = 0; i < 8; ++i)
        lang += "SYS.1.1.A" + QByteArray::number(i + 2) +
                ";Eine lange Anforderung ohne besondere Zeichen (B);;\r\n";
    fixtures::write(voll, ";SYS.1.1 Allgemeiner Server;;\r\nSYS.1.1.A1;" + text + ";;\r\n" + lang);

    bedienen([&] {
        dialoge->answerFile(voll);
        klicken(fenster.SpeedButton1);
        // fromLatin1 keeps each NUL byte as U+0000, so the item text matches the list line
        // exactly.
        ankreuzen(fenster.checkbox_Untertitel, "SYS.1.1.A1;" + QString::fromLatin1(text) + ";;");
        dialoge->answerFile(ziel);
        klicken(fenster.Master_bereinigen_speichern);
    });

    QByteArray gesperrt = text;
    // The expected result has one blank for each NUL, so the cleaned line keeps its length.
    gesperrt.replace('\0', ' ');
    EXPECT_EQ(fixtures::bytes(ziel).toStdString(),
              (";SYS.1.1 Allgemeiner Server;;\r\nSYS.1.1.A1;" + gesperrt + ";;\r\n").toStdString());
}

// Copying asks first. It copies every ".pdf" or ".PDF" file from the single-PDF folder into the
// catalogue folder as "<code>.PDF", skips other files and lists failed copies in one message.
TEST_F(ProfilErstellenTest, CopyingThePdfsAsksFirstAndReportsFailedCopiesOnce)
{
    fixtures::write(pdfQuelle + "/SYS.1.1 Allgemeiner Server.pdf", "%PDF SYS.1.1");
    fixtures::write(pdfQuelle + "/INF.2 Rechenzentrum.PDF", "%PDF INF.2");
    fixtures::write(pdfQuelle + "/APP.1.1 Office.pdf", "%PDF APP.1.1");
    fixtures::write(pdfQuelle + "/CON.1 Kryptokonzept.pdf", "%PDF CON.1");
    fixtures::write(pdfQuelle + "/Hinweise.txt", "kein PDF");
    fixtures::write(katalog + "/Massn_Allgemein", "Katalog");
    // A folder named like the APP.1.1 copy makes that copy fail.
    ASSERT_TRUE(QDir().mkpath(katalog + "/APP.1.1.PDF"));
    const QString frage =
        "wirklich PDF umbenennen\r\nQuelle =  " + pdfQuelle + "\r\nziel =  " + tmp.filePath("DatProj/cat");

    bedienen([&] {
        dialoge->answerConfirm(false);
        klicken(fenster.BSI_PDF_Wandeln);
        // Answering "no" copies nothing.
        EXPECT_EQ(inhalt(katalog), (QStringList{"APP.1.1.PDF", "Massn_Allgemein"}));

        // The source is unreadable only while this object lives, until the end of the steps, so
        // the later opening can copy it.
        const fixtures::UnreadableFiles gesperrt({pdfQuelle + "/INF.2 Rechenzentrum.PDF"});
        dialoge->answerConfirm(true);
        klicken(fenster.BSI_PDF_Wandeln);
        EXPECT_EQ(inhalt(katalog),
                  (QStringList{"APP.1.1.PDF", "CON.1.PDF", "Massn_Allgemein", "SYS.1.1.PDF"}));
        EXPECT_EQ(fixtures::bytes(katalog + "/SYS.1.1.PDF"), QByteArray("%PDF SYS.1.1"));
        EXPECT_EQ(fixtures::bytes(katalog + "/CON.1.PDF"), QByteArray("%PDF CON.1"));
        // A count line, then one line per failed file: its name, a colon and a reason. The reason
        // is not compared because it comes from the system.
        const QStringList meldung = dialoge->texts("message").value(0).split("\r\n");
        ASSERT_EQ(meldung.size(), 3) << dialoge->texts("message").value(0).toStdString();
        EXPECT_EQ(meldung[0], "Nicht kopierte PDF-Dateien: 2");
        EXPECT_TRUE(meldung[1].startsWith("APP.1.1 Office.pdf: ")) << meldung[1].toStdString();
        EXPECT_TRUE(meldung[2].startsWith("INF.2 Rechenzentrum.PDF: ")) << meldung[2].toStdString();
    });
    // The copies replace files of the same name: the question's default is "Nein".
    EXPECT_EQ(dialoge->kinds(),
              (QStringList{"modal", "confirmDestructive", "confirmDestructive", "message"}));
    EXPECT_EQ(dialoge->texts("confirmDestructive"), (QStringList{frage, frage}));

    // With every copy made there is nothing to report.
    ASSERT_TRUE(QDir(katalog + "/APP.1.1.PDF").removeRecursively());
    dialoge->clear();
    bedienen([&] {
        dialoge->answerConfirm(true);
        klicken(fenster.BSI_PDF_Wandeln);
    });
    // With every copy made, only the question is shown and no message follows.
    EXPECT_EQ(dialoge->kinds(), (QStringList{"modal", "confirmDestructive"}));
    EXPECT_EQ(inhalt(katalog),
              (QStringList{"APP.1.1.PDF", "CON.1.PDF", "INF.2.PDF", "Massn_Allgemein", "SYS.1.1.PDF"}));
}

// The menu entry is visible only when the variable's value is exactly "1": unset, "0", "true" and
// " 1" all hide it. It stays disabled until the tool window is connected.
TEST(ProfilMenue, TheEntryShowsOnlyWhenTheEnvironmentAsksAndOpensTheTool)
{
    const struct
    {
        const char* wert;
        bool sichtbar;
    } faelle[] = {{nullptr, false}, {"1", true}, {"0", false}, {"true", false}, {" 1", false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert ? fall.wert : "unset");
        const ScopedEnv umgebung("TARVIK_PROFIL_ERSTELLEN", fall.wert ? QByteArray(fall.wert) : QByteArray());
        // For the unset case the variable is also removed outright, after the scoped setting.
        if (!fall.wert)
            qunsetenv("TARVIK_PROFIL_ERSTELLEN");
        Vorlauf::Pfade pfade;
        Projekt projekt{pfade};
        TFProjektplan hauptfenster{projekt};
        EXPECT_EQ(hauptfenster.Profilerstellen1->isVisible(), fall.sichtbar);
    }

    const ScopedEnv umgebung("TARVIK_PROFIL_ERSTELLEN", "1");
    ScopedDialogs dialoge;
    Vorlauf::Pfade pfade;
    Projekt projekt{pfade};
    TFProjektplan hauptfenster{projekt};
    EXPECT_FALSE(hauptfenster.Profilerstellen1->isEnabled()) << "nothing to open yet";
    TFProfil_erstellen werkzeug;
    // The windows this test never opens.
    platform::Form anderes;
    TFCockpitAnhang dokumente;
    TFKeldorImport import;
    TFSystemStamm system{projekt, import};
    // Designated initializers name every window the main window is connected to, and the windows
    // not under test share one plain form.
    hauptfenster.verbinden({.projektVerwaltung = anderes,
                            .updater = anderes,
                            .info = anderes,
                            .dokumente = dokumente,
                            .systemfenster = system,
                            .filterfenster = anderes,
                            .profilwerkzeug = werkzeug});
    ASSERT_TRUE(hauptfenster.Profilerstellen1->isEnabled());
    dialoge->onModal([&](platform::Form& f) {
        // The handler returns 0 without showing the tool, so the trigger only has to open the
        // right form.
        EXPECT_EQ(&f, &werkzeug);
        return 0;
    });
    hauptfenster.Profilerstellen1->trigger();
    // Without a program folder the module list is missing; the tool still opens.
    EXPECT_EQ(dialoge->kinds(), (QStringList{"modal", "error"}));
}

} // namespace
