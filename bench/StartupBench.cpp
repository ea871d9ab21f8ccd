// The time from starting the program to its main window painted once, with the last project
// (a small one) opened by the first activation, against a bare Qt window shown and painted.
// Each start is a process of its own, since a start-up happens once per process: this program
// starts itself again for every run, and the child reports the moment it has painted on the
// system-wide monotonic clock. Both run offscreen; the runs alternate, so a busy machine slows
// both alike.
// A window that shows one line of text is measured too, to tell the fonts' set-up from the
// program's own work.
//   startup_bench [--runs N]
#include "app/Programmfenster.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Application.h"
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Reports the moment a window has painted (once the paint event is through) and ends the child.
// `bereit` says whether the paint shows what is measured; an earlier paint is passed over.
class ErsteMalung : public QObject
{
public:
    ErsteMalung(QWidget* fenster, std::function<bool()> bereit, std::function<void()> beenden)
        : m_bereit(std::move(bereit)), m_beenden(std::move(beenden))
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_gemeldet && m_bereit()) {
            m_gemeldet = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("%lld\n", static_cast<long long>(monotonicNs()));
                std::fflush(stdout);
                m_beenden();
            });
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<bool()> m_bereit;
    std::function<void()> m_beenden;
    bool m_gemeldet = false;
};

// A bare window, or one that shows a line of text: the first text sets up the fonts, which
// any window with a caption pays for once.
int leeresFenster(int argc, char** argv, bool mitText)
{
    QApplication app(argc, argv);
    QWidget fenster;
    if (mitText)
        (new QLabel(QStringLiteral("Projekt"), &fenster))->move(10, 10);
    ErsteMalung malung(
        &fenster, [] { return true; }, [] { QCoreApplication::quit(); });
    fenster.show();
    return app.exec();
}

// The program's own dialogs, except that the main window's modal showing ends once it has
// painted the opened project, and that a box is a failure: a start-up on a sound project asks
// nothing, and a box offscreen would wait for ever.
class StartDialoge : public platform::QtDialogs
{
public:
    int showModal(platform::Form& form) override
    {
        if (&form != FProjektplan) {
            fehlschlag("modal window " + form.objectName());
            return 0;
        }
        ErsteMalung malung(
            &form, [] { return !Vorlauf::Aktuelles_Projekt.isEmpty(); }, [&form] { form.closeModal(0); });
        return QtDialogs::showModal(form);
    }
    void showMessage(const QString& text) override { fehlschlag(text); }
    bool confirm(const QString& text) override
    {
        fehlschlag(text);
        return false;
    }
    void showError(const QString& text) override { fehlschlag(text); }

private:
    static void fehlschlag(const QString& was)
    {
        std::fprintf(stderr, "the start-up asked: %s\n", qPrintable(was));
        std::exit(2);
    }
};

// As the program block does it, on the program folder given.
int tarvik(int argc, char** argv, const QString& programmOrdner)
{
    // The offscreen platform notes on every window that it cannot pass size hints on.
    static const QtMessageHandler vorher = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
        if (!text.contains(QStringLiteral("propagateSizeHints")))
            vorher(typ, ort, text);
    });
    platform::Application app(argc, argv);
    QApplication::setApplicationName("TarVik");
    platform::installDialogs(std::make_unique<StartDialoge>());

    Programmfenster fenster;
    const int ergebnis = fenster.vorlauf.FormShow(programmOrdner);
    if (Vorlauf::Aktuelles_Projekt != "Klein") {
        std::fprintf(stderr, "the project was not opened\n");
        return 2;
    }
    return ergebnis;
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        std::exit(2);
    }
}

// A program folder whose settings name the project "Klein": a plan of two chapters and a
// dozen requirements.
void programmOrdnerAnlegen(const QString& ordner)
{
    const QString projekt = ordner + "/DatProj/Projekte/Klein";
    QDir().mkpath(projekt + "/Memos");
    QDir().mkpath(ordner + "/DatProj/Einstellungen");
    schreiben(ordner + "/DatProj/Einstellungen/Einstellungen",
              "[Projektdaten]\r\nS_Letztes_bearbeitete_Projekt=Klein\r\n"
              "S_Letztes_bearbeitete_Projekt Verzeichnis=" +
                  QFile::encodeName(projekt) + "\r\n");
    QByteArray plan = "[Projekt_Grid]\r\n";
    for (int r = 1; r <= 14; ++r) {
        const bool kapitel = r == 1 || r == 8;
        plan += "Gridzeile" + QByteArray::number(r) + '=' + QByteArray::number(r) + ',' +
                (kapitel ? QByteArray("\" \",\"ISMS.1 Sicherheitsmanagement\"")
                         : "ISMS.1.A" + QByteArray::number(r) + ",\"Zugangsschutz f\xFCr Zeile " +
                               QByteArray::number(r) + '"') +
                ",M\xFCller,120,,01.02.2026,hoch,teilweise,,20260201,,,S" + QByteArray::number(r) + "\r\n";
    }
    schreiben(projekt + "/Allgemeinplan", plan);
}

// Starts this program as a child of the kind given and returns the milliseconds until it
// reported its paint.
double einStart(const char* art, const QString& ordner)
{
    static char selbst[] = "/proc/self/exe";
    int rohr[2];
    if (pipe(rohr) != 0)
        std::exit(2);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    const QByteArray ordnerBytes = QFile::encodeName(ordner);
    std::vector<char*> argumente = {selbst, const_cast<char*>(art),
                                    const_cast<char*>(ordnerBytes.constData()), nullptr};

    const qint64 anfang = monotonicNs();
    pid_t kind = 0;
    if (posix_spawn(&kind, selbst, &aktionen, nullptr, argumente.data(), environ) != 0)
        std::exit(2);
    close(rohr[1]);
    posix_spawn_file_actions_destroy(&aktionen);

    std::string ausgabe;
    char puffer[64];
    ssize_t gelesen = 0;
    while ((gelesen = read(rohr[0], puffer, sizeof puffer)) > 0)
        ausgabe.append(puffer, std::size_t(gelesen));
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ausgabe.empty()) {
        std::fprintf(stderr, "the %s start failed\n", art);
        std::exit(2);
    }
    return double(std::atoll(ausgabe.c_str()) - anfang) / 1e6;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--leer") == 0)
        return leeresFenster(1, argv, false);
    if (argc == 3 && std::strcmp(argv[1], "--text") == 0)
        return leeresFenster(1, argv, true);
    if (argc == 3 && std::strcmp(argv[1], "--tarvik") == 0)
        return tarvik(1, argv, QString::fromLocal8Bit(argv[2]));

    int laeufe = 20;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        laeufe = std::max(1, std::atoi(argv[2]));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 2;
    programmOrdnerAnlegen(ordner.path());
    // Qt wants a private runtime folder and says so on every start without one.
    const QString laufzeit = ordner.filePath("laufzeit");
    QDir().mkpath(laufzeit);
    QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit).constData(), 1);

    std::vector<double> leer, text, programm;
    // One start of each first, unmeasured, so that all of them find the libraries in the page cache.
    for (const char* art : {"--leer", "--text", "--tarvik"})
        einStart(art, ordner.path());
    for (int i = 0; i < laeufe; ++i) {
        leer.push_back(einStart("--leer", ordner.path()));
        text.push_back(einStart("--text", ordner.path()));
        programm.push_back(einStart("--tarvik", ordner.path()));
    }
    const auto zeile = [laeufe](const char* was, const std::vector<double>& werte) {
        std::printf("%-36s %6.1f ms %6.1f ms %6d\n", was, median(werte),
                    *std::min_element(werte.begin(), werte.end()), laeufe);
    };
    std::printf("%-36s %9s %9s %6s\n", "start until the first paint", "median", "fastest", "runs");
    zeile("bare QWidget", leer);
    zeile("QWidget with one line of text", text);
    zeile("TarVik with a small project", programm);
    std::printf("%-36s %6.2f\n", "TarVik / bare QWidget", median(programm) / median(leer));
    std::printf("%-36s %6.2f\n", "TarVik / QWidget with text", median(programm) / median(text));
    return 0;
}
