/*
 * Runs the live stream of a device on a thread of its own. The owner opens a device, sets format,
 * sink and filter, and starts the stream; run then renders frames at the set pace and passes each
 * one on until a stop is requested or the device goes away. Pacing, stopping and holding share one
 * process-wide lock and condition, while each grabber guards its listeners with its own lock. The
 * thread ends by itself on device loss but stays joinable, so starting, stopping, closing and
 * destroying all join it first.
 */
#include "platform/capkit/Grabber.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/capkit/FrameFilter.h"
#include "platform/capkit/GrabberListener.h"
#include "platform/capkit/Kit.h"
#include "platform/capkit/KitDevice.h"
#include "platform/capkit/KitSim.h"
#include "platform/capkit/MediaStreamSink.h"
#include "platform/capkit/WindowTarget.h"

namespace capkit {
namespace {

std::mutex wakeLock;
std::condition_variable wake;
std::atomic<int> threadsAlive{ 0 };
std::atomic<double> rateMultiplier{ 1.0 };
std::atomic<bool> asFastAsPossible{ false };
std::atomic<bool> framesHeld{ false };
// A plug taken out is seen within this, however short the unplugging, as the kit sees a
// real one at once.
const std::chrono::milliseconds PlugPoll{ 5 };

bool parseFormat(const std::string& text, FrameType& type)
{
    char kind[8] = {};
    int w = 0, h = 0;
    // For "RGB24 (2000x1500)" this reads the kind RGB24, width 2000 and height 1500. The limit of
    // 5 characters keeps the kind within its array, and type is left untouched on failure.
    if (std::sscanf(text.c_str(), "%5s (%dx%d)", kind, &w, &h) != 3 || w <= 0 || h <= 0)
        return false;
    const std::string k = kind;
    if (k == "RGB24")
        type.colourFormat = ColourRgb24;
    else if (k == "RGB32")
        type.colourFormat = ColourRgb32;
    else
        return false;
    type.width = w;
    type.height = h;
    return true;
}

} // namespace

void sim::setRateMultiplier(double factor)
{
    // The kit thread divides by this factor, so zero, negative and NaN values fall back to 1.
    rateMultiplier = factor > 0 ? factor : 1.0;
}

void sim::setAsFastAsPossible(bool on)
{
    asFastAsPossible = on;
}

void sim::holdFrames(bool on)
{
    {
        std::lock_guard<std::mutex> lock(wakeLock);
        // Changed under the lock the kit threads test it with, so the change cannot slip in
        // between a thread's test and its wait.
        framesHeld = on;
    }
    wake.notify_all();
}

Grabber::Grabber() = default;

Grabber::~Grabber()
{
    // The thread uses this object and the sink, so it has to be gone before the sink is detached
    // and the members are destroyed.
    stopLive();
    joinKitThread();
    if (m_sink)
        m_sink->detach();
}

bool Grabber::onKitThread() const
{
    return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id();
}

void Grabber::joinKitThread()
{
    // A thread cannot join itself, hence the second test. A thread that has already ended still
    // has to be joined before m_thread is assigned or destroyed, or the program terminates.
    if (m_thread.joinable() && !onKitThread())
        m_thread.join();
}

int Grabber::kitThreadsAlive()
{
    return threadsAlive.load();
}

void Grabber::wakeAll()
{
    std::lock_guard<std::mutex> lock(wakeLock);
    wake.notify_all();
}

bool Grabber::openDev(const std::string& name)
{
    if (!isLibraryInitialised() || onKitThread())
        return false;
    auto device = KitDevice::find(name);
    if (!device || !device->isPresent())
        return false;
    // The old device is closed only once the new one is known to be present, so a failed open
    // changes nothing.
    closeDev();
    m_device = device;
    m_name = name;
    m_format = device->formats().front();
    m_fps = device->isPortable() ? 15.0 : 25.0;
    m_channel = 0;
    m_norm = device->isPortable() ? std::string() : std::string("PAL_B");
    return true;
}

bool Grabber::closeDev()
{
    if (onKitThread())
        return false;
    if (m_live)
        stopLive();
    joinKitThread();
    const bool wasOpen = m_device != nullptr;
    m_device.reset();
    m_name.clear();
    return wasOpen;
}

bool Grabber::isDevOpen() const
{
    return m_device != nullptr;
}

bool Grabber::isDevValid() const
{
    return m_device && m_device->isPresent();
}

std::string Grabber::getDevName() const
{
    return m_name;
}

FrameType Grabber::frameType() const
{
    FrameType type;
    parseFormat(m_format, type);
    // A forced size replaces the one named by the format, but the colour format stays. Both
    // dimensions must be positive for it to count.
    if (m_device && m_device->forcedWidth > 0 && m_device->forcedHeight > 0) {
        type.width = m_device->forcedWidth;
        type.height = m_device->forcedHeight;
    }
    return type;
}

bool Grabber::startLive(bool showVideoWindow)
{
    if (m_live || !isDevValid() || onKitThread())
        return false;
    // After a device loss m_live is false but the old thread is still joinable; assigning a new
    // thread over it would terminate the program.
    joinKitThread();
    if (auto media = std::dynamic_pointer_cast<MediaStreamSink>(m_sink))
        media->m_fps = m_fps;
    if (m_sink && !m_sink->begin(frameType()))
        return false;
    m_stopRequested = false;
    // Set before the thread exists: run clears the flag when it ends, and a later store here could
    // mark a finished stream as live.
    m_live = true;
    ++threadsAlive;
    m_thread = std::thread([this, showVideoWindow] { run(showVideoWindow); });
    return true;
}

bool Grabber::stopLive()
{
    if (onKitThread())
        return false;
    // Read before the stop, because run clears the flag itself. After a device loss this returns
    // false, yet the thread is still joined below.
    const bool wasLive = m_live.load();
    {
        std::lock_guard<std::mutex> lock(wakeLock);
        m_stopRequested = true;
    }
    wake.notify_all();
    joinKitThread();
    m_live = false;
    std::lock_guard<std::mutex> lock(m_listenerLock);
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                          [](const Listener& l) { return l.mask == 0 && l.active == 0; }),
        m_listeners.end());
    return wasLive;
}

bool Grabber::isLive() const
{
    return m_live;
}

bool Grabber::setSinkType(SinkPtr sink)
{
    // The kit thread reads m_sink without a lock, so the sink may change only while no stream
    // runs.
    if (m_live)
        return false;
    if (m_sink && m_sink != sink)
        m_sink->detach();
    m_sink = std::move(sink);
    return true;
}

bool Grabber::setVideoFormat(const std::string& format)
{
    if (m_live || !m_device)
        return false;
    const auto& offered = m_device->formats();
    if (std::find(offered.begin(), offered.end(), format) == offered.end())
        return false;
    m_format = format;
    return true;
}

VideoFormatItem Grabber::getVideoFormat() const
{
    return { m_format };
}

bool Grabber::setFPS(double fps)
{
    // Written as a negation so that NaN is refused too.
    if (!(fps > 0) || fps > 1000)
        return false;
    m_fps = fps;
    return true;
}

bool Grabber::setInputChannel(int channel)
{
    if (!m_device || m_device->isPortable() || channel < 0 || channel > 3)
        return false;
    m_channel = channel;
    return true;
}

bool Grabber::setVideoNorm(const std::string& norm)
{
    if (!m_device || m_device->isPortable() || (norm != "PAL_B" && norm != "NTSC_M"))
        return false;
    m_norm = norm;
    return true;
}

bool Grabber::addListener(GrabberListener* listener, int eventMask)
{
    if (!listener || (eventMask & RegisterMask) == 0)
        return false;
    std::lock_guard<std::mutex> lock(m_listenerLock);
    for (Listener& l : m_listeners)
        if (l.listener == listener) {
            // A listener has a single entry: adding it again merges the new event bits into its
            // mask, so it is called once per event.
            l.mask |= eventMask & RegisterMask;
            return true;
        }
    m_listeners.push_back({ listener, eventMask & RegisterMask, 0 });
    return true;
}

bool Grabber::removeListener(GrabberListener* listener, int eventMask)
{
    std::lock_guard<std::mutex> lock(m_listenerLock);
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
        if (it->listener == listener) {
            it->mask &= ~eventMask;
            // While a callback runs, the entry stays with an empty mask; forEachListener erases it
            // when the last call returns. Until then isListenerRegistered answers true, which
            // tells an owner that it must not destroy the listener yet.
            if (it->mask == 0 && it->active == 0)
                m_listeners.erase(it);
            return true;
        }
    return false;
}

bool Grabber::isListenerRegistered(GrabberListener* listener)
{
    std::lock_guard<std::mutex> lock(m_listenerLock);
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
        if (it->listener == listener) {
            if (it->mask == 0 && it->active == 0) {
                m_listeners.erase(it);
                return false;
            }
            return true;
        }
    return false;
}

bool Grabber::setDeviceFrameFilters(FrameFilter* filter)
{
    if (m_live)
        return false;
    m_filter = filter;
    return true;
}

PropertyItemsPtr Grabber::getAvailableVCDProperties() const
{
    if (!m_device)
        return nullptr;
    return std::make_shared<PropertyItems>(m_device->store());
}

bool Grabber::setHWND(WindowTarget* target)
{
    m_target = target;
    // A size set before the target is passed on now, so setHWND and setWindowSize may come in
    // either order.
    if (target && m_windowWidth > 0)
        target->windowSize(m_windowWidth, m_windowHeight);
    return true;
}

bool Grabber::setWindowSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    m_windowWidth = width;
    m_windowHeight = height;
    if (WindowTarget* target = m_target.load())
        target->windowSize(width, height);
    return true;
}

bool Grabber::setDefaultWindowPosition(bool)
{
    return true;
}

bool Grabber::setOverlayBitmapPathPosition(int)
{
    return true;
}

bool Grabber::wantsFrames()
{
    std::lock_guard<std::mutex> lock(m_listenerLock);
    return std::any_of(m_listeners.begin(), m_listeners.end(),
        [](const Listener& l) { return (l.mask & FrameReadyEvent) != 0; });
}

template <class F>
void Grabber::forEachListener(int event, F call)
{
    // The listeners due are collected and marked active under the lock, then called without it, so
    // a callback can add or remove listeners without deadlock.
    std::vector<GrabberListener*> due;
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        for (Listener& l : m_listeners)
            if (l.mask & event) {
                ++l.active;
                due.push_back(l.listener);
            }
    }
    for (GrabberListener* listener : due) {
        call(listener);
        std::lock_guard<std::mutex> lock(m_listenerLock);
        // Looked up again because callbacks may have changed the vector. Erasing invalidates the
        // iterator, so the loop has to end right after.
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (it->listener == listener) {
                if (--it->active == 0 && it->mask == 0)
                    m_listeners.erase(it);
                break;
            }
    }
}

void Grabber::run(bool withWindow)
{
    using Clock = std::chrono::steady_clock;
    // The thread's own reference keeps the device alive for the whole run; type and rate are
    // likewise fixed here, so a new rate waits for the next start.
    const std::shared_ptr<KitDevice> device = m_device;
    const FrameType type = frameType();
    const simdevices::PixelLayout layout{ type.bytesPerPixel(), true, true, type.bytesPerLine() };
    std::vector<uint8_t> raw(type.bufferSize());
    std::vector<uint8_t> filtered(type.bufferSize());
    const double fps = m_fps;
    uint32_t number = 0;
    auto next = Clock::now();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(wakeLock);
            if (framesHeld) {
                while (!m_stopRequested && framesHeld && device->isPresent())
                    wake.wait_for(lock, PlugPoll);
                // Time spent held is not owed: without this reset the loop would rush out frames
                // to catch up.
                next = Clock::now();
            }
            if (m_stopRequested)
                break;
        }
        if (!device->isPresent()) {
            forEachListener(DeviceLostEvent, [this](GrabberListener* l) { l->deviceLost(*this); });
            break;
        }
        simdevices::renderFrame(device->entry().scene, number, type.width, type.height, layout, raw.data());
        device->recordAcquisition(number, Clock::now());
        Frame frame{ type, raw.data() };
        bool keep = true;
        if (m_filter) {
            Frame out{ type, filtered.data() };
            // Held for the whole transform, so a parameter change between beginParamTransfer and
            // endParamTransfer never falls in the middle of a frame.
            std::lock_guard<std::mutex> lock(m_filter->m_paramLock);
            keep = m_filter->transform(frame, out);
            frame = out;
        }
        if (keep) {
            MemBufferPtr buffer;
            if (m_sink)
                m_sink->deliver(frame, number, buffer);
            if (WindowTarget* target = m_target.load(); withWindow && target)
                target->presentFrame(frame.data, type.width, type.height, type.bytesPerLine(), type.colourFormat);
            if (wantsFrames()) {
                // Without a sink, or when the sink gave no buffer, listeners get a fresh copy,
                // since raw and filtered are overwritten by the next frame.
                if (!buffer) {
                    buffer = std::make_shared<MemBuffer>(type);
                    buffer->fill(frame, number);
                }
                forEachListener(FrameReadyEvent,
                    [this, &buffer, number](GrabberListener* l) { l->frameReady(*this, buffer, number); });
            }
        }
        // Frames the filter drops are counted too, so listeners see a gap in the numbers.
        ++number;
        if (asFastAsPossible) {
            next = Clock::now();
        } else {
            // Adding to the planned time rather than to the present one keeps the average rate
            // when a frame is late. At 25 frames a second and a multiplier of 2 the step is 20 ms.
            next += std::chrono::nanoseconds(int64_t(1e9 / (fps * rateMultiplier.load())));
        }
        std::unique_lock<std::mutex> lock(wakeLock);
        // Each wait lasts at most PlugPoll, so a long frame interval does not delay noticing a
        // missing device. The loop also absorbs spurious wake-ups and those meant for other
        // grabbers.
        while (!m_stopRequested && device->isPresent() && Clock::now() < next)
            wake.wait_until(lock, std::min(next, Clock::now() + PlugPoll));
    }
    m_live = false;
    --threadsAlive;
}

} // namespace capkit
