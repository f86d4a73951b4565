// Still-image colour balance on a 5-megapixel 32-bit picture: the pixel pass alone, and
// the pass followed by putting the result on screen (pixmap into a picture item).
#include "imaging/processing/ImageAdjustment.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {
// Each channel is a ramp that wraps at 256: the pixel at x = 300, y = 100 gets red 44, green 100
// and blue 144. Format_RGB32 stores one QRgb per pixel, which is what allows the cast of the scan
// line.
QImage picture()
{
    QImage image(2592, 1944, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 255, y & 255, (x + y) & 255);
    }
    return image;
}

void setMegapixels(benchmark::State& state, const QImage& image)
{
    const double megapixels = double(image.width()) * image.height() / 1e6;
    // Shown as the time per megapixel.
    state.counters["per_MP"] = benchmark::Counter(
        double(state.iterations()) * megapixels,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}

static void BM_ChangeRGBPass(benchmark::State& state)
{
    const QImage source = picture();
    for (auto _ : state) {
        QImage result = ImageAdjustment::changeRGB(source, 20, -10, 5, 10, 120);
        // Marks the result as used, so the compiler cannot drop the pass.
        benchmark::DoNotOptimize(result.constBits());
    }
    setMegapixels(state, source);
}
BENCHMARK(BM_ChangeRGBPass)->Unit(benchmark::kMillisecond);

static void BM_ChangeRGBOnScreen(benchmark::State& state)
{
    const QImage source = picture();
    QGraphicsPixmapItem item;
    for (auto _ : state) {
        // Adds the conversion to a pixmap and the hand-over to the item. The item belongs to no
        // scene, so no drawing is timed.
        item.setPixmap(QPixmap::fromImage(ImageAdjustment::changeRGB(source, 20, -10, 5, 10, 120)));
        benchmark::DoNotOptimize(item.pixmap().cacheKey());
    }
    setMegapixels(state, source);
}
BENCHMARK(BM_ChangeRGBOnScreen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
