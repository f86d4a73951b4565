// Filling the body-map window's twelve view slots from an examination's views, as on every
// change of examination: twelve 2000 x 1500 pictures, each scaled into its slot.
#include "modules/dermatoscopy/window/DermoModuleGUI.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_SetIcons(benchmark::State& state)
{
    QTemporaryDir dir;
    DermoModuleGUI window(nullptr, dir.path() + QLatin1Char('/'));
    QList<ViewEntry> views;
    for (int slot = 0; slot < 12; ++slot) {
        QPixmap picture(2000, 1500);
        picture.fill(QColor(slot * 20, 100, 200));
        views.append({slot, slot, picture});
    }
    for (auto _ : state)
        window.setIcons(views);
}
BENCHMARK(BM_SetIcons)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
