// The results table refilled from a scene holding 1,000 finished lines (1,000 rows),
// and one more line drawn over them now that every release refills the table.
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"

#include <QApplication>
#include <QPixmap>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {
struct ThousandLines
{
    measureData data;
    FakeHost host{&data};
    MeasurementsScene scene{&host, &data};

    ThousandLines()
    {
        data.itemColor = Qt::red;
        data.penWidth = 1;
        data.unit = "mm";
        data.calibration = 0.01;
        QPixmap picture(2000, 2000);
        picture.fill(Qt::darkGray);
        scene.addPixmap(picture);
        scene.setSceneRect(0, 0, 2000, 2000);
        data.mode = 2;
        for (int i = 0; i < 1000; ++i) {
            const double y = 1 + i * 1.9;
            SceneEvents::drag(&scene, {100, y}, {1800, y});
        }
    }
};

void BM_UpdateTableThousandRows(benchmark::State& state)
{
    ThousandLines f;
    for (auto _ : state)
        f.scene.updateTable();
    state.counters["rows"] = f.host.table->rowCount();
}
BENCHMARK(BM_UpdateTableThousandRows)->Unit(benchmark::kMillisecond);

void BM_DrawLineOverThousandWithTable(benchmark::State& state)
{
    ThousandLines f;
    for (auto _ : state) {
        f.data.mode = 2;
        SceneEvents::press(&f.scene, {50, 50});
        SceneEvents::move(&f.scene, {900, 60});
        SceneEvents::release(&f.scene, {900, 60});
        state.PauseTiming();
        // Hidden now, deleted by the next press: the list stays at 1,000 lines.
        f.scene.undo();
        state.ResumeTiming();
    }
    state.counters["rows"] = f.host.table->rowCount();
}
BENCHMARK(BM_DrawLineOverThousandWithTable)->Unit(benchmark::kMillisecond);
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
