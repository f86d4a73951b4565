/*
 * Runs the camera through one process-wide manager and two worker threads: one reads raw frames
 * from the device, the other publishes them, polls the camera key, draws the display and notifies
 * the message window. Frames move by pointer swaps through a capture slot under m_lock1 and an
 * output slot under m_lock2, from which callers copy or convert. Init opens the device and
 * allocates the buffers, then Play starts the workers. Setting m_state to Stopped ends them, and
 * they must be joined before the device or the buffers are released.
 */
#include "camerasdk/CameraManager.h"

#include "camerasdk/ImageWriters.h"
#include "camerasdk/platform/NotifySink.h"
#include "camerasdk/platform/PicturesFolder.h"
#include "camerasdk/platform/SaveDialogHook.h"
#include "camerasdk/platform/TimeHooks.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <pthread.h>
#include <sys/stat.h>

namespace {
std::atomic<CameraManager*> g_manager{nullptr};
std::recursive_mutex g_lifeMutex; // creation and destruction of the manager

constexpr int kJpegQuality = 80;
constexpr int kMaxIncompleteFrames = 10;
// Every stop wakes the processing thread; this bound only keeps a missed wake from holding
// it for long.
constexpr std::chrono::milliseconds kIdleLookBound{100};

std::string twoDigits(int v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v % 100);
    return buf;
}
} // namespace

CameraManager* CameraManager::Instance()
{
    return g_manager.load();
}

CameraManager* CameraManager::Create()
{
    std::lock_guard<std::recursive_mutex> lock(g_lifeMutex);
    if (!g_manager.load())
        g_manager = new CameraManager;
    return g_manager.load();
}

void CameraManager::Destroy()
{
    std::lock_guard<std::recursive_mutex> lock(g_lifeMutex);
    // The exchange clears the pointer before the destructor runs, so Instance returns null during
    // the teardown.
    delete g_manager.exchange(nullptr);
}

// Holds the life mutex while Create and Destroy lock it again, which is why that mutex is
// recursive. The result is 1 for a nonzero number of cameras and -1 for zero; count is filled in
// both cases.
int CameraManager::CountCameras(unsigned char* count)
{
    std::lock_guard<std::recursive_mutex> lock(g_lifeMutex);
    CameraManager* m = g_manager.load();
    int n = 0;
    if (m && m->m_device) {
        n = m->m_device->CountDevices();
    } else {
        const bool temporary = !m;
        if (temporary)
            Create();
        {
            // Deleting it writes the current team back, as any device does.
            CameraDevice device;
            n = device.CountDevices();
        }
        if (temporary)
            Destroy();
    }
    if (count)
        *count = uint8_t(n);
    return n ? 1 : -1;
}

CameraManager::~CameraManager()
{
    m_state = Stopped;
    JoinWorkers();
    ReleaseDevice();
    // Comes last, because the capture thread can still post a lost-camera message until it has
    // been joined.
    StopDispatcher();
}

int CameraManager::Init(CameraDevice::FrameCallback callback, int mode, void* displayWindow, void* messageWindow, int n)
{
    m_messageWindow = messageWindow;
    m_displayWindow = displayWindow;
    m_mode = uint8_t(mode);
    // What an earlier Init left: workers end before anything is released.
    m_state = Stopped;
    JoinWorkers();
    ReleaseDevice();

    // The old device had to go first: reset would otherwise construct the new one while the old
    // still held its link.
    m_device.reset(new CameraDevice);
    if (!m_device->SelectDevice(n) || !m_device->Open(callback, mode)) {
        m_device.reset();
        return -1;
    }
    const size_t w = size_t(m_device->GetWidth()), h = size_t(m_device->GetHeight());
    // At 1600 x 1200 each buffer has 2 * 1920000 + 512 = 3840512 bytes, while a frame fills only
    // the first 1920000.
    m_bufferSize = 2 * w * h + 512;
    m_frameBytes = w * h;
    for (auto& b : m_buffers) {
        b = new (std::nothrow) uint8_t[m_bufferSize];
        if (!b) {
            FreeBuffers();
            m_device.reset();
            return -1;
        }
        std::memset(b, 0, m_bufferSize);
    }
    // These pointers only borrow the buffers, and swaps change which one each refers to while the
    // workers run. m_buffers keeps the ownership, so FreeBuffers deletes through it.
    m_captureWork = m_buffers[0];
    m_captureSlot = m_buffers[1];
    m_processWork = m_buffers[2];
    m_outputStaging = m_buffers[3];
    m_outputSlot = m_buffers[4];
    // m_buffers[5] is allocated with the others and not otherwise used.
    m_device->OpenDisplay(displayWindow, m_processWork);
    m_device->StartStream();
    {
        std::lock_guard<std::mutex> lock(m_lock1);
        m_capturePending = 0;
    }
    m_state = Stopped;
    return 1;
}

void CameraManager::ReleaseDevice()
{
    if (m_device) {
        m_device->StopStream();
        m_device.reset();
    }
    FreeBuffers();
}

void CameraManager::FreeBuffers()
{
    for (auto& b : m_buffers) {
        delete[] b;
        b = nullptr;
    }
    m_captureWork = m_captureSlot = m_processWork = m_outputStaging = m_outputSlot = nullptr;
    m_lastDisplayFrame = nullptr;
    m_bufferSize = 0;
    m_frameBytes = 0;
}

// m_state must already be Stopped, or the capture loop would go on and the wait below would not
// end. The function takes m_workerLock itself, so a caller must not hold it.
void CameraManager::JoinWorkers()
{
    std::lock_guard<std::mutex> lock(m_workerLock);
    WakeProcessing();
    if (m_captureThread.joinable()) {
        // The capture thread may wait on a read that no frame will complete; cancelling
        // makes that read end, and the stopped state ends the thread.
        while (!m_captureExit.waitFor(20))
            if (m_device)
                m_device->CancelReads();
        m_captureThread.join();
    }
    if (m_processThread.joinable())
        m_processThread.join();
}

int CameraManager::Play()
{
    if (m_state == Running)
        return 0;
    // Workers of an earlier run may still be ending: two capture threads never share the link.
    JoinWorkers();
    // JoinWorkers has released this lock again, so another Play may have started the workers
    // meanwhile; hence the second look at the state.
    std::lock_guard<std::mutex> lock(m_workerLock);
    if (m_state == Running)
        return 0;
    {
        std::lock_guard<std::mutex> l1(m_lock1);
        m_capturePending = 0;
    }
    {
        std::lock_guard<std::mutex> l2(m_lock2);
        m_outputPending = 0;
    }
    // Reset before the threads start: an event still set from the last run would let JoinWorkers
    // skip its cancelling loop and end the waits in Stop too early.
    m_captureExit.reset();
    m_processExit.reset();
    m_state = Running;
    m_captureThread = std::thread(&CameraManager::CaptureThreadProc, this);
    m_processThread = std::thread(&CameraManager::ProcessThreadProc, this);
    return 1;
}

// Joins only if both workers end within the bounded waits. If the processing thread's own
// notification calls this, that worker cannot finish, so the wait runs out and the join is left to
// a later JoinWorkers instead of the thread joining itself.
int CameraManager::Stop()
{
    uint8_t expected = Running;
    if (!m_state.compare_exchange_strong(expected, Stopped))
        return 0;
    WakeProcessing();
    camdriver::sleepMs(1);
    const bool captureEnded = m_captureExit.waitFor(300);
    const bool processEnded = m_processExit.waitFor(300);
    if (captureEnded && processEnded)
        JoinWorkers();
    return 1;
}

// A mailbox for one frame; the caller holds the slot's lock. With v = 1 it swaps every time, so a
// newer frame replaces one that was not taken. With v = 0 it swaps only if a frame is pending.
// After publishing A, then B, the first take gets B and the second returns false, leaving b alone.
bool CameraManager::Exchange(uint8_t*& slot, int& pending, uint8_t*& b, int v)
{
    bool exchanged = false;
    if (v || pending) {
        std::swap(b, slot);
        exchanged = true;
    }
    pending = v;
    return exchanged;
}

bool CameraManager::SwapCaptureBuffer(uint8_t*& b, int v)
{
    bool exchanged = false;
    {
        std::lock_guard<std::mutex> lock(m_lock1);
        exchanged = Exchange(m_captureSlot, m_capturePending, b, v);
    }
    // Notified outside the lock, so the woken thread does not block on it at once.
    if (v)
        m_captureHandedOver.notify_one();
    return exchanged;
}

// False means that the time limit or a stop came without a frame, and the caller looks at the
// state again. A frame still pending at the stop is returned.
bool CameraManager::TakeCapturedFrame()
{
    std::unique_lock<std::mutex> lock(m_lock1);
    m_captureHandedOver.wait_for(lock, kIdleLookBound, [this] { return m_capturePending || m_state == Stopped; });
    return Exchange(m_captureSlot, m_capturePending, m_processWork, 0);
}

void CameraManager::WakeProcessing()
{
    // Taking the lock orders the stop before a waiter's next look at the state.
    { std::lock_guard<std::mutex> lock(m_lock1); }
    m_captureHandedOver.notify_all();
}

bool CameraManager::SwapOutputBuffer(uint8_t*& b, int v)
{
    // Raised while a publisher waits for the lock. Readers check it in WaitForPublisher and stand
    // back, since they may hold the lock for a whole conversion and delay new frames.
    ++m_publishWaiting;
    std::lock_guard<std::mutex> lock(m_lock2);
    --m_publishWaiting;
    return Exchange(m_outputSlot, m_outputPending, b, v);
}

void CameraManager::WaitForPublisher()
{
    while (m_publishWaiting.load() != 0)
        std::this_thread::yield();
}

// dest must hold m_bufferSize bytes, 2 * width * height + 512, which is more than the raw frame
// itself. Returns -1 while no buffers are allocated.
int CameraManager::GetImageData(unsigned char* dest)
{
    if (!dest)
        return -2;
    WaitForPublisher();
    std::lock_guard<std::mutex> lock(m_lock2);
    if (!m_outputSlot)
        return -1;
    std::memcpy(dest, m_outputSlot, m_bufferSize);
    return 1;
}

// Keeps m_lock2 for the whole conversion, because the hot-pixel repair writes into the slot's raw
// frame. dest receives three bytes per pixel, 5760000 at 1600 x 1200.
int CameraManager::GetImageDataRGB24(unsigned char* dest)
{
    if (!dest)
        return -2;
    WaitForPublisher();
    std::lock_guard<std::mutex> lock(m_lock2);
    if (!m_outputSlot || !m_device)
        return -1;
    m_device->ProcessFrame(m_outputSlot, dest, m_device->GetWidth(), m_device->GetHeight());
    return 1;
}

// ---- workers ---------------------------------------------------------------------------

void CameraManager::CaptureThreadProc()
{
    // Named so that per-thread CPU figures and debuggers tell the workers apart.
    pthread_setname_np(pthread_self(), "vc-capture");
    using clock = std::chrono::steady_clock;
    int frames = 0;
    auto second = clock::now();
    while (m_state != Stopped) {
        const int r = m_device->ReadFrame(m_captureWork);
        if (r == 1) {
            SwapCaptureBuffer(m_captureWork, 1);
            ++frames;
        } else if (r == -1) {
            // A read cancelled because the workers are stopping is no loss of the camera.
            uint8_t running = Running;
            if (m_state.compare_exchange_strong(running, Stopped)) {
                WakeProcessing();
                // Queued for the dispatcher rather than called here, so this thread can end while
                // the receiver handles the message, even if it joins the workers.
                if (camdriver::isValidMessageWindow(m_messageWindow))
                    PostMessage(kDeviceLostMessage);
            }
        }
        const auto now = clock::now();
        // Counts complete frames over at least one second: 15 good reads give 15, without dividing
        // by the exact time.
        if (now - second >= std::chrono::seconds(1)) {
            frameRate = frames;
            frames = 0;
            second = now;
        }
    }
    frameRate = 0;
    m_captureExit.set();
}

void CameraManager::ProcessThreadProc()
{
    pthread_setname_np(pthread_self(), "vc-process");
    while (m_state != Stopped) {
        if (!TakeCapturedFrame())
            continue;
        // A read fills only the frame's bytes; the rest of every buffer stays as Init zeroed
        // it, so copying the frame leaves the published buffer as a whole copy would.
        std::memcpy(m_outputStaging, m_processWork, m_frameBytes);
        // The copy was made before rendering, because rendering repairs hot pixels inside
        // m_processWork, while the published frame stays as it was read.
        SwapOutputBuffer(m_outputStaging, 1);
        ++publishedFrames;
        if (m_device->ReadKeyState() == 1) {
            if (keyAction)
                SaveCurrentImage(fileType, kJpegQuality);
            else
                displayFlag = !displayFlag;
        }
        if (displayFlag && m_displayWindow) {
            uint8_t* frame = m_device->RenderDisplayFrame(m_processWork);
            m_lastDisplayFrame = frame;
            m_device->DrawDisplayFrame(frame);
        }
        // Sent: the receiver handles it before this thread goes on.
        if (camdriver::isValidMessageWindow(m_messageWindow))
            if (auto notify = camdriver::notifyCallback())
                notify(m_messageWindow, unsigned(videoMessage.load()));
    }
    m_processExit.set();
}

void CameraManager::PostMessage(unsigned message)
{
    std::lock_guard<std::mutex> lock(m_dispatchMutex);
    m_dispatchQueue.push_back(message);
    if (!m_dispatcher.joinable()) {
        m_dispatchStop = false;
        m_dispatcher = std::thread(&CameraManager::DispatcherProc, this);
    }
    m_dispatchCv.notify_all();
}

void CameraManager::DispatcherProc()
{
    // The lock is dropped around the callback, so PostMessage is not held up by a slow receiver.
    // The queue is emptied before the stop flag is tested, so messages queued before
    // StopDispatcher are still handled.
    std::unique_lock<std::mutex> lock(m_dispatchMutex);
    for (;;) {
        m_dispatchCv.wait(lock, [this] { return m_dispatchStop || !m_dispatchQueue.empty(); });
        while (!m_dispatchQueue.empty()) {
            const unsigned message = m_dispatchQueue.front();
            m_dispatchQueue.pop_front();
            lock.unlock();
            if (auto notify = camdriver::notifyCallback())
                notify(m_messageWindow, message);
            lock.lock();
        }
        if (m_dispatchStop)
            return;
    }
}

void CameraManager::StopDispatcher()
{
    {
        std::lock_guard<std::mutex> lock(m_dispatchMutex);
        m_dispatchStop = true;
        m_dispatchCv.notify_all();
    }
    if (m_dispatcher.joinable())
        m_dispatcher.join();
}

// ---- snapshot and capture to files ------------------------------------------------------

int CameraManager::SaveCurrentImage(int, int)
{
    std::string path;
    std::string pictures;
    if (camdriver::picturesFolder(pictures)) {
        const std::string folder = pictures + "/Telvaro";
        struct stat st;
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            ::mkdir(folder.c_str(), 0755);
        const std::tm t = camdriver::localNow();
        // 5 March, 14:07:09 gives P0305140709.jpg; tm_mon counts from 0, hence the + 1.
        path = folder + "/P" + twoDigits(t.tm_mon + 1) + twoDigits(t.tm_mday) + twoDigits(t.tm_hour)
            + twoDigits(t.tm_min) + twoDigits(t.tm_sec) + ".jpg";
    } else {
        camdriver::SaveDialogRequest request{"Open fail!", "DirectShow", "jpg", "JPEG Files (*.jpg)", "*.jpg"};
        path = camdriver::askSavePath(request);
        if (path.empty())
            return 1; // cancelled: nothing saved
    }
    if (!m_outputSlot || !m_device)
        return 0;
    const size_t w = size_t(m_device->GetWidth()), h = size_t(m_device->GetHeight());
    std::unique_ptr<uint8_t[]> rgb(new (std::nothrow) uint8_t[3 * w * h + 512]);
    std::unique_ptr<uint8_t[]> raw(new (std::nothrow) uint8_t[w * h + 512]);
    if (!rgb || !raw)
        return -2;
    {
        // With a private copy the lock is held for one memcpy instead of a conversion, and the
        // repair leaves the published frame alone.
        std::lock_guard<std::mutex> lock(m_lock2);
        std::memcpy(raw.get(), m_outputSlot, w * h);
    }
    m_device->ProcessFrame(raw.get(), rgb.get(), int(w), int(h));
    return SaveJpegFile(path.c_str(), rgb.get(), int(w), int(h), kJpegQuality) ? 1 : -1;
}

// Reads one frame directly with the workers stopped and writes a file per flag bit: 1 JPEG, 2 BMP,
// 4 raw, 8 TIFF. Flags 5 gives base.raw and base.jpg. Workers that ran before are started again.
int CameraManager::CaptureFile(const char* baseName, int flags)
{
    if (!m_device || !baseName)
        return -1;
    const bool wasRunning = m_state == Running;
    if (wasRunning)
        Stop();
    JoinWorkers(); // nothing else may read the link now
    const size_t w = size_t(m_device->GetWidth()), h = size_t(m_device->GetHeight());
    std::unique_ptr<uint8_t[]> raw(new (std::nothrow) uint8_t[4 * w * h]);
    std::unique_ptr<uint8_t[]> rgb(new (std::nothrow) uint8_t[4 * w * h]);
    bool ok = raw && rgb;
    if (ok) {
        // A lost camera ends the capture at once; so do ten incomplete frames in a row.
        int incomplete = 0;
        int r = 0;
        while ((r = m_device->ReadFrame(raw.get())) == 0 && ++incomplete < kMaxIncompleteFrames) {
        }
        ok = r == 1;
    }
    if (ok) {
        const std::string base(baseName);
        // The raw file comes first, because ProcessFrame below repairs hot pixels in the raw
        // buffer.
        if (flags & 4) {
            std::memcpy(rgb.get(), raw.get(), 2 * w * h + 512);
            ok = SaveRawFile((base + ".raw").c_str(), rgb.get(), w * h) && ok;
        }
        if (flags & (1 | 2 | 8)) {
            m_device->ProcessFrame(raw.get(), rgb.get(), int(w), int(h));
            // Each save stands before && ok, so one failed format does not keep the others from
            // being written.
            if (flags & 1)
                ok = SaveJpegFile((base + ".jpg").c_str(), rgb.get(), int(w), int(h), kJpegQuality) && ok;
            if (flags & 2)
                ok = SaveBmpFile((base + ".bmp").c_str(), rgb.get(), int(w), int(h)) && ok;
            if (flags & 8)
                ok = SaveTiffFile((base + ".tif").c_str(), rgb.get(), int(w), int(h)) && ok;
        }
    }
    raw.reset();
    rgb.reset();
    if (wasRunning)
        Play();
    return ok ? 1 : -1;
}
