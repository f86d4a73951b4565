// End-to-end figures of the camera library on the simulator: frames delivered to a reader
// in a tight loop, the latency from a frame's last raw byte to the reader, and the memory of
// the frame buffers. Run by hand; not a test.
#include "camerasdk/CameraManager.h"
#include "camerasdk/platform/RegistryStore.h"
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/platform/TimeHooks.h"
#include "camerasdk/vantacam.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

using Sim = camdriver::SimulatedRk410;
using Clock = std::chrono::steady_clock;

namespace {
// Prepares the process before CameraInit: environment and registry path first, then the sleep
// hook, then a fresh simulator as the installed port. The caller gets the same simulator back and
// needs it to read the completion time of frames.
std::shared_ptr<Sim> setUp(Sim::Pace pace)
{
    // The static initialiser runs once, so every benchmark in one run shares the same folder. When
    // mkdtemp fails and returns null, /tmp itself is used.
    static std::string dir = [] {
        char tmpl[] = "/tmp/vantacam-bench-XXXXXX";
        const char* d = mkdtemp(tmpl);
        return std::string(d ? d : "/tmp");
    }();
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/.config").c_str(), 1);
    camdriver::RegistryStore::setFilePath(dir + "/registry.ini");
    // Waits longer than 1 ms return at once, so device delays do not stretch the figures. Polls of
    // 0 or 1 ms still sleep, which keeps polling loops from spinning.
    camdriver::setSleepHook([](unsigned ms) {
        if (ms <= 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    });
    auto sim = std::make_shared<Sim>();
    sim->setScene(Sim::Scene::Bars);
    sim->setPace(pace);
    camdriver::installPort(sim);
    return sim;
}

// Reader in a tight loop on CameraGetImageDataRGB24 for the given time.
void runReader(benchmark::State& state, Sim::Pace pace, int mode)
{
    auto sim = setUp(pace);
    if (CameraInit(nullptr, mode, nullptr, nullptr, 1) != 1) {
        state.SkipWithError("CameraInit failed");
        return;
    }
    int w = 0, h = 0;
    CameraGetImageSize(&w, &h);
    // Three bytes per pixel, sized from what the library reports after CameraInit; 1600 x 1200
    // gives 5,760,000 bytes.
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    CameraManager* m = CameraManager::Instance();
    CameraPlay();
    // wait for the first frame
    while (m->publishedFrames.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    double calls = 0, distinct = 0, latencySum = 0, latencyMax = 0, seconds = 0;
    for (auto _ : state) {
        // Starting from the current count keeps a frame that was published before the timing began
        // from counting as new.
        uint64_t seen = m->publishedFrames.load();
        const auto start = Clock::now();
        const auto end = start + std::chrono::seconds(3);
        while (Clock::now() < end) {
            // The count is read before the call, so a frame published during the copy is credited
            // to the next call. Several frames arriving between two reads count once: going from
            // 10 to 13 adds one to distinct.
            const uint64_t before = m->publishedFrames.load();
            CameraGetImageDataRGB24(rgb.data());
            const auto done = Clock::now();
            ++calls;
            if (before != seen) {
                seen = before;
                ++distinct;
                // Latency is taken from the simulator's latest completed frame to the return of
                // the call that first saw a new count. Runs at maximum pace leave it out, as they
                // do the counters below.
                if (pace != Sim::Pace::Max) {
                    const double ms = std::chrono::duration<double, std::milli>(done - sim->lastFrameCompleted()).count();
                    latencySum += ms;
                    latencyMax = std::max(latencyMax, ms);
                }
            }
        }
        // Uses the real elapsed time, since the last call can end after the three seconds.
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    CameraStop();
    state.counters["calls_per_s"] = calls / seconds;
    state.counters["distinct_frames_per_s"] = distinct / seconds;
    if (pace != Sim::Pace::Max && distinct > 0) {
        state.counters["latency_avg_ms"] = latencySum / distinct;
        state.counters["latency_max_ms"] = latencyMax;
    }
    // A calculated figure, six times BufferSize(), not a measurement of the process. It is read
    // while the camera is still initialised.
    state.counters["frame_buffer_bytes"] = double(6 * m->BufferSize());
    // The library shuts down while the simulator is still its port; the port is removed
    // afterwards.
    CameraUnInit();
    camdriver::installPort(nullptr);
}

void BM_ReaderMaxRate_1600x1200(benchmark::State& s) { runReader(s, Sim::Pace::Max, 0); }
void BM_ReaderPaced_1600x1200(benchmark::State& s) { runReader(s, Sim::Pace::Camera, 0); }
void BM_ReaderMaxRate_800x600(benchmark::State& s) { runReader(s, Sim::Pace::Max, 1); }
void BM_ReaderPaced_800x600(benchmark::State& s) { runReader(s, Sim::Pace::Camera, 1); }
} // namespace

// One iteration is already a full three-second reading run, so the count is fixed at one.
BENCHMARK(BM_ReaderMaxRate_1600x1200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReaderPaced_1600x1200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReaderMaxRate_800x600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReaderPaced_800x600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
