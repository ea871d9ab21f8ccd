#include "core/plan/Plandatei.h"
#include "gui/plan/Projektplan.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/FindDialog.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/StringGridModel.h"
#include "platform/Strings.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/Kompendium.h"
#include "support/OffenesProjekt.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using benutzer::klicken;

// The specific servers plan of a project "Rathaus": chapter "SYS.1.1 Server1" in row 1 with
// its requirements in rows 2 and 3, chapter "INF.2 Raum1" in row 4 with its requirement in
// row 5, rows 6 and 7 the empty rows of the load. The list holds INF.2 first (entry 0, row 4)
// and SYS.1.1 second (entry 1, row 1). Rows 1, 2 and 4 have notes.
class KapitelFensterTest : public OffenesProjekt
{
protected:
    KapitelFensterTest()
        : OffenesProjekt({.dateien = {"kapitel/Anwender_Serverplan"},
                          .notizen = {"kapitel/M1", "kapitel/M2", "kapitel/M4"}})
    {
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        fenster.PersonenCombo->addItems({"Meier", "Schulz"});
        klicken(fenster.Anwend_serv);
        ASSERT_EQ(fenster.Kapitel_grid->cell(1, 0), "4");
        ASSERT_EQ(fenster.Kapitel_grid->cell(1, 1), "1");
    }

    void eintragWaehlen(int eintrag) { benutzer::zelleKlicken(fenster.Kapitel_grid, 0, eintrag); }

    QStringList massnahmen() const
    {
        QStringList werte;
        for (int r = 1; r < grid()->rowCount(); ++r)
            werte << grid()->cell(2, r);
        return werte;
    }

    QString planPfad() const { return projekt + "/Anwender_Serverplan"; }
    QString notiz(const QString& schluessel) const { return projekt + "/Memos/" + schluessel; }

    void suchen(const QString& text)
    {
        klicken(fenster.suchen);
        fenster.FindDialog1->setFindText(text);
    }
    void weitersuchen() { klicken(fenster.FindDialog1->weitersuchen); }

    // Whether the cell's row lies in the grid's visible area.
    bool sichtbar(int col, int row) const { return !grid()->cellRect(col, row).isEmpty(); }
};

TEST_F(KapitelFensterTest, ChoosingAChapterEntersItsRowAndShowsItsNote)
{
    // A grid a few rows high, so the chapter's row must be scrolled into view.
    grid()->resize(grid()->width(), 70);
    zelleBetreten(3, 2);
    ASSERT_FALSE(sichtbar(2, 5));
    grid()->scrollToBottom();

    eintragWaehlen(1);
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 2);
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "Serverhinweis");
    EXPECT_TRUE(sichtbar(2, 1));

    eintragWaehlen(0);
    EXPECT_EQ(grid()->row(), 4);
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "Raumhinweis");
    EXPECT_TRUE(sichtbar(2, 4));
    EXPECT_TRUE(dialoge->calls().empty());
}

TEST_F(KapitelFensterTest, AClickOnTheCurrentEntryJumpsToo)
{
    ASSERT_TRUE(QDir().mkpath(Vorlauf::cat_Verz));
    fixtures::write(Vorlauf::cat_Verz + "/SYS.1.1.pdf", "%PDF");

    // Right after the load the first entry is the current one.
    ASSERT_EQ(fenster.Kapitel_grid->row(), 0);
    eintragWaehlen(0);
    EXPECT_EQ(grid()->row(), 4);
    EXPECT_EQ(grid()->col(), 2);
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "Raumhinweis");

    // An entry jumped to before, left for another row and chosen again.
    eintragWaehlen(1);
    zelleBetreten(3, 5);
    eintragWaehlen(1);
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 2);
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "Serverhinweis");

    // A double click on it opens the document of its chapter, not of the row left.
    zelleBetreten(3, 5);
    const QPoint mitte = fenster.Kapitel_grid->viewport()->mapTo(
        fenster.Kapitel_grid->window(),
        fenster.Kapitel_grid->cellRect(0, 1).center() - fenster.Kapitel_grid->viewport()->pos());
    QTest::mouseDClick(fenster.Kapitel_grid->window()->windowHandle(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(dialoge->texts("shellOpen"), QStringList{Vorlauf::cat_Verz + "/SYS.1.1.pdf"});
}

TEST_F(KapitelFensterTest, AJumpOrASearchHitShowsItsRowAtTheTop)
{
    const struct
    {
        const char* fall;
        std::function<void()> springen;
        int zeile;
    } faelle[] = {
        {"chapter jump", [&] { eintragWaehlen(0); }, 4},
        {"search hit",
         [&] {
             suchen("brandschutz");
             weitersuchen();
         },
         5},
    };
    // A grid a few rows high, so the row could also be shown at its bottom edge.
    grid()->resize(grid()->width(), 70);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        grid()->scrollToTop();
        fall.springen();
        EXPECT_EQ(grid()->row(), fall.zeile);
        EXPECT_EQ(grid()->topRow(), fall.zeile);
    }

    // A hit in the row the date picker lies over: the row moves up, the picker does not follow.
    zelleBetreten(6, 5);
    grid()->scrollToTop();
    ASSERT_TRUE(fenster.DateTimePicker1->isVisible());
    suchen("brandschutz");
    weitersuchen();
    EXPECT_EQ(grid()->topRow(), 5);
    EXPECT_FALSE(fenster.DateTimePicker1->isVisible());
}

TEST_F(KapitelFensterTest, EntriesWithoutARowOfThePlanDoNothing)
{
    zelleBetreten(3, 2);
    for (const QString zeile : {"", "abc", "99", "0"}) {
        fenster.Kapitel_grid->setCell(1, 0, zeile);
        eintragWaehlen(1);
        eintragWaehlen(0);
        EXPECT_EQ(grid()->row(), 1) << zeile.toStdString();
        zelleBetreten(3, 2);
        klicken(fenster.entfernen);
        EXPECT_EQ(massnahmen().at(3), "INF.2 Raum1     [Serverraum]") << zeile.toStdString();
    }
    // Choosing a good entry after a bad one jumps at once.
    fenster.Kapitel_grid->setCell(1, 0, "4");
    eintragWaehlen(1);
    eintragWaehlen(0);
    EXPECT_EQ(grid()->row(), 4);
    EXPECT_TRUE(dialoge->calls().empty());
}

TEST_F(KapitelFensterTest, RemovingAChapterMarksItsRowsAndTheSaveLeavesThemOut)
{
    const struct
    {
        const char* fall;
        int eintrag;
        QString frage;
        QStringList danach;
        QByteArray gespeichert;
    } faelle[] = {
        {"first chapter",
         1,
         "Möchten Sie SYS.1.1 Server1     [Server Allgemein] wirklich entfernen ?",
         {"", "entfernt", "entfernt", "INF.2 Raum1     [Serverraum]", "Brandschutz", "", ""},
         "[Projekt_Grid]\r\n"
         "Gridzeile4=4,\" \",\"INF.2 Raum1     [Serverraum]\",\" \",\" \",\" \",\" \",\" \",nein,\" \",\" "
         "\",\" \","
         "\" \",M4\r\n"
         "Gridzeile5=5,INF.2.A1,Brandschutz,\" \",\" \",\" \",\" \",\" \",teilweise,\" \",\" \",\" \",\" "
         "\",M5\r\n"},
        {"last chapter",
         0,
         "Möchten Sie INF.2 Raum1     [Serverraum] wirklich entfernen ?",
         {"SYS.1.1 Server1     [Server Allgemein]", "Zugangsschutz", "Authentisierung", "", "entfernt",
          "entfernt", "entfernt"},
         ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        fixtures::write(planPfad(), fixtures::bytes(fixtures::path("kapitel/Anwender_Serverplan")));
        klicken(fenster.Anwend_serv);
        dialoge->clear();
        eintragWaehlen(f.eintrag);
        dialoge->answerConfirm(true);
        klicken(fenster.entfernen);
        EXPECT_EQ(dialoge->texts("confirmDestructive"), QStringList{f.frage});
        EXPECT_EQ(massnahmen(), f.danach);
        EXPECT_EQ(fenster.Kapitel_grid->cell(0, f.eintrag), "entfernt");
        EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());

        klicken(fenster.ITsys_laden);
        const QByteArray datei = fixtures::bytes(planPfad());
        if (!f.gespeichert.isEmpty()) {
            EXPECT_EQ(datei, f.gespeichert);
        }
        EXPECT_FALSE(datei.contains("entfernt"));
        for (const char* schluessel : {"M1", "M2", "M4"})
            EXPECT_TRUE(QFile::exists(notiz(schluessel))) << schluessel;
    }
}

TEST_F(KapitelFensterTest, NoToTheQuestionChangesNothing)
{
    eintragWaehlen(1);
    const QStringList vorher = massnahmen();
    offen.setMassnahmen_Daten_wurden_veraendert(false);
    dialoge->answerConfirm(false);
    klicken(fenster.entfernen);
    EXPECT_EQ(massnahmen(), vorher);
    EXPECT_EQ(fenster.Kapitel_grid->cell(0, 1), "SYS.1.1 Server1     [Server Allgemein]");
    EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
}

TEST_F(KapitelFensterTest, RemovingTheCurrentChapterHidesTheListOverIt)
{
    zelleBetreten(3, 2);
    ASSERT_TRUE(fenster.PersonenCombo->isVisible());
    eintragWaehlen(1);
    zelleBetreten(3, 1);
    ASSERT_TRUE(fenster.PersonenCombo->isVisible());
    dialoge->answerConfirm(true);
    klicken(fenster.entfernen);
    EXPECT_FALSE(fenster.PersonenCombo->isVisible());
    // The cleared chapter row stays empty, so the save leaves it out.
    klicken(fenster.ITsys_laden);
    EXPECT_FALSE(fixtures::bytes(planPfad()).contains("Gridzeile1="));
}

TEST_F(KapitelFensterTest, AnEmptyPlanHasNothingToChooseOrRemove)
{
    klicken(fenster.Anwend_Infra);
    ASSERT_EQ(fenster.Kapitel_grid->rowCount(), 1);
    const int zeile = grid()->row();
    eintragWaehlen(0);
    klicken(fenster.entfernen);
    EXPECT_EQ(grid()->row(), zeile);
    EXPECT_TRUE(dialoge->calls().empty());
}

TEST_F(KapitelFensterTest, ModuleDocumentsOpenFromTheCatalogueFolderInAnyCase)
{
    ASSERT_TRUE(QDir().mkpath(Vorlauf::cat_Verz));
    fixtures::write(Vorlauf::cat_Verz + "/SYS.1.1.PDF", "%PDF");
    fixtures::write(Vorlauf::cat_Verz + "/INF.2.A1.pdf", "%PDF");

    // The chapter row of the first entry: the button and the double click in the list.
    eintragWaehlen(1);
    klicken(fenster.BSI_anzeigen);
    QTest::mouseDClick(fenster.Kapitel_grid->viewport(), Qt::LeftButton, {},
                       fenster.Kapitel_grid->cellRect(0, 1).center() -
                           fenster.Kapitel_grid->viewport()->pos());
    // A requirement row: its text has no blank, its BSI cell names a document of its own.
    zelleBetreten(3, 5);
    klicken(fenster.BSI_anzeigen);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                       grid()->cellRect(1, 5).center() - grid()->viewport()->pos());
    // An identifier that is no plain name opens nothing, even where it would name a document.
    grid()->setCell(1, 5, "../cat/INF.2.A1");
    klicken(fenster.BSI_anzeigen);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                       grid()->cellRect(1, 5).center() - grid()->viewport()->pos());

    EXPECT_EQ(dialoge->texts("shellOpen"),
              QStringList({Vorlauf::cat_Verz + "/SYS.1.1.PDF", Vorlauf::cat_Verz + "/SYS.1.1.PDF",
                           Vorlauf::cat_Verz + "/INF.2.A1.pdf"}));
}

// A project "Rathaus" built from the compendium: the general plan, and the specific servers
// SRV-DC (Server Allgemein), SRV-VM-FIBU and SRV-VM-WEB (both Server Virtuell), in this order.
class KompendiumKapitelTest : public OffenesProjekt
{
protected:
    KompendiumKapitelTest() : OffenesProjekt({}) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        kompendium::planSchreiben(Vorlauf::Allgemeinplan_Pfad, "A", {{"Massn_Allgemein", ""}},
                                  Vorlauf::Alle_Memos_Verz);
        kompendium::planSchreiben(
            Vorlauf::Anwender_server_Pfad, "M",
            {{"Massn_Server_Allgemein", dc}, {"Massn_Server_Virtuell", fibu}, {"Massn_Server_Virtuell", web}},
            Vorlauf::Alle_Memos_Verz);
    }

    // The chapter list's entry whose title begins with the text.
    int eintrag(const QString& anfang) const
    {
        for (int k = 0; k < fenster.Kapitel_grid->rowCount(); ++k) {
            if (fenster.Kapitel_grid->cell(0, k).startsWith(anfang))
                return k;
        }
        ADD_FAILURE() << "no entry " << anfang.toStdString();
        return 0;
    }

    // The plan row whose BSI cell holds the identifier.
    int zeileVon(const QString& kennung) const
    {
        for (int r = 1; r < grid()->rowCount(); ++r) {
            if (grid()->cell(Spalte::BSI, r) == kennung)
                return r;
        }
        ADD_FAILURE() << "no row " << kennung.toStdString();
        return 1;
    }

    static void doppelklicken(platform::StringGrid* gitter, int col, int row)
    {
        benutzer::zelleKlicken(gitter, col, row);
        QTest::mouseDClick(gitter->viewport(), Qt::LeftButton, {},
                           gitter->cellRect(col, row).center() - gitter->viewport()->pos());
    }

    // The stored rows of a plan as "BSI|Maßnahme", in plan order (an empty cell is stored as a blank).
    static QStringList gespeichert(const QString& pfad)
    {
        platform::StringGridModel plan;
        platform::StringGridModel liste;
        planSpaltenAnlegen(plan);
        kapitelGridAuslegen(liste);
        plandateiLaden(pfad, plan, liste);
        QStringList zeilen;
        for (int r = 1; r < plan.gridRows(); ++r) {
            if (!istLeereZeile(plan, r))
                zeilen << platform::windowsTrim(plan.cell(Spalte::BSI, r)) + '|' +
                              plan.cell(Spalte::Massnahme, r);
        }
        return zeilen;
    }

    static QStringList serverblock(const QString& ueberschrift, const QString& katalog)
    {
        QStringList zeilen{'|' + ueberschrift};
        for (const Katalogsatz& satz : kompendium::saetze(katalog))
            zeilen << satz.kennung + '|' + satz.text;
        return zeilen;
    }

    const QString dc = "SYS.1.1 SRV-DC     [Server Allgemein]";
    const QString fibu = "SYS.1.5 SRV-VM-FIBU     [Server Virtuell]";
    const QString web = "SYS.1.5 SRV-VM-WEB     [Server Virtuell]";
};

TEST_F(KompendiumKapitelTest, TheModuleDocumentsOfTheConLayerOpen)
{
    // Named as the profile tool copies them.
    ASSERT_TRUE(QDir().mkpath(Vorlauf::cat_Verz));
    for (const char* name : {"CON.1.PDF", "CON.11.1.PDF", "CON.1.A1.PDF"})
        fixtures::write(Vorlauf::cat_Verz + '/' + name, "%PDF");
    klicken(fenster.Allgemein_laden);

    // The button on the chapter row of CON.1, a double click on the entry of CON.11.1, and a
    // double click on the BSI cell of a requirement whose identifier names a document.
    benutzer::zelleKlicken(fenster.Kapitel_grid, 0, eintrag("CON.1 Kryptokonzept"));
    klicken(fenster.BSI_anzeigen);
    doppelklicken(fenster.Kapitel_grid, 0, eintrag("CON.11.1 Geheimschutz"));
    EXPECT_EQ(grid()->cell(Spalte::Massnahme, grid()->row()).left(9), "CON.11.1 ");
    doppelklicken(grid(), Spalte::BSI, zeileVon("CON.1.A1"));

    EXPECT_EQ(dialoge->texts("shellOpen"),
              QStringList({Vorlauf::cat_Verz + "/CON.1.PDF", Vorlauf::cat_Verz + "/CON.11.1.PDF",
                           Vorlauf::cat_Verz + "/CON.1.A1.PDF"}));
}

TEST_F(KompendiumKapitelTest, RemovingAServerRemovesItsWholeBlockAndTheSaveLeavesItOut)
{
    klicken(fenster.Anwend_serv);
    const int vorher = fenster.Kapitel_grid->rowCount();
    ASSERT_EQ(vorher, 3 + 4 + 3 + 3);

    benutzer::zelleKlicken(fenster.Kapitel_grid, 0, eintrag(fibu));
    dialoge->answerConfirm(true);
    klicken(fenster.entfernen);
    EXPECT_EQ(dialoge->texts("confirmDestructive"),
              QStringList{"Möchten Sie " + fibu + " wirklich entfernen ?"});

    // The server's entry and those of its three modules read "entfernt"; the others stay.
    QStringList eintraege;
    for (int k = 0; k < fenster.Kapitel_grid->rowCount(); ++k)
        eintraege << fenster.Kapitel_grid->cell(0, k);
    EXPECT_EQ(eintraege.count("entfernt"), 4);
    EXPECT_TRUE(eintraege.contains(dc));
    EXPECT_TRUE(eintraege.contains(web));
    EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());

    // Saved by the area switch: the two other servers, each with its own modules, nothing more.
    klicken(fenster.Allgemein_laden);
    EXPECT_EQ(gespeichert(Vorlauf::Anwender_server_Pfad),
              serverblock(dc, "Massn_Server_Allgemein") + serverblock(web, "Massn_Server_Virtuell"));

    klicken(fenster.Anwend_serv);
    EXPECT_EQ(fenster.Kapitel_grid->rowCount(), 2 + 4 + 3);
}

TEST_F(KapitelFensterTest, TheManualOpensFromTheProgramFolder)
{
    const QString fehlt =
        " Die Datei \"TARVIK Benutzerhandbuch.pdf\" befindet sich leider nicht im TARVIK-Verzeichnis !";
    fenster.Hilfe1->trigger();
    EXPECT_EQ(dialoge->texts("message"), QStringList{fehlt});
    EXPECT_TRUE(dialoge->texts("shellOpen").isEmpty());

    const QString handbuch = QDir(Vorlauf::Hauptverz).filePath("TARVIK Benutzerhandbuch.PDF");
    fixtures::write(handbuch, "%PDF");
    dialoge->clear();
    fenster.Hilfe1->trigger();
    EXPECT_EQ(dialoge->kinds(), QStringList{"shellOpen"});
    EXPECT_EQ(dialoge->texts("shellOpen"), QStringList{handbuch});

    // A desktop that takes nothing: the beep, no message.
    dialoge->clear();
    dialoge->setShellOpenResult(false);
    fenster.Hilfe1->trigger();
    EXPECT_EQ(dialoge->kinds(), QStringList({"shellOpen", "beep"}));
}

TEST_F(KapitelFensterTest, SearchStepsThroughTheRowsAndStartsAgainAfterTheEnd)
{
    const QString ende = "Tabbellenende erreicht. Klicken Sie auf \"Weitersuchen\"";
    zelleBetreten(3, 2);
    suchen("umsetzung");
    EXPECT_TRUE(fenster.FindDialog1->isVisible());
    // The title row is the first hit; the row stays where it was.
    weitersuchen();
    EXPECT_EQ(fenster.Suchzeile, 1);
    EXPECT_EQ(grid()->row(), 2);
    weitersuchen();
    EXPECT_EQ(dialoge->texts("message"), QStringList{ende});
    EXPECT_EQ(fenster.Suchzeile, 0);

    // A note key is found, in a hidden column; after the last hit the end, then the first again.
    dialoge->clear();
    suchen("M5");
    weitersuchen();
    EXPECT_EQ(grid()->row(), 5);
    weitersuchen();
    EXPECT_EQ(dialoge->texts("message"), QStringList{ende});
    weitersuchen();
    EXPECT_EQ(grid()->row(), 5);
}

TEST_F(KapitelFensterTest, WhatIsTypedIntoTheOpenedFindDialogIsTheNewSearch)
{
    // At the first opening and again after a search, typed at once into whatever has the keyboard.
    for (const QString text : {"brandschutz", "authentisierung"}) {
        SCOPED_TRACE(text.toStdString());
        klicken(fenster.suchen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == fenster.FindDialog1; }));
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(fenster.FindDialog1->findText(), text);
    }
    EXPECT_EQ(grid()->row(), 3);
    EXPECT_TRUE(dialoge->calls().empty()) << "no end of the table";
}

TEST_F(KapitelFensterTest, ASearchHitMovesNeitherTheNoteNorTheLists)
{
    grid()->resize(grid()->width(), 70);
    zelleBetreten(3, 2);
    ASSERT_EQ(fenster.InfoMemo->toPlainText(), "Zugang pruefen");
    ASSERT_TRUE(fenster.PersonenCombo->isVisible());

    suchen("brandschutz");
    weitersuchen();
    EXPECT_EQ(grid()->row(), 5);
    EXPECT_TRUE(sichtbar(2, 5));
    EXPECT_FALSE(fenster.PersonenCombo->isVisible());
    EXPECT_EQ(fenster.InfoMemo->toPlainText(), "Zugang pruefen");

    // The note typed now still belongs to row 2, whose note it shows.
    klicken(fenster.InfoMemo);
    QTest::keyClicks(fenster.InfoMemo, " heute");
    zelleBetreten(3, 3);
    EXPECT_TRUE(fixtures::bytes(notiz("M2")).contains("heute"));
    EXPECT_FALSE(QFile::exists(notiz("M5")));
}

} // namespace
