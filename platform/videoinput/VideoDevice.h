#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

namespace videoinput {

// One set-up device of a VideoInputKit instance: a producer thread (a simulated scene or a
// V4L2 reader) and the latest-frame slot.
//
// Hand-over: the producer fills the back buffer, which nobody else touches, and publishes
// it by swapping it with the latest frame under the slot's lock. copyLatest copies the
// latest frame out under the same lock. Frames are never queued: an unfetched frame is
// overwritten. Before the first frame the latest frame is black.
class VideoDevice
{
public:
    virtual ~VideoDevice();

    // Starts at the wanted size (0 × 0: the device's default); false changes nothing.
    virtual bool start(int width, int height) = 0;
    // Stops and joins the producer; called once, on the owner's thread, before deletion.
    virtual void stop() = 0;
    // Run on the caller's (GUI) thread and return at once.
    virtual void showSettingsWindow() = 0;
    virtual bool showCaptureFormatPage() = 0;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // width × height × 3 bytes, R, G, B, bottom row first.
    void copyLatest(std::vector<uint8_t>& dest);

protected:
    // Sets the size and a black latest frame; before the producer starts.
    void setSize(int width, int height);
    // Producer side: a buffer of width × height × 3 bytes to fill, then publish().
    std::vector<uint8_t>& backBuffer() { return m_back; }
    void publish();

private:
    int m_width = 0;
    int m_height = 0;
    std::mutex m_lock;
    std::vector<uint8_t> m_back;
    std::vector<uint8_t> m_latest;   // guarded by m_lock
};

} // namespace videoinput
