// Load and save of a plan file with its chapter list and cost total, for plans of 1,000 and
// 10,000 rows: both must stay linear in the number of rows. The plan core works on bare grid
// models, so the figures hold the file work alone, without a view or a QApplication.
#include "plan/core/Plandatei.h"
#include "platform/StringGridModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    Kapitel_grid_auslegen(kapitel);
}

void BM_Plan_laden(benchmark::State& state)
{
    QTemporaryDir tmp;
    platform::StringGridModel plan, kapitel;
    layout(plan, kapitel);
    planFuellen(plan, int(state.range(0)));
    const QString pfad = tmp.filePath("Allgemeinplan");
    Speicher_Massnahmen(pfad, plan);
    for (auto _ : state) {
        Plandatei_laden(pfad, plan, kapitel);
        benchmark::DoNotOptimize(rechne_Gesamtkosten(plan));
    }
    state.SetComplexityN(state.range(0));
}

void BM_Plan_speichern(benchmark::State& state)
{
    QTemporaryDir tmp;
    platform::StringGridModel plan, kapitel;
    layout(plan, kapitel);
    planFuellen(plan, int(state.range(0)));
    const QString pfad = tmp.filePath("Allgemeinplan");
    for (auto _ : state)
        Speicher_Massnahmen(pfad, plan);
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_Plan_laden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plan_speichern)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
