// Load and save of a plan file with its chapter list and cost total, for plans of 1,000 and
// 10,000 rows: both must stay linear in the number of rows. The plan core works on bare grid
// models, so the figures hold the file work alone, without a view or a QApplication.
// Beside them, on the same files and in the same run, the floors: the least any loader or saver
// has to do with such a file (read, decode, split; join, encode, write). Loading and saving are
// held to within five times their floor. Last, the same for a whole project without a window:
// opening it with its general plan, and saving it.
#include "core/plan/Plandatei.h"
#include "core/plan/Projekt.h"
#include "platform/Cp1252.h"
#include "platform/StringGridModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace {

// A plan of `zeilen` rows: one chapter for every ten requirements, with costs, dates and note keys.
void planFuellen(platform::StringGridModel& plan, int zeilen)
{
    plan.beginUpdate();
    plan.setGridRows(zeilen + 1);
    for (int r = 1; r <= zeilen; ++r) {
        const bool kapitel = r % 11 == 1;
        plan.setRowCells(
            r, {QString::number(r), kapitel ? "" : QStringLiteral("SYS.1.1.A%1").arg(r),
                kapitel ? QStringLiteral("SYS.%1 Allgemeiner Server").arg(r)
                        : QStringLiteral("Geeignete Aufstellung und Zugangsschutz für Zeile %1").arg(r),
                "Müller", QString::number(r % 500), "", "01.02.2026", "hoch", "teilweise", "", "20260201", "",
                "", QStringLiteral("A46000%1").arg(r)});
    }
    plan.endUpdate();
}

void layout(platform::StringGridModel& plan, platform::StringGridModel& kapitel)
{
    planSpaltenAnlegen(plan);
    kapitelGridAuslegen(kapitel);
}

// A filled plan of the benchmark's row count and the path of its file in a temporary folder;
// `gespeichert` writes the file first.
struct Planvorlage
{
    Planvorlage(const benchmark::State& state, bool gespeichert)
    {
        layout(plan, kapitel);
        planFuellen(plan, int(state.range(0)));
        if (gespeichert)
            Speicher_Massnahmen(pfad, plan);
    }

    QTemporaryDir tmp;
    platform::StringGridModel plan, kapitel;
    const QString pfad = tmp.filePath("Allgemeinplan");
};

void BM_planLaden(benchmark::State& state)
{
    Planvorlage vorlage(state, true);
    platform::StringGridModel& plan = vorlage.plan;
    platform::StringGridModel& kapitel = vorlage.kapitel;
    const QString& pfad = vorlage.pfad;
    for (auto _ : state) {
        plandateiLaden(pfad, plan, kapitel);
        benchmark::DoNotOptimize(rechne_Gesamtkosten(plan));
    }
    state.SetComplexityN(state.range(0));
}

void BM_planSpeichern(benchmark::State& state)
{
    Planvorlage vorlage(state, false);
    platform::StringGridModel& plan = vorlage.plan;
    const QString& pfad = vorlage.pfad;
    for (auto _ : state)
        Speicher_Massnahmen(pfad, plan);
    state.SetComplexityN(state.range(0));
}

// A project "Gross" whose general plan has the benchmark's row count, opened on bare models.
struct Projektvorlage
{
    explicit Projektvorlage(const benchmark::State& state)
    {
        pfade.Projekte_verz = tmp.filePath("Projekte") + '/';
        QDir().mkpath(pfade.Projekte_verz + "Gross/Memos");
        Planvorlage plan(state, false);
        Speicher_Massnahmen(pfade.Projekte_verz + "Gross/Allgemeinplan", plan.plan);
    }

    QTemporaryDir tmp;
    Vorlauf::Pfade pfade;
    Projekt projekt{pfade};
};

// Opening the project: its paths, its project data and its general plan with the chapter list
// and cost total, as the main window opens it, without the window.
void BM_projektLaden(benchmark::State& state)
{
    Projektvorlage vorlage(state);
    for (auto _ : state) {
        if (!vorlage.projekt.laden("Gross")) {
            state.SkipWithError("the project could not be opened");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

// Saving the open project with its plan changed, as a save point does.
void BM_projektSpeichern(benchmark::State& state)
{
    Projektvorlage vorlage(state);
    vorlage.projekt.laden("Gross");
    for (auto _ : state) {
        vorlage.projekt.setMassnahmen_Daten_wurden_veraendert(true);
        vorlage.projekt.speichern();
    }
    state.SetComplexityN(state.range(0));
}

// The floor of a load: the file's bytes, decoded, each line split at its first "=" and the value
// at every comma into texts of their own, with no INI semantics, no quotes and no grid.
void BM_planLesenBoden(benchmark::State& state)
{
    Planvorlage vorlage(state, true);
    const QString& pfad = vorlage.pfad;
    for (auto _ : state) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the plan file could not be read");
            return;
        }
        const QString text = platform::decodeCp1252(datei.readAll());
        std::vector<QStringList> zeilen;
        qsizetype anfang = 0;
        while (anfang < text.size()) {
            qsizetype ende = text.indexOf(u'\n', anfang);
            if (ende < 0)
                ende = text.size();
            QStringView zeile = QStringView(text).mid(anfang, ende - anfang);
            if (zeile.endsWith(u'\r'))
                zeile.chop(1);
            anfang = ende + 1;
            const qsizetype gleich = zeile.indexOf(u'=');
            if (gleich < 0)
                continue;
            QStringList felder;
            felder.reserve(Spalte::Anzahl);
            qsizetype feld = gleich + 1;
            while (true) {
                const qsizetype komma = zeile.indexOf(u',', feld);
                felder.append(zeile.mid(feld, komma < 0 ? -1 : komma - feld).toString());
                if (komma < 0)
                    break;
                feld = komma + 1;
            }
            zeilen.push_back(std::move(felder));
        }
        benchmark::DoNotOptimize(zeilen.data());
    }
    state.SetComplexityN(state.range(0));
}

// The floor of a save: the same rows joined with commas behind their keys, encoded and written
// over the file, with no quoting, no INI semantics and no atomic replacement.
void BM_planSchreibenBoden(benchmark::State& state)
{
    Planvorlage vorlage(state, false);
    platform::StringGridModel& plan = vorlage.plan;
    const QString& pfad = vorlage.pfad;
    std::vector<QStringList> zeilen;
    for (int r = 1; r < plan.gridRows(); ++r)
        zeilen.push_back(plan.rowCells(r));
    for (auto _ : state) {
        QString text = QStringLiteral("[Projekt_Grid]\r\n");
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            text += QStringLiteral("Gridzeile") + QString::number(i + 1) + u'=';
            text += zeilen[i].join(u',');
            text += QStringLiteral("\r\n");
        }
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            datei.write(platform::encodeCp1252(text)) < 0) {
            state.SkipWithError("the plan file could not be written");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_planLaden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_planLesenBoden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_planSpeichern)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_planSchreibenBoden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_projektLaden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_projektSpeichern)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// For measuring the memory a plan takes, each step in a process of its own:
//   plan_bench --plan-schreiben <file> <rows>   writes a plan of that many rows
//   plan_bench --plan-laden <file>              loads it into a grid model and ends with it open
int speicherMessung(int argc, char** argv)
{
    const QString pfad = QString::fromLocal8Bit(argv[2]);
    platform::StringGridModel plan, kapitel;
    layout(plan, kapitel);
    if (std::strcmp(argv[1], "--plan-schreiben") == 0 && argc == 4) {
        planFuellen(plan, std::atoi(argv[3]));
        Speicher_Massnahmen(pfad, plan);
        return 0;
    }
    // In use on the heap, large blocks mapped on their own included.
    const auto belegt = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const std::size_t vorher = belegt();
    plandateiLaden(pfad, plan, kapitel);
    std::printf("%d rows, %d chapters, costs %lld; the open plan holds %.1f MB of the heap\n",
                plan.gridRows() - 1, kapitel.gridRows(), static_cast<long long>(rechne_Gesamtkosten(plan)),
                double(belegt() - vorher) / 1e6);
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && std::strncmp(argv[1], "--plan-", 7) == 0)
        return speicherMessung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
