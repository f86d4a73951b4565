// The cost of building one live frame on the capture thread (crop, channel swap, mirror,
// contrast) into the memory of the frame before, as the capture thread does once the view
// has let go of it: the RK410 at 1600 × 1200 and 800 × 600 (team 0 crops to 1280 × 960 and
// 640 × 480), a generic device at 640 × 480 and 1280 × 720, and adjustContrast at 2592 × 1944.
#include "capture/contrast/AdjustContrast.h"
#include "capture/thread/FrameBuilder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uchar> picture(int w, int h)
{
    std::vector<uchar> data(size_t(w) * h * 3);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uchar((i * 31) & 0xFF);
    return data;
}

// Args: width, height, crop (0 or 1), contrast
void BM_Rk410Frame(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool crop = state.range(2) != 0;
    const auto raw = picture(w, h);
    const FrameOptions options{ false, false, int(state.range(3)) };
    QImage frame;
    for (auto _ : state) {
        FrameBuilder::rk410(frame, raw.data(), w, h, crop ? w / 5 : 0, crop ? h / 5 : 0, options);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_GenericFrame(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const auto raw = picture(w, h);
    const FrameOptions options{ false, false, int(state.range(2)) };
    QImage frame;
    for (auto _ : state) {
        FrameBuilder::generic(frame, raw.data(), w, h, options);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_AdjustContrast(benchmark::State& state)
{
    QImage image(2592, 1944, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    for (auto _ : state) {
        QImage out = adjustContrast(image, 160);
        benchmark::DoNotOptimize(out.constBits());
    }
}

} // namespace

BENCHMARK(BM_Rk410Frame)
    ->Args({ 1600, 1200, 0, 100 })->Args({ 1600, 1200, 0, 160 })->Args({ 1600, 1200, 1, 100 })
    ->Args({ 1600, 1200, 1, 160 })->Args({ 800, 600, 0, 100 })->Args({ 800, 600, 1, 160 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenericFrame)
    ->Args({ 640, 480, 100 })->Args({ 640, 480, 160 })->Args({ 1280, 720, 100 })->Args({ 1280, 720, 160 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustContrast)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
