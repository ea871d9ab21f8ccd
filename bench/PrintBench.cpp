// A plan of 2,000 rows, every row with a three-line note, printed with its notes into a PDF file
// as the filter window prints it: the whole job from the first page to the file on disk. The
// job must stay under three seconds; the program fails when it does not.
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
    const QString pdf = ordner.filePath("plan.pdf");
    printer.setOutputFileName(pdf);
    qint64 bester = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        platform::DruckerLeinwand leinwand(printer);
        Drucke_Haupt_Details_INI(leinwand, daten);
        const qint64 ms = uhr.elapsed();
        bester = bester < 0 ? ms : std::min(bester, ms);
        std::printf("run %d: %lld ms, %lld bytes\n", i + 1, static_cast<long long>(ms),
                    static_cast<long long>(QFileInfo(pdf).size()));
    }
    std::printf("2000 rows with notes into PDF: best %lld ms (limit 3000 ms)\n",
                static_cast<long long>(bester));
    return bester < 3000 ? 0 : 1;
}
