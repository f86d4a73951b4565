/*
 * Measures how long Common::getFileNames takes for one path whose file name contains two dots.
 */
#include "framework/settings/Common.h"

#include <benchmark/benchmark.h>

static void BM_FileNames(benchmark::State& state)
{
    QString picture, text;
    for (auto _ : state) {
        Common::getFileNames(QStringLiteral("/cases/12/exam.03.tif"), picture, text);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_FileNames);

BENCHMARK_MAIN();
