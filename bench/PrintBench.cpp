// A plan of 2,000 rows, every row with a three-line note, printed with its notes into a PDF file
// as the filter window prints it: the whole job from the first page to the file on disk. The
// job must stay under three seconds. Then a note of one 50,000-character word (a pasted key
// list) against a note of the same characters in short words: the word is broken into the lines
// it takes and must cost no more than twice what the short words cost. The program fails when
// either does not hold.
//   print_bench [--runs N]
#include "core/printing/UDruHauptDetails.h"
#include "platform/Drucker.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The best time of `runs` jobs printing `daten` into the printer's PDF file, in milliseconds.
qint64 besteZeit(QPrinter& printer, const PlanDruckDaten& daten, int runs, const char* was)
{
    qint64 bester = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        platform::DruckerLeinwand leinwand(printer);
        Drucke_Haupt_Details_INI(leinwand, daten);
        const qint64 ms = uhr.elapsed();
        bester = bester < 0 ? ms : std::min(bester, ms);
        std::printf("%s, run %d: %lld ms, %lld bytes\n", was, i + 1, static_cast<long long>(ms),
                    static_cast<long long>(QFileInfo(printer.outputFileName()).size()));
    }
    return bester;
}

// One row whose note is the one line `notiz`.
PlanDruckDaten einZeiler(const QString& memos, const QString& notiz)
{
    PlanDruckDaten daten;
    daten.mitNotizen = true;
    daten.Alle_Memos_Verz = memos;
    daten.projektname = "Rathaus";
    daten.zeilen.append({"1", "CON.1.A1", "Schlüssel", "Müller", "", "", "", "", "", "", "", "", "", "B1"});
    platform::writeTextFile(memos + "B1", {notiz});
    return daten;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }

    QTemporaryDir ordner;
    const QString memos = ordner.filePath("Memos/");
    QDir().mkpath(memos);
    PlanDruckDaten daten;
    daten.mitNotizen = true;
    daten.Alle_Memos_Verz = memos;
    daten.anwender = {"Stadtverwaltung Musterhausen", "IT-Abteilung"};
    daten.projektname = "Rathaus";
    daten.start = "01.01.2026";
    daten.ende = "31.12.2026";
    daten.gesamtKosten = "499.000 €";
    daten.stand = "12.12.2026";
    for (int r = 1; r <= 2000; ++r) {
        const bool kapitel = r % 11 == 1;
        const QString schluessel = QStringLiteral("A46000%1").arg(r);
        daten.zeilen.append(
            {QString::number(r), kapitel ? "" : QStringLiteral("SYS.1.1.A%1").arg(r),
             kapitel ? QStringLiteral("SYS.%1 Allgemeiner Server").arg(r)
                     : QStringLiteral("Geeignete Aufstellung und Zugangsschutz für Zeile %1").arg(r),
             "Müller", QString::number(r % 500), "", "01.02.2026", "hoch", "teilweise", "", "20260201", "",
             "", schluessel});
        platform::writeTextFile(memos + schluessel, {"Umsetzung mit der Haustechnik abgestimmt.", "",
                                                     "Abnahme im zweiten Quartal."});
    }

    QPrinter& printer = platform::drucker();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ordner.filePath("plan.pdf"));
    const qint64 plan = besteZeit(printer, daten, runs, "2000 rows");
    std::printf("2000 rows with notes into PDF: best %lld ms (limit 3000 ms)\n",
                static_cast<long long>(plan));

    QString wort;
    for (int i = 0; i < 50000; ++i)
        wort += QChar(u'a' + i % 26);
    QString kurzeWoerter = wort;
    for (qsizetype i = 9; i < kurzeWoerter.size(); i += 10)
        kurzeWoerter[i] = u' ';
    const qint64 kurz = besteZeit(printer, einZeiler(memos, kurzeWoerter), runs, "short words");
    const qint64 lang = besteZeit(printer, einZeiler(memos, wort), runs, "one word");
    std::printf("a 50,000-character note: one word best %lld ms, short words best %lld ms (limit twice the "
                "short words)\n",
                static_cast<long long>(lang), static_cast<long long>(kurz));
    return plan < 3000 && lang <= 2 * std::max<qint64>(kurz, 1) ? 0 : 1;
}
