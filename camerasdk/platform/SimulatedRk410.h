#pragma once
#include "camerasdk/platform/DriverPort.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace camdriver {

// Up to four simulated RK410 cameras behind the driver port, at chosen driver indices.
// Each camera has its own sensor registers (core page 0, controller page 1 with variables
// reached through 0xC6/0xC8), a 64 Ki-address EEPROM of 16-bit words, a button and a stream.
//
// Stream: after request 1 with value 3 a read of len bytes receives min(len, bytes left in
// the current frame), so the read that reaches the frame's end returns exactly the
// remainder and the next read starts a new frame. When a frame size is an exact multiple
// of len, the end is marked by one extra zero-length completion. Reads of a handle complete
// strictly in the order they were started; a read that begins a frame gets the newest
// frame (whole frames are skipped when reads fall behind the pace).
//
// Everything is guarded by one mutex, so every call is thread-safe. Knobs that name no
// camera act on every camera; accessors without an index read the first camera.
class SimulatedRk410 : public DriverPort {
public:
    enum class Scene { Grey, Bars, Gradient, Card };
    enum class Pace { Camera, Max, Manual };              // Manual: frames appear on releaseFrames()
    enum class Fault { CallFails, BadStatus, ShortAnswer };

    struct LogEntry {
        enum Kind { RegisterWrite, Stream, OpenControl, EepromWrite } kind;
        int device;
        uint8_t page;    // register writes: the page in force when written
        uint16_t reg;    // register number, EEPROM address
        uint16_t value;
        bool operator==(const LogEntry& o) const
        {
            return kind == o.kind && page == o.page && reg == o.reg && value == o.value;
        }
    };
    struct Misuse {
        int startOnBusySlot = 0;
        int waitOnIdleSlot = 0;
        int closeWithReads = 0;
        int total() const { return startOnBusySlot + waitOnIdleSlot + closeWithReads; }
    };
    struct HotPixel { int x, y; uint8_t value; };

    explicit SimulatedRk410(std::vector<int> presentIndices = {0});
    ~SimulatedRk410() override;

    // DriverPort
    int open(const std::string& name) override;
    void close(int handle) override;
    bool control(int handle, uint32_t code, const void* in, uint32_t inLen, void* out,
                 uint32_t outLen, uint32_t* returned) override;
    bool startRead(int handle, int slot, void* buffer, uint32_t len) override;
    ReadResult waitRead(int handle, int slot) override;
    void cancel(int handle) override;

    // Scene and stream
    void setScene(Scene s);
    void setGreyLevel(uint8_t level);
    void setFrameCounter(bool on);          // 32-bit LE frame counter in the first 4 raw bytes
    void setHotPixels(std::vector<HotPixel> pixels);
    void setDarkFrame(bool on, uint8_t level = 0);
    void setPace(Pace p, unsigned fps = 0); // fps > 0 overrides the camera's own pace
    void releaseFrames(unsigned n);         // Manual pace
    void forceGeometry(int width, int height); // 0, 0 ends forcing
    // The frame at (width, height) as the camera would deliver it (no counter).
    std::vector<uint8_t> expectedFrame(int width, int height) const;

    // Fault knobs
    void setPresent(std::vector<int> indices);
    void setOpenFailure(bool on);
    // The nth following control call of this request fails (nth 0: every call until cleared).
    void setRequestFault(uint8_t request, unsigned nth, Fault f);
    void clearRequestFaults();
    // The read with this 1-based position in a frame delivers only `bytes`, after which the
    // stream starts a new frame; once, or in every frame.
    void setShortTransfer(unsigned readInFrame, bool everyFrame = false, uint32_t bytes = 1000);
    void setNextFrameLengthOffset(int delta);
    void failNextRead();
    void unplug(int index = -1);
    void replug(int index = -1);
    void setEepromWriteProtect(bool on);

    // Button
    void press();
    void release();
    void click(); // pressed for exactly the next button request

    // Accessors
    uint16_t coreRegister(uint16_t reg, int index = -1) const;
    void setCoreRegister(uint16_t reg, uint16_t value, int index = -1);
    uint16_t variable(uint16_t var, int index = -1) const;
    void setVariable(uint16_t var, uint16_t value, int index = -1);
    uint16_t page(int index = -1) const;
    uint16_t eepromWord(uint16_t address, int index = -1) const;
    void setEepromWord(uint16_t address, uint16_t word, int index = -1);
    bool streaming(int index = -1) const;
    std::vector<LogEntry> log() const;
    void clearLog();
    std::vector<std::array<uint8_t, 10>> controlBlocks() const; // every 0x222059 input of length 10
    int malformedCount() const;
    Misuse misuse() const;
    int outstandingReads() const;
    int readsStarted() const;
    int openHandles() const;
    uint32_t lastFrameNumber(int index = -1) const;  // counter of the last frame begun
    std::chrono::steady_clock::time_point lastFrameCompleted(int index = -1) const;

public:
    struct Camera; // internal

private:
    struct Slot {
        enum State { Idle, Pending, Done } state = Idle;
        uint8_t* buffer = nullptr;
        uint32_t len = 0;
        ReadResult result;
    };
    struct Handle {
        int index = -1;
        bool dead = false;
        std::array<Slot, kReadSlots> slotTable;
        std::deque<int> order; // pending slotTable in start order
    };
    struct RequestFault { unsigned nth; unsigned seen; Fault fault; };

    Camera& cam(int index);
    const Camera& cam(int index) const;
    bool takeFault(uint8_t request, Fault& f);
    bool serveHead(Handle& h, std::unique_lock<std::mutex>& lock);
    void completeHead(Handle& h, ReadResult r);
    bool handleRequest(Handle& h, const uint8_t* in, uint8_t* out, uint32_t outLen, uint32_t* returned);
    void frameGeometry(const Camera& c, int& w, int& h) const;
    void render(const Camera& c, int w, int h, std::vector<uint8_t>& out) const;
    void writeRegister(Camera& c, int index, uint16_t reg, uint16_t value);
    uint16_t readRegister(const Camera& c, uint16_t reg) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::array<Camera*, 4> m_cams{};
    std::map<int, std::shared_ptr<Handle>> m_handles;
    int m_nextHandle = 1;
    bool m_openFailure = false;
    std::map<uint8_t, RequestFault> m_faults;
    std::vector<LogEntry> m_log;
    std::vector<std::array<uint8_t, 10>> m_blocks;
    int m_malformed = 0;
    Misuse m_misuse;
    int m_readsStarted = 0;

    // shared stream settings
    Scene m_scene = Scene::Grey;
    uint8_t m_grey = 128;
    bool m_counter = false;
    std::vector<HotPixel> m_hot;
    bool m_dark = false;
    uint8_t m_darkLevel = 0;
    Pace m_pace = Pace::Camera;
    unsigned m_fps = 0;
    int m_forcedW = 0, m_forcedH = 0;
    unsigned m_shortAt = 0;
    bool m_shortEvery = false;
    uint32_t m_shortBytes = 1000;
    int m_lengthDelta = 0;
    bool m_failNextRead = false;
    bool m_writeProtect = false;
};

} // namespace camdriver
