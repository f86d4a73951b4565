// Redrawing the moles of a body-map view: the module does it after every zoom step and
// every stored file. 300 moles with count labels on a 2000 x 1500 picture, shown in the
// view and painted once per round, as the window would.
#include "modules/dermatoscopy/bodymap/DermoView.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <benchmark/benchmark.h>

static void BM_RedrawMoles(benchmark::State& state)
{
    DermoView view;
    QPixmap picture(2000, 1500);
    picture.fill(Qt::white);
    view.newImage(picture);
    QImage target(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.clearHasImage();
        for (int i = 0; i < 300; ++i) {
            const int x = 50 + (i % 20) * 95;
            const int y = 50 + (i / 20) * 95;
            view.addText(x, y, 2 + i % 5);
            view.hasImage(x, y, i % 3);
        }
        view.viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RedrawMoles)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
