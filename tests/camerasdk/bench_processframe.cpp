// Cost of CameraDevice::ProcessFrame (raw to BGR24) next to OpenCV's Bayer conversion plus a lookup table,
// on one core and the same frame; "vs_opencv" is the pipeline's time over OpenCV's (at most 0.7 is the goal,
// with the AVX2 kernels too).
#include "camerasdk/CameraDevice.h"
#include "camerasdk/ImagePipeline.h"
#include "camerasdk/RowKernels.h"
#include "camerasdk/platform/RegistryStore.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <random>
#include <vector>

namespace {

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
    ToneLut tone = BuildToneLut(100, 30); // the device's default gamma and contrast

    Fixture(int width, int height) : w(width), h(height), raw(sceneRaw(width, height)), out(size_t(width) * height * 3)
    {
    }
};

// OpenCV's Bayer conversion of the fixture's frame, then its tone table.
struct OpenCvReference
{
    const int code = matchingBayerCode();
    cv::Mat src, bgr, mapped, lut;

    explicit OpenCvReference(Fixture& fx)
        : src(fx.h, fx.w, CV_8UC1, fx.raw.data()), bgr(fx.h, fx.w, CV_8UC3), mapped(fx.h, fx.w, CV_8UC3),
          lut(1, 256, CV_8UC1, fx.tone.data())
    {
    }

    void run()
    {
        cv::cvtColor(src, bgr, code);
        cv::LUT(bgr, lut, mapped);
        benchmark::DoNotOptimize(mapped.data);
        benchmark::ClobberMemory();
    }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The device's ProcessFrame with its default parameters (white balance already done),
// switched as asked. Each iteration also runs the OpenCV reference on the same frame, so
// "vs_opencv" (pipeline time over reference time) compares the two under the same load; the
// reported time is the pipeline's alone. The parameter store goes to a temporary file,
// never the real profile. kernels, when given, replaces the run-time choice of row kernels.
void runPipeline(benchmark::State& state, int w, int h, bool colour, bool mono, const RowKernels* kernels)
{
    cv::setNumThreads(1);
    ForceRowKernels(kernels);
    const auto store = std::filesystem::temp_directory_path() /
                       ("bench_processframe_" + std::to_string(getpid()) + ".ini");
    camdriver::RegistryStore::setFilePath(store.string());
    {
        CameraDevice dev;
        dev.SetAWBState(0);
        dev.SetHFlip(1);
        dev.SetColorEnhancement(colour ? 1 : 0);
        dev.SetMonochrome(mono ? 1 : 0);
        Fixture fx(w, h);
        OpenCvReference reference(fx);
        std::vector<uint8_t> raw = fx.raw;
        double pipelineSeconds = 0, referenceSeconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            dev.ProcessFrame(raw.data(), fx.out.data(), w, h);
            benchmark::DoNotOptimize(fx.out.data());
            benchmark::ClobberMemory();
            const double seconds = secondsSince(start);
            state.SetIterationTime(seconds);
            pipelineSeconds += seconds;
            if (reference.code < 0)
                continue;
            const auto referenceStart = std::chrono::steady_clock::now();
            reference.run();
            referenceSeconds += secondsSince(referenceStart);
        }
        state.counters["fps"] = benchmark::Counter(double(state.iterations()) / pipelineSeconds);
        if (reference.code >= 0)
            state.counters["vs_opencv"] = pipelineSeconds / referenceSeconds;
    }
    camdriver::RegistryStore::setFilePath({});
    std::filesystem::remove(store);
    ForceRowKernels(nullptr);
}

void runOpenCv(benchmark::State& state, int w, int h)
{
    cv::setNumThreads(1);
    Fixture fx(w, h);
    OpenCvReference reference(fx);
    if (reference.code < 0) {
        state.SkipWithError("no OpenCV Bayer code matches the GR/BG mosaic");
        return;
    }
    for (auto _ : state)
        reference.run();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// Every frame with the kernels the processor's run-time choice takes ("widest") and with the
// AVX2 ones forced, which most laptops run.
int main(int argc, char** argv)
{
    struct Size
    {
        int w, h;
    };
    struct Mode
    {
        const char* name;
        bool colour, mono;
    };
    const Mode modes[] = {{"", true, false}, {"no_colour_correction_", false, false}, {"monochrome_", false, true}};
    const std::pair<const char*, const RowKernels*> paths[] = {{"widest", nullptr}, {"avx2", Avx2RowKernels()}};
    for (const Size size : {Size{1600, 1200}, Size{800, 600}}) {
        const std::string suffix = std::to_string(size.w) + "x" + std::to_string(size.h);
        benchmark::RegisterBenchmark(("opencv_reference_" + suffix).c_str(), runOpenCv, size.w, size.h)
            ->Unit(benchmark::kMillisecond);
        for (const auto& [pathName, kernels] : paths)
            for (const Mode& mode : modes) {
                const std::string name = std::string("pipeline_") + mode.name + suffix + "/" + pathName;
                if (std::string(pathName) != "widest" && !kernels) {
                    benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& state) {
                        state.SkipWithError("this processor lacks these kernels");
                    });
                    continue;
                }
                benchmark::RegisterBenchmark(name.c_str(), runPipeline, size.w, size.h, mode.colour, mode.mono, kernels)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
