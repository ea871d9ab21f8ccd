/*
 * Tests the update window and the free functions behind it: comparing version numbers, reading the
 * newest version from the version file and building update addresses. A small HTTP server on the
 * loopback address stands in for the update server. Each fixture test points TARVIK_UPDATE_URL at
 * that server and clicks a button. It then checks the dialogs recorded by the scripted dialogs,
 * the paths the server saw, the panel texts and the files in the data folder. The fixture builds a
 * fresh program folder for every test and remembers its files, so tests can prove nothing extra is
 * left behind.
 */
#include "gui/workspace/Updater.h"

#include "gui/workspace/Info.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Form.h"
#include "support/Benutzer.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using benutzer::klicken;

// The path the server sees for the version file when the base address ends in /basis/; canned
// answers are keyed on it.
const QByteArray versionsdateiAnfrage = "/basis/kundenservice_tarvik/tarvik5_version.txt";

// Builds a raw HTTP/1.1 response whose Content-Length is the body's byte count; each extra header
// must end in CRLF because it goes before the blank line. For example antwort("200 OK", "6") gives
// "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nConnection: close\r\n\r\n6".
QByteArray antwort(const QByteArray& status, const QByteArray& rumpf, const QByteArray& weitereKoepfe = {})
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(rumpf.size()) +
           "\r\nConnection: close\r\n" + weitereKoepfe + "\r\n" + rumpf;
}

// A plain-text 200 answer, the form a real version file arrives in.
QByteArray ok(const QByteArray& rumpf)
{
    return antwort("200 OK", rumpf, "Content-Type: text/plain\r\n");
}

// The update server as a test needs it: on 127.0.0.1, it answers each path with the canned answer
// given for it (404 for any other path) and notes every path asked for. A path given no answer is
// never answered: the connection stays open and silent.
class Testserver : public QObject
{
public:
    explicit Testserver(QMap<QByteArray, std::optional<QByteArray>> antworten)
        : m_antworten(std::move(antworten))
    {
        // With no port given, listen picks a free one, so basis() must be read after this. EXPECT
        // is used because a constructor cannot return early the way ASSERT needs.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so all of them
            // are taken in a loop.
            while (QTcpSocket* verbindung = m_server.nextPendingConnection()) {
                // Parenting the socket to the server object deletes it with the server at the end
                // of each case.
                verbindung->setParent(this);
                connect(verbindung, &QTcpSocket::readyRead, this, [this, verbindung] { lesen(verbindung); });
            }
        });
    }

    // The base address that TARVIK_UPDATE_URL is set to.
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1/basis/").arg(m_server.serverPort()); }
    // Takes no connections any more: the address refuses them.
    void schliessen() { m_server.close(); }

    // Request paths in order of arrival, one for each complete request head; a redirect followed
    // by the client adds a second entry.
    QStringList anfragen;
    // Runs when a request came in, with what sends the answer; by default it sends it right away.
    std::function<void(const std::function<void()>& senden)> beiAnfrage = [](const auto& senden) {
        senden();
    };

private:
    // Request bytes can arrive over several readyRead signals, so they are gathered per connection
    // until the blank line that ends the head. The path is the second word of the first line: "GET
    // /basis/x HTTP/1.1" gives "/basis/x".
    void lesen(QTcpSocket* verbindung)
    {
        QByteArray& gelesen = m_gelesen[verbindung];
        gelesen += verbindung->readAll();
        if (!gelesen.contains("\r\n\r\n"))
            return;
        const QByteArray pfad = gelesen.left(gelesen.indexOf("\r\n")).split(' ').value(1);
        // Clearing the buffer lets a further request on the same connection start afresh.
        gelesen.clear();
        anfragen << QString::fromLatin1(pfad);
        // A path missing from the map falls back to the 404 page, while a path mapped to nullopt
        // stays empty and gets no answer at all.
        const std::optional<QByteArray> inhalt =
            m_antworten.value(pfad, antwort("404 Not Found", "<html><body>nicht gefunden</body></html>"));
        if (!inhalt)
            return;
        // The answer may be sent later from a timer, so a QPointer turns the send into a no-op if
        // the socket is gone by then.
        const QPointer<QTcpSocket> ziel(verbindung);
        beiAnfrage([ziel, inhalt] {
            if (!ziel)
                return;
            ziel->write(*inhalt);
            // Closing after the write matches the "Connection: close" header, so the client reads
            // the body to its end.
            ziel->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QMap<QByteArray, std::optional<QByteArray>> m_antworten;
    // Holds the unfinished request head for each open connection.
    QMap<QTcpSocket*, QByteArray> m_gelesen;
};

// Counts the paints of a window.
class Malzaehler : public QObject
{
public:
    // Filters the window's own events; returning false below lets each paint go on as usual.
    explicit Malzaehler(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == m_w && ereignis->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }

private:
    QWidget* m_w;
};

// Every pair is also checked in reverse, so the comparison must be antisymmetric. The cases show
// parts compared as numbers (5.1.10 after 5.1.9), missing parts counting as zero (5.1 equals
// 5.1.0) and leading zeros ignored. The last case has numbers too large for 64 bits.
TEST(Versionen, AreComparedPartByPartAsNumbers)
{
    const struct
    {
        const char* a;
        const char* b;
        int erwartet;
    } faelle[] = {
        {"5.1.2", "5.1.1", 1}, {"5.1.1", "5.1.1", 0},
        {"10.0", "5.1.1", 1},  {"5.1.10", "5.1.9", 1},
        {"5.2", "5.1.10", 1},  {"4.99.99", "5.1.1", -1},
        {"5.1", "5.1.0", 0},   {"5.1.1.1", "5.1.1", 1},
        {"5.1", "5.1.1", -1},  {"05.01.001", "5.1.1", 0},
        {"5.0", "5.00", 0},    {"123456789012345678901234567890", "99999999999999999999", 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.a) + " against " + fall.b);
        EXPECT_EQ(versionenVergleichen(fall.a, fall.b), fall.erwartet);
        EXPECT_EQ(versionenVergleichen(fall.b, fall.a), -fall.erwartet);
    }
}

// Only the first line counts: blanks and a byte-order mark are dropped, and dot-separated digits
// are accepted. An empty first line, a letter, an empty part or a trailing dot gives no version,
// even when a later line would be valid.
TEST(Versionen, TheFirstLineOfTheVersionFileNamesTheNewestVersion)
{
    const struct
    {
        const char* fall;
        QString text;
        std::optional<QString> version;
    } faelle[] = {
        {"one line", "5.1.2\r\n", "5.1.2"},
        {"no line break", "5.1.2", "5.1.2"},
        {"blanks around it", " 5.1.2 \t\r\n", "5.1.2"},
        {"a byte-order mark before it", QStringLiteral("\uFEFF5.1.2\r\n"), "5.1.2"},
        {"only the first of several lines", "5.1.3\r\n4.0\r\nNeu: Druck\r\n", "5.1.3"},
        {"one number", "6\n", "6"},
        {"empty", "", std::nullopt},
        {"an empty first line", "\r\n5.1.2\r\n", std::nullopt},
        {"a web page", "<!DOCTYPE html>\r\n<html><body>5.1.2</body></html>", std::nullopt},
        {"a word before it", "Version 5.1.2", std::nullopt},
        {"a letter in it", "5.1.2b", std::nullopt},
        {"an empty part", "5..1", std::nullopt},
        {"a dot at its end", "5.1.", std::nullopt},
        {"a comma", "5,1,2", std::nullopt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        EXPECT_EQ(versionAusVersionsdatei(fall.text), fall.version);
    }
}

TEST(Updateadresse, IsTheMakersServerOverAnEncryptedConnectionUnlessTheEnvironmentNamesAnother)
{
    {
        // With the variable set but empty, the built-in https address is used.
        const ScopedEnv keine("TARVIK_UPDATE_URL", "");
        const QString adresse = updateAdresse(Paket_Pfad);
        EXPECT_TRUE(adresse.startsWith("https://")) << adresse.toStdString();
        EXPECT_TRUE(adresse.endsWith("/kundenservice_tarvik/TARVIK2025.ZIP")) << adresse.toStdString();
        EXPECT_FALSE(adresse.contains("127.0.0.1"));
    }
    // A base with or without a trailing slash gives the same address, so joining adds exactly one
    // slash.
    for (const char* basis : {"http://127.0.0.1:8080/pfad/", "http://127.0.0.1:8080/pfad"}) {
        const ScopedEnv lokal("TARVIK_UPDATE_URL", basis);
        EXPECT_EQ(updateAdresse(Neuigkeiten_Pfad), "http://127.0.0.1:8080/pfad/html/aktuelles.html");
    }
}

// The update window shown on a fresh program folder, with the about box it reads the installed
// version from.
class UpdaterTest : public testing::Test
{
protected:
    // Paths are pointed at the temporary folder before the workspace is created. The window must
    // be exposed before buttons are clicked and paints are counted. The file list is taken last,
    // after activation.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Vorlauf::pfadeSetzen(tmp.path());
        Vorlauf::arbeitsbereichAnlegen();
        updater.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&updater));
        updater.FormActivate();
        dateienVorher = dateien();
    }

    // Restores the program paths so the next test does not inherit this temporary folder.
    void TearDown() override { Vorlauf::pfadeZuruecksetzen(); }

    QString versionsdatei() const { return Vorlauf::Verz + "/tarvik5_version.txt"; }

    // The files right in the data folder, hidden ones included.
    QStringList dateien() const
    {
        return QDir(Vorlauf::Verz).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    std::optional<QByteArray> inhalt(const QString& pfad) const
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return std::nullopt;
        return datei.readAll();
    }

    void schreiben(const QString& pfad, const QByteArray& bytes)
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }

    QTemporaryDir tmp;
    // Records each dialog the window would show, by kind and text, instead of showing it.
    ScopedDialogs dialoge;
    TFInfo info;
    // Built from info, which is declared before it and so exists first; members are destroyed in
    // reverse order, so the window goes before the about box.
    TFUpdater updater{info};
    QStringList dateienVorher;
};

TEST_F(UpdaterTest, TheInstalledVersionComesFromTheAboutBox)
{
    // The installed version shown in the window is read from the about box's label.
    EXPECT_EQ(updater.jetzige_Version->text(), "5.1.1");
    info.LabelVersion->setText("5.2");
    // The callback runs in place of the modal loop, so it can check the reread label and close the
    // window with Fertig.
    dialoge->onModal([&](platform::Form&) {
        EXPECT_EQ(updater.jetzige_Version->text(), "5.2");
        klicken(updater.Fertig);
        return updater.result();
    });
    EXPECT_EQ(updater.showModal(), QDialog::Accepted);
    EXPECT_EQ(dialoge->kinds(), QStringList{"modal"});
}

// Compares the server's version with the installed 5.1.1. "10.0" is older than "5.1.1" as text but
// newer as a number. In the last case the server answers 302 with a relative Location, which the
// client follows for a second request. The message has two blanks before the version.
TEST_F(UpdaterTest, ChecksTheServersVersionAgainstTheInstalledOne)
{
    const QByteArray umzug = "/neu/tarvik5_version.txt";
    const struct
    {
        const char* fall;
        QByteArray versionsdatei;
        QString meldung;
        QString gefunden;
        bool umgezogen = false;
    } faelle[] = {
        {"newer", "5.1.2\r\n", "Neue Version verfügbar  5.1.2", "5.1.2"},
        {"the same", "5.1.1\r\n", "Sie haben die aktuelle Version", "5.1.1"},
        {"older by text, newer by number", "10.0\r\n", "Neue Version verfügbar  10.0", "10.0"},
        {"older", "5.0.9\r\n", "Sie haben die aktuelle Version", "5.0.9"},
        {"the same with a blank after it", "5.1.1 \r\n", "Sie haben die aktuelle Version", "5.1.1"},
        {"newer behind a byte-order mark, several lines",
         "\xEF\xBB\xBF"
         "5.1.10\r\n5.1.1\r\n",
         "Neue Version verfügbar  5.1.10", "5.1.10"},
        {"moved to another address", "5.2\r\n", "Neue Version verfügbar  5.2", "5.2", true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // The fixture is shared by all cases, so the recorded dialogs are cleared each time.
        dialoge->clear();
        // An old copy of another version never speaks for the server.
        schreiben(versionsdatei(), "4.0\r\n");
        QMap<QByteArray, std::optional<QByteArray>> antworten{{versionsdateiAnfrage, ok(fall.versionsdatei)}};
        if (fall.umgezogen)
            antworten = {{versionsdateiAnfrage, antwort("302 Found", {}, "Location: " + umzug + "\r\n")},
                         {umzug, ok(fall.versionsdatei)}};
        Testserver server(antworten);
        const ScopedEnv adresse("TARVIK_UPDATE_URL", server.basis().toUtf8());

        klicken(updater.version);

        EXPECT_EQ(dialoge->kinds(), QStringList{"message"});
        EXPECT_EQ(dialoge->texts("message"), QStringList{fall.meldung});
        EXPECT_EQ(updater.Panel3->text(), fall.gefunden);
        EXPECT_EQ(updater.jetzige_Version->text(), "5.1.1");
        const QStringList erwartet =
            fall.umgezogen ? QStringList{versionsdateiAnfrage, umzug} : QStringList{versionsdateiAnfrage};
        EXPECT_EQ(server.anfragen, erwartet);
        // The copy is what the server sent, and no temporary file is left beside it.
        EXPECT_EQ(inhalt(versionsdatei()), fall.versionsdatei);
        // Exactly one file is added to the data folder, so no temporary file remains.
        EXPECT_EQ(dateien(), dateienVorher + QStringList{"tarvik5_version.txt"});
    }
}

// Every failure is tried with and without an old copy. In each case the window must open the news
// page instead of a message, leave the panel and the copy as they were, and be clickable again.
TEST_F(UpdaterTest, AFailedCheckOpensTheNewsPageAndKeepsPanelAndOldCopy)
{
    enum class Server
    {
        Antwortet,
        Schweigt,
        Geschlossen
    };
    const struct
    {
        const char* fall;
        QByteArray antwort;
        Server server = Server::Antwortet;
    } faelle[] = {
        {"not found", antwort("404 Not Found", "<html>nicht gefunden</html>")},
        {"server error", antwort("503 Service Unavailable", "5.1.2\r\n")},
        {"a web page instead of the version file",
         ok("<!DOCTYPE html>\r\n<html><body>Version 5.1.2</body></html>\r\n")},
        {"an empty version file", ok("")},
        {"far too large for a version file", ok("5.1.2\r\n" + QByteArray(1024 * 1024, 'x'))},
        {"no answer within the time limit", {}, Server::Schweigt},
        {"no server at the address", {}, Server::Geschlossen},
    };
    for (const auto& fall : faelle) {
        for (const bool alteKopie : {false, true}) {
            SCOPED_TRACE(std::string(fall.fall) +
                         (alteKopie ? ", with an old copy" : ", without an old copy"));
            dialoge->clear();
            QFile::remove(versionsdatei());
            if (alteKopie)
                schreiben(versionsdatei(), "5.1.9\r\n");
            // A known value makes any change to the panel visible.
            updater.Panel3->setText("5.1.0");
            Testserver server(
                {{versionsdateiAnfrage,
                  fall.server == Server::Schweigt ? std::nullopt : std::optional<QByteArray>(fall.antwort)}});
            if (fall.server == Server::Geschlossen)
                server.schliessen();
            // A short limit keeps the silent case quick; the others get ample time so they cannot
            // fail by timing out.
            updater.setZeitlimit(fall.server == Server::Schweigt ? 300 : 15000);
            const ScopedEnv adresse("TARVIK_UPDATE_URL", server.basis().toUtf8());

            klicken(updater.version);

            EXPECT_EQ(dialoge->kinds(), QStringList{"shellOpen"}) << "no message";
            EXPECT_EQ(dialoge->texts("shellOpen"), QStringList{server.basis() + "html/aktuelles.html"});
            EXPECT_EQ(updater.Panel3->text(), "5.1.0");
            EXPECT_EQ(inhalt(versionsdatei()),
                      alteKopie ? std::optional<QByteArray>("5.1.9\r\n") : std::optional<QByteArray>());
            EXPECT_EQ(dateien(),
                      alteKopie ? dateienVorher + QStringList{"tarvik5_version.txt"} : dateienVorher)
                << "nothing is left behind";
            EXPECT_TRUE(updater.version->isEnabled());
        }
    }
}

// The first request records the buttons' states and the cursor while the check runs, then clicks
// every button, which must have no effect. The answer is held back until the window has painted
// again, which proves events are handled during the check.
TEST_F(UpdaterTest, WhileTheServerIsAskedTheWindowPaintsAndNoButtonWorks)
{
    Testserver server({{versionsdateiAnfrage, ok("5.1.2\r\n")}});
    const ScopedEnv adresse("TARVIK_UPDATE_URL", server.basis().toUtf8());
    Malzaehler maler(&updater);
    QList<bool> bereit;
    std::optional<Qt::CursorShape> zeiger;
    QTimer warten;
    server.beiAnfrage = [&](const std::function<void()>& senden) {
        // A second check, which no button may start, is answered right away.
        if (!bereit.isEmpty()) {
            senden();
            return;
        }
        bereit = {updater.version->isEnabled(), updater.download->isEnabled(), updater.Fertig->isEnabled()};
        if (const QCursor* c = QGuiApplication::overrideCursor())
            zeiger = c->shape();
        klicken(updater.Fertig);
        klicken(updater.download);
        klicken(updater.version);
        // The answer goes out only once the window has painted again, which it can only while the
        // check handles events.
        const int gemalt = maler.anzahl;
        // Schedules a paint; the count rises only if the event loop runs while the check waits.
        updater.update();
        // senden is captured by value because the reference passed to the hook is gone once the
        // hook returns.
        QObject::connect(&warten, &QTimer::timeout, &server, [&, gemalt, senden] {
            if (maler.anzahl > gemalt) {
                warten.stop();
                senden();
            }
        });
        warten.start(5);
    };

    klicken(updater.version);

    // All three buttons were disabled and the busy cursor was shown during the check. Afterwards
    // the window is still open, the buttons work again and the override cursor is removed.
    EXPECT_EQ(bereit, (QList<bool>{false, false, false}));
    EXPECT_EQ(zeiger, Qt::BusyCursor);
    EXPECT_EQ(dialoge->kinds(), QStringList{"message"}) << "neither the package nor a second check";
    EXPECT_EQ(dialoge->texts("message"), QStringList{"Neue Version verfügbar  5.1.2"});
    EXPECT_EQ(server.anfragen, QStringList{versionsdateiAnfrage});
    EXPECT_TRUE(updater.isVisible());
    EXPECT_TRUE(updater.version->isEnabled());
    EXPECT_TRUE(updater.download->isEnabled());
    EXPECT_TRUE(updater.Fertig->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(UpdaterTest, ACopyThatCannotBeWrittenIsAnErrorAndTheWindowStaysUsable)
{
    Testserver server({{versionsdateiAnfrage, ok("5.1.2\r\n")}});
    const ScopedEnv adresse("TARVIK_UPDATE_URL", server.basis().toUtf8());
    // A data folder that does not exist makes writing the copy fail once the answer has arrived.
    Vorlauf::Verz = tmp.path() + "/fehlt";
    updater.Panel3->setText("5.1.0");

    klicken(updater.version);

    EXPECT_EQ(dialoge->kinds(), QStringList{"error"});
    const QString fehler = dialoge->texts("error").value(0);
    // The error names the full path of the copy that could not be created.
    EXPECT_TRUE(fehler.startsWith("Datei \"" + tmp.path() +
                                  "/fehlt/tarvik5_version.txt\" kann nicht erstellt werden."))
        << fehler.toStdString();
    EXPECT_EQ(updater.Panel3->text(), "5.1.0");
    EXPECT_TRUE(updater.version->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The server has no answers, yet any request would still appear in anfragen. Its emptiness proves
// the package is only opened by address and nothing is fetched.
TEST_F(UpdaterTest, DownloadOpensThePackagesAddressAndFetchesNothing)
{
    Testserver server({});
    const ScopedEnv adresse("TARVIK_UPDATE_URL", server.basis().toUtf8());

    klicken(updater.download);

    EXPECT_EQ(dialoge->kinds(), QStringList{"shellOpen"});
    EXPECT_EQ(dialoge->texts("shellOpen"),
              QStringList{server.basis() + "kundenservice_tarvik/TARVIK2025.ZIP"});
    EXPECT_TRUE(server.anfragen.isEmpty());
    EXPECT_EQ(dateien(), dateienVorher);
}

} // namespace
