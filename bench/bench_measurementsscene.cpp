// One more line drawn on a scene that holds N finished lines (N the benchmark's argument):
// the press runs the numbering and the list clean-up, the release the table refresh. Each
// iteration adds its line, as a user does; the few added do not change N noticeably.
// "Shown" does it as on screen: the scene in a 1200 x 900 view and the results table
// shown, the event loop run after each mouse event as a user's mouse does, so the
// repaints count.
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {
void BM_DrawLine(benchmark::State& state)
{
    LinesScene f(int(state.range(0)));
    // Each iteration adds its line: a few dozen over thousands change nothing measurable.
    for (auto _ : state)
        f.drawOne();
    state.counters["items"] = f.scene.items.size();
}
BENCHMARK(BM_DrawLine)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(1000)->Arg(3000)->Arg(10000);

void BM_DrawLineShown(benchmark::State& state)
{
    LinesScene f(int(state.range(0)));
    GraphicsView view(&f.scene);
    view.resize(1200, 900);
    view.show();
    f.host.table->resize(400, 900);
    f.host.table->show();
    auto settle = [] { QCoreApplication::processEvents(); };
    for (int i = 0; i < 5; ++i)
        settle();
    for (auto _ : state)
        f.drawOne(settle);
    state.counters["rows"] = f.host.table->rowCount();
}
BENCHMARK(BM_DrawLineShown)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(1000)->Arg(3000)->Arg(10000);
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
