#pragma once
#include "platform/capkit/Frame.h"
#include "platform/capkit/Properties.h"
#include "platform/capkit/Sink.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace capkit {

class FrameFilter;
class GrabberListener;
class KitDevice;
class WindowTarget;

// A video format as the kit names it ("RGB24 (2000x1500)").
struct VideoFormatItem {
    std::string text;
    const char* c_str() const { return text.c_str(); }
};

// One device of the kit. Opening, formats and the stream are driven from the owner's
// thread; while live, a kit thread of this grabber makes frames at the set rate and passes
// each through the frame filter (under its parameter lock), the sink, the window target
// (when started with the window) and the frame listeners. Callbacks, transform and
// presentFrame run on that thread; stopLive and closeDev join it, so they refuse (return
// false) when called from a callback. Listeners and the filter are not owned.
class Grabber
{
public:
    Grabber();
    ~Grabber();
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;

    // A device of the description the kit serves. A failing open leaves an open device as it
    // was; a succeeding one replaces it (with its default format and rate).
    bool openDev(const std::string& name);
    bool closeDev();
    bool isDevOpen() const;
    // Open and present.
    bool isDevValid() const;
    std::string getDevName() const;

    // False when the stream did not start: no valid device, already live, or a sink that
    // could not begin (a recording's file: the sink says why).
    [[nodiscard]] bool startLive(bool showVideoWindow = true);
    bool stopLive();
    bool isLive() const;

    // Refused while live. The sink let go ends its stream (a recording's file is finished).
    [[nodiscard]] bool setSinkType(SinkPtr sink);
    SinkPtr getSinkType() const { return m_sink; }
    bool setVideoFormat(const std::string& format);
    VideoFormatItem getVideoFormat() const;
    // Acts at the next startLive.
    bool setFPS(double fps);
    double getFPS() const { return m_fps; }
    bool setInputChannel(int channel);
    int getInputChannel() const { return m_channel; }
    bool setVideoNorm(const std::string& norm);
    std::string getVideoNorm() const { return m_norm; }

    bool addListener(GrabberListener* listener, int eventMask);
    // Removes the given event bits; the listener stays registered until a running callback
    // of it has returned.
    bool removeListener(GrabberListener* listener, int eventMask);
    bool isListenerRegistered(GrabberListener* listener);

    bool setDeviceFrameFilters(FrameFilter* filter);
    PropertyItemsPtr getAvailableVCDProperties() const;

    bool setHWND(WindowTarget* target);
    bool setWindowSize(int width, int height);
    bool setDefaultWindowPosition(bool on);
    bool setOverlayBitmapPathPosition(int position);

    // Kit threads of all grabbers running now (tests).
    static int kitThreadsAlive();
    // Wakes every kit thread (the device-loss knob).
    static void wakeAll();

private:
    struct Listener {
        GrabberListener* listener;
        int mask;
        int active;
    };

    void run(bool withWindow);
    void joinKitThread();
    bool onKitThread() const;
    FrameType frameType() const;
    bool wantsFrames();
    template <class F> void forEachListener(int event, F call);

    std::shared_ptr<KitDevice> m_device;
    std::string m_name;
    std::string m_format;
    double m_fps = 15.0;
    int m_channel = 0;
    std::string m_norm;
    SinkPtr m_sink;
    FrameFilter* m_filter = nullptr;
    std::atomic<WindowTarget*> m_target{ nullptr };
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    std::mutex m_listenerLock;
    std::vector<Listener> m_listeners;
    std::thread m_thread;
    std::atomic<bool> m_live{ false };
    std::atomic<bool> m_stopRequested{ false };
};

} // namespace capkit
