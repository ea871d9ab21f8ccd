/*
 * Tests of the main window on an opened project: the menu layout, switching between plan areas
 * through the navigation labels, page changes through the menu, refilling the person list, and the
 * per-row notes shown in the memo. The fixture's fenster, offen, projekt and dialoge are used
 * throughout; dialoge records the messages and beeps the window would show, so a test can check
 * errors without a real dialog. Writes depend on the two change flags,
 * Massnahmen_Daten_wurden_veraendert for the plan and InfoMemo_wurden_veraendert for the note, so
 * most tests set or check them around a switch or a row change.
 */
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/Projektplan.h"
#include "gui/plan/StammdatenSeite.h"
#include "platform/ComboBox.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/OffenesProjekt.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using benutzer::klicken;

// A main window on an opened project "Rathaus" whose general and IT systems plans and one note
// come from fixtures; the window is shown so that it can be driven with mouse and keys.
class ProjektplanFensterTest : public OffenesProjekt
{
protected:
    // Only the general and IT systems plans and note A46000002 come from fixtures; the other plan
    // files the areas load carry no fixture content.
    ProjektplanFensterTest()
        : OffenesProjekt(
              {.dateien = {"projekt/Allgemeinplan", "projekt/Serverplan"}, .notizen = {"projekt/A46000002"}})
    {
    }

    // Path of a note file inside the project's Memos folder, named after the row's key.
    QString memos(const QString& name) const { return projekt + "/Memos/" + name; }

    // A label counts as marked when its text is white; the area tests pair this with the marked
    // background colour.
    bool markiert(platform::Label* label) const { return label->textColour() == QColor(Qt::white); }
};

// The top-level entries must keep this order, and "Profil erstellen" exists but stays hidden.
TEST_F(ProjektplanFensterTest, MenuStandsInItsOrderWithLaterCommandsDisabled)
{
    QStringList eintraege;
    for (QAction* a : fenster.MainMenu1->actions())
        eintraege << a->text();
    EXPECT_EQ(eintraege, (QStringList{"Datei", "Projektplan", "Filter/Sort/Drucken", "Dokumenten Verwaltung",
                                      "Projektdaten", "Statistik", "Stammdaten", "Updater", "Hilfe", "Info",
                                      "Profil erstellen"}));
    EXPECT_FALSE(fenster.Profilerstellen1->isVisible());
    EXPECT_EQ(fenster.Datei1->actions().size(), 2);
    EXPECT_EQ(fenster.Datei1->actions()[1]->text(), "Programm beenden");
    // With the tab bar hidden, pages can only be changed through the menu, as
    // PagesChangeThroughTheMenuAndWriteNothing does.
    EXPECT_TRUE(fenster.PageControl1->tabBar()->isHidden());
}

TEST_F(ProjektplanFensterTest, AreaSwitchLoadsMarksAndSetsTheButtons)
{
    // One case per navigation label: the area it opens, whether insert and remove are enabled, and
    // the plan file it loads.
    const struct
    {
        platform::Label* label;
        Rubrik rubrik;
        // Only the two specific areas enable the insert and remove buttons.
        bool knoepfe;
        QString pfad;
    } faelle[] = {
        {fenster.Allgemein_laden, Rubrik::Allgemein, false, projekt + "/Allgemeinplan"},
        {fenster.ITsys_laden, Rubrik::ITSysteme, false, projekt + "/Serverplan"},
        {fenster.Standorte_laden, Rubrik::ITInfrastruktur, false, projekt + "/Standorteplan"},
        {fenster.Anwend_serv, Rubrik::SpezifischeServer, true, projekt + "/Anwender_Serverplan"},
        {fenster.Anwend_Infra, Rubrik::SpezifischeInfrastruktur, true, projekt + "/Anwender_Infraplan"},
    };
    // The cases are clicked in order, so each click switches away from the area the previous case
    // opened.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.label->text().toStdString());
        klicken(fall.label);
        EXPECT_EQ(offen.offeneRubrik(), fall.rubrik);
        EXPECT_EQ(offen.Aktuell_geoeffnete_Rubrik(), fall.pfad);
        EXPECT_TRUE(markiert(fall.label));
        EXPECT_EQ(fall.label->backgroundColour(), QColor(0x35, 0x49, 0x6F));
        // Exactly one of the five labels may be marked after a switch, so the previous mark must
        // be cleared.
        int markierte = 0;
        for (const auto& anderer : faelle)
            markierte += markiert(anderer.label);
        EXPECT_EQ(markierte, 1);
        EXPECT_EQ(fenster.einfuegen->isEnabled(), fall.knoepfe);
        EXPECT_EQ(fenster.entfernen->isEnabled(), fall.knoepfe);
        // Each load puts the cursor on the first data cell, row 1, column 1.
        EXPECT_EQ(fenster.Projekt_Grid->row(), 1);
        EXPECT_EQ(fenster.Projekt_Grid->col(), 1);
    }
    // None of the five switches shows a message or a question.
    EXPECT_TRUE(dialoge->calls().empty());
}

TEST_F(ProjektplanFensterTest, ChangedPlanIsSavedBeforeTheOtherIsLoaded)
{
    klicken(fenster.ITsys_laden);
    // Cells are addressed as column, row: column 3 of row 2, whose column 2 holds
    // "Benutzerauthentisierung", so the saved line reads "Benutzerauthentisierung,Meier,".
    fenster.Projekt_Grid->setCell(3, 2, "Meier");
    // The save on switching depends on this flag; NothingIsWrittenWithoutTheFlag shows the same
    // edit is dropped without it.
    offen.setMassnahmen_Daten_wurden_veraendert(true);

    klicken(fenster.Anwend_serv);

    EXPECT_TRUE(fixtures::bytes(projekt + "/Serverplan").contains("Benutzerauthentisierung,Meier,"));
    EXPECT_EQ(fixtures::bytes(projekt + "/Anwender_Serverplan"), QByteArray())
        << "never written into the new plan";
    // A successful save clears the flag before the new area is loaded.
    EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
    EXPECT_EQ(fenster.Projekt_Grid->rowCount(), 2);
}

// Without the change flag the edit is neither written nor kept: reloading the area shows the
// file's empty cell again.
TEST_F(ProjektplanFensterTest, NothingIsWrittenWithoutTheFlag)
{
    klicken(fenster.Allgemein_laden);
    const QByteArray vorher = fixtures::bytes(projekt + "/Allgemeinplan");
    fenster.Projekt_Grid->setCell(3, 2, "Meier");
    klicken(fenster.ITsys_laden);
    klicken(fenster.Allgemein_laden);
    EXPECT_EQ(fixtures::bytes(projekt + "/Allgemeinplan"), vorher);
    EXPECT_EQ(fenster.Projekt_Grid->cell(3, 2).trimmed(), "");
}

// Column 1 of row 3 is emptied and column 2 set to "entfernt"; after the save and reload that row
// is gone and "Leitlinie erstellen" from the next row moves up into row 3.
TEST_F(ProjektplanFensterTest, ReloadingTheOpenAreaDropsRemovedAndEmptyRows)
{
    klicken(fenster.Allgemein_laden);
    fenster.Projekt_Grid->setCell(2, 3, "entfernt");
    fenster.Projekt_Grid->setCell(1, 3, "");
    offen.setMassnahmen_Daten_wurden_veraendert(true);
    klicken(fenster.Allgemein_laden);
    EXPECT_EQ(fenster.Projekt_Grid->rowCount(), 6) << "three rows and two empty rows";
    EXPECT_EQ(fenster.Projekt_Grid->cell(2, 3), "Leitlinie erstellen");
    EXPECT_EQ(fenster.Projekt_Grid->row(), 1);
}

// A missing target plan stops the switch before anything is saved: the changed IT systems plan
// keeps its bytes, its flag and its rows.
TEST_F(ProjektplanFensterTest, MissingGeneralPlanLeavesEverythingAsItWas)
{
    klicken(fenster.ITsys_laden);
    offen.setMassnahmen_Daten_wurden_veraendert(true);
    QFile::remove(projekt + "/Allgemeinplan");
    const QByteArray serverplan = fixtures::bytes(projekt + "/Serverplan");

    klicken(fenster.Allgemein_laden);

    EXPECT_EQ(offen.offeneRubrik(), Rubrik::ITSysteme);
    EXPECT_TRUE(markiert(fenster.ITsys_laden));
    EXPECT_FALSE(markiert(fenster.Allgemein_laden));
    EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
    EXPECT_EQ(fixtures::bytes(projekt + "/Serverplan"), serverplan);
    EXPECT_EQ(fenster.Projekt_Grid->cell(2, 2), "Benutzerauthentisierung");
}

// Runs once for a general area and once for a specific one, and restores the plan file, flag and
// dialog log at the end so the second pass starts clean.
TEST_F(ProjektplanFensterTest, FailedSaveKeepsTheOldAreaOpenAndMarked)
{
    for (platform::Label* ziel : {fenster.Allgemein_laden, fenster.Anwend_Infra}) {
        SCOPED_TRACE(ziel->objectName().toStdString());
        klicken(fenster.Anwend_serv);
        fenster.Projekt_Grid->setCell(1, 1, "X.1");
        offen.setMassnahmen_Daten_wurden_veraendert(true);
        // A folder where the plan file belongs refuses the write.
        QFile::remove(projekt + "/Anwender_Serverplan");
        // A directory at the plan's path makes opening it for writing fail with EISDIR.
        QDir().mkdir(projekt + "/Anwender_Serverplan");

        klicken(ziel);

        // The message joins the path with the system's text for EISDIR, as the project data writer
        // does.
        EXPECT_EQ(dialoge->texts("error"),
                  QStringList{"Datei " + projekt + "/Anwender_Serverplan kann nicht geöffnet werden. " +
                              QString::fromLocal8Bit(std::strerror(EISDIR))});
        // After the failed save the old area stays open and marked, its buttons stay on, and the
        // unsaved edit and its flag are kept.
        EXPECT_EQ(offen.offeneRubrik(), Rubrik::SpezifischeServer);
        EXPECT_EQ(offen.Aktuell_geoeffnete_Rubrik(), projekt + "/Anwender_Serverplan");
        EXPECT_TRUE(markiert(fenster.Anwend_serv));
        EXPECT_FALSE(markiert(ziel));
        EXPECT_TRUE(fenster.einfuegen->isEnabled());
        EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
        EXPECT_EQ(fenster.Projekt_Grid->cell(1, 1), "X.1");

        QDir(projekt + "/Anwender_Serverplan").removeRecursively();
        fixtures::write(projekt + "/Anwender_Serverplan", "");
        offen.setMassnahmen_Daten_wurden_veraendert(false);
        dialoge->clear();
    }
}

// Changing pages never saves the plan, even with its change flag set; only the plan and master
// data pages become the default entry, which is shown bold.
TEST_F(ProjektplanFensterTest, PagesChangeThroughTheMenuAndWriteNothing)
{
    klicken(fenster.Allgemein_laden);
    offen.setMassnahmen_Daten_wurden_veraendert(true);
    const QByteArray vorher = fixtures::bytes(projekt + "/Allgemeinplan");

    EXPECT_EQ(fenster.standardEintrag(), nullptr);
    fenster.Stammdaten1->trigger();
    // The cast makes both sides of the pointer comparison the same type.
    EXPECT_EQ(fenster.PageControl1->currentWidget(), static_cast<QWidget*>(fenster.TabSheet6));
    EXPECT_EQ(fenster.standardEintrag(), fenster.Stammdaten1);
    EXPECT_TRUE(fenster.Stammdaten1->font().bold());

    fenster.Projektdaten2->trigger();
    EXPECT_EQ(fenster.PageControl1->currentWidget(), static_cast<QWidget*>(fenster.TabSheet4));
    EXPECT_EQ(fenster.standardEintrag(), fenster.Stammdaten1) << "the project data page is never the default";
    // The navigation panel is shown only on the plan page.
    EXPECT_TRUE(fenster.Navigation->isHidden());

    fenster.Projektplan1->trigger();
    EXPECT_EQ(fenster.PageControl1->currentWidget(), fenster.TabSheet3);
    EXPECT_FALSE(fenster.Navigation->isHidden());
    EXPECT_EQ(fenster.standardEintrag(), fenster.Projektplan1);
    EXPECT_FALSE(fenster.Stammdaten1->font().bold());

    EXPECT_EQ(fixtures::bytes(projekt + "/Allgemeinplan"), vorher);
    EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
}

// Names are compared without case, so "MEIER" and "MÜLLER" are dropped after their first spelling;
// a blank cell still gives an entry, and the old "Alt" is cleared by the refill.
TEST_F(ProjektplanFensterTest, PersonListRefillTakesEachNameOnce)
{
    fenster.TabSheet6->Stamm_Personen->setCell(1, 1, "Meier");
    fenster.TabSheet6->Stamm_Personen->setCell(1, 2, "MEIER");
    fenster.TabSheet6->Stamm_Personen->setCell(1, 3, " ");
    fenster.TabSheet6->Stamm_Personen->setCell(1, 5, "Müller");
    fenster.TabSheet6->Stamm_Personen->setCell(1, 6, "MÜLLER");
    fenster.PersonenCombo->addItem("Alt");

    fenster.Projektplan1->trigger();

    QStringList eintraege;
    for (int i = 0; i < fenster.PersonenCombo->count(); ++i)
        eintraege << fenster.PersonenCombo->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"Meier", " ", "Müller"}));
}

// Both label operations given a control that is not a navigation label: turning labels off only
// beeps, and marking marks no label.
TEST_F(ProjektplanFensterTest, LabelOperationsOnOtherControls)
{
    fenster.alle_Label_im_Nagigation_Panel_aus(fenster.InfoMemo);
    EXPECT_EQ(dialoge->kinds(), QStringList{"beep"});
    fenster.Label_im_NavigationPanel_markieren(fenster.Navigation, fenster.InfoMemo);
    EXPECT_FALSE(markiert(fenster.Allgemein_laden));
}

// A plan that fails to read leaves the old area open with its rows, and a later save of those rows
// goes to the old file.
TEST_F(ProjektplanFensterTest, PlanThatCannotBeReadKeepsTheOldAreaAndItsFile)
{
    klicken(fenster.Allgemein_laden);
    const QString allgemein = projekt + "/Allgemeinplan";
    const QString server = projekt + "/Serverplan";
    const QByteArray serverVorher = fixtures::bytes(server);
    const QString zeile1 = fenster.Projekt_Grid->rowText(1);
    // While unlesbar lives, reading the server plan fails, as the expected error shows.
    const fixtures::UnreadableFiles unlesbar({server});

    klicken(fenster.ITsys_laden);

    ASSERT_EQ(dialoge->texts("error").size(), 1);
    EXPECT_TRUE(dialoge->texts("error")[0].startsWith("Datei " + server + " kann nicht geöffnet werden."));
    EXPECT_EQ(offen.offeneRubrik(), Rubrik::Allgemein);
    EXPECT_EQ(offen.Aktuell_geoeffnete_Rubrik(), allgemein);
    EXPECT_TRUE(markiert(fenster.Allgemein_laden));
    EXPECT_FALSE(markiert(fenster.ITsys_laden));
    EXPECT_EQ(fenster.Projekt_Grid->rowText(1), zeile1);

    // An edit of the rows still shown goes to their own file, never to the unreadable one.
    fenster.Projekt_Grid->setCell(4, 2, "77");
    offen.setMassnahmen_Daten_wurden_veraendert(true);
    klicken(fenster.Allgemein_laden);
    EXPECT_EQ(fixtures::bytes(server), serverVorher);
    EXPECT_TRUE(fixtures::bytes(allgemein).contains("77"));
}

// Opens the general plan first, so the grid holds rows whose keys name notes.
class NotizTest : public ProjektplanFensterTest
{
protected:
    void SetUp() override
    {
        ProjektplanFensterTest::SetUp();
        klicken(fenster.Allgemein_laden);
    }
};

// Row 2's key names the fixture note A46000002; row 3's note does not exist, so the memo shows
// nothing for it.
TEST_F(NotizTest, EnteringARowShowsItsNote)
{
    EXPECT_TRUE(fenster.InfoMemo->isReadOnly()) << "no row entered yet";
    zelleKlicken(2, 2);
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "Leitung hat zugestimmt.\nProtokoll vom 3. März");
    EXPECT_FALSE(fenster.InfoMemo->isReadOnly());
    zelleKlicken(2, 3);
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "");
}

TEST_F(NotizTest, ClickedAndTypedNoteIsWrittenWrappedWhenTheRowIsLeft)
{
    zelleKlicken(2, 3);
    // A click into the memo already marks the note as changed.
    klicken(fenster.InfoMemo->viewport());
    EXPECT_TRUE(offen.InfoMemo_wurden_veraendert());
    const QString lang =
        QString("Die Leitlinie muss von der Leitung unterschrieben und allen bekannt gemacht werden ")
            .repeated(3);
    QTest::keyClicks(fenster.InfoMemo, lang);

    zelleKlicken(2, 2);

    // The note file is read as Latin-1 and split at CR LF.
    const QStringList zeilen = QString::fromLatin1(fixtures::bytes(memos("A46000003"))).split("\r\n");
    EXPECT_GT(zeilen.size(), 3) << "a line wider than the memo is stored as the memo wraps it";
    EXPECT_EQ(zeilen.last(), "") << "every line ends in CR LF";
    // Joined again, the lines give the typed text apart from whitespace, so wrapping only breaks
    // lines.
    EXPECT_EQ(zeilen.mid(0, zeilen.size() - 1).join(' ').simplified(), lang.simplified());
    EXPECT_FALSE(offen.InfoMemo_wurden_veraendert());
}

// Typing alone sets the change flag; a short note is stored as one line ending in CR LF.
TEST_F(NotizTest, TypingWithoutAClickCountsAsAChange)
{
    zelleKlicken(2, 3);
    QTest::keyClicks(fenster.InfoMemo, "Nur getippt");
    EXPECT_TRUE(offen.InfoMemo_wurden_veraendert());
    zelleKlicken(2, 2);
    EXPECT_EQ(fixtures::bytes(memos("A46000003")), "Nur getippt\r\n");
}

// A note reduced to blanks deletes its file instead of writing one, and the row then shows an
// empty memo.
TEST_F(NotizTest, EmptiedNoteIsDeletedAndTheFlagCleared)
{
    zelleKlicken(2, 2);
    klicken(fenster.InfoMemo->viewport());
    fenster.InfoMemo->selectAll();
    QTest::keyClick(fenster.InfoMemo, Qt::Key_Delete);
    QTest::keyClicks(fenster.InfoMemo, "  ");

    zelleKlicken(2, 3);
    EXPECT_FALSE(QFileInfo::exists(memos("A46000002")));

    zelleKlicken(2, 2);
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "");
}

// A click without typing still writes the note, as a file with no bytes.
TEST_F(NotizTest, ClickWithoutTypingWritesAnEmptyNote)
{
    zelleKlicken(2, 3);
    klicken(fenster.InfoMemo->viewport());
    zelleKlicken(2, 2);
    EXPECT_TRUE(QFileInfo::exists(memos("A46000003")));
    EXPECT_EQ(fixtures::bytes(memos("A46000003")), QByteArray());
}

TEST_F(NotizTest, RowsWithoutAUsableKeyHaveNoNote)
{
    // Row 4's key in column 13 is "../A46000004", which would lead out of the Memos folder, so
    // nothing is written there nor in the project folder; row 5 has no key.
    for (int row : {4, 5}) { // a key that is not a plain name; a trailing row without a key
        SCOPED_TRACE(row);
        const QStringList vorher = QDir(projekt + "/Memos").entryList(QDir::Files);
        zelleKlicken(2, row);
        klicken(fenster.InfoMemo->viewport());
        QTest::keyClicks(fenster.InfoMemo, "geht verloren");
        zelleKlicken(2, 1);
        EXPECT_EQ(QDir(projekt + "/Memos").entryList(QDir::Files), vorher);
        EXPECT_FALSE(QFileInfo::exists(projekt + "/A46000004"));
        zelleKlicken(2, row);
        EXPECT_EQ(fenster.InfoMemo->toPlainText(), "");
    }
    EXPECT_EQ(fenster.Projekt_Grid->cell(13, 4), "../A46000004") << "the cell text stays";
}

// The note is saved under the key of the row it was loaded for, not under the row the cursor moved
// to.
TEST_F(NotizTest, NoteFollowsTheRowItWasLoadedFor)
{
    zelleKlicken(2, 2);
    klicken(fenster.InfoMemo->viewport());
    QTest::keyClicks(fenster.InfoMemo, " ergaenzt");
    // The current row moves without a cell entry, as a search hit does.
    fenster.Projekt_Grid->setSelection(2, 3);
    // Called directly, as when the row changes without a cell entry.
    fenster.Details_nach_AlleMemos();
    EXPECT_FALSE(QFileInfo::exists(memos("A46000003")));
    EXPECT_TRUE(QString::fromLatin1(fixtures::bytes(memos("A46000002"))).contains("ergaenzt"));
}

// Switching area saves the open note, then empties the memo and makes it read-only until a row is
// entered.
TEST_F(NotizTest, AreaSwitchSavesTheNoteAndShowsNone)
{
    zelleKlicken(2, 3);
    klicken(fenster.InfoMemo->viewport());
    QTest::keyClicks(fenster.InfoMemo, "vor dem Wechsel");
    klicken(fenster.ITsys_laden);
    EXPECT_EQ(fixtures::bytes(memos("A46000003")), "vor dem Wechsel\r\n");
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "");
    EXPECT_TRUE(fenster.InfoMemo->isReadOnly());
    EXPECT_FALSE(offen.InfoMemo_wurden_veraendert());
}

// Removing the Memos folder makes the note write fail.
TEST_F(NotizTest, NoteThatCannotBeWrittenIsReportedWithoutTrappingTheUser)
{
    zelleKlicken(2, 3);
    klicken(fenster.InfoMemo->viewport());
    QTest::keyClicks(fenster.InfoMemo, "kein Platz");
    QDir(projekt + "/Memos").removeRecursively();

    zelleKlicken(2, 2);
    ASSERT_EQ(dialoge->texts("error").size(), 1);
    EXPECT_TRUE(dialoge->texts("error")[0].contains(projekt + "/Memos/A46000003"));
    // The cell entry is refused, so the cursor stays on row 3 and the flag stays set for another
    // try.
    EXPECT_EQ(fenster.Projekt_Grid->row(), 3) << "the cell entry stops where it was";
    EXPECT_TRUE(offen.InfoMemo_wurden_veraendert());

    klicken(fenster.ITsys_laden);
    // The area switch reports the same failure again but still switches, so the user cannot get
    // stuck.
    EXPECT_EQ(dialoge->texts("error").size(), 2);
    EXPECT_EQ(offen.offeneRubrik(), Rubrik::ITSysteme) << "the switch goes on";
}

// After a failed read the memo is empty, and a later save must not treat that as an emptied note
// and delete the file.
TEST_F(NotizTest, NoteThatCannotBeReadIsNeverDeleted)
{
    const QByteArray notiz = fixtures::bytes(memos("A46000002"));
    {
        // Only inside this block is the note unreadable; the later switch could read it again.
        const fixtures::UnreadableFiles unlesbar({memos("A46000002")});
        zelleKlicken(2, 2);
        ASSERT_EQ(dialoge->texts("error").size(), 1);
        EXPECT_TRUE(dialoge->texts("error")[0].contains(memos("A46000002")));
    }
    // The memo shows nothing; a click marks it changed, yet the next save point must not take
    // the empty memo for an emptied note.
    klicken(fenster.InfoMemo->viewport());
    klicken(fenster.ITsys_laden);
    EXPECT_EQ(fixtures::bytes(memos("A46000002")), notiz);
}

// With Erster_Maskenaufruf set, the first cell entry saves no note even with the flag set, and
// clears Erster_Maskenaufruf.
TEST_F(NotizTest, FirstCellEntryAfterOpeningSavesNoNote)
{
    zelleKlicken(2, 3);
    offen.setInfoMemo_wurden_veraendert(true);
    fenster.Erster_Maskenaufruf = true;
    zelleKlicken(2, 2);
    EXPECT_FALSE(QFileInfo::exists(memos("A46000003")));
    EXPECT_FALSE(fenster.Erster_Maskenaufruf);
}

} // namespace
