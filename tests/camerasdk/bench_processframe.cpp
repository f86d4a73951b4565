// Cost of the raw-to-BGR24 pipeline next to OpenCV's Bayer conversion plus a lookup table,
// on one core and the same frame.
#include "ImagePipeline.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

const Matrix4x4 kDefaultMatrix{{{205, -63, -34, 0}, {-65, 222, -125, 0}, {-12, -32, 286, 0}, {0, 0, 0, 0}}};

// A natural-looking frame: smooth colour regions plus sensor noise, in the GR/BG mosaic.
std::vector<uint8_t> sceneRaw(int w, int h)
{
    std::mt19937 gen(1);
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double fx = double(x) / w, fy = double(y) / h;
            const int r = int(128 + 100 * std::sin(6 * fx + 2 * fy));
            const int g = int(128 + 100 * std::sin(4 * fy + 1));
            const int b = int(128 + 100 * std::cos(5 * fx * fy));
            const bool evenRow = (y & 1) == 0, evenCol = (x & 1) == 0;
            int v = evenRow ? (evenCol ? g : r) : (evenCol ? b : g);
            v += int(gen() % 9) - 4;
            raw[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(std::min(255, std::max(0, v)));
        }
    return raw;
}

// Eight vertical bars: white, yellow, cyan, green, magenta, red, blue, black.
std::vector<uint8_t> barsRaw(int w, int h)
{
    static const int colours[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                      {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int* c = colours[x * 8 / w];
            const bool evenRow = (y & 1) == 0, evenCol = (x & 1) == 0;
            raw[static_cast<size_t>(y) * w + x] = uint8_t(evenRow ? (evenCol ? c[1] : c[0]) : (evenCol ? c[2] : c[1]));
        }
    return raw;
}

// The OpenCV code whose mosaic is ours, found on the colour bars rather than assumed.
int matchingBayerCode()
{
    const int w = 64, h = 16;
    auto raw = barsRaw(w, h);
    cv::Mat src(h, w, CV_8UC1, raw.data()), dst;
    for (int code : {cv::COLOR_BayerBG2BGR, cv::COLOR_BayerGB2BGR, cv::COLOR_BayerRG2BGR, cv::COLOR_BayerGR2BGR}) {
        cv::cvtColor(src, dst, code);
        const cv::Vec3b red = dst.at<cv::Vec3b>(8, 5 * w / 8 + 4);  // red bar
        const cv::Vec3b blue = dst.at<cv::Vec3b>(8, 6 * w / 8 + 4); // blue bar
        if (red[2] > 200 && red[0] < 50 && blue[0] > 200 && blue[2] < 50)
            return code;
    }
    return -1;
}

struct Fixture
{
    int w, h;
    std::vector<uint8_t> raw, out;
    WhiteBalanceLuts wb;
    uint8_t tone[256];

    Fixture(int width, int height) : w(width), h(height), raw(sceneRaw(width, height)), out(size_t(width) * height * 3)
    {
        const int gains[3] = {74, 64, 96};
        for (int i = 0; i < 256; ++i) {
            wb.red[i] = uint8_t(std::min(255, (i * gains[0]) >> 6));
            wb.green[i] = uint8_t(std::min(255, (i * gains[1]) >> 6));
            wb.blue[i] = uint8_t(std::min(255, (i * gains[2]) >> 6));
            // gamma 100 is the identity; contrast 30
            const int c = 30;
            const int v = i >= 128 ? std::min(255, i + (i - 128) * c / 128) : std::max(0, i - (128 - i) * c / 128);
            tone[i] = uint8_t(v);
        }
    }

    PipelineFrame frame(bool colour, bool mono) const
    {
        PipelineFrame f;
        f.monochrome = mono;
        f.colorCorrection = colour;
        f.hflip = true;
        f.saturation = 100;
        f.colorMatrix = kDefaultMatrix;
        f.wb = &wb;
        f.tone = tone;
        return f;
    }
};

void runPipeline(benchmark::State& state, int w, int h, bool colour, bool mono)
{
    cv::setNumThreads(1);
    Fixture fx(w, h);
    const PipelineFrame f = fx.frame(colour, mono);
    for (auto _ : state) {
        RunPipeline(fx.raw.data(), fx.out.data(), w, h, f, false);
        benchmark::DoNotOptimize(fx.out.data());
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void runOpenCv(benchmark::State& state, int w, int h)
{
    cv::setNumThreads(1);
    const int code = matchingBayerCode();
    if (code < 0) {
        state.SkipWithError("no OpenCV Bayer code matches the GR/BG mosaic");
        return;
    }
    Fixture fx(w, h);
    cv::Mat src(h, w, CV_8UC1, fx.raw.data());
    cv::Mat bgr(h, w, CV_8UC3), mapped(h, w, CV_8UC3);
    cv::Mat lut(1, 256, CV_8UC1, fx.tone);
    for (auto _ : state) {
        cv::cvtColor(src, bgr, code);
        cv::LUT(bgr, lut, mapped);
        benchmark::DoNotOptimize(mapped.data);
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(runOpenCv, opencv_reference_1600x1200, 1600, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runPipeline, pipeline_1600x1200, 1600, 1200, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runPipeline, pipeline_no_colour_correction_1600x1200, 1600, 1200, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runPipeline, pipeline_monochrome_1600x1200, 1600, 1200, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runOpenCv, opencv_reference_800x600, 800, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runPipeline, pipeline_800x600, 800, 600, true, false)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
