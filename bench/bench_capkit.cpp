// The capture kit's recording throughput (uncompressed AVI through libavformat) at the two
// large recording formats, and its kit thread's cost per 2592 × 1944 RGB24 frame with a
// per-byte contrast filter, against the device's 143 ms period.
#include "platform/capkit/AviWriter.h"
#include "platform/capkit/FrameFilter.h"
#include "platform/capkit/FrameHandlerSink.h"
#include "platform/capkit/Grabber.h"
#include "platform/capkit/GrabberListener.h"
#include "platform/capkit/Kit.h"
#include "platform/capkit/KitSim.h"
#include "platform/simdevices/SimDevices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

void BM_AviWrite(benchmark::State& state)
{
    // The third argument is the frame rate in tenths, as arguments are whole numbers: 98 means 9.8
    // frames a second, a period of about 102 ms.
    const int w = int(state.range(0)), h = int(state.range(1));
    const double fps = double(state.range(2)) / 10.0;
    // Four bytes a pixel; the cast makes the whole product a size_t. 2000 x 1500 gives 12,000,000
    // bytes.
    std::vector<uint8_t> frame(size_t(w) * h * 4);
    simdevices::renderFrame(simdevices::Scene::Card, 1, w, h, { 4, true, true, 0 }, frame.data());
    // mkstemps writes the name into this array, so it can't be a pointer to a literal. The 4 is
    // the length of ".avi", which stays as it is. The descriptor is closed at once because the
    // writer opens the file by its path.
    char path[] = "/tmp/bench_capkit_XXXXXX.avi";
    const int fd = mkstemps(path, 4);
    close(fd);
    capkit::AviWriter writer;
    if (!writer.open(path, w, h, fps)) {
        state.SkipWithError(writer.lastError().c_str());
        std::remove(path);
        return;
    }
    for (auto _ : state) {
        if (!writer.write(frame.data(), frame.size())) {
            state.SkipWithError(writer.lastError().c_str());
            // SkipWithError doesn't leave the loop by itself.
            break;
        }
    }
    // Runs after the loop, so closing the file isn't part of the time per frame, but a failure
    // here still fails the benchmark.
    if (writer.isOpen() && !writer.finish())
        state.SkipWithError(writer.lastError().c_str());
    std::remove(path);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size()));
    state.counters["period_ms"] = 1000.0 / fps;
}

class ContrastLike : public capkit::FrameFilterImpl<ContrastLike>
{
public:
    static capkit::FilterInfo getStaticFilterInfo() { return { L"Contrast", capkit::FilterClassTransform }; }
    void getSupportedInputTypes(std::vector<capkit::FrameType>& types) const override
    {
        types = { { capkit::ColourRgb24 } };
    }
    bool getTransformOutputTypes(const capkit::FrameType& in, std::vector<capkit::FrameType>& out) const override
    {
        // The output type equals the input type, so both buffers have one size; transform() relies
        // on this when it uses one index for both.
        out = { in };
        return true;
    }
    bool transform(const capkit::Frame& source, capkit::Frame& destination) override
    {
        // Gain of 1.6 around 127, clamped to a byte: 100 becomes 84, 200 becomes 243, 40 would be
        // -12 and becomes 0. The 256 entries are computed once a frame, which leaves one lookup
        // for each of its roughly 15 million bytes.
        std::array<uint8_t, 256> table;
        for (int v = 0; v < 256; ++v)
            table[size_t(v)] = uint8_t(std::clamp((160 * (v - 127)) / 100 + 127, 0, 255));
        const size_t n = source.type.bufferSize();
        for (size_t i = 0; i < n; ++i)
            destination.data[i] = table[source.data[i]];
        return true;
    }
};

class Counter : public capkit::GrabberListener
{
public:
    void frameReady(capkit::Grabber&, capkit::MemBufferPtr, uint32_t) override
    {
        // The count changes only under the lock, so the waiting benchmark can't miss a change
        // between its test and its sleep.
        std::lock_guard<std::mutex> l(lock);
        ++frames;
        changed.notify_all();
    }
    std::mutex lock;
    std::condition_variable changed;
    uint64_t frames = 0;
};

void BM_KitFrameWithFilter(benchmark::State& state)
{
    simdevices::setDescription("5MP Camera");
    capkit::InitLibrary();
    capkit::sim::setAsFastAsPossible(true);
    // The filter and the counter are declared before the grabber, which holds their addresses, so
    // they are destroyed after it.
    ContrastLike filter;
    Counter counter;
    capkit::Grabber grabber;
    grabber.openDev("5MP Camera");
    grabber.setVideoFormat("RGB24 (2592x1944)");
    grabber.setDeviceFrameFilters(&filter);
    grabber.addListener(&counter, capkit::FrameReadyEvent);
    if (!grabber.setSinkType(capkit::FrameHandlerSink::create(capkit::ColourRgb24, 5)) || !grabber.startLive(false)) {
        state.SkipWithError("the simulated device did not start");
        return;
    }
    for (auto _ : state) {
        std::unique_lock<std::mutex> l(counter.lock);
        // Waits for the count to pass the value read at the start of the round, so a round lasts
        // until the next frame. wait() gives up the lock while it sleeps, which lets frameReady()
        // in, and the condition guards against wake-ups without a frame.
        const uint64_t seen = counter.frames;
        counter.changed.wait(l, [&] { return counter.frames > seen; });
    }
    // Delivery stops first; only then are the listener, the simulation and the library taken down.
    grabber.stopLive();
    grabber.removeListener(&counter, capkit::AllEvents);
    capkit::sim::reset();
    capkit::ExitLibrary();
    state.counters["period_ms"] = 143;
}

} // namespace

BENCHMARK(BM_AviWrite)->Args({ 1920, 1080, 120 })->Args({ 2000, 1500, 98 })->Unit(benchmark::kMillisecond)->UseRealTime();
// Real time is needed because the work happens on another thread, while this one sleeps and uses
// hardly any processor time.
BENCHMARK(BM_KitFrameWithFilter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

BENCHMARK_MAIN();
