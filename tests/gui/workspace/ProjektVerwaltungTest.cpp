/*
 * Tests the project management window. It covers adding a project, which builds a folder and three
 * plans from catalogues, and refusing bad names. It also covers failures while reading or writing,
 * removal behind a confirmation, opening a chosen project, how the list is filled and painted, and
 * the pauses during an addition. Every test drives the window through bedienen: it registers an
 * onModal script on the scripted dialogs and then calls showModal, so the script runs while the
 * window is on screen. bestand snapshots a folder tree and planzeilen reduces a plan file to four
 * fields, so results compare as plain string lists. The clock is pinned, which makes the note keys
 * predictable; planErwartet derives them from a plan's first row and the clock's offset in the
 * addition.
 */
#include "gui/workspace/ProjektVerwaltung.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/Projektplan.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Clock.h"
#include "platform/CommaText.h"
#include "platform/Error.h"
#include "platform/Label.h"
#include "platform/QtDialogs.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/TextFile.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/ProgrammOrdner.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using benutzer::klicken;

// The notes keys of a plan built on 15 March 2026: the prefix, day 46096 and a running number, the
// grid row counted on from the time of day the keys were given at: 0 at midnight, 12 a second
// later, 23 at two seconds, 35 at three, 46 at four.
const QString tagesnummer = QStringLiteral("46096");

// Notes the gauge's value at each of its paints.
class Malprotokoll : public QObject
{
public:
    // Qt drops the filter when this object is destroyed, so it must be made before the gauge is
    // driven and live until werte() is read.
    explicit Malprotokoll(QProgressBar* balken) : m_balken(balken) { balken->installEventFilter(this); }

    // The painted values, a value painted twice in a row counted once.
    QList<int> werte() const
    {
        // Repeats collapse: paints of 0, 0, 33, 33, 66 give 0, 33, 66, so the check does not
        // depend on how often the gauge repaints.
        QList<int> ohneWiederholung;
        for (int wert : m_werte) {
            if (ohneWiederholung.isEmpty() || ohneWiederholung.last() != wert)
                ohneWiederholung.append(wert);
        }
        return ohneWiederholung;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == m_balken && ereignis->type() == QEvent::Paint)
            m_werte.append(m_balken->value());
        // Returning false lets every paint go on; the filter only watches.
        return false;
    }

private:
    QProgressBar* m_balken;
    QList<int> m_werte;
};

// Every entry below a folder with its content and time, so a test can tell that nothing changed.
QStringList bestand(const QString& wurzel)
{
    QStringList eintraege;
    // Hidden and system entries are included so that a stray dot file also counts as a change;
    // Subdirectories walks the whole tree.
    QDirIterator it(wurzel, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString pfad = QDir(wurzel).relativeFilePath(info.filePath());
        // Folders end in "/", and files carry their bytes as hex and their modification time to
        // the millisecond, so even a rewrite with the same bytes shows as a change.
        eintraege << (info.isDir()
                          ? pfad + "/"
                          : pfad + ' ' + QString::fromLatin1(fixtures::bytes(info.filePath()).toHex()) + ' ' +
                                info.lastModified().toString(Qt::ISODateWithMs));
    }
    // Sorted because the iterator's order is not fixed, so two snapshots compare equal only when
    // their content matches.
    eintraege.sort();
    return eintraege;
}

// The stored rows of a plan file as "<key>=<identifier>|<text>|<state>|<note key>".
QStringList planzeilen(const QString& pfad)
{
    const QStringList zeilen = platform::readTextFile(pfad);
    // The first line must be the section header; every later line is taken as a stored row.
    EXPECT_EQ(zeilen.value(0), "[Projekt_Grid]") << pfad.toStdString();
    QStringList ergebnis;
    for (const QString& zeile : zeilen.mid(1)) {
        // The key is everything before the first "="; the rest is a comma text split into fields.
        const qsizetype gleich = zeile.indexOf(u'=');
        const QStringList felder = platform::fromCommaText(zeile.mid(gleich + 1));
        // value() yields an empty string for a missing field, so a short row shows up as empty
        // parts in the comparison instead of failing here.
        ergebnis << zeile.left(gleich) + '=' +
                        QStringList{felder.value(1), felder.value(2), felder.value(8), felder.value(13)}.join(
                            u'|');
    }
    return ergebnis;
}

// What a plan built from a catalogue holds when its first catalogue row lands in `ersteZeile` and
// its keys count on from `uhrnummer`.
QStringList planErwartet(const QString& praefix, int ersteZeile, const QList<QStringList>& saetze,
                         int uhrnummer)
{
    QStringList zeilen;
    // Example: planErwartet("S", 3, systemSaetze, 12) gives row 3 the key S4609615 (12 + 3) and
    // row 4 the key S4609616; every row is expected in the state "nein".
    int zeile = ersteZeile;
    for (const QStringList& satz : saetze) {
        const QString nummer = QString::number(zeile);
        zeilen << "Gridzeile" + nummer + '=' + satz[0] + '|' + satz[1] + "|nein|" + praefix + tagesnummer +
                      QString::number(uhrnummer + zeile);
        ++zeile;
    }
    return zeilen;
}

// Identifier and text of each catalogue row, as the fixture catalogues named in the constructor
// hold them; a module row has an empty identifier.
const QList<QStringList> allgemeinSaetze = {{"", "ISMS.1 Sicherheitsmanagement"},
                                            {"ISMS.1.A1", "Übernahme der Gesamtverantwortung (B)"},
                                            {"ISMS.1.A2", "Festlegung der Sicherheitsziele (B)"}};
const QList<QStringList> systemSaetze = {{"", "SYS.2.1 Allgemeiner Client"},
                                         {"SYS.2.1.A1", "Sichere Benutzendenauthentisierung (B)"}};
const QList<QStringList> infrastrukturSaetze = {{"", "INF.1 Allgemeines Gebäude"},
                                                {"INF.1.A1", "Planung der Gebäudeabsicherung (B)"},
                                                {"INF.1.A2", "Angepasste Aufteilung der Stromkreise (B)"}};

// keinProjekt is the notice given when the project folder holds no project; beendenFrage is the
// question asked when Fertig is clicked without one.
const QString keinProjekt =
    QStringLiteral("Es wurde noch kein Projekt angelegt!\r\nBitte fügen Sie ein Projekt hinzu.");
const QString beendenFrage =
    QStringLiteral("Es wurde noch kein Projekt angelegt!\r\n"
                   "Bitte fügen Sie ein Projekt hinzu. Ohne Projekt ist eine Bearbeitung nicht "
                   "möglich.\r\n"
                   "Möchten Sie TARVIK beenden ?");

// A program folder whose catalogue folder holds three short catalogues, and the real main
// window behind the project management window. The clock is pinned, so an addition's pauses
// move it on instead of waiting.
class ProjektVerwaltungTest : public ProgrammOrdner
{
protected:
    ProjektVerwaltungTest()
        : ProgrammOrdner({.kataloge = {"projektverwaltung/Massn_Allgemein", "projektverwaltung/Massn_System",
                                       "projektverwaltung/Massn_Infrastruktur"},
                          .uhr = QDateTime(QDate(2026, 3, 15), QTime(0, 0))})
    {
    }
    // Opens the project in the main window, as the last project of the previous run.
    void oeffnen(const QString& name)
    {
        // Aktuelles_Projekt is set after loading because the tests read it as the current project,
        // and a failed operation must leave it unchanged.
        fenster.Projekt_holen_und_alle_Felder_fuellen(name);
        Vorlauf::Aktuelles_Projekt = name;
    }

    // Shows the window modally through the dialog seam; `schritte` drive it while it is on screen.
    int bedienen(const std::function<void()>& schritte)
    {
        // Registered before showModal so that it runs once the modal window comes up; what it
        // returns becomes showModal's return value.
        dialoge->onModal([&](platform::Form& f) {
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            schritte();
            return f.result();
        });
        return verwaltung.showModal();
    }

    void waehlen(const QString& name)
    {
        // The name must match exactly one entry. An ASSERT here only leaves this helper, so the
        // test itself goes on.
        const QList<QListWidgetItem*> treffer = verwaltung.ProjektBox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << name.toStdString();
        verwaltung.ProjektBox->scrollToItem(treffer.first());
        // Clicking the item's centre in the viewport runs the list's own selection handling as a
        // user's click would, rather than setting the selection directly.
        const QPoint mitte = verwaltung.ProjektBox->visualItemRect(treffer.first()).center();
        QTest::mouseClick(verwaltung.ProjektBox->viewport(), Qt::LeftButton, {}, mitte);
    }

    QStringList eintraege() const
    {
        QStringList namen;
        for (int i = 0; i < verwaltung.ProjektBox->count(); ++i)
            namen << verwaltung.ProjektBox->item(i)->text();
        return namen;
    }

    QStringList projektordner() const
    {
        // Hidden entries and plain files are listed as well, so a leftover of any kind shows up.
        return QDir(Vorlauf::Projekte_verz).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(ProjektVerwaltungTest, FirstStartWithoutProjectOffersOnlyToEnd)
{
    // A file in Projekte is no project.
    fixtures::write(Vorlauf::Projekte_verz + "liesmich.txt", "kein Projekt");
    // A snapshot of the whole program folder: the end question must neither save nor write
    // anything.
    const QStringList vorher = bestand(Vorlauf::Verz);
    // The answers are used in order: the first Fertig gets "Nein", the second "Ja".
    dialoge->answerConfirm(false);
    dialoge->answerConfirm(true);
    dialoge->onModal([&](platform::Form& f) {
        EXPECT_EQ(&f, &verwaltung);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(dialoge->texts("message"), QStringList{keinProjekt});
        EXPECT_EQ(verwaltung.ProjektBox->count(), 0);

        klicken(verwaltung.Fertig);
        EXPECT_TRUE(f.isVisible()) << "Nein stays";
        EXPECT_FALSE(platform::terminating());

        klicken(verwaltung.Fertig);
        EXPECT_TRUE(platform::terminating());
        EXPECT_FALSE(f.isVisible());
        return 0;
    });

    // The window opens from the main window's first activation; the recorded kinds show the notice
    // comes after the modal opening.
    fenster.beginModal();
    fenster.activateOnce();

    EXPECT_TRUE(platform::terminating());
    EXPECT_EQ(dialoge->kinds(), (QStringList{"modal", "message", "confirm", "confirm"}));
    EXPECT_EQ(dialoge->texts("confirm"), (QStringList{beendenFrage, beendenFrage}));
    EXPECT_EQ(bestand(Vorlauf::Verz), vorher) << "nothing saved, no settings written";
    // The settings file stays empty even though the program ends.
    EXPECT_EQ(fixtures::bytes(Vorlauf::Einstellung_Pfad), QByteArray());
}

TEST_F(ProjektVerwaltungTest, AddingBuildsTheThreePlansFromTheCataloguesAndStaysOpen)
{
    // The main window shows a plan of 8 rows: the first plan is built below them.
    fenster.Projekt_Grid->setRowCount(8);
    // Rows 1 to 7 hold old text; the first case expects the new general plan to begin at row 9.
    for (int r = 1; r < 8; ++r)
        fenster.Projekt_Grid->setCell(2, r, "alte Zeile");

    const struct
    {
        QString eingabe;
        QString name;
        int ersteAllgemeinzeile;
        // Where the keys of the general, IT systems and IT infrastructure plans count on from:
        // each addition pauses a second before each IT plan.
        int allgemeinAb, systemAb, infrastrukturAb;
    } faelle[] = {
        {"  Neubau  ", "Neubau", 9, 0, 12, 23},
        // The grid still holds the infrastructure plan of the addition before: 6 rows.
        {"Zweitbau", "Zweitbau", 7, 23, 35, 46},
    };

    // Both cases run within one opening, so the second addition starts from the state the first
    // one left.
    bedienen([&] {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.name.toStdString());
            QList<int> gauge;
            // valueChanged records every value the gauge was set to, while Malprotokoll records
            // what was painted; comparing the two shows that each value was painted before the
            // next one was set.
            const QMetaObject::Connection verbindung = QObject::connect(
                verwaltung.Gauge1, &QProgressBar::valueChanged, [&gauge](int wert) { gauge.append(wert); });
            // Made before the click so that the paint of the starting 0 is caught too.
            const Malprotokoll gemalt(verwaltung.Gauge1);
            verwaltung.Neu_Projekt->setText(fall.eingabe);

            klicken(verwaltung.hinzufuegen);
            // Disconnected at once, because the lambda refers to a list local to this iteration.
            QObject::disconnect(verbindung);

            const QString ordner = Vorlauf::Projekte_verz + fall.name;
            EXPECT_EQ(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      (QStringList{"Allgemeinplan", "Anwender_Infraplan", "Anwender_Serverplan", "Memos",
                                   "Serverplan", "Standorteplan"}));
            // Worked numbers: Neubau's general rows 9 to 11 get the keys A460969 to A4609611, and
            // Zweitbau's rows 7 to 9, counting from 23, get A4609630 to A4609632.
            EXPECT_EQ(planzeilen(ordner + "/Allgemeinplan"),
                      planErwartet("A", fall.ersteAllgemeinzeile, allgemeinSaetze, fall.allgemeinAb));
            EXPECT_EQ(planzeilen(ordner + "/Serverplan"), planErwartet("S", 3, systemSaetze, fall.systemAb));
            EXPECT_EQ(planzeilen(ordner + "/Standorteplan"),
                      planErwartet("R", 3, infrastrukturSaetze, fall.infrastrukturAb));
            EXPECT_EQ(fixtures::bytes(ordner + "/Anwender_Serverplan"), QByteArray());
            EXPECT_EQ(fixtures::bytes(ordner + "/Anwender_Infraplan"), QByteArray());
            EXPECT_TRUE(QDir(ordner + "/Memos").isEmpty());

            EXPECT_EQ(Vorlauf::Aktuelles_Projekt, fall.name);
            EXPECT_EQ(Vorlauf::Aktuelles_Projekt_Verz, ordner);
            EXPECT_EQ(Vorlauf::Allgemeinplan_Pfad, ordner + "/Allgemeinplan");
            EXPECT_EQ(fenster.windowTitle(), "TARVIK     Projekt:  " + fall.name);
            EXPECT_EQ(fenster.PageControl1->currentWidget(), fenster.TabSheet4);
            EXPECT_EQ(fenster.TabSheet4->Bez_Projekt->text(), fall.name);
            EXPECT_TRUE(fenster.Erster_Maskenaufruf);
            EXPECT_EQ(fenster.Projekt_Grid->row(), 1);
            EXPECT_EQ(fenster.Projekt_Grid->col(), 1);

            // Three steps of 33, 66 and 96, then a reset to 0 once the plans are written.
            EXPECT_EQ(gauge, (QList<int>{33, 66, 96, 0}));
            // The leading 0 is the value shown before the click.
            EXPECT_EQ(gemalt.werte(), (QList<int>{0, 33, 66, 96, 0})) << "each value painted at once";
            EXPECT_TRUE(eintraege().contains(fall.name));
            // After a successful addition the selection and the name field are cleared, while the
            // window stays open for the next one.
            EXPECT_TRUE(verwaltung.ProjektBox->selectedItems().isEmpty());
            EXPECT_EQ(verwaltung.Neu_Projekt->text(), "");
            EXPECT_TRUE(verwaltung.isVisible());
        }
        EXPECT_EQ(eintraege(), (QStringList{"Neubau", "Zweitbau"}));

        // Marks unsaved changes. After Fertig both flags are false, and the unchanged
        // Standorteplan shows the grid was not written anywhere.
        offen.setMassnahmen_Daten_wurden_veraendert(true);
        offen.setInfoMemo_wurden_veraendert(true);
        klicken(verwaltung.Fertig);
        EXPECT_FALSE(verwaltung.isVisible());
    });

    // Only the opening and the first notice were recorded: Fertig with a current project asks
    // nothing.
    EXPECT_EQ(dialoge->kinds(), (QStringList{"modal", "message"}));
    EXPECT_EQ(dialoge->texts("message"), QStringList{keinProjekt});
    EXPECT_EQ(verwaltung.result(), int(QDialog::Accepted));
    const QString zweitbau = Vorlauf::Projekte_verz + "Zweitbau";
    EXPECT_EQ(offen.offeneRubrik(), Rubrik::Allgemein);
    EXPECT_EQ(offen.Aktuell_geoeffnete_Rubrik(), zweitbau + "/Allgemeinplan");
    EXPECT_EQ(fenster.Allgemein_laden->text(), "   Allgemein");
    EXPECT_EQ(fenster.Allgemein_laden->textColour(), QColor(Qt::white)) << "marked";
    EXPECT_EQ(fenster.Projekt_Grid->cell(2, 1), "ISMS.1 Sicherheitsmanagement");
    EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
    EXPECT_FALSE(offen.InfoMemo_wurden_veraendert());
    EXPECT_EQ(fenster.PageControl1->currentWidget(), fenster.TabSheet4) << "the page stays";
    EXPECT_EQ(planzeilen(zweitbau + "/Standorteplan"), planErwartet("R", 3, infrastrukturSaetze, 46))
        << "the plan the grid held is not written anywhere";
}

TEST_F(ProjektVerwaltungTest, RefusedNamesCreateNothingAndKeepTheCurrentProject)
{
    const QString rathaus = projektAnlegen("Rathaus");
    oeffnen("Rathaus");
    const QString titel = fenster.windowTitle();

    // The two ways a name can be refused: a notice for an existing name, or an error text that the
    // checks below expect for names that cannot become a folder.
    const QString existiert = QStringLiteral("Ein Projekt mit dieser Bezeichnung existiert schon!");
    const QString ungueltig = QStringLiteral("E/A-Fehler 123");
    const struct
    {
        QString name;
        QString meldung;
        QString fehler;
    } faelle[] = {
        {"RATHAUS", existiert, ""},
        {" rathaus ", existiert, ""},
        {"   ", "", ""},
        {"..", "", ungueltig},
        {"../x", "", ungueltig},
        {"a/b", "", ungueltig},
        {"a?b", "", ungueltig},
        {"a\tb", "", ungueltig},
        {"Neubau.", "", ungueltig},
        {"Projekt ☃", "", ungueltig},
        // Too long for the file system: the folder cannot be made.
        {QString(300, u'x'), "", ungueltig},
        // Device names of Windows: the folder would be no folder there.
        {"CON", "", ungueltig},
        {"con.txt", "", ungueltig},
        {"Nul.", "", ungueltig},
        {"LPT1.log", "", ungueltig},
        {"com9", "", ungueltig},
    };

    bedienen([&] {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.name.toStdString());
            // Cleared per case, so the texts checked belong to this case only.
            dialoge->clear();
            // The whole temporary tree, so a folder or file made anywhere, even outside Projekte,
            // fails the case.
            const QStringList vorher = bestand(tmp.path());
            verwaltung.Neu_Projekt->setText(fall.name);

            klicken(verwaltung.hinzufuegen);

            EXPECT_EQ(dialoge->texts("message"),
                      fall.meldung.isEmpty() ? QStringList() : QStringList{fall.meldung});
            EXPECT_EQ(dialoge->texts("error"),
                      fall.fehler.isEmpty() ? QStringList() : QStringList{fall.fehler});
            EXPECT_EQ(bestand(tmp.path()), vorher);
            EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Rathaus");
            EXPECT_EQ(Vorlauf::Aktuelles_Projekt_Verz, rathaus);
            EXPECT_EQ(Vorlauf::Allgemeinplan_Pfad, rathaus + "/Allgemeinplan");
            EXPECT_EQ(fenster.windowTitle(), titel);
            EXPECT_EQ(verwaltung.Neu_Projekt->text(), fall.name) << "the name stays in the edit";
            // The gauge never moved, or it was put back to 0.
            EXPECT_EQ(verwaltung.Gauge1->value(), 0);
            EXPECT_TRUE(verwaltung.isVisible());
        }
    });
}

TEST_F(ProjektVerwaltungTest, PastedLineBreakInTheNameBecomesABlank)
{
    bedienen([&] {
        // einfuegen pastes the text as a user would; the edit turns the line break into a blank
        // before any click.
        benutzer::einfuegen(verwaltung.Neu_Projekt, "Neu\nbau");
        EXPECT_EQ(verwaltung.Neu_Projekt->text(), "Neu bau");

        klicken(verwaltung.hinzufuegen);

        EXPECT_EQ(dialoge->texts("error"), QStringList());
        EXPECT_EQ(projektordner(), QStringList{"Neu bau"});
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Neu bau");
        EXPECT_EQ(fenster.windowTitle(), "TARVIK     Projekt:  Neu bau");
    });
}

TEST_F(ProjektVerwaltungTest, UnreadableCatalogueCreatesNothing)
{
    projektAnlegen("Rathaus");
    oeffnen("Rathaus");

    bedienen([&] {
        // Each catalogue is made unreadable in turn while the other two stay readable, so a single
        // unreadable catalogue must be enough to create nothing.
        for (const QString* katalog : {&Vorlauf::Master_Allgemein_Pfad, &Vorlauf::Master_System_Pfad,
                                       &Vorlauf::Master_Infrastruktur_Pfad}) {
            SCOPED_TRACE(katalog->toStdString());
            dialoge->clear();
            ASSERT_TRUE(QFile::rename(*katalog, *katalog + ".weg"));
            // A folder in its place: root cannot read it either.
            ASSERT_TRUE(QDir().mkdir(*katalog));
            const QStringList vorher = bestand(tmp.path());
            verwaltung.Neu_Projekt->setText("Neubau");

            klicken(verwaltung.hinzufuegen);

            const QStringList fehler = dialoge->texts("error");
            ASSERT_EQ(fehler.size(), 1);
            // startsWith, because the message goes on with the system's reason.
            EXPECT_TRUE(fehler[0].startsWith("Datei " + *katalog + " kann nicht geöffnet werden."))
                << fehler[0].toStdString();
            EXPECT_EQ(bestand(tmp.path()), vorher);
            EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Rathaus");
            EXPECT_EQ(verwaltung.Neu_Projekt->text(), "Neubau");

            // Put back before the next catalogue, so that only one is unreadable at a time.
            ASSERT_TRUE(QDir().rmdir(*katalog));
            ASSERT_TRUE(QFile::rename(*katalog + ".weg", *katalog));
        }
    });
}

TEST_F(ProjektVerwaltungTest, FailureAfterTheFolderWasMadeRestoresTheCurrentProject)
{
    // Rathaus gets a real general plan, so the reload after the failure can be seen in the grid.
    const QString rathaus = projektAnlegen("Rathaus", {"projekt/Allgemeinplan"});
    oeffnen("Rathaus");
    const QString titel = fenster.windowTitle();
    const QString neubau = Vorlauf::Projekte_verz + "Neubau";
    // Once the general plan is written, a folder takes the place of the IT systems plan.
    QObject::connect(verwaltung.Gauge1, &QProgressBar::valueChanged, [&](int wert) {
        if (wert == 33) {
            QFile::remove(neubau + "/Serverplan");
            QDir().mkdir(neubau + "/Serverplan");
        }
    });

    bedienen([&] {
        verwaltung.Neu_Projekt->setText("Neubau");
        klicken(verwaltung.hinzufuegen);

        // The reason is the system's text for EISDIR, because the file to be written is now a
        // folder.
        EXPECT_EQ(dialoge->texts("error"),
                  QStringList{"Datei " + neubau + "/Serverplan kann nicht geöffnet werden. " +
                              QString::fromLocal8Bit(std::strerror(EISDIR))});
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Rathaus");
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt_Verz, rathaus);
        EXPECT_EQ(Vorlauf::Allgemeinplan_Pfad, rathaus + "/Allgemeinplan");
        // The notes folder ends in "/", and it too points back at Rathaus.
        EXPECT_EQ(Vorlauf::Alle_Memos_Verz, rathaus + "/Memos/");
        EXPECT_EQ(fenster.windowTitle(), titel);
        EXPECT_EQ(verwaltung.Gauge1->value(), 0);
        EXPECT_EQ(verwaltung.Neu_Projekt->text(), "Neubau");
        // The half-built Neubau folder stays and is listed beside Rathaus.
        EXPECT_EQ(eintraege(), (QStringList{"Neubau", "Rathaus"})) << "what was made stays";

        klicken(verwaltung.Fertig);
        EXPECT_FALSE(verwaltung.isVisible());
    });

    // After Fertig the main window still has Rathaus's general plan open and shown.
    EXPECT_EQ(offen.Aktuell_geoeffnete_Rubrik(), rathaus + "/Allgemeinplan");
    EXPECT_EQ(fenster.Projekt_Grid->cell(2, 2), "Gesamtverantwortung der Leitung");
}

TEST_F(ProjektVerwaltungTest, RemovingProjectsAndWhatFertigSaysAfterwards)
{
    const QString rathaus = projektAnlegen("Rathaus");
    projektAnlegen("Anderes");
    oeffnen("Rathaus");

    bedienen([&] {
        // Nothing is selected, so nothing is asked and nothing is removed.
        klicken(verwaltung.entfernen);
        EXPECT_TRUE(dialoge->texts("confirmDestructive").isEmpty()) << "nothing selected, nothing asked";

        // The answer is queued before each removal click and used by the question that click asks.
        dialoge->answerConfirm(false);
        waehlen("Rathaus");
        klicken(verwaltung.entfernen);
        EXPECT_TRUE(QFileInfo::exists(rathaus));
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Rathaus");

        dialoge->answerConfirm(true);
        waehlen("Rathaus");
        klicken(verwaltung.entfernen);
        EXPECT_FALSE(QFileInfo::exists(rathaus));
        EXPECT_EQ(eintraege(), QStringList{"Anderes"});
        EXPECT_TRUE(verwaltung.ProjektBox->selectedItems().isEmpty());
        // Removing the current project leaves no current project.
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "");

        klicken(verwaltung.Fertig);
        // Fertig with projects left but none current asks for a choice and keeps the window open.
        EXPECT_EQ(dialoge->texts("message"), QStringList{"Bitte wählen Sie ein Projekt aus."});
        EXPECT_TRUE(verwaltung.isVisible());

        dialoge->answerConfirm(true);
        waehlen("Anderes");
        klicken(verwaltung.entfernen);
        EXPECT_EQ(projektordner(), QStringList());

        // With no project left, Fertig asks the end question; "Nein" keeps the window open and the
        // program running.
        dialoge->answerConfirm(false);
        klicken(verwaltung.Fertig);
        EXPECT_TRUE(verwaltung.isVisible());
    });

    // A removal asks the question whose default is "Nein"; ending the program is no removal.
    EXPECT_EQ(
        dialoge->texts("confirmDestructive"),
        (QStringList{"Möchten Sie Rathaus wirklich entfernen ?", "Möchten Sie Rathaus wirklich entfernen ?",
                     "Möchten Sie Anderes wirklich entfernen ?"}));
    EXPECT_EQ(dialoge->texts("confirm"), QStringList{beendenFrage});
    EXPECT_FALSE(platform::terminating());
}

TEST_F(ProjektVerwaltungTest, ReturnAtTheRemovalQuestionKeepsTheProject)
{
    const QString rathaus = projektAnlegen("Rathaus");
    bedienen([&] {
        waehlen("Rathaus");
        // The real box, answered with the Return typed from habit.
        std::unique_ptr<platform::Dialogs> geskriptet =
            platform::installDialogs(std::make_unique<platform::QtDialogs>());
        const auto zurueck = qScopeGuard([&] { platform::installDialogs(std::move(geskriptet)); });
        QString frage;
        // Runs once the real box appears; Return answers with its default button, and the project
        // must survive that answer.
        benutzer::wennBoxErscheint([&](QMessageBox* box) {
            frage = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        klicken(verwaltung.entfernen);
        EXPECT_EQ(frage, "Möchten Sie Rathaus wirklich entfernen ?");
        EXPECT_TRUE(QFileInfo::exists(rathaus));
        EXPECT_EQ(eintraege(), QStringList{"Rathaus"});
    });
}

TEST_F(ProjektVerwaltungTest, RemovingAnotherProjectKeepsTheCurrentOneWhileItsFolderIsThere)
{
    const struct
    {
        bool ordnerVerschwunden;
        QString bleibt;
    } faelle[] = {{false, "Rathaus"}, {true, ""}};
    // Each case builds its own projects and answers, so the two cases do not depend on each other.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.ordnerVerschwunden);
        const QString rathaus = projektAnlegen("Rathaus");
        projektAnlegen("Anderes");
        oeffnen("Rathaus");
        dialoge->answerConfirm(true);

        bedienen([&] {
            // Gone behind the program's back: there is no current project any more.
            if (fall.ordnerVerschwunden)
                QDir(rathaus).removeRecursively();
            waehlen("Anderes");
            klicken(verwaltung.entfernen);
        });
        // Hidden again so that the next case's showModal starts from a closed window.
        verwaltung.hide();

        EXPECT_FALSE(QFileInfo::exists(Vorlauf::Projekte_verz + "Anderes"));
        // The current project is kept only while its folder still exists.
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, fall.bleibt);
    }
}

TEST_F(ProjektVerwaltungTest, RemovalDeletesLinksButNeverWhatTheyPointTo)
{
    const QString rathaus = projektAnlegen("Rathaus");
    const QString draussen = tmp.path() + "/draussen";
    QDir().mkpath(draussen);
    fixtures::write(draussen + "/wichtig.txt", "bleibt");
    // One link to a folder and one to a file, both pointing outside the project; a hidden file
    // checks that dot entries are removed too.
    ASSERT_TRUE(QFile::link(draussen, rathaus + "/Verweis"));
    ASSERT_TRUE(QFile::link(draussen + "/wichtig.txt", rathaus + "/Memos/A1"));
    fixtures::write(rathaus + "/.versteckt", "weg");
    dialoge->answerConfirm(true);

    bedienen([&] {
        waehlen("Rathaus");
        klicken(verwaltung.entfernen);
    });

    EXPECT_FALSE(QFileInfo::exists(rathaus));
    EXPECT_EQ(fixtures::bytes(draussen + "/wichtig.txt"), "bleibt");
    // The target folder still holds exactly its one file, unchanged.
    EXPECT_EQ(QDir(draussen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"wichtig.txt"});
}

TEST_F(ProjektVerwaltungTest, OpeningTheChosenProject)
{
    const QString rathaus = projektAnlegen("Rathaus", {"projekt/Allgemeinplan"});
    projektAnlegen("Anderes");
    oeffnen("Anderes");

    const int ergebnis = bedienen([&] {
        // With nothing selected, holen does nothing.
        klicken(verwaltung.holen);
        EXPECT_TRUE(verwaltung.isVisible()) << "nothing selected, nothing happens";
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Anderes");

        waehlen("Rathaus");
        // Reset first, so the later check shows that opening sets it again.
        fenster.Erster_Maskenaufruf = false;
        klicken(verwaltung.holen);
        EXPECT_FALSE(verwaltung.isVisible());
    });

    // Opening a project closes the window with Accepted, and no notice or question comes with it.
    EXPECT_EQ(ergebnis, int(QDialog::Accepted));
    EXPECT_EQ(dialoge->kinds(), QStringList{"modal"});
    EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Rathaus");
    EXPECT_EQ(Vorlauf::Aktuelles_Projekt_Verz, rathaus);
    EXPECT_EQ(fenster.windowTitle(), "TARVIK     Projekt:  Rathaus");
    EXPECT_EQ(offen.offeneRubrik(), Rubrik::Allgemein);
    EXPECT_EQ(fenster.Projekt_Grid->cell(2, 2), "Gesamtverantwortung der Leitung");
    EXPECT_TRUE(fenster.Erster_Maskenaufruf);
    EXPECT_EQ(fenster.Projekt_Grid->row(), 1);
    EXPECT_EQ(fenster.Projekt_Grid->col(), 1);
}

TEST_F(ProjektVerwaltungTest, OpeningAProjectThatVanishedKeepsTheCurrentOne)
{
    const QString anderes = projektAnlegen("Anderes");
    projektAnlegen("Weg");
    oeffnen("Anderes");
    const QString titel = fenster.windowTitle();

    bedienen([&] {
        waehlen("Weg");
        // Removed after it was selected, so the list still offers it when holen runs.
        QDir(Vorlauf::Projekte_verz + "Weg").removeRecursively();
        klicken(verwaltung.holen);

        // The error text of the failed open; the current project and title stay as they were.
        EXPECT_EQ(dialoge->texts("error"), QStringList{"E/A-Fehler 3"});
        EXPECT_TRUE(verwaltung.isVisible());
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt, "Anderes");
        EXPECT_EQ(Vorlauf::Aktuelles_Projekt_Verz, anderes);
        EXPECT_EQ(Vorlauf::Allgemeinplan_Pfad, anderes + "/Allgemeinplan");
        EXPECT_EQ(fenster.windowTitle(), titel);
        EXPECT_FALSE(QFileInfo::exists(Vorlauf::Projekte_verz + "Weg")) << "nothing made for it";
    });
}

TEST_F(ProjektVerwaltungTest, ListHoldsEveryFolderSortedWithoutRegardToCase)
{
    // A hidden name and one starting with an umlaut are made as projects too.
    for (const char* name : {"zeta", "Alpha", ".versteckt", "beta", "Ärger", "Delta"})
        projektAnlegen(QString::fromUtf8(name));
    fixtures::write(Vorlauf::Projekte_verz + "liesmich.txt", "kein Projekt");
    // A broken link, like the plain file, must not be listed.
    ASSERT_TRUE(QFile::link(tmp.path() + "/nirgends", Vorlauf::Projekte_verz + "kaputt"));

    QStringList gefunden;
    // ListeDir is static. Its own order is not checked here, so the result is sorted by code unit,
    // which puts capitals first and Ä last.
    TFProjektVerwaltung::ListeDir(Vorlauf::Projekte_verz, gefunden);
    gefunden.sort();
    EXPECT_EQ(gefunden, (QStringList{".versteckt", "Alpha", "Delta", "beta", "zeta", "Ärger"}));

    bedienen([&] {
        // The window's list ignores case and puts Ä with A, unlike the sorted ListeDir result.
        EXPECT_EQ(eintraege(), (QStringList{".versteckt", "Alpha", "Ärger", "beta", "Delta", "zeta"}));
        EXPECT_TRUE(verwaltung.ProjektBox->selectedItems().isEmpty());
    });
    EXPECT_EQ(dialoge->kinds(), QStringList{"modal"}) << "no notice";
}

TEST_F(ProjektVerwaltungTest, ChosenEntryIsPaintedLightGreyOnTheListColour)
{
    projektAnlegen("Alpha");
    projektAnlegen("Beta");

    bedienen([&] {
        waehlen("Beta");
        QListWidget* liste = verwaltung.ProjektBox;
        const QRect alpha = liste->visualItemRect(liste->item(0));
        const QRect beta = liste->visualItemRect(liste->item(1));
        // Each row is 25 pixels high, and rows follow without a gap.
        EXPECT_EQ(alpha.height(), 25);
        EXPECT_EQ(beta.top(), alpha.top() + 25);
        const QImage bild = liste->viewport()->grab().toImage();
        const int x = alpha.center().x();
        // The unselected row and the space below the last row show the list colour, while the
        // chosen row shows a different grey.
        EXPECT_EQ(QColor(bild.pixel(x, alpha.center().y())), QColor(0xF9, 0xF9, 0xF9));
        EXPECT_EQ(QColor(bild.pixel(x, beta.center().y())), QColor(0xE4, 0xE4, 0xE4));
        EXPECT_EQ(QColor(bild.pixel(x, beta.bottom() + 10)), QColor(0xF9, 0xF9, 0xF9));
    });
}

TEST_F(ProjektVerwaltungTest, IsMaximisedWhenTheMainWindowIs)
{
    projektAnlegen("Rathaus");
    for (const bool maximiert : {false, true}) {
        SCOPED_TRACE(maximiert);
        fenster.setWindowState(maximiert ? Qt::WindowMaximized : Qt::WindowNoState);
        bedienen([&] {
            EXPECT_EQ(verwaltung.isMaximized(), maximiert);
            if (!maximiert) {
                // A fixed size when the main window is not maximised.
                EXPECT_EQ(verwaltung.size(), QSize(1284, 661));
            }
        });
        verwaltung.hide();
    }
}

TEST_F(ProjektVerwaltungTest, PausesBlockTheWindowWithoutHandlingEvents)
{
    // Set only by the queued call, so it shows whether the event loop ran during the addition.
    bool ereignis = false;
    const QDateTime beginn = platform::now();
    // How far the clock had moved on when the gauge showed each value.
    QList<qint64> vergangen;
    // Queued while the addition runs: it may be handled only once the addition has ended.
    QObject::connect(verwaltung.Gauge1, &QProgressBar::valueChanged, [&](int wert) {
        vergangen << beginn.msecsTo(platform::now());
        if (wert == 33)
            QTimer::singleShot(0, &verwaltung, [&ereignis] { ereignis = true; });
    });

    bedienen([&] {
        verwaltung.Neu_Projekt->setText("Neubau");
        klicken(verwaltung.hinzufuegen);
        // The pauses moved the pinned clock on by at least two seconds instead of waiting.
        EXPECT_GE(beginn.msecsTo(platform::now()), 2000);
        EXPECT_EQ(vergangen, (QList<qint64>{0, 1000, 2000, 2000})) << "a pause before 66 and before 96";
        EXPECT_FALSE(ereignis);
        EXPECT_EQ(verwaltung.Gauge1->value(), 0);
        // Once control is back in the event loop, the queued call runs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ereignis; }));
    });
}

} // namespace
