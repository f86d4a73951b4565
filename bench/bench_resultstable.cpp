// The results table brought up to date from a scene holding N finished lines (N rows, N
// the benchmark's argument), when nothing changed and when every row did (a new
// calibration).
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {
void BM_UpdateTable(benchmark::State& state)
{
    LinesScene f(int(state.range(0)));
    for (auto _ : state)
        f.scene.updateTable();
    state.counters["rows"] = f.host.table->rowCount();
}
BENCHMARK(BM_UpdateTable)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(3000)->Arg(10000);

void BM_UpdateTableRecalibrated(benchmark::State& state)
{
    LinesScene f(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        f.data.calibration = n++ % 2 ? 0.01 : 0.02;
        f.scene.calibrateValues();
    }
    state.counters["rows"] = f.host.table->rowCount();
}
BENCHMARK(BM_UpdateTableRecalibrated)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(3000)->Arg(10000);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "corvane.*.debug=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
