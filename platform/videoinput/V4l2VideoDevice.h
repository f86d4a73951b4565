#pragma once
#include "platform/videoinput/VideoDevice.h"

#include <QPointer>

#include <atomic>
#include <string>
#include <thread>

class V4l2ControlsDialog;

namespace videoinput {

// A V4L2 capture node (UVC camera, USB microscope). start() negotiates YUYV at the wanted
// size when offered, else MJPEG, at the wanted size or 640 × 480, and reports the driver's
// size; a reader thread dequeues the mmap buffers, converts and publishes them. A corrupt
// MJPEG frame is dropped (the previous frame stays); a node that disappears ends the reader
// quietly and the last frame stays.
class V4l2VideoDevice : public VideoDevice
{
public:
    explicit V4l2VideoDevice(std::string path);
    ~V4l2VideoDevice() override;

    bool start(int width, int height) override;
    void stop() override;
    // One non-modal dialog of the node's user controls, applied at once.
    void showSettingsWindow() override;
    // V4L2 has no capture-format page: nothing is shown.
    bool showCaptureFormatPage() override { return false; }

    // The card name of a node with video capture and streaming, or empty for any other node.
    static std::string captureCardName(const std::string& path);

private:
    struct Buffer { void* data = nullptr; size_t length = 0; };

    bool negotiate(int width, int height);
    bool mapBuffers();
    void unmapBuffers();
    void read();

    std::string m_path;
    int m_fd = -1;
    uint32_t m_pixelFormat = 0;
    int m_bytesPerLine = 0;
    std::vector<Buffer> m_buffers;
    std::thread m_thread;
    std::atomic<bool> m_stopRequested{ false };
    QPointer<V4l2ControlsDialog> m_dialog;
};

} // namespace videoinput
