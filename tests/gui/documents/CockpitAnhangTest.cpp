/*
 * Exercises the documents-as-attachment window TFCockpitAnhang against real files and the scripted
 * dialog seam, checking its list, its pool file and its commands. Most tests place copies in the
 * store folder and sources under the program folder or in a temporary folder outside it, write a
 * pool file, and then call oeffnen. That helper fills the window, shows it modally, runs the
 * test's steps and leaves with "zurück", so checks made after oeffnen returns see what leaving
 * wrote. The clock is pinned at uhr, so dates the window sets read 05.03.2024, while datei sets
 * each prepared file's write time. Dialog answers are queued on dialoge and its recorded calls are
 * read back.
 */
#include "gui/documents/CockpitAnhang.h"

#include "gui/workspace/Vorlauf.h"
#include "platform/FileOps.h"
#include "platform/Files.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/Testordner.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Pinned clock handed to the program defaults: every copy the window makes or refreshes gets this
// write time, which is why new copy dates read 05.03.2024 and refreshed copies compare equal to
// uhr.
const QDateTime uhr(QDate(2024, 3, 5), QTime(10, 15, 30));

// Builds a write time on the hour, noon unless told otherwise. The hour lets two files share a
// date and still differ in age, as with aktuell.pdf, whose source is written at 18:00 and its copy
// at 08:00 on the same day.
QDateTime am(int jahr, int monat, int tag, int stunde = 12)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, 0));
}

// Flattens a row into seven column texts in the order the expected lists use: file, label, copy
// date, source date, status, source state and source path. The row's mark is compared separately.
QStringList spalten(const anhang::Zeile& z)
{
    return {z.datei, z.bezeichnung, z.kopierDatum, z.originalDatum, z.status, z.origPfad, z.pfad};
}

// The documents window alone on a temporary program folder, opened on the store folder as the main
// window opens it, with the clock pinned.
class Dokumente : public Testordner
{
protected:
    // The pinned clock goes in as the second value of the program defaults; dialoge, which every
    // helper uses, is inherited from Testordner.
    Dokumente() : Testordner(ProgrammVorgaben{{}, uhr}) {}

    // One window object per test. A test may open it several times, and each FormShow reads the
    // store and the pool afresh, as the tests that open twice rely on.
    TFCockpitAnhang anhang;
    // Documents outside the program folder.
    QTemporaryDir draussen;

    // ablage is the store folder the window is opened on, and kopie names a file in it. haupt
    // turns a path relative to the program folder into a full one; the window shows such a source
    // as a backslash path below the program folder, for example "\Vorlagen\alt.pdf".
    static QString ablage() { return Vorlauf::Anhang_uebergeordnete_Dokus_Verz; }
    // The pool file that FormShow reads and that leaving with "zurück" writes or removes.
    static QString pool() { return Vorlauf::Anhang_Verz + "/Uebergeordnete_Dokus_Pool.ANH"; }
    static QString haupt(const QString& relativ) { return Vorlauf::Hauptverz + relativ; }
    static QString kopie(const QString& name) { return ablage() + "/" + name; }

    // A file with its content, last written at `geschrieben`.
    static QString datei(const QString& pfad, const QByteArray& inhalt, const QDateTime& geschrieben)
    {
        // Creates the parent folders first so that sources can sit in nested folders such as
        // Vorlagen/Unter.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        fixtures::write(pfad, inhalt);
        // The write time matters: the window shows the copy's and the source's dates from it and
        // marks a row outdated when the source is newer.
        EXPECT_TRUE(platform::setLastWriteTime(pfad, geschrieben)) << pfad.toStdString();
        return pfad;
    }

    // Opens the window, runs `imFenster` while it is shown, then leaves it with "zurück".
    void oeffnen(const std::function<void()>& imFenster)
    {
        // The callback shows the form and waits until it is exposed so that clicks reach real
        // widgets, runs the test's steps, and then leaves through "zurück"; the result it returns
        // is handed back as the modal result.
        dialoge->onModal([&](platform::Form& f) {
            EXPECT_EQ(&f, &anhang);
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            imFenster();
            // Leaving through "zurück" is what writes the pool, so every check of the pool's bytes
            // is made after oeffnen returns.
            benutzer::klicken(anhang.zurueck);
            EXPECT_FALSE(f.isVisible()) << "only \"zurück\" closes it";
            return f.result();
        });
        // FormShow fills the list from the store folder and the pool, and it must run before
        // showModal so that the window shows its rows when it opens.
        anhang.FormShow(false, ablage());
        anhang.showModal();
    }

    // Looks a row up by its exact file name. Exactly one match is expected, and value(0) yields
    // null when there is none, so callers can assert on the result.
    QTreeWidgetItem* zeile(const QString& name) const
    {
        const QList<QTreeWidgetItem*> treffer = anhang.Anhang_ListView->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(treffer.size(), 1) << name.toStdString();
        return treffer.value(0);
    }

    // Clicks the row the way a user would and asserts that the window took it as the focused row.
    // The label and source fields follow that focus. A failed ASSERT only leaves this helper, not
    // the whole test.
    void zeileKlicken(const QString& name)
    {
        QTreeWidget* liste = anhang.Anhang_ListView;
        QTreeWidgetItem* z = zeile(name);
        ASSERT_NE(z, nullptr);
        // Scrolls first so that the row's rectangle lies inside the viewport; a click outside the
        // viewport would hit nothing.
        liste->scrollToItem(z);
        // The click goes to the viewport, the widget of a QTreeWidget that receives mouse events,
        // at the centre of the row's visual rectangle.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(z).center());
        ASSERT_EQ(anhang.fokusZeile(), z);
    }

    // What the window asked of the dialog seam, without its own modal showing.
    QStringList aufrufe() const
    {
        QStringList arten = dialoge->kinds();
        // removeAll drops every modal entry, including those of earlier oeffnen calls in the same
        // test.
        arten.removeAll("modal");
        return arten;
    }

    // File names of the rows in list order, which is the order the tests compare against.
    QStringList namen() const
    {
        QStringList alle;
        for (const anhang::Zeile& z : anhang.zeilen())
            alle << z.datei;
        return alle;
    }
};

// Besides the pool's entries, copies the pool does not name are listed with status Unbekannt. An
// entry whose source is missing gets source state nein, and only alt.pdf is marked, because its
// source is dated after its copy. The store's subfolder and the hidden .notiz without an entry are
// left out, while the hidden .versteckt.pdf with an entry is listed.
TEST_F(Dokumente, OpeningListsPoolEntriesWithCopiesAndUnlistedCopiesAndMarksTheOutdatedOnes)
{
    // The source is written later on the same day as its copy, yet the row shows OK and stays
    // unmarked.
    datei(haupt("Vorlagen/Unter/aktuell.pdf"), "quelle", am(2024, 2, 1, 18));
    datei(haupt("Vorlagen/alt.pdf"), "quelle", am(2024, 2, 15));
    // Because extern_ lies outside the program folder, the pool and the source path column name it
    // by its absolute path.
    const QString extern_ = datei(draussen.path() + "/Extern/abs.pdf", "quelle", am(2023, 12, 1));
    datei(kopie("aktuell.pdf"), "kopie", am(2024, 2, 1, 8));
    datei(kopie("alt.pdf"), "kopie", am(2024, 1, 1));
    datei(kopie("ohneQuelle.pdf"), "kopie", am(2024, 1, 10));
    datei(kopie(".versteckt.pdf"), "kopie", am(2024, 1, 2));
    datei(kopie("abs.pdf"), "kopie", am(2024, 1, 5));
    datei(kopie("zettel.txt"), "von Hand", am(2024, 1, 3));
    datei(kopie(".notiz"), "versteckt, ohne Eintrag", am(2024, 1, 3));
    ASSERT_TRUE(QDir().mkpath(kopie("Unterordner")));
    // An entry numbered 5 for abs.pdf is appended after the fixture's entries, with a blank date
    // field and an absolute source path. The pool written on leaving numbers the rows anew from 0
    // in list order.
    const QByteArray poolVorher = fixtures::bytes(fixtures::path("documents/pool_windows_paths.ANH")) +
                                  "5=abs.pdf\tExtern\t \t" + extern_.toUtf8() + "\t\r\n";
    fixtures::write(pool(), poolVorher);
    // The copy date of a copy the pool does not name comes from the real current date, not the
    // pinned clock, so the expected text for zettel.txt is built from QDate::currentDate.
    const QString heute = QDate::currentDate().toString("dd.MM.yyyy");

    oeffnen([&] {
        EXPECT_EQ(anhang.windowTitle(), "Dokumente als Anhang");
        EXPECT_EQ(anhang.poolDatei(), pool());
        EXPECT_EQ(anhang.Speicherort_Label->text(), "Dokumentenpfad:  " + ablage());
        QTest::keyClick(&anhang, Qt::Key_Escape);
        EXPECT_TRUE(anhang.isVisible()) << "Esc does not close it";

        const std::vector<anhang::Zeile> zeilen = anhang.zeilen();
        // Rows are sorted by file name, with .versteckt.pdf first. A single blank as source date
        // means no source was found. Status and source state carry a trailing blank, as in "OK ".
        // The source path column is empty when the pool gives none.
        const QList<QStringList> erwartet = {
            {".versteckt.pdf", "Geheim", "02.01.2024", " ", "", "nein", ""},
            {"abs.pdf", "Extern", "05.01.2024", "01.12.2023", "OK ", "OK ", extern_},
            {"aktuell.pdf", "Vertrag", "01.02.2024", "01.02.2024", "OK ", "OK ",
             "\\Vorlagen\\Unter\\aktuell.pdf"},
            {"alt.pdf", "Prüfbericht", "01.01.2024", "15.02.2024", "veraltet", "OK ", "\\Vorlagen\\alt.pdf"},
            {"ohneQuelle.pdf", "Verwaist", "10.01.2024", " ", "", "nein", "\\Vorlagen\\nichtda.pdf"},
            {"zettel.txt", "", heute, " ", "Unbekannt", "", ""},
        };
        ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(erwartet.size()));
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(spalten(zeilen[i]), erwartet.at(static_cast<qsizetype>(i)));
            // Only the outdated alt.pdf is ticked on opening, so a refresh would pick it up
            // without a hand-made mark.
            EXPECT_EQ(zeilen[i].markiert, zeilen[i].datei == "alt.pdf") << zeilen[i].datei.toStdString();
        }
        // Opening focuses no row, so the label field starts empty.
        EXPECT_EQ(anhang.fokusZeile(), nullptr);
        EXPECT_EQ(anhang.Anhang_Bez->text(), "");

        // Focusing the outdated row fills the label field, the hint panel and the source path
        // field from that row.
        zeileKlicken("alt.pdf");
        EXPECT_EQ(anhang.Anhang_Bez->text(), "Prüfbericht");
        EXPECT_EQ(anhang.Hinweis_Panel->text(), "Originaldatei ist aktueller");
        EXPECT_EQ(anhang.Ori_Pfad_Name->text(), "\\Vorlagen\\alt.pdf");
    });

    // Leaving rewrites the whole pool. Each line holds the name, the label, the copy date, the
    // source path and an empty field. A blank date field read from the file is filled from the
    // copy's write time, as 05.01.2024 for abs.pdf, and the ü in the label is written as one byte.
    EXPECT_EQ(fixtures::bytes(pool()),
              "[Dokumenteanhang]\r\n"
              "0=.versteckt.pdf\tGeheim\t02.01.2024\t\t\r\n"
              "1=abs.pdf\tExtern\t05.01.2024\t" +
                  extern_.toUtf8() +
                  "\t\r\n"
                  "2=aktuell.pdf\tVertrag\t01.02.2024\t\\Vorlagen\\Unter\\aktuell.pdf\t\r\n"
                  "3=alt.pdf\tPr\xfc"
                  "fbericht\t01.01.2024\t\\Vorlagen\\alt.pdf\t\r\n"
                  "4=ohneQuelle.pdf\tVerwaist\t10.01.2024\t\\Vorlagen\\nichtda.pdf\t\r\n"
                  "5=zettel.txt\t\t" +
                  heute.toUtf8() + "\t\t\r\n");
}

// An unreadable pool stops the opening with one error and an empty list, and leaving must not
// overwrite the file that could not be read. A pool whose copies are all gone lists nothing, and
// leaving then removes the pool file, or writes none on a later opening.
TEST_F(Dokumente, ReturningWritesNoPoolFileOverOneThatCouldNotBeReadOrWhenNothingIsListed)
{
    // A pool file that is there but cannot be read: the opening stops, and "zurück" keeps the file.
    datei(kopie("a.pdf"), "kopie", am(2024, 1, 1));
    const QByteArray poolVorher = "[Dokumenteanhang]\r\n0=a.pdf\tWichtig\t01.01.2024\t\t\r\n";
    fixtures::write(pool(), poolVorher);
    {
        // The block bounds gesperrt's lifetime, and the byte check after the block reads the pool
        // again.
        fixtures::UnreadableFiles gesperrt({pool()});
        oeffnen([&] { EXPECT_TRUE(anhang.zeilen().empty()); });
    }
    // Exactly one error is expected; only the start of its text, which carries the pool path, is
    // checked.
    ASSERT_EQ(dialoge->texts("error").size(), 1);
    EXPECT_TRUE(dialoge->texts("error").at(0).startsWith("Datei " + pool() + " kann nicht geöffnet werden."));
    EXPECT_EQ(fixtures::bytes(pool()), poolVorher);

    // A pool whose every copy is gone lists nothing, and "zurück" leaves no pool file behind.
    ASSERT_TRUE(platform::deleteFile(kopie("a.pdf")));
    // Clearing the record lets the last check see just the two showings' modal entries, proving
    // that neither opening nor leaving asked for anything else.
    dialoge->clear();
    oeffnen([&] { EXPECT_TRUE(anhang.zeilen().empty()); });
    EXPECT_FALSE(QFileInfo::exists(pool()));
    oeffnen([&] { EXPECT_TRUE(anhang.zeilen().empty()); });
    EXPECT_FALSE(QFileInfo::exists(pool()));
    EXPECT_EQ(dialoge->kinds(), (QStringList{"modal", "modal"}));
}

// Chosen files are added in order. A refused extension ends the command with a message, so files
// chosen after it are not copied. Extensions are matched without regard to case: .EXE is refused
// and .PDF is accepted.
TEST_F(Dokumente, AddingCopiesUntilARefusedExtensionAndListsEachCopyAtTheEnd)
{
    datei(kopie("vorhanden.pdf"), "kopie", am(2024, 1, 1));
    const QString bericht = datei(haupt("Quellen/bericht.PDF"), "bericht", am(2024, 2, 20));
    const QString werkzeug = datei(draussen.path() + "/Extern/tool.EXE", "MZ", am(2024, 2, 20));
    const QString spaeter = datei(draussen.path() + "/Extern/spaeter.pdf", "spaeter", am(2024, 2, 20));

    oeffnen([&] {
        // Queues the answer the window's file dialog gets when Button1 is clicked.
        dialoge->answerFiles({bericht, werkzeug, spaeter});
        benutzer::klicken(anhang.Button1);

        EXPECT_EQ(dialoge->texts("message"),
                  QStringList{"Dateien mit folgenden Extension sind nicht erlaubt:\n\r"
                              ".exe   .com   .bat   .cmd   .hta   .pif   .scf   .scr\n\r\n\r"
                              "Diese Datei wird als Dokumenten-Anhang nicht zugelassen: \n\r" +
                              werkzeug});
        // New copies are appended after the existing rows instead of being sorted in. bericht.PDF
        // gets a blank label, the pinned date as its copy date, its source's date and a source
        // path relative to the program folder.
        EXPECT_EQ(namen(), (QStringList{"vorhanden.pdf", "bericht.PDF"}));
        EXPECT_EQ(
            spalten(anhang.zeilen().back()),
            (QStringList{"bericht.PDF", " ", "05.03.2024", "20.02.2024", "", "", "\\Quellen\\bericht.PDF"}));
        EXPECT_EQ(anhang.fokusZeile(), nullptr) << "the command ended at the refused file";
    });

    EXPECT_EQ(fixtures::bytes(kopie("bericht.PDF")), "bericht");
    // The copy's write time is the pinned clock, not the source's time, which makes the copy newer
    // than its source.
    EXPECT_EQ(platform::lastWriteTime(kopie("bericht.PDF")), uhr);
    EXPECT_FALSE(QFileInfo::exists(kopie("tool.EXE")));
    EXPECT_FALSE(QFileInfo::exists(kopie("spaeter.pdf")));
}

// A chosen file whose name matches a listed copy overwrites that copy. Its row moves to the end,
// takes the new source and a blank label, and gains the focus, so text typed next lands on it.
TEST_F(Dokumente, AddingADocumentOfAListedNameReplacesItsCopyAndTheLabelTypedGoesOntoIt)
{
    datei(kopie("a.pdf"), "alt", am(2024, 1, 1));
    datei(kopie("b.pdf"), "b", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=a.pdf\tAlter Vertrag\t01.01.2024\t\t\r\n"
                            "1=b.pdf\tAnderes\t01.01.2024\t\t\r\n");
    const QString neu = datei(draussen.path() + "/Extern/a.pdf", "neu", am(2024, 3, 1));

    oeffnen([&] {
        zeileKlicken("b.pdf");
        dialoge->answerFiles({neu});
        benutzer::klicken(anhang.Button1);

        EXPECT_EQ(namen(), (QStringList{"b.pdf", "a.pdf"}));
        EXPECT_EQ(spalten(anhang.zeilen().back()),
                  (QStringList{"a.pdf", " ", "05.03.2024", "01.03.2024", "", "", neu}));
        ASSERT_NE(anhang.fokusZeile(), nullptr);
        EXPECT_EQ(anhang.fokusZeile()->text(0), "a.pdf");
        // For the new row the label field shows a single blank, matching its label column.
        EXPECT_EQ(anhang.Anhang_Bez->text(), " ");
        EXPECT_EQ(anhang.Ori_Pfad_Name->text(), neu);

        // Typed and not left: "zurück" takes no focus, the label is kept all the same.
        anhang.Anhang_Bez->setFocus();
        anhang.Anhang_Bez->selectAll();
        QTest::keyClicks(anhang.Anhang_Bez, "Neuer Vertrag");
    });

    EXPECT_EQ(fixtures::bytes(kopie("a.pdf")), "neu");
    // The label typed while the field still had the focus reaches the pool on leaving, together
    // with the pinned date as copy date.
    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n"
                                       "0=b.pdf\tAnderes\t01.01.2024\t\t\r\n"
                                       "1=a.pdf\tNeuer Vertrag\t05.03.2024\t" +
                                           neu.toUtf8() + "\t\r\n");
}

// Paths the pool cannot carry, such as Cyrillic letters, a tab or a line break, are refused with a
// message when added, and nothing is copied. A Cyrillic copy placed by hand is listed but is not
// written into the pool.
TEST_F(Dokumente, NamesThePoolFileCannotHoldAreRefusedWhenAddedAndNeverWrittenAsBrokenEntries)
{
    const QString meldung = "Der Dateiname oder Pfad enthält Zeichen, die in der Dokumentenliste nicht "
                            "gespeichert werden können:\n\r";
    // gezeigt is the path as the message shows it: each tab or line-break character becomes one
    // blank, so CR LF shows as two blanks.
    const struct
    {
        QString pfad;
        QString gezeigt;
    } faelle[] = {
        {draussen.path() + "/Отчёт.pdf", draussen.path() + "/Отчёт.pdf"},
        {draussen.path() + "/Ange\tbot.pdf", draussen.path() + "/Ange bot.pdf"},
        {draussen.path() + "/Zeilen\r\numbruch/brief.pdf", draussen.path() + "/Zeilen  umbruch/brief.pdf"},
    };
    for (const auto& fall : faelle)
        datei(fall.pfad, "x", am(2024, 2, 1));
    datei(kopie("Заметка.txt"), "von Hand", am(2024, 1, 1));
    datei(kopie("a.pdf"), "a", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=a.pdf\t\t \t\t\r\n");

    oeffnen([&] {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.gezeigt.toStdString());
            // Each case starts from a cleared record so that the message list holds only that
            // case's message.
            dialoge->clear();
            dialoge->answerFiles({fall.pfad});
            benutzer::klicken(anhang.Button1);
            EXPECT_EQ(dialoge->texts("message"), QStringList{meldung + fall.gezeigt});
            // The list never grows: a refused file adds no row.
            EXPECT_EQ(namen(), (QStringList{"a.pdf", "Заметка.txt"}));
        }
    });

    // Only the two files already there remain in the store, so no refused file was copied.
    EXPECT_EQ(QDir(ablage()).entryList(QDir::Files), (QStringList{"a.pdf", "Заметка.txt"}));
    // The pool holds a.pdf alone, with its blank date filled in; the Cyrillic copy is left out.
    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n0=a.pdf\t\t01.01.2024\t\t\r\n");
    // The copy stays in the store and is listed again, as a copy the pool does not name.
    oeffnen([&] {
        // Read back, the Cyrillic copy appears again as a copy the pool does not name.
        ASSERT_EQ(anhang.zeilen().size(), 2u);
        EXPECT_EQ(anhang.zeilen().at(1).status, "Unbekannt");
    });
}

// The label field writes only to the focused row. Text typed while no row is focused is dropped,
// and a pasted label is saved for its row when the field is left for another row, with each
// control character turned into one blank.
TEST_F(Dokumente, ALabelGoesToTheFocusedRowWithTabsAndLineBreaksAsBlanks)
{
    datei(kopie("a.pdf"), "a", am(2024, 1, 1));
    datei(kopie("b.pdf"), "b", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=a.pdf\tA\t \t\t\r\n1=b.pdf\tB\t \t\t\r\n");

    oeffnen([&] {
        // Nothing is focused yet: the field takes nothing.
        anhang.Anhang_Bez->setFocus();
        QTest::keyClicks(anhang.Anhang_Bez, "verloren");
        QTest::keyClick(anhang.Anhang_Bez, Qt::Key_Return);
        // Return commits nothing either; the field stays empty while no row is focused.
        EXPECT_EQ(anhang.Anhang_Bez->text(), "");

        zeileKlicken("b.pdf");
        EXPECT_EQ(anhang.Anhang_Bez->text(), "B");
        anhang.Anhang_Bez->setFocus();
        anhang.Anhang_Bez->selectAll();
        // Pasting puts the tab and the line break into the field. "Zeile\teins\r\nzwei" is written
        // as "Zeile eins  zwei": one blank for the tab and two for CR and LF.
        benutzer::einfuegen(anhang.Anhang_Bez, "Zeile\teins\r\nzwei");
        // Leaving the field for another row labels the row it was typed for.
        zeileKlicken("a.pdf");
        // Focusing a.pdf shows its own label again, so the text typed for b.pdf was taken off the
        // field.
        EXPECT_EQ(anhang.Anhang_Bez->text(), "A");
    });

    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n"
                                       "0=a.pdf\tA\t01.01.2024\t\t\r\n"
                                       "1=b.pdf\tZeile eins  zwei\t01.01.2024\t\t\r\n");
}

// A pool file holding control characters (written by an older version or another tool, or
// damaged) opens with a blank for each. The file takes no NUL, so a label or path that kept one
// would stop "zurück" from writing the pool, now and every time after, and every label typed from
// then on would be lost. Opening writes nothing; the next "zurück" writes the blanks.
TEST_F(Dokumente, ControlCharactersOfThePoolFileAreReadAsBlanksSoThePoolIsWrittenAgain)
{
    using namespace Qt::StringLiterals;
    // b.pdf is there so that each case can move the focus away from a.pdf and back.
    datei(kopie("a.pdf"), "a", am(2024, 1, 1));
    datei(kopie("b.pdf"), "b", am(2024, 1, 1));
    // eintrag is the raw line as stored, bezeichnung is what the label field shows for it, and
    // geschrieben is the line written back. Each control character, NUL included, becomes one
    // blank, and the blank date is filled from the copy's write time. The _ba literals keep the
    // embedded NUL, where a plain char string would end. In the second case the literal is split
    // after \x1f so that the following a is not read as another hex digit.
    const struct
    {
        const char* fall;
        QByteArray eintrag;
        QString bezeichnung;
        QByteArray geschrieben;
    } faelle[] = {
        {"NUL in the label", "0=a.pdf\tVer\0trag\t \t\t"_ba, "Ver trag",
         "0=a.pdf\tVer trag\t01.01.2024\t\t"_ba},
        {"other control characters in the label",
         "0=a.pdf\tVer\x01tr\x1f"
         "ag\t \t\t"_ba,
         "Ver tr ag", "0=a.pdf\tVer tr ag\t01.01.2024\t\t"_ba},
        {"NUL in the source path", "0=a.pdf\tVertrag\t \t\\Vor\0lagen\\a.pdf\t"_ba, "Vertrag",
         "0=a.pdf\tVertrag\t01.01.2024\t\\Vor lagen\\a.pdf\t"_ba},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        dialoge->clear();
        // The pool is written anew for each case, so the cases do not see each other's pool.
        const QByteArray vorher = "[Dokumenteanhang]\r\n" + fall.eintrag + "\r\n1=b.pdf\tB\t \t\t\r\n";
        fixtures::write(pool(), vorher);

        oeffnen([&] {
            EXPECT_EQ(fixtures::bytes(pool()), vorher) << "opening writes nothing";
            zeileKlicken("a.pdf");
            EXPECT_EQ(anhang.Anhang_Bez->text(), fall.bezeichnung);
            // Typing "Neu" for b.pdf and then clicking a.pdf commits that label, so the expected
            // "Neu" in the pool shows the pool was written.
            zeileKlicken("b.pdf");
            anhang.Anhang_Bez->setFocus();
            anhang.Anhang_Bez->selectAll();
            QTest::keyClicks(anhang.Anhang_Bez, "Neu");
            zeileKlicken("a.pdf");
        });

        EXPECT_EQ(dialoge->texts("error"), QStringList{});
        EXPECT_EQ(fixtures::bytes(pool()),
                  "[Dokumenteanhang]\r\n" + fall.geschrieben + "\r\n1=b.pdf\tNeu\t01.01.2024\t\t\r\n");
    }
}

// Refresh copies each marked row's source over its copy and reports on it. Refreshed rows lose
// their mark and get status aktuell and the pinned date as copy date. A marked row whose source is
// missing is counted as not found and stays marked. An unmarked row is left alone.
TEST_F(Dokumente, RefreshCopiesTheMarkedRowsFromTheirSourcesAndReports)
{
    // alt.pdf's source is newer, so opening marks it; gleich.pdf carries the same date as its copy
    // and is ticked by hand below.
    datei(haupt("Vorlagen/alt.pdf"), "neue Fassung", am(2024, 2, 15));
    datei(haupt("Vorlagen/gleich.pdf"), "gleich neu", am(2024, 1, 1));
    datei(kopie("alt.pdf"), "alte Fassung", am(2024, 1, 1));
    datei(kopie("gleich.pdf"), "gleich alt", am(2024, 1, 1));
    datei(kopie("weg.pdf"), "verwaist", am(2024, 1, 1));
    datei(kopie("ohne.pdf"), "ohne Markierung", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n"
                            "0=alt.pdf\tAlt\t \t\\Vorlagen\\alt.pdf\t\r\n"
                            "1=gleich.pdf\tGleich\t \t\\Vorlagen\\gleich.pdf\t\r\n"
                            "2=ohne.pdf\tOhne\t \t\\Vorlagen\\gleich.pdf\t\r\n"
                            "3=weg.pdf\tWeg\t \t\\Vorlagen\\weg.pdf\t\r\n");

    oeffnen([&] {
        // Ticking the item's box is what the window reads as the mark, as zeilen() then reports.
        zeile("gleich.pdf")->setCheckState(0, Qt::Checked);
        zeile("weg.pdf")->setCheckState(0, Qt::Checked);
        benutzer::klicken(anhang.PaintBox1);

        // The report frames its body with lines of 47 stars, joins its lines with "\n\r" and
        // right-aligns the counts on the colon: 3 marked, 2 refreshed and 1 not found. The missing
        // source is named by its full path.
        const QString sterne(47, u'*');
        EXPECT_EQ(dialoge->texts("message"),
                  QStringList{"\n\rAktualisierung: 05.03.2024 10:15:30\n\r" + sterne + "\n\r\n\r" +
                              haupt("Vorlagen/weg.pdf") + " :  nicht gefunden\n\r" + sterne +
                              "\n\r      markierte Dokumentationen: 3"
                              "\n\r  aktualisierte Dokumentationen: 2"
                              "\n\rnicht gefundene Dokumentationen: 1\n\r" +
                              sterne});
        const QList<QStringList> erwartet = {
            {"alt.pdf", "Alt", "05.03.2024", "15.02.2024", "aktuell", "OK ", "\\Vorlagen\\alt.pdf"},
            {"gleich.pdf", "Gleich", "05.03.2024", "01.01.2024", "aktuell", "OK ", "\\Vorlagen\\gleich.pdf"},
            {"ohne.pdf", "Ohne", "01.01.2024", "01.01.2024", "OK ", "OK ", "\\Vorlagen\\gleich.pdf"},
            {"weg.pdf", "Weg", "01.01.2024", " ", "", "nein", "\\Vorlagen\\weg.pdf"},
        };
        const std::vector<anhang::Zeile> zeilen = anhang.zeilen();
        ASSERT_EQ(zeilen.size(), 4u);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(spalten(zeilen[i]), erwartet.at(static_cast<qsizetype>(i)));
            // Afterwards only weg.pdf, whose source was not found, stays marked.
            EXPECT_EQ(zeilen[i].markiert, zeilen[i].datei == "weg.pdf") << zeilen[i].datei.toStdString();
        }
    });

    EXPECT_EQ(fixtures::bytes(kopie("alt.pdf")), "neue Fassung");
    EXPECT_EQ(fixtures::bytes(kopie("gleich.pdf")), "gleich neu");
    EXPECT_EQ(fixtures::bytes(kopie("ohne.pdf")), "ohne Markierung");
    // The refreshed copy carries the pinned clock as its write time, while the unmarked copy keeps
    // its own.
    EXPECT_EQ(platform::lastWriteTime(kopie("alt.pdf")), uhr);
    EXPECT_EQ(platform::lastWriteTime(kopie("ohne.pdf")), am(2024, 1, 1));
}

// A source that cannot be read is reported as not copied. A row whose source path leads to its own
// copy is reported as the copy itself. Neither counts as refreshed or as not found, and rows and
// files stay as they were.
TEST_F(Dokumente, ACopyThatFailsOrWouldCopyOntoItselfChangesNothing)
{
    const QString quelle = datei(haupt("Vorlagen/gesperrt.pdf"), "neu", am(2024, 2, 15));
    datei(kopie("gesperrt.pdf"), "alt", am(2024, 1, 1));
    datei(kopie("selbst.pdf"), "selbst", am(2024, 1, 1));
    // selbst.pdf's source path, taken below the program folder, leads to the store copy itself, as
    // the report's use of kopie("selbst.pdf") shows.
    fixtures::write(pool(), "[Dokumenteanhang]\r\n"
                            "0=gesperrt.pdf\t\t \t\\Vorlagen\\gesperrt.pdf\t\r\n"
                            "1=selbst.pdf\t\t \t\\DatProj\\Dokumente\\uebergeordnete\\selbst.pdf\t\r\n");
    // This lock lasts for the whole test, so the refresh finds the source unreadable.
    fixtures::UnreadableFiles gesperrt({quelle});

    oeffnen([&] {
        zeile("selbst.pdf")->setCheckState(0, Qt::Checked);
        const std::vector<anhang::Zeile> vorher = anhang.zeilen();
        // gesperrt.pdf is marked on opening because its source is newer, and selbst.pdf is ticked
        // by hand, so the refresh tries both.
        ASSERT_TRUE(vorher.at(0).markiert) << "outdated";
        benutzer::klicken(anhang.PaintBox1);

        // The rows compare equal as a whole, so no status, date or mark changed.
        EXPECT_EQ(anhang.zeilen(), vorher);
        ASSERT_EQ(dialoge->texts("message").size(), 1);
        const QString bericht = dialoge->texts("message").at(0);
        EXPECT_TRUE(bericht.contains(quelle + " :  nicht kopiert")) << bericht.toStdString();
        EXPECT_TRUE(bericht.contains(kopie("selbst.pdf") + " :  ist die Kopie selbst"))
            << bericht.toStdString();
        EXPECT_TRUE(bericht.contains("  aktualisierte Dokumentationen: 0")) << bericht.toStdString();
        EXPECT_TRUE(bericht.contains("nicht gefundene Dokumentationen: 0")) << bericht.toStdString();
    });

    EXPECT_EQ(fixtures::bytes(kopie("gesperrt.pdf")), "alt");
    EXPECT_EQ(platform::lastWriteTime(kopie("gesperrt.pdf")), am(2024, 1, 1));
    EXPECT_EQ(fixtures::bytes(kopie("selbst.pdf")), "selbst");
    EXPECT_EQ(platform::lastWriteTime(kopie("selbst.pdf")), am(2024, 1, 1));
}

// Opening a copy or its source needs a focused row, an existing file, a harmless extension and an
// associated program. A launcher or program, or a refused hand-over, beeps; no program found gives
// a message.
TEST_F(Dokumente, OpeningACopyOrItsSourceGoesThroughTheDesktopOnlyForAFocusedHarmlessFile)
{
    const QString quelle = datei(haupt("Vorlagen/brief.pdf"), "q", am(2024, 1, 1));
    datei(kopie("brief.pdf"), "k", am(2024, 1, 1));
    datei(kopie("fehlt.pdf"), "k", am(2024, 1, 1));
    datei(kopie("start.desktop"), "[Desktop Entry]", am(2024, 1, 1));
    datei(kopie("tool.exe"), "MZ", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=brief.pdf\t\t \t\\Vorlagen\\brief.pdf\t\r\n");
    // Sets the answer to the window's associatedProgram query; an empty answer makes the window
    // say that no program was found.
    dialoge->setAssociatedProgram("/usr/bin/okular");

    oeffnen([&] {
        // With no row focused, none of the three buttons asks for anything, and Button2 removes
        // nothing, so all four rows stay.
        for (QPushButton* knopf : {anhang.Button3, anhang.Button4, anhang.Button2})
            benutzer::klicken(knopf);
        EXPECT_TRUE(aufrufe().isEmpty()) << "no focused row";
        EXPECT_EQ(anhang.zeilen().size(), 4u);

        zeileKlicken("brief.pdf");
        benutzer::klicken(anhang.Button3);
        benutzer::klicken(anhang.Button4);
        // Each opening asks for the associated program first and then hands the path over: the
        // copy's store path for Button3 and the source's full path for Button4.
        EXPECT_EQ(aufrufe(),
                  (QStringList{"associatedProgram", "shellOpen", "associatedProgram", "shellOpen"}));
        EXPECT_EQ(dialoge->texts("shellOpen"), (QStringList{kopie("brief.pdf"), quelle}));

        // A double click anywhere in the list opens the focused copy; a refused hand-over beeps.
        dialoge->clear();
        dialoge->setShellOpenResult(false);
        // The double click lands near the bottom of the viewport, below the rows, and still opens
        // brief.pdf, the row focused before.
        QTest::mouseDClick(anhang.Anhang_ListView->viewport(), Qt::LeftButton, {},
                           QPoint(10, anhang.Anhang_ListView->viewport()->height() - 5));
        // A false shell-open result makes the window beep after the hand-over.
        EXPECT_EQ(aufrufe(), (QStringList{"associatedProgram", "shellOpen", "beep"}));

        dialoge->clear();
        dialoge->setAssociatedProgram("");
        zeileKlicken("brief.pdf");
        benutzer::klicken(anhang.Button3);
        // Without an associated program the window shows a German and English message and hands
        // nothing over.
        EXPECT_EQ(dialoge->texts("message"),
                  QStringList{"kein ausführbares Programm gefunden !\r\nnot executable program found !"});

        // Launchers and programs are never handed to the desktop.
        dialoge->clear();
        dialoge->setAssociatedProgram("/usr/bin/irgendwas");
        // The .desktop launcher and the .exe only beep; not even associatedProgram is asked.
        for (const char* gefaehrlich : {"start.desktop", "tool.exe"}) {
            zeileKlicken(gefaehrlich);
            benutzer::klicken(anhang.Button3);
        }
        EXPECT_EQ(aufrufe(), (QStringList{"beep", "beep"}));

        // A copy gone from the store, or a row without a source, opens nothing.
        dialoge->clear();
        // fehlt.pdf has no pool entry, so it has no source, and its copy is now deleted, so
        // neither button asks anything or beeps.
        ASSERT_TRUE(platform::deleteFile(kopie("fehlt.pdf")));
        zeileKlicken("fehlt.pdf");
        benutzer::klicken(anhang.Button3);
        benutzer::klicken(anhang.Button4);
        EXPECT_TRUE(aufrufe().isEmpty());
    });
}

// Printing asks for the printer names and then for a choice; an empty choice cancels. Marked
// copies go to the chosen printer in list order until the first one that is missing or has no
// associated program.
TEST_F(Dokumente, PrintingSendsTheMarkedCopiesToTheChosenPrinterUpToTheFirstThatCannotBePrinted)
{
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"})
        datei(kopie(name), "k", am(2024, 1, 1));
    dialoge->setAssociatedProgram("/usr/bin/okular");
    dialoge->setPrinterNames({"Büro", "Flur"});

    oeffnen([&] {
        for (const char* name : {"a.pdf", "b.pdf", "d.pdf", "e.pdf"})
            zeile(name)->setCheckState(0, Qt::Checked);

        // An empty printer choice cancels before anything is sent.
        dialoge->answerPrinterChoice("");
        benutzer::klicken(anhang.drucken);
        EXPECT_EQ(aufrufe(), (QStringList{"printerNames", "choosePrinter"}));

        dialoge->clear();
        dialoge->answerPrinterChoice("Flur");
        benutzer::klicken(anhang.drucken);
        // Only the four marked copies are sent, in list order, with the unmarked c.pdf skipped.
        EXPECT_EQ(dialoge->texts("printTo"),
                  (QStringList{kopie("a.pdf"), kopie("b.pdf"), kopie("d.pdf"), kopie("e.pdf")}));
        // Each print call carries the chosen printer as its only detail.
        for (const ScriptedDialogs::Call& aufruf : dialoge->calls()) {
            if (aufruf.kind == "printTo") {
                EXPECT_EQ(aufruf.details, QStringList{"Flur"});
            }
        }

        // The second marked copy is gone: only the first is printed, without a message.
        dialoge->clear();
        ASSERT_TRUE(platform::deleteFile(kopie("b.pdf")));
        dialoge->answerPrinterChoice("Büro");
        benutzer::klicken(anhang.drucken);
        // b.pdf is missing, so printing stops there; d.pdf and e.pdf are present but are not sent.
        EXPECT_EQ(dialoge->texts("printTo"), QStringList{kopie("a.pdf")});
        EXPECT_TRUE(dialoge->texts("message").isEmpty());

        // A copy without an associated program stops the printing there.
        dialoge->clear();
        dialoge->setAssociatedProgram("");
        dialoge->answerPrinterChoice("Büro");
        benutzer::klicken(anhang.drucken);
        // Without a program the run stops at a.pdf right after the query, sending nothing and
        // showing nothing.
        EXPECT_EQ(aufrufe(), (QStringList{"printerNames", "choosePrinter", "associatedProgram"}));

        EXPECT_EQ(anhang.zeilen().at(0).markiert, true) << "marks stay";
    });
}

// With no printer names the window says so and never asks for a choice. When the print service
// refuses, both marked copies are still sent, and the refused ones are listed in one message.
TEST_F(Dokumente, PrintingSaysWhenNoPrinterIsSetUpAndWhichDocumentsThePrintServiceRefused)
{
    for (const char* name : {"a.pdf", "b.pdf"})
        datei(kopie(name), "k", am(2024, 1, 1));
    dialoge->setAssociatedProgram("/usr/bin/okular");

    oeffnen([&] {
        // Mark-all ticks both copies, so both take part in printing.
        benutzer::klicken(anhang.CheckBox1);

        // Without a printer there is nothing to choose, and nothing goes to the print service.
        benutzer::klicken(anhang.drucken);
        // The empty printer list goes straight to the message, with no choice asked.
        EXPECT_EQ(aufrufe(), (QStringList{"printerNames", "message"}));
        EXPECT_EQ(dialoge->texts("message"), QStringList{"Es ist kein Drucker eingerichtet."});

        dialoge->clear();
        dialoge->setPrinterNames({"Büro"});
        // A false print result makes each print call come back refused.
        dialoge->setPrintToResult(false);
        dialoge->answerPrinterChoice("Büro");
        benutzer::klicken(anhang.drucken);
        EXPECT_EQ(dialoge->texts("printTo"), (QStringList{kopie("a.pdf"), kopie("b.pdf")}))
            << "a refused document stops none after it";
        EXPECT_EQ(dialoge->texts("message"),
                  QStringList{"Der Druckdienst hat diese Dokumente nicht angenommen:\n\r" + kopie("a.pdf") +
                              "\n\r" + kopie("b.pdf")});
    });
}

// Removing the focused row deletes its copy and its row and clears the focus, so a second click
// straight after finds nothing to remove. The label field is disabled, so nothing typed can reach
// the removed row.
TEST_F(Dokumente, ASecondRemovalRightAfterTheFirstRemovesNothingMore)
{
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
        datei(kopie(name), "k", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=a.pdf\tA\t \t\\a.pdf\t\r\n1=b.pdf\tB\t \t\\b.pdf\t\r\n"
                            "2=c.pdf\tC\t \t\\c.pdf\t\r\n");

    oeffnen([&] {
        zeileKlicken("b.pdf");
        benutzer::klicken(anhang.Button2);
        benutzer::klicken(anhang.Button2);

        EXPECT_EQ(namen(), (QStringList{"a.pdf", "c.pdf"}));
        EXPECT_EQ(anhang.fokusZeile(), nullptr);
        EXPECT_TRUE(anhang.Anhang_ListView->selectedItems().isEmpty());
        // The fields go on showing the removed row, and take no label for it.
        EXPECT_EQ(anhang.Anhang_Bez->text(), "B");
        EXPECT_EQ(anhang.Ori_Pfad_Name->text(), "\\b.pdf");
        EXPECT_FALSE(anhang.Anhang_Bez->isEnabled());
    });

    // The store and the pool both lose b.pdf, and the pool is numbered again from 0.
    EXPECT_EQ(QDir(ablage()).entryList(QDir::Files), (QStringList{"a.pdf", "c.pdf"}));
    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n"
                                       "0=a.pdf\tA\t01.01.2024\t\\a.pdf\t\r\n"
                                       "1=c.pdf\tC\t01.01.2024\t\\c.pdf\t\r\n");
}

// The pool's Bericht.PDF is matched to the store's bericht.pdf without regard to case. The row
// takes the store's spelling, and opening, printing, refreshing, adding again and removing all act
// on that one file instead of making a second one.
TEST_F(Dokumente, ACopyNamedInAnotherLetterCaseIsTheFileAsTheStoreHoldsItForEveryCommand)
{
    // Written on Windows: the pool spells the copy otherwise than the store folder does.
    datei(haupt("Vorlagen/Bericht.PDF"), "neue Fassung", am(2024, 2, 15));
    datei(kopie("bericht.pdf"), "alte Fassung", am(2024, 1, 1));
    fixtures::write(pool(),
                    "[Dokumenteanhang]\r\n0=Bericht.PDF\tJahresbericht\t \t\\Vorlagen\\Bericht.PDF\t\r\n");
    dialoge->setAssociatedProgram("/usr/bin/okular");
    dialoge->setPrinterNames({"Büro"});

    oeffnen([&] {
        ASSERT_EQ(anhang.zeilen().size(), 1u);
        // The file name comes from the store, while the source path keeps the pool's spelling.
        EXPECT_EQ(spalten(anhang.zeilen().at(0)),
                  (QStringList{"bericht.pdf", "Jahresbericht", "01.01.2024", "15.02.2024", "veraltet", "OK ",
                               "\\Vorlagen\\Bericht.PDF"}));
        EXPECT_TRUE(anhang.zeilen().at(0).markiert);

        zeileKlicken("bericht.pdf");
        benutzer::klicken(anhang.Button3);
        dialoge->answerPrinterChoice("Büro");
        benutzer::klicken(anhang.drucken);
        EXPECT_EQ(dialoge->texts("shellOpen"), QStringList{kopie("bericht.pdf")});
        EXPECT_EQ(dialoge->texts("printTo"), QStringList{kopie("bericht.pdf")});

        benutzer::klicken(anhang.PaintBox1);
        EXPECT_EQ(anhang.zeilen().at(0).status, "aktuell");
        // Refreshing overwrote bericht.pdf in place; no Bericht.PDF was created beside it.
        EXPECT_EQ(QDir(ablage()).entryList(QDir::Files), QStringList{"bericht.pdf"});
        EXPECT_EQ(fixtures::bytes(kopie("bericht.pdf")), "neue Fassung");
    });
    // Leaving writes the store's spelling as the entry's name.
    EXPECT_EQ(fixtures::bytes(pool()),
              "[Dokumenteanhang]\r\n0=bericht.pdf\tJahresbericht\t05.03.2024\t\\Vorlagen\\Bericht.PDF\t\r\n");

    // Adding the document again replaces that copy; removing it deletes it.
    const QString nochmal = datei(draussen.path() + "/BERICHT.pdf", "dritte Fassung", am(2024, 3, 1));
    // BERICHT.pdf matches the listed copy without regard to case, so adding it replaces that copy
    // instead of adding a row.
    oeffnen([&] {
        dialoge->answerFiles({nochmal});
        benutzer::klicken(anhang.Button1);
        EXPECT_EQ(namen(), QStringList{"bericht.pdf"});
        EXPECT_EQ(QDir(ablage()).entryList(QDir::Files), QStringList{"bericht.pdf"});
        EXPECT_EQ(fixtures::bytes(kopie("bericht.pdf")), "dritte Fassung");

        // The replaced row has the focus after adding, so Button2 removes it without another
        // click.
        benutzer::klicken(anhang.Button2);
        EXPECT_TRUE(namen().isEmpty());
        EXPECT_TRUE(QDir(ablage()).entryList(QDir::Files).isEmpty());
    });
    // With no rows left, leaving removes the pool file.
    EXPECT_FALSE(QFileInfo::exists(pool()));
}

// Text typed before any row is focused is refused by the field, so it is not silently lost. After
// adding, the new row has the focus and the field is enabled, and the label typed then reaches the
// pool.
TEST_F(Dokumente, ALabelTypedBeforeAddingIsNeverDropped)
{
    datei(kopie("a.pdf"), "a", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=a.pdf\tA\t \t\t\r\n");
    const QString neu = datei(draussen.path() + "/vertrag.pdf", "v", am(2024, 3, 1));

    oeffnen([&] {
        // No row has the focus yet: the field takes no text that would have nowhere to go.
        benutzer::klicken(anhang.Anhang_Bez);
        QTest::keyClicks(anhang.Anhang_Bez, "Mietvertrag");
        EXPECT_EQ(anhang.Anhang_Bez->text(), "");

        dialoge->answerFiles({neu});
        benutzer::klicken(anhang.Button1);
        ASSERT_TRUE(anhang.Anhang_Bez->isEnabled());
        benutzer::klicken(anhang.Anhang_Bez);
        anhang.Anhang_Bez->selectAll();
        QTest::keyClicks(anhang.Anhang_Bez, "Mietvertrag");
    });

    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n"
                                       "0=a.pdf\tA\t01.01.2024\t\t\r\n"
                                       "1=vertrag.pdf\tMietvertrag\t05.03.2024\t" +
                                           neu.toUtf8() + "\t\r\n");
}

// A copy whose name lies outside Windows-1252 can take a label in the field, but the label cannot
// be saved. The window says so once, on leaving, naming only the labelled copy.
TEST_F(Dokumente, ALabelForACopyNamedOutsideWindows1252IsNamedAsLostWhenLeaving)
{
    datei(kopie("Łódź.txt"), "von Hand", am(2024, 1, 1));
    datei(kopie("Заметка.txt"), "von Hand", am(2024, 1, 1));
    datei(kopie("a.pdf"), "a", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=a.pdf\tA\t \t\t\r\n");

    oeffnen([&] {
        zeileKlicken("Łódź.txt");
        benutzer::klicken(anhang.Anhang_Bez);
        QTest::keyClicks(anhang.Anhang_Bez, "Stadtplan");
        zeileKlicken("a.pdf");
        // Moving to another row reports nothing yet; the message comes when leaving writes the
        // pool.
        EXPECT_TRUE(dialoge->texts("message").isEmpty());
    });

    EXPECT_EQ(
        dialoge->texts("message"),
        QStringList{"Die Bezeichnung dieser Dokumente kann nicht gespeichert werden, weil ihr Dateiname "
                    "Zeichen enthält, die die Dokumentenliste nicht aufnehmen kann (Tabulator, "
                    "Zeilenumbruch oder Zeichen außerhalb von Windows-1252):\n\rŁódź.txt"})
        << "the unlabelled copy loses nothing";
    // Neither of those copies is written to the pool, and a.pdf keeps its label.
    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n0=a.pdf\tA\t01.01.2024\t\t\r\n");
}

// Copies named with a tab or a line break are listed and can take a label. Leaving writes only the
// other rows and names the labelled copy in a message, with its tab shown as a blank, and raises
// no error.
TEST_F(Dokumente, CopiesNamedWithATabOrALineBreakAreLeftOutAndEveryOtherRowIsSaved)
{
    datei(kopie("a.pdf"), "a", am(2024, 1, 1));
    datei(kopie("Ange\tbot.pdf"), "von Hand", am(2024, 1, 1));
    datei(kopie("Zeilen\numbruch.pdf"), "von Hand", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=a.pdf\tA\t \t\t\r\n");

    oeffnen([&] {
        // Names are listed as the store holds them, control characters included.
        EXPECT_EQ(namen(), (QStringList{"a.pdf", "Ange\tbot.pdf", "Zeilen\numbruch.pdf"}));
        zeileKlicken("a.pdf");
        benutzer::klicken(anhang.Anhang_Bez);
        anhang.Anhang_Bez->selectAll();
        QTest::keyClicks(anhang.Anhang_Bez, "Angebot A");
        zeileKlicken("Ange\tbot.pdf");
        benutzer::klicken(anhang.Anhang_Bez);
        QTest::keyClicks(anhang.Anhang_Bez, "Angebot B");
    });

    EXPECT_TRUE(dialoge->texts("error").isEmpty());
    EXPECT_EQ(
        dialoge->texts("message"),
        QStringList{"Die Bezeichnung dieser Dokumente kann nicht gespeichert werden, weil ihr Dateiname "
                    "Zeichen enthält, die die Dokumentenliste nicht aufnehmen kann (Tabulator, "
                    "Zeilenumbruch oder Zeichen außerhalb von Windows-1252):\n\rAnge bot.pdf"});
    // Zeilen\numbruch.pdf got no label, so only Ange bot.pdf is named in the message.
    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n0=a.pdf\tAngebot A\t01.01.2024\t\t\r\n");

    // Read back, the pool names the one copy it holds, and the others are listed as they are.
    oeffnen([&] {
        // Read back, a.pdf has no source path and so shows source state nein, and the two unnamed
        // copies are listed as Unbekannt.
        ASSERT_EQ(anhang.zeilen().size(), 3u);
        EXPECT_EQ(spalten(anhang.zeilen().at(0)),
                  (QStringList{"a.pdf", "Angebot A", "01.01.2024", " ", "", "nein", ""}));
        EXPECT_EQ(anhang.zeilen().at(1).status, "Unbekannt");
        EXPECT_EQ(anhang.zeilen().at(2).status, "Unbekannt");
    });
}

// Removing deletes the copy and drops its row. When the deletion fails, the row stays and the
// window beeps.
TEST_F(Dokumente, RemovingDeletesTheCopyAndItsRowAndAFailedRemovalKeepsBoth)
{
    datei(kopie("weg.pdf"), "k", am(2024, 1, 1));
    datei(kopie("bleibt.pdf"), "k", am(2024, 1, 1));
    fixtures::write(pool(), "[Dokumenteanhang]\r\n0=bleibt.pdf\tB\t \t\t\r\n1=weg.pdf\tW\t \t\t\r\n");

    oeffnen([&] {
        zeileKlicken("weg.pdf");
        benutzer::klicken(anhang.Button2);
        EXPECT_EQ(namen(), QStringList{"bleibt.pdf"});
        EXPECT_FALSE(QFileInfo::exists(kopie("weg.pdf")));

        // Something that cannot be deleted as a file now stands where the copy was.
        zeileKlicken("bleibt.pdf");
        // Replacing the copy with a non-empty folder of the same name makes deleting it as a file
        // fail.
        ASSERT_TRUE(platform::deleteFile(kopie("bleibt.pdf")));
        ASSERT_TRUE(QDir().mkpath(kopie("bleibt.pdf") + "/inhalt"));
        benutzer::klicken(anhang.Button2);
        EXPECT_EQ(namen(), QStringList{"bleibt.pdf"});
        EXPECT_EQ(aufrufe(), QStringList{"beep"});
    });

    // The pool keeps bleibt.pdf, whose removal failed, and loses weg.pdf.
    EXPECT_EQ(fixtures::bytes(pool()), "[Dokumenteanhang]\r\n0=bleibt.pdf\tB\t01.01.2024\t\t\r\n");
}

// CheckBox1 sets every row's mark at once: one click ticks all rows and the next clears them all.
// With no pool file, the two copies are listed as copies the pool does not name.
TEST_F(Dokumente, MarkAllTicksAndClearsEveryRow)
{
    datei(kopie("a.pdf"), "k", am(2024, 1, 1));
    datei(kopie("b.pdf"), "k", am(2024, 1, 1));
    oeffnen([&] {
        benutzer::klicken(anhang.CheckBox1);
        for (const anhang::Zeile& z : anhang.zeilen())
            EXPECT_TRUE(z.markiert) << z.datei.toStdString();
        benutzer::klicken(anhang.CheckBox1);
        for (const anhang::Zeile& z : anhang.zeilen())
            EXPECT_FALSE(z.markiert) << z.datei.toStdString();
    });
}

// The title bar spans the window, the list grows with it below the buttons, and the bar with the
// mark-all box and the print button stays across its bottom.
TEST_F(Dokumente, TheTitleTheListAndTheBottomBarFollowTheWindowsSize)
{
    // The window is shown here without FormShow, because only its geometry is checked.
    anhang.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anhang));
    // One size is smaller than the others, so the layout is checked both growing and shrinking.
    for (const QSize groesse : {QSize(1600, 1000), QSize(900, 500), QSize(1284, 681)}) {
        anhang.resize(groesse);
        // Waits up to 1000 ms until the window reports the requested size, so the geometry is read
        // only after the resize has taken effect.
        ASSERT_TRUE(QTest::qWaitFor([&] { return anhang.size() == groesse; }, 1000));
        const int b = groesse.width();
        const int h = groesse.height();
        // The title bar is 26 high across the full width. The list starts at x 8 and y 255, is 16
        // narrower than the window and leaves 48 at the bottom. The bottom bar is the last 36
        // pixels. At 900×500 the list is 884 wide and 197 high.
        EXPECT_EQ(anhang.Paintboxl_Title->geometry(), QRect(0, 0, b, 26));
        EXPECT_EQ(anhang.Anhang_ListView->geometry(), QRect(8, 255, b - 16, h - 255 - 48));
        EXPECT_EQ(anhang.Panel2->geometry(), QRect(0, h - 36, b, 36));
    }
    anhang.hide();
}

} // namespace
