// Saving a plan into a damaged file that holds tens of thousands of section headers (hand-merged
// or broken files do), with one plan row for every twenty headers: the time must grow with the
// file's size, not with its square.
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A file of `abschnitte` stray sections of one key each, then the plan section.
QByteArray beschaedigteDatei(int abschnitte)
{
    QByteArray bytes;
    for (int i = 0; i < abschnitte; ++i)
        bytes += "[Abschnitt" + QByteArray::number(i) + "]\r\nx=" + QByteArray::number(i) + "\r\n";
    bytes += "[Projekt_Grid]\r\nGridzeile1=1,,alt\r\n";
    return bytes;
}

// What a plan save does: read the file, drop the plan section, write every row, save.
void planSpeichern(const QString& pfad, int planzeilen)
{
    platform::IniFile ini(pfad);
    ini.eraseSection(QStringLiteral("Projekt_Grid"));
    for (int r = 1; r <= planzeilen; ++r) {
        ini.writeString(QStringLiteral("Projekt_Grid"), QStringLiteral("Gridzeile%1").arg(r),
                        QStringLiteral("%1,SYS.1.1.A%1,\"Geeignete Aufstellung\",M\u00fcller,120").arg(r));
    }
    ini.save();
}

void BM_planInBeschaedigteDateiSpeichern(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath("Allgemeinplan");
    if (!platform::writeFileAtomic(pfad, beschaedigteDatei(int(state.range(0)))).isEmpty()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state)
        planSpeichern(pfad, int(state.range(0)) / 20);
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_planInBeschaedigteDateiSpeichern)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
