// One more line drawn on a scene that holds 1,000 finished lines: the press runs
// nextNumber and the list clean-up, the release the table refresh.
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {
void BM_DrawLineOverThousand(benchmark::State& state)
{
    measureData data;
    data.itemColor = Qt::red;
    data.penWidth = 1;
    data.unit = "mm";
    data.calibration = 0.01;
    FakeHost host(&data);
    MeasurementsScene scene(&host, &data);
    QPixmap picture(2000, 2000);
    picture.fill(Qt::darkGray);
    scene.addPixmap(picture);
    scene.setSceneRect(0, 0, 2000, 2000);
    data.mode = 2;
    for (int i = 0; i < 1000; ++i) {
        const double y = 1 + i * 1.9;
        SceneEvents::drag(&scene, { 100, y }, { 1800, y });
    }
    for (auto _ : state) {
        data.mode = 2;
        SceneEvents::press(&scene, { 50, 50 });
        SceneEvents::move(&scene, { 900, 60 });
        SceneEvents::release(&scene, { 900, 60 });
        state.PauseTiming();
        // Hidden now, deleted by the next press: the list stays at 1,000 lines.
        scene.undo();
        state.ResumeTiming();
    }
    state.counters["items"] = scene.items.size();
}
BENCHMARK(BM_DrawLineOverThousand)->Unit(benchmark::kMicrosecond);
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
