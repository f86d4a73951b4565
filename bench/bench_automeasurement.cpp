// One edge search on a 5-megapixel colour picture: time per call, and how much the
// process's peak resident size grows for it (measured once, first thing in the process).
#include "imaging/processing/AutoMeasurement.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <iostream>
#include <sstream>

namespace {
long peakResidentKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

cv::Mat picture()
{
    cv::Mat image(1944, 2592, CV_8UC3);
    cv::randu(image, cv::Scalar::all(150), cv::Scalar::all(200));
    image(cv::Rect(600, 0, 1400, 1944)).setTo(cv::Scalar(40, 60, 80));
    return image;
}

void measureOnce(AutoMeasurement& finder, const cv::Mat& image)
{
    cv::Point2f outStart, outStop;
    finder.measure(image, {100, 200}, {2490, 1750}, outStart, outStop, false);
    benchmark::DoNotOptimize(outStart);
    benchmark::DoNotOptimize(outStop);
}

// Standard output is discarded while measuring.
struct Quiet
{
    std::ostringstream sink;
    std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
    ~Quiet() { std::cout.rdbuf(old); }
};

long g_extraKiB = -1;
}

static void BM_MeasureFiveMegapixel(benchmark::State& state)
{
    const cv::Mat image = picture();
    AutoMeasurement finder;
    Quiet quiet;
    for (auto _ : state) {
        measureOnce(finder, image);
        quiet.sink.str(std::string());
    }
    state.counters["peak_growth_MiB"] = double(g_extraKiB) / 1024.0;
}
BENCHMARK(BM_MeasureFiveMegapixel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    {
        // Peak growth of a fresh process for one call, before the timed runs.
        const cv::Mat image = picture();
        AutoMeasurement finder;
        Quiet quiet;
        const long before = peakResidentKiB();
        measureOnce(finder, image);
        g_extraKiB = peakResidentKiB() - before;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
