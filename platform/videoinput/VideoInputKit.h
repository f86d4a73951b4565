#pragma once
#include <map>
#include <memory>
#include <vector>

namespace videoinput { class VideoDevice; }

// Our generic capture-device layer: the simulated devices of CORVANE_SIM_DEVICES in the
// order given, then the machine's V4L2 capture nodes, at most 20. The list is shared by
// every instance and renewed by listDevices(); names stay valid for the whole process.
//
// Set-up state is per instance (one instance per capture thread); destroying an instance
// stops its devices. getPixels copies the newest frame into this instance's front buffer,
// which changes only in getPixels and stopDevice on the caller's thread, so the pointer
// stays valid and unchanged until the caller's next such call.
class VideoInputKit
{
public:
    static constexpr int MaxDevices = 20;

    VideoInputKit();
    ~VideoInputKit();
    VideoInputKit(const VideoInputKit&) = delete;
    VideoInputKit& operator=(const VideoInputKit&) = delete;

    // Enumerates anew; the count.
    static int listDevices();
    // The 8-bit name of device i of the last list; null outside it.
    static const char* getDeviceName(int index);

    // Default or wanted size; refused for an index outside the list (or ≥ 20) and for a
    // device this instance already set up.
    bool setupDevice(int index);
    bool setupDevice(int index, int width, int height);
    bool isDeviceSetup(int index) const;
    // 0 when not set up.
    int getWidth(int index) const;
    int getHeight(int index) const;
    // width × height × 3 bytes, R, G, B, bottom row first; null when not set up.
    unsigned char* getPixels(int index);
    void stopDevice(int index);
    // On the caller's (GUI) thread, returning at once; nothing for a device not set up.
    void showSettingsWindow(int index);
    bool showCaptureFormatPage(int index);

private:
    struct SetUp {
        std::unique_ptr<videoinput::VideoDevice> device;
        std::vector<unsigned char> front;
    };
    std::map<int, SetUp> m_devices;
};
