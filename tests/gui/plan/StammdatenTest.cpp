/*
 * Tests for the master data page: loading its INI file, saving it byte for byte as IniFile would
 * write the same entries, refused writes, cleaning pasted text, the change signal, and taking
 * persons from a KELDOR folder. The fixture points the workspace paths at a temporary folder and
 * loads from a file there that starts out missing. Folder choices and messages go through scripted
 * dialogs, which also record them. KeldorTest adds only a fixture path helper. The last test calls
 * the record reader directly, without the page.
 */
#include "core/plan/Stammdaten.h"
#include "core/plan/Keldor.h"
#include "gui/plan/StammdatenSeite.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Cp1252.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "platform/Memo.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

using benutzer::editorOeffnen;
using benutzer::editorSchliessen;
using benutzer::einfuegen;
using benutzer::klicken;
using benutzer::zelleKlicken;

// The six role captions in row order. They are expected in column 0 of the team grid and as the
// lines of the hidden Memo1.
const QStringList rollenNamen = {"Projektverantwortlicher",
                                 "Informationssicherheitsbeauftragter",
                                 "IT-Leitung",
                                 "Datenschutzbeauftragter",
                                 "Prüfender",
                                 "Externe Berater"};

// The page as the start-up leaves it: grids laid out, master data loaded from a file of the
// temporary folder (missing unless a test puts one there).
class StammdatenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Resetting first clears paths left by an earlier test before the temporary folder is set.
        Vorlauf::pfadeZuruecksetzen();
        Vorlauf::pfadeSetzen(tmp.path());
        pfad = tmp.path() + "/Stammdaten";
        seite.gitterAuslegen();
        seite.stammdatenLaden(pfad);
    }
    // The temporary folder is deleted with the fixture, so its path must not outlive the test.
    void TearDown() override { Vorlauf::pfadeZuruecksetzen(); }

    void ladenAus(const QString& fixture)
    {
        // The copy is named "Stammdaten" so that it lands exactly at pfad, the file the fixture
        // loads.
        fixtures::copy(fixture, tmp.path(), "Stammdaten");
        seite.stammdatenLaden(pfad);
    }

    platform::StringGrid& personen() { return *seite.Stamm_Personen; }

    // Rows von to bis are both included, so 0 to 5 gives six cells.
    QStringList spalte(const platform::StringGrid& grid, int col, int von, int bis) const
    {
        QStringList zellen;
        for (int r = von; r <= bis; ++r)
            zellen << grid.cell(col, r);
        return zellen;
    }

    // Persons as name, function, telephone and e-mail, rows 1 to `bis`.
    QStringList personenZeilen(int bis)
    {
        QStringList zeilen;
        for (int r = 1; r <= bis; ++r)
            zeilen << personen().rowCells(r).mid(1, 4).join(u'|');
        return zeilen;
    }

    void setzePerson(int row, const QStringList& zellen)
    {
        // Person cells start at column 1 because column 0 holds the row number.
        for (int c = 0; c < zellen.size(); ++c)
            personen().setCell(c + 1, row, zellen.at(c));
    }

    void keldorWaehlen(const QString& verzeichnis)
    {
        // The answer is queued before the click because the click opens the folder dialog. An
        // empty answer stands for a cancelled choice.
        dialoge->answerDirectory(verzeichnis);
        seite.KELDOR_Verz->click();
    }

    void haken(const QString& name, bool an)
    {
        const auto treffer = seite.keldor_CheckListBox->findItems(name, Qt::MatchExactly);
        // Exactly one exact match is required, so a duplicated or missing name fails the test
        // instead of ticking the wrong entry.
        ASSERT_EQ(treffer.size(), 1) << name.toStdString();
        treffer.first()->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    }

    QStringList listeneintraege() const
    {
        QStringList eintraege;
        for (int i = 0; i < seite.keldor_CheckListBox->count(); ++i) {
            const QListWidgetItem* eintrag = seite.keldor_CheckListBox->item(i);
            // The tick mark is appended so that the text and the check state of the whole list
            // compare as a single string list.
            eintraege << eintrag->text() + (eintrag->checkState() == Qt::Checked ? "[x]" : "[ ]");
        }
        return eintraege;
    }

    QTemporaryDir tmp;
    QString pfad;
    // Declared before seite, so the page is destroyed first while the scripted dialogs and the
    // temporary folder still exist.
    ScopedDialogs dialoge;
    StammdatenSeite seite;
};

TEST_F(StammdatenTest, MissingFileGivesTheRolesNoPersonsAndAFileOfTheManagementAlone)
{
    // With no file the person grid keeps its layout: 30 rows with one header row and six columns.
    EXPECT_EQ(personen().rowCount(), 30);
    EXPECT_EQ(personen().colCount(), 6);
    EXPECT_EQ(personen().fixedRows(), 1);
    EXPECT_EQ(personen().fixedCols(), 0);
    EXPECT_EQ(personen().rowCells(0).mid(1), (QStringList{"Name", "Funktion", "Telefon", "email", " "}));
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(personen().colWidth(c), (QList<int>{0, 320, 320, 120, 320, 320}.at(c))) << c;
    // The numbering is the row index plus one, and it includes the header row.
    EXPECT_EQ(spalte(personen(), 0, 0, 29).join(','), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,"
                                                      "22,23,24,25,26,27,28,29,30");
    for (int r = 1; r < 30; ++r)
        EXPECT_EQ(personen().rowCells(r).mid(1).join(QString()), QString()) << r;

    EXPECT_EQ(spalte(*seite.Pers_Team, 0, 0, 5), rollenNamen);
    EXPECT_EQ(spalte(*seite.Pers_Team, 1, 0, 5), QStringList(6, QString()));
    EXPECT_EQ(seite.Pers_Team->rowCount(), 6);
    EXPECT_EQ(seite.Pers_Team->fixedRows(), 0);
    EXPECT_EQ(seite.Pers_Team->fixedCols(), 1);
    EXPECT_TRUE(seite.anwenderZeilen().isEmpty());
    EXPECT_TRUE(seite.Untern_Leit_Edit->text().isEmpty());

    seite.speicher_Stammdaten(pfad);
    // With nothing entered only the management key is written, with an empty value. Empty sections
    // are left out, and lines end in CRLF.
    EXPECT_EQ(fixtures::bytes(pfad), QByteArray("[Diverses]\r\nUnternehm_Leitung=\r\n"));
}

TEST_F(StammdatenTest, ControlsCarryTheirCaptionsAndTheHiddenOnesStayHidden)
{
    EXPECT_EQ(seite.Memo1->toPlainText().split('\n'), rollenNamen);
    EXPECT_TRUE(seite.Memo1->isHidden());
    EXPECT_TRUE(seite.Stamm_Status->isHidden());
    EXPECT_FALSE(seite.Stamm_Status->isEnabled());
    // The hidden, disabled status grid still carries the numbers 1 to 15 in its first column.
    EXPECT_EQ(spalte(*seite.Stamm_Status, 0, 0, 14).join(','), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_EQ(seite.KELDOR_Verz->text(), "KELDOR-Verz");
    EXPECT_EQ(seite.uebernehmen->text(), "übernehmen");
    EXPECT_EQ(seite.anfuegen->text(), "anfügen");
    EXPECT_EQ(seite.ueberschreiben->text(), "überschreiben");
    EXPECT_TRUE(seite.anfuegen->isChecked());
    // No KELDOR folder is chosen at start and the list is empty.
    EXPECT_TRUE(seite.keldorPfad().isEmpty());
    EXPECT_EQ(seite.keldor_CheckListBox->count(), 0);
}

TEST_F(StammdatenTest, SaveWritesTheFileAsTheProfileFunctionsWouldAndLoadBringsItBack)
{
    // The user ended the text with an empty line and a line break: the empty line counts, the
    // line after the break does not.
    seite.Anwender_Info->setPlainText("Stadtverwaltung Musterstädt\n\nHauptstraße 1\n\n");
    setzePerson(1, {"Müller", "Leiter IT", "0711 1234", "mueller@stadt.de"});
    // Row 4 has only a function. It is still saved, because any of the columns name to e-mail
    // counts.
    setzePerson(4, {"", "Kasse"});
    // A row with only a note in column 5 is not saved, as the expected entries below show.
    personen().setCell(5, 5, "nur eine Notiz");
    setzePerson(7, {"Weiß, Anna", "Datenschutz", "0711 99", "weiss@stadt.de", "Raum 3"});
    // The team row holding only a blank is skipped on save. " Dora " is written with its blanks
    // and comes back trimmed.
    const QStringList team = {"Anna Alt", " ", "Carl", " Dora ", "Emil", "Frida"};
    for (int r = 0; r < 6; ++r)
        seite.Pers_Team->setCell(1, r, team.at(r));
    seite.Untern_Leit_Edit->setText("Bürgermeisterin Öztürk");

    seite.speicher_Stammdaten(pfad);

    const QByteArray gespeichert = fixtures::bytes(pfad);
    EXPECT_EQ(gespeichert, fixtures::bytes(fixtures::path("stammdaten/stammdaten_saved")));

    // Deleting the file and writing the entries one by one gives the same bytes.
    const std::pair<const char*, QStringList> eintraege[] = {
        {"Anwender Info", {"1", "Stadtverwaltung Musterstädt", "2", "", "3", "Hauptstraße 1", "4", ""}},
        {"Personen für Combo",
         {"Gridzeile1", "2,Müller,\"Leiter IT\",\"0711 1234\",mueller@stadt.de,", "Gridzeile4", "5,,Kasse,,,",
          "Gridzeile7", "8,\"Weiß, Anna\",Datenschutz,\"0711 99\",weiss@stadt.de,\"Raum 3\""}},
        {"Informationssicherheitsteam",
         {"0", "Anna Alt", "2", "Carl", "3", " Dora ", "4", "Emil", "5", "Frida"}},
        {"Diverses", {"Unternehm_Leitung", "Bürgermeisterin Öztürk"}},
    };
    const QString einzeln = tmp.path() + "/einzeln";
    platform::IniFile ini(einzeln);
    for (const auto& [abschnitt, paare] : eintraege) {
        for (qsizetype i = 0; i + 1 < paare.size(); i += 2)
            ini.writeString(QString::fromUtf8(abschnitt), paare.at(i), paare.at(i + 1));
    }
    ini.save();
    EXPECT_EQ(gespeichert, fixtures::bytes(einzeln));

    StammdatenSeite neu;
    neu.gitterAuslegen();
    neu.stammdatenLaden(pfad);
    // The empty line the user typed is kept as a line. The break after it adds none.
    EXPECT_EQ(neu.anwenderZeilen(), (QStringList{"Stadtverwaltung Musterstädt", "", "Hauptstraße 1", ""}));
    EXPECT_EQ(neu.Stamm_Personen->rowCells(1),
              (QStringList{"2", "Müller", "Leiter IT", "0711 1234", "mueller@stadt.de", " "}));
    // Saved rows come back packed from row 1 in key order. Empty cells return as a single blank.
    EXPECT_EQ(neu.Stamm_Personen->rowCells(2), (QStringList{"3", " ", "Kasse", " ", " ", " "}));
    EXPECT_EQ(neu.Stamm_Personen->rowCells(3),
              (QStringList{"4", "Weiß, Anna", "Datenschutz", "0711 99", "weiss@stadt.de", "Raum 3"}));
    EXPECT_EQ(neu.Stamm_Personen->rowCells(4).mid(1).join(QString()), QString());
    EXPECT_EQ(spalte(*neu.Pers_Team, 0, 0, 5), rollenNamen);
    EXPECT_EQ(spalte(*neu.Pers_Team, 1, 0, 5),
              (QStringList{"Anna Alt", "", "Carl", "Dora", "Emil", "Frida"}));
    EXPECT_EQ(neu.Untern_Leit_Edit->text(), "Bürgermeisterin Öztürk");
}

TEST_F(StammdatenTest, WrappedLineIsSavedAsTheLinesTheMemoShows)
{
    QString absatz;
    for (int i = 0; i < 40; ++i)
        absatz += QStringLiteral("Wort%1 ").arg(i);
    seite.Anwender_Info->setPlainText("Kopf\n" + absatz.trimmed());
    // lines() gives the lines as the memo displays them after wrapping, not the paragraphs of the
    // text.
    const QStringList angezeigt = seite.Anwender_Info->lines();
    ASSERT_GT(angezeigt.size(), 3) << "the memo wraps the long line";

    seite.speicher_Stammdaten(pfad);
    EXPECT_EQ(platform::IniFile(pfad).readSectionValues("Anwender Info"), angezeigt);

    StammdatenSeite neu;
    neu.stammdatenLaden(pfad);
    EXPECT_EQ(neu.anwenderZeilen(), angezeigt);
    // The reloaded memo has one block more than there are saved lines.
    EXPECT_EQ(neu.Anwender_Info->document()->blockCount(), angezeigt.size() + 1)
        << "each piece comes back as a line of its own";
}

TEST_F(StammdatenTest, MoreThan29PersonsAllLoadAndAreSavedAgain)
{
    ladenAus("stammdaten/stammdaten_more_than_29_persons");

    // 35 persons need 36 rows, so the grid grows past its default 30 and keeps numbering the rows.
    EXPECT_EQ(personen().rowCount(), 36);
    EXPECT_EQ(personen().cell(1, 1), "Person 1");
    EXPECT_EQ(personen().cell(1, 35), "Person 35");
    EXPECT_EQ(personen().cell(0, 35), "36");

    seite.speicher_Stammdaten(pfad);
    const platform::IniFile ini(pfad);
    const QStringList schluessel = ini.readSection("Personen für Combo");
    ASSERT_EQ(schluessel.size(), 35);
    EXPECT_EQ(schluessel.last(), "Gridzeile35");
    // Cells holding a single blank are written quoted, like any other value with a blank.
    EXPECT_EQ(ini.readString("Personen für Combo", "Gridzeile35"),
              "36,\"Person 35\",Funktion35,\" \",\" \",\" \"");
}

TEST_F(StammdatenTest, LegacyTeamSectionPutsEachPersonBesideTheRoleItNames)
{
    ladenAus("stammdaten/stammdaten_legacy_team");

    // A value naming no role keeps the row its position gives; the current section wins.
    EXPECT_EQ(spalte(*seite.Pers_Team, 0, 0, 5),
              (QStringList{"Projektverantwortlicher", "Revision", "IT-Leitung", "Datenschutzbeauftragter",
                           "Prüfender", "Externe Berater"}));
    EXPECT_EQ(spalte(*seite.Pers_Team, 1, 0, 5),
              (QStringList{"Anna", "Gustav", "Carl", "Dora", "Emil", "Frida"}));

    seite.speicher_Stammdaten(pfad);
    const platform::IniFile ini(pfad);
    EXPECT_FALSE(ini.sectionExists("Team")) << "never written";
    // Saving writes all six team keys, including rows whose names came from the legacy section.
    EXPECT_EQ(ini.readSection("Informationssicherheitsteam"), (QStringList{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(StammdatenTest, RefusedWriteKeepsTheOldFile)
{
    const struct
    {
        const char* fall;
        std::function<void(const QString&)> verweigern;
        QByteArray bleibt;
        // The path is filled into the message with arg().
        QString fehler; // %1 is the path
    } faelle[] = {
        {"read-only file",
         [](const QString& p) {
             fixtures::write(p, "[Diverses]\r\nUnternehm_Leitung=alt\r\n");
             // Read-only permissions make the write fail while the old content can still be read
             // for comparison.
             QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         "[Diverses]\r\nUnternehm_Leitung=alt\r\n", "In %1 kann nicht geschrieben werden"},
        {"folder in its place", [](const QString& p) { QDir().mkpath(p); }, QByteArray(),
         "Datei %1 kann nicht geöffnet werden. " + QString::fromLocal8Bit(std::strerror(EISDIR))},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        QTemporaryDir ordner;
        const QString ziel = ordner.path() + "/Stammdaten";
        fall.verweigern(ziel);
        seite.Untern_Leit_Edit->setText("neu");
        // fehlerVon gives the text of the error the save raises. The folder case includes the
        // system message for EISDIR.
        EXPECT_EQ(fehlerVon([&] { seite.speicher_Stammdaten(ziel); }), fall.fehler.arg(ziel));
        EXPECT_EQ(fixtures::bytes(ziel), fall.bleibt);
        // One file remains when the old file is kept and none otherwise. A leftover temporary file
        // would raise the count.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
                  fall.bleibt.isEmpty() ? 0 : 1)
            << "no temporary file left behind";
    }
}

TEST_F(StammdatenTest, PastedLineBreaksInTheManagementBecomeBlanksAndTheFileKeepsItsOtherKeys)
{
    const struct
    {
        QString eingefuegt;
        QString wert;
    } faelle[] = {
        {"Bürgermeisterin\r\nÖztürk", "Bürgermeisterin  Öztürk"},
        {"Amt 1\nAmt 2\rAmt 3", "Amt 1 Amt 2 Amt 3"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert.toStdString());
        // A fresh load and save for each case gives a baseline in the page's own output, whose
        // last line is the management key.
        ladenAus("stammdaten/stammdaten_saved");
        seite.speicher_Stammdaten(pfad);
        const QByteArray vorher = fixtures::bytes(pfad);
        const QByteArray alteZeile = "Unternehm_Leitung=B\xfcrgermeisterin \xd6zt\xfcrk\r\n";
        ASSERT_TRUE(vorher.endsWith(alteZeile));

        // The spy is made before the paste. The check is at least one signal, because one paste
        // may emit several.
        QSignalSpy spion(&seite, &StammdatenSeite::Stammdaten_Change);
        seite.Untern_Leit_Edit->selectAll();
        einfuegen(seite.Untern_Leit_Edit, fall.eingefuegt);

        EXPECT_EQ(seite.Untern_Leit_Edit->text(), fall.wert);
        EXPECT_GE(spion.count(), 1);
        seite.speicher_Stammdaten(pfad);

        // Only the management line may change, encoded in CP1252 like the rest of the file. Every
        // other key stays as it was.
        EXPECT_EQ(fixtures::bytes(pfad), vorher.chopped(alteZeile.size()) + "Unternehm_Leitung=" +
                                             platform::encodeCp1252(fall.wert) + "\r\n");
        StammdatenSeite neu;
        neu.gitterAuslegen();
        neu.stammdatenLaden(pfad);
        EXPECT_EQ(neu.Untern_Leit_Edit->text(), fall.wert);
    }
}

// A NUL pasted into the user information cannot be seen, and the file takes none: kept, it would
// stop every save of the master data. It becomes a blank; the pasted lines stay lines.
TEST_F(StammdatenTest, ANulPastedIntoTheUserInformationIsSavedAsABlank)
{
    // The page is shown and the memo focused so that the paste reaches a visible widget.
    seite.resize(900, 600);
    seite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    QSignalSpy spion(&seite, &StammdatenSeite::Stammdaten_Change);
    seite.Anwender_Info->setFocus();
    einfuegen(seite.Anwender_Info,
              "Stadt" + QString(QChar(0)) + "verwaltung\r\nHaupt" + QChar(0) + "stra\u00dfe 1");
    EXPECT_GE(spion.count(), 1);

    seite.speicher_Stammdaten(pfad);

    // Each NUL becomes a blank and the pasted CRLF still splits two keys. The management key is
    // written empty.
    EXPECT_EQ(fixtures::bytes(pfad), QByteArray("[Anwender Info]\r\n1=Stadt verwaltung\r\n2=Haupt stra\xdf"
                                                "e 1\r\n\r\n[Diverses]\r\nUnternehm_Leitung=\r\n"));
}

TEST_F(StammdatenTest, ChangeSignalOnClicksAndTypingButNotOnTheLoad)
{
    seite.resize(1360, 820);
    seite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    // Makes the cell current without a click, opens its editor, types one character and closes
    // it again.
    const auto zelleTippen = [](platform::StringGrid* grid, int col, int row) {
        // Selecting the cell in code makes it current without the click that the cell cases test
        // on their own.
        grid->setSelection(col, row);
        QLineEdit* zeile = editorOeffnen(grid);
        ASSERT_NE(zeile, nullptr);
        QTest::keyClick(zeile, 'x');
        ASSERT_TRUE(editorSchliessen(grid));
    };
    const struct
    {
        const char* fall;
        std::function<void()> tun;
        std::function<bool()> geschehen;
    } faelle[] = {
        {"typing into the user information", [&] { QTest::keyClicks(seite.Anwender_Info, "Amt"); },
         [&] { return seite.Anwender_Info->toPlainText().contains("Amt"); }},
        {"a click into the user information", [&] { klicken(seite.Anwender_Info->viewport()); },
         [] { return true; }},
        {"typing into the management", [&] { QTest::keyClicks(seite.Untern_Leit_Edit, "Chef"); },
         [&] { return seite.Untern_Leit_Edit->text() == "Chef"; }},
        {"a click into the management", [&] { klicken(seite.Untern_Leit_Edit); }, [] { return true; }},
        {"typing into a person cell", [&] { zelleTippen(seite.Stamm_Personen, 2, 3); },
         [&] { return personen().cell(2, 3) == "x"; }},
        {"typing into the team", [&] { zelleTippen(seite.Pers_Team, 1, 2); },
         [&] { return seite.Pers_Team->cell(1, 2) == "x"; }},
        {"a click on a person cell", [&] { zelleKlicken(seite.Stamm_Personen, 1, 4); },
         [&] { return personen().row() == 4; }},
        {"a click on the team", [&] { zelleKlicken(seite.Pers_Team, 1, 5); },
         [&] { return seite.Pers_Team->row() == 5; }},
        {"a move with the keyboard", [&] { QTest::keyClick(seite.Pers_Team, Qt::Key_Up); },
         [&] { return seite.Pers_Team->row() == 4; }},
    };
    // One spy for each case, so every action has to emit the signal by itself. The geschehen check
    // proves the action took effect.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        QSignalSpy spion(&seite, &StammdatenSeite::Stammdaten_Change);
        fall.tun();
        EXPECT_TRUE(fall.geschehen());
        EXPECT_GE(spion.count(), 1);
    }

    QSignalSpy spion(&seite, &StammdatenSeite::Stammdaten_Change);
    // Loading fills the controls in code and must not report a change.
    seite.stammdatenLaden(pfad);
    EXPECT_EQ(spion.count(), 0);
}

class KeldorTest : public StammdatenTest
{
protected:
    // Fixture folders that hold KELDOR data or its damaged variants.
    QString keldor(const QString& name) const { return fixtures::path("keldor/" + name); }
};

TEST_F(KeldorTest, FolderChoiceListsTheNamesTickedWhateverTheLetterCaseOfItsFiles)
{
    const struct
    {
        const char* ordner;
        QStringList eintraege;
        QString ersterName;
    } faelle[] = {
        {"keldor_folder", {"Müller[x]", "Schmidt[x]", "Weiß[x]", "Nowak[x]"}, "MÜLLER"},
        {"names_in_other_case", {"Kern[x]"}, "Kern"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.ordner);
        // Reloading resets the persons, so each case takes into row 1.
        seite.stammdatenLaden(pfad);
        keldorWaehlen(keldor(fall.ordner));

        EXPECT_EQ(seite.keldorPfad(), keldor(fall.ordner));
        EXPECT_EQ(listeneintraege(), fall.eintraege);
        seite.uebernehmen->click();
        EXPECT_EQ(personen().cell(1, 1), fall.ersterName);
    }
    EXPECT_EQ(dialoge->texts("selectDirectory").size(), 2);
    // The first folder dialog is opened with Vorlauf::Dir as its details.
    EXPECT_EQ(dialoge->calls().front().details, QStringList{Vorlauf::Dir});
    EXPECT_EQ(dialoge->kinds(), (QStringList{"selectDirectory", "selectDirectory"}));
}

TEST_F(KeldorTest, FolderWithoutTheMarkIsShownButKeepsTheListAndCancelChangesNothing)
{
    keldorWaehlen(keldor("keldor_folder"));
    haken("Schmidt", false);
    const QStringList vorher = listeneintraege();

    // The folder is not taken as KELDOR data: a message is shown and the path is adopted, yet the
    // list keeps its entries and ticks.
    keldorWaehlen(keldor("folder_without_marker"));
    EXPECT_EQ(dialoge->texts("message"),
              QStringList{"keine KELDOR Daten gefunden.\nBitte wählen Sie ein anderes Verzeichnis !"});
    EXPECT_EQ(seite.keldorPfad(), keldor("folder_without_marker"));
    EXPECT_EQ(listeneintraege(), vorher);

    // A cancelled choice keeps the path and the list.
    keldorWaehlen(QString());
    EXPECT_EQ(seite.keldorPfad(), keldor("folder_without_marker"));
    EXPECT_EQ(listeneintraege(), vorher);
}

TEST_F(KeldorTest, AppendFillsEmptyRowsThenAddsRowsAndNeverOverwritesAPerson)
{
    const struct
    {
        const char* fall;
        QList<int> belegt;
        QList<int> erwarteteZeilen;
        int zeilenDanach;
    } faelle[] = {
        {"persons in rows 1 and 3", {1, 3}, {2, 4}, 30},
        {"function only in row 2", {1, -2, 3}, {4, 5}, 30},
        {"all 29 rows in use",
         [] {
             QList<int> alle;
             for (int r = 1; r < 30; ++r)
                 alle << r;
             return alle;
         }(),
         {30, 31},
         32},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        seite.stammdatenLaden(pfad);
        for (int r : fall.belegt) {
            if (r > 0)
                setzePerson(r, {QStringLiteral("Alt %1").arg(r)});
            else
                setzePerson(-r, {" ", "Kasse"});
        }
        keldorWaehlen(keldor("keldor_folder"));
        haken("Schmidt", false);
        QSignalSpy spion(&seite, &StammdatenSeite::Stammdaten_Change);

        seite.uebernehmen->click();

        // Taking emits the change signal exactly once, however many persons are taken.
        EXPECT_EQ(spion.count(), 1);
        EXPECT_EQ(personen().rowCount(), fall.zeilenDanach);
        EXPECT_EQ(personen().rowCells(fall.erwarteteZeilen[0]).mid(1, 4),
                  (QStringList{"MÜLLER", "Leiter IT", "0711 1234", "mueller@keldor.de"}));
        EXPECT_EQ(personen().rowCells(fall.erwarteteZeilen[1]).mid(1, 4),
                  (QStringList{"Weiß", "Datenschutz", "0711 99", "weiss@keldor.de"}));
        for (int r : fall.belegt) {
            if (r > 0)
                EXPECT_EQ(personen().cell(1, r), QStringLiteral("Alt %1").arg(r));
            else
                EXPECT_EQ(personen().cell(2, -r), "Kasse");
        }
        int genommen = 0;
        for (int r = 1; r < personen().rowCount(); ++r)
            genommen += personen().cell(4, r).endsWith("@keldor.de");
        EXPECT_EQ(genommen, 2) << "Zimmer is not listed, Schmidt not ticked, Nowak has no record";
    }
}

TEST_F(KeldorTest, OverwriteReplacesThePersonsWhenSomeoneIsTaken)
{
    for (int r = 1; r <= 3; ++r)
        setzePerson(r, {QStringLiteral("Alt %1").arg(r), "Alt"});
    keldorWaehlen(keldor("keldor_folder"));
    haken("Schmidt", false);
    seite.ueberschreiben->setChecked(true);

    seite.uebernehmen->click();

    EXPECT_EQ(personenZeilen(4), (QStringList{"MÜLLER|Leiter IT|0711 1234|mueller@keldor.de",
                                              "Weiß|Datenschutz|0711 99|weiss@keldor.de", "|||", "|||"}));
    // Overwriting empties every cell of the old rows, the number in column 0 as well.
    EXPECT_EQ(personen().cell(0, 3), QString()) << "every cell of the old rows is emptied";
    // The grid ends at 32 rows: its 30 plus the two persons taken.
    EXPECT_EQ(personen().rowCount(), 32) << "one row more for each person taken";
}

TEST_F(KeldorTest, OverwriteWithNobodyToTakeKeepsThePersons)
{
    const struct
    {
        const char* fall;
        std::function<void()> vorbereiten;
    } faelle[] = {
        {"list emptied by opening a project", [&] { seite.keldor_CheckListBox->clear(); }},
        {"every tick removed",
         [&] {
             for (const char* name : {"Müller", "Schmidt", "Weiß", "Nowak"})
                 haken(name, false);
         }},
        {"only a name without a record ticked",
         [&] {
             for (const char* name : {"Müller", "Schmidt", "Weiß"})
                 haken(name, false);
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        seite.stammdatenLaden(pfad);
        setzePerson(1, {"Bleibt", "Leitung"});
        keldorWaehlen(keldor("keldor_folder"));
        fall.vorbereiten();
        seite.ueberschreiben->setChecked(true);

        seite.uebernehmen->click();

        // With nobody taken, overwriting leaves the persons and the row count as they were.
        EXPECT_EQ(personenZeilen(2), (QStringList{"Bleibt|Leitung||", "|||"}));
        EXPECT_EQ(personen().rowCount(), 30);
    }
}

TEST_F(KeldorTest, DamagedRecordsAreClampedCleanedAndACutOffTailIgnored)
{
    keldorWaehlen(keldor("damaged_records"));

    seite.uebernehmen->click();

    const QString lang = QString(38, u'L') + "an";
    // Each field comes back at most 40 characters long, and damaged characters become blanks. The
    // cut-off tail gives no third row.
    EXPECT_EQ(personenZeilen(3), (QStringList{lang + "|" + QString(40, u'F') + "|0711 1|" + QString(40, u'E'),
                                              "Tab Name|Leiter  IT| 711|a@b.de ", "|||"}));

    seite.speicher_Stammdaten(pfad);
    // The cleaned values are quoted like any others and the empty note ends the line.
    EXPECT_EQ(platform::IniFile(pfad).readString("Personen für Combo", "Gridzeile2"),
              "3,\"Tab Name\",\"Leiter  IT\",\" 711\",\"a@b.de \",")
        << "no name breaks a line of the file";
}

TEST_F(KeldorTest, UnreadableOrMissingRecordFileChangesNothing)
{
    setzePerson(1, {"Bleibt"});
    seite.ueberschreiben->setChecked(true);
    QSignalSpy spion(&seite, &StammdatenSeite::Stammdaten_Change);

    seite.uebernehmen->click();
    // Taking with no folder chosen does nothing, even when overwriting.
    EXPECT_EQ(personen().cell(1, 1), "Bleibt") << "no folder chosen";

    // A folder standing where the record file should be: even root cannot read it.
    QDir().mkpath(tmp.path() + "/keldor/Daten001/Personal.PAW");
    fixtures::write(tmp.path() + "/keldor/keldor.exe", {});
    fixtures::write(tmp.path() + "/keldor/Daten001/Persliste", "Bleibt\r\n");
    keldorWaehlen(tmp.path() + "/keldor");
    seite.uebernehmen->click();
    EXPECT_EQ(personen().cell(1, 1), "Bleibt");
    EXPECT_EQ(spion.count(), 0);
    // A record file that cannot be read changes nothing, emits no signal and shows no error
    // dialog.
    EXPECT_TRUE(dialoge->texts("error").isEmpty());

    // Called directly, the reader raises platform::Error and the grid stays as it was.
    EXPECT_THROW(seite.Hole_Keldor_Personal(tmp.path() + "/keldor/Daten001/Personal.PAW"), platform::Error);
    EXPECT_EQ(personen().cell(1, 1), "Bleibt");
}

TEST(KeldorDaten, RecordsAreReadFromTheirOffsetsAndATailIsNoRecord)
{
    const std::vector<Keldor::Person> personen =
        Keldor::personalLesen(fixtures::path("keldor/keldor_folder/Daten001/Personal.PAW"));
    // The folder fixture holds four records, and the third carries Schmidt's four fields.
    ASSERT_EQ(personen.size(), 4U);
    EXPECT_EQ(personen[2].name, "Schmidt");
    EXPECT_EQ(personen[2].funktion, "Kasse");
    EXPECT_EQ(personen[2].telefon, "0711 6");
    EXPECT_EQ(personen[2].email, "schmidt@keldor.de");
    // The damaged file gives two records, because its tail is too short to be one.
    EXPECT_EQ(Keldor::personalLesen(fixtures::path("keldor/damaged_records/Daten001/Personal.PAW")).size(),
              2U);
}

} // namespace
