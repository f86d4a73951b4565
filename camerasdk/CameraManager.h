#pragma once
#include "camerasdk/CameraDevice.h"
#include "camerasdk/ManualResetEvent.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// The process-wide camera manager behind the exports: the open device, six frame buffers,
// the two exchange locks and the two workers.
//
// Ownership: the manager owns the device and the six buffers. Buffers move between the
// roles below only by exchanging pointers under their lock: lock 1 guards the capture slot
// and its pending flag, lock 2 the output slot and its pending flag; no code holds both.
// The capture thread owns m_captureWork, the processing thread m_processWork and
// m_outputStaging. The device and the buffers are released only after both workers are
// joined.
class CameraManager
{
public:
    enum State : uint8_t { Running = 0, Stopped = 2 };
    static constexpr unsigned kDeviceLostMessage = 0x466;

    // The one manager, or null.
    static CameraManager* Instance();
    // Creates the manager when none exists; returns it.
    static CameraManager* Create();
    static void Destroy();
    // The count of cameras present (Algorithms 9). Creates and discards a manager and a
    // device when none is open; an existing manager is left alone.
    static int CountCameras(unsigned char* count);

    virtual ~CameraManager();

    int Init(CameraDevice::FrameCallback callback, int mode, void* displayWindow, void* messageWindow, int n);
    void ReleaseDevice();
    int Play();
    int Stop();
    int GetImageData(unsigned char* dest);
    int GetImageDataRGB24(unsigned char* dest);
    int SaveCurrentImage(int fileType, int quality);
    int CaptureFile(const char* baseName, int flags);

    // The exchange itself, without a lock: when v or pending is set, b and the slot trade
    // buffers (true); pending := v. Only pointers move.
    static bool Exchange(uint8_t*& slot, int& pending, uint8_t*& b, int v);
    // Exchange under lock 1 (capture slot) or lock 2 (output slot).
    bool SwapCaptureBuffer(uint8_t*& b, int v);
    bool SwapOutputBuffer(uint8_t*& b, int v);

    CameraDevice* Device() const { return m_device.get(); }
    uint8_t GetState() const { return m_state; }
    // true while a worker of the last Play has not yet ended
    bool WorkersRunning() { return m_captureThread.joinable() && !(m_captureExit.isSet() && m_processExit.isSet()); }
    size_t BufferSize() const { return m_bufferSize; }
    uint8_t* PublishedBuffer() const { return m_outputSlot; }

    std::atomic<int> displayFlag{1};
    std::atomic<int> videoMessage{0x465};
    std::atomic<uint8_t> fileType{1};
    std::atomic<int> keyAction{1};
    std::atomic<int> frameRate{0};
    std::atomic<uint64_t> publishedFrames{0}; // frames published so far (diagnostics)

private:
    CameraManager() = default;
    void CaptureThreadProc();
    void ProcessThreadProc();
    void JoinWorkers();
    // Waits until a frame is pending in the capture slot or the workers stop, then takes it
    // as SwapCaptureBuffer(m_processWork, 0) does.
    bool TakeCapturedFrame();
    // Wakes the processing thread after the state became stopped.
    void WakeProcessing();
    void WaitForPublisher();
    void FreeBuffers();
    void PostMessage(unsigned message);
    void DispatcherProc();
    void StopDispatcher();

    std::unique_ptr<CameraDevice> m_device;
    std::atomic<uint8_t> m_state{Stopped};
    uint8_t m_mode = 0;
    void* m_messageWindow = nullptr;
    void* m_displayWindow = nullptr;

    size_t m_bufferSize = 0;
    size_t m_frameBytes = 0; // width x height: what a frame read fills
    uint8_t* m_buffers[6] = {};
    uint8_t* m_captureWork = nullptr;
    uint8_t* m_captureSlot = nullptr;
    uint8_t* m_processWork = nullptr;
    int m_capturePending = 0;
    std::mutex m_lock1;
    // Signalled (with lock 1) when the capture thread hands a frame over and when the workers
    // stop: an idle processing thread blocks here instead of waking every millisecond.
    std::condition_variable m_captureHandedOver;
    uint8_t* m_outputStaging = nullptr;
    uint8_t* m_outputSlot = nullptr;
    int m_outputPending = 0;
    std::mutex m_lock2;
    // A publication waiting for lock 2 goes before the next reader: a reader in a tight loop
    // would otherwise keep the newest frame from ever being published.
    std::atomic<int> m_publishWaiting{0};
    const uint8_t* m_lastDisplayFrame = nullptr;

    ManualResetEvent m_captureExit;
    ManualResetEvent m_processExit;
    std::thread m_captureThread;
    std::thread m_processThread;
    std::mutex m_workerLock; // serialises starting, stopping and joining the workers

    // Posted messages go through a small dispatcher thread, so the capture thread never
    // waits for a receiver.
    std::thread m_dispatcher;
    std::mutex m_dispatchMutex;
    std::condition_variable m_dispatchCv;
    std::deque<unsigned> m_dispatchQueue;
    bool m_dispatchStop = false;
};
