/*
 * Simulates four camera positions behind numbered handles: control requests change registers,
 * EEPROM words and the streaming state, and reads hand out rendered raw frames piece by piece.
 * startRead only queues a slot; the transfer itself runs in serveHead on the thread that calls
 * waitRead. Cameras, handles and test knobs share one mutex, and a condition variable wakes
 * waiting readers when streaming, pacing, cancelling or unplugging changes what they wait for. A
 * caller opens a handle, starts the stream with request 1, queues reads and then waits on each
 * slot, also after a cancel, because waitRead alone makes a slot idle again.
 */
#include "camerasdk/platform/SimulatedRk410.h"

#include <algorithm>
#include <cstring>

namespace camdriver {

namespace {
constexpr uint8_t kStatusOk = 8;
constexpr uint8_t kStatusBad = 4;
constexpr uint16_t kRegPage = 0xF0;
constexpr uint16_t kRegVarSelect = 0xC6;
constexpr uint16_t kRegVarValue = 0xC8;

// Number of answer bytes a request writes. 0 is a valid length (request 1 returns no data), while
// -1 marks a request that handleRequest rejects as malformed.
int answerLength(uint8_t request)
{
    switch (request) {
    case 1: return 0;
    case 5: return 1;
    case 10: return 3;
    case 11: return 1;
    case 16: return 1;
    case 17: return 3;
    default: return -1;
    }
}

// Accepts exactly the prefix and one digit from 0 to 3: a name ending in "-2" gives 2, while "-4"
// and "-12" give -1. The length test comes first, so back() is the character after the prefix.
int indexFromName(const std::string& name)
{
    static const std::string prefix = "\\\\.\\qrt57-";
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0)
        return -1;
    const char n = name.back();
    return (n >= '0' && n <= '3') ? n - '0' : -1;
}
} // namespace

// State of one camera, not of a handle: registers and EEPROM words survive closing, reopening and
// replugging, and two handles on the same camera share its stream position.
struct SimulatedRk410::Camera {
    bool present = false;
    bool plugged = true;
    // Holds the registers written while the page is anything but 1; ctrlRegs holds those of page
    // 1.
    std::map<uint16_t, uint16_t> core{{4, 1600}, {9, 300}};
    std::map<uint16_t, uint16_t> ctrlRegs;
    // Reached in two steps on page 1: one register selects the key, another reads or writes its
    // value. frameGeometry takes 0x2707 as width and 0x2709 as height.
    std::map<uint16_t, uint16_t> vars{{0x2707, 1600}, {0x2709, 1200}};
    uint16_t page = 0;
    uint16_t selectedVar = 0;
    // One word for each possible 16-bit address, so request 17 and the EEPROM knobs need no range
    // check.
    std::vector<uint16_t> eeprom = std::vector<uint16_t>(65536, 0xFFFF);
    bool pressed = false;
    // A press latched for one poll: request 5 reports it and clears it, whereas pressed stays
    // reported until release().
    bool clickPending = false;
    bool streaming = false;
    // the frame in transfer
    bool inFrame = false;
    // Set when a frame filled its last read completely; the next read then returns zero bytes to
    // mark the end.
    bool zeroEndPending = false;
    uint32_t offset = 0;
    uint32_t frameSize = 0;
    int fw = 0, fh = 0;
    unsigned readInFrame = 0;
    // Starts at -1 so that the first frame gets number 0.
    long long lastFrameNo = -1;
    // Running total of frames allowed out in manual pace; the newest allowed frame number is
    // released - 1.
    unsigned long long released = 0;
    std::chrono::steady_clock::time_point nextFrameTime;
    std::chrono::steady_clock::time_point lastCompleted;
    std::vector<uint8_t> frame;
    int renderedW = 0, renderedH = 0;
    bool renderDirty = true;
};

SimulatedRk410::SimulatedRk410(std::vector<int> presentIndices)
{
    // All four are allocated whether present or not, so code that indexes m_cams needs no null
    // check. Indices outside 0 to 3 in the list are ignored.
    for (auto& c : m_cams)
        c = new Camera;
    for (int i : presentIndices)
        if (i >= 0 && i < 4)
            m_cams[size_t(i)]->present = true;
}

// Does not wake or wait for readers, so every waitRead must have returned before destruction.
SimulatedRk410::~SimulatedRk410()
{
    for (auto* c : m_cams)
        delete c;
}

// A negative index means the first present camera, or camera 0 if none is present. Other values
// wrap into 0 to 3, so 5 selects camera 1. The caller must hold m_mutex.
SimulatedRk410::Camera& SimulatedRk410::cam(int index)
{
    if (index < 0) {
        for (auto* c : m_cams)
            if (c->present)
                return *c;
        return *m_cams[0];
    }
    return *m_cams[size_t(index & 3)];
}

const SimulatedRk410::Camera& SimulatedRk410::cam(int index) const
{
    return const_cast<SimulatedRk410*>(this)->cam(index);
}

// ---- DriverPort ---------------------------------------------------------------------

int SimulatedRk410::open(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = indexFromName(name);
    if (index < 0 || m_openFailure)
        return kInvalidHandle;
    Camera& c = *m_cams[size_t(index)];
    if (!c.present || !c.plugged)
        return kInvalidHandle;
    const int h = m_nextHandle++;
    // Shared ownership lets waitRead keep the handle's slots alive while close() removes the map
    // entry.
    m_handles[h] = std::make_shared<Handle>();
    m_handles[h]->index = index;
    return h;
}

// Ends pending reads as aborted and wakes their waiters. A read that is finished but not yet
// collected by waitRead also counts as outstanding, so closing before collecting it raises
// closeWithReads. The camera's stream is left running.
void SimulatedRk410::close(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    Handle& h = *it->second;
    bool outstanding = false;
    for (auto& s : h.slotTable) {
        if (s.state != Slot::Idle)
            outstanding = true;
        if (s.state == Slot::Pending) {
            s.state = Slot::Done;
            // The third field marks an abort; cancel() sets it too, while reads on a lost device
            // leave it false.
            s.result = {false, 0, true};
        }
    }
    h.order.clear();
    if (outstanding)
        ++m_misuse.closeWithReads;
    m_handles.erase(it);
    m_cv.notify_all();
}

bool SimulatedRk410::control(int handle, uint32_t code, const void* in, uint32_t inLen, void* out,
                             uint32_t outLen, uint32_t* returned)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared first, so a call that fails reports zero bytes.
    if (returned)
        *returned = 0;
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return false;
    Handle& h = *it->second;
    // A handle that was open during an unplug stays dead after replug(); only a new open reaches
    // the camera again.
    if (h.dead || !m_cams[size_t(h.index)]->plugged)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(in);
    if (code == kOpenControlCode) {
        if (inLen == 2 && bytes && bytes[0] == 1 && bytes[1] == 0) {
            m_log.push_back({LogEntry::OpenControl, h.index, 0, 0, 0});
            return true;
        }
        ++m_malformed;
        return false;
    }
    if (code != kVendorRequestCode || !bytes || inLen != 10) {
        ++m_malformed;
        return false;
    }
    std::array<uint8_t, 10> block;
    std::memcpy(block.data(), bytes, 10);
    // Recorded before the contents are checked, so controlBlocks() also shows blocks that
    // handleRequest then rejects. Blocks of the wrong length are only counted.
    m_blocks.push_back(block);
    return handleRequest(h, bytes, static_cast<uint8_t*>(out), outLen, returned);
}

// Decides whether a configured fault hits this request. With nth 0 it hits each time until
// cleared; with nth 3 two requests pass, the third is hit and the entry is removed. The caller may
// use f only when the result is true.
bool SimulatedRk410::takeFault(uint8_t request, Fault& f)
{
    auto it = m_faults.find(request);
    if (it == m_faults.end())
        return false;
    f = it->second.fault;
    if (it->second.nth == 0)
        return true;
    if (++it->second.seen == it->second.nth) {
        m_faults.erase(it);
        return true;
    }
    return false;
}

// Checks a ten-byte block, applies any configured fault, then runs the request. Byte 4 is the
// request, bytes 6-7 the value and 8-9 the index, both low byte first: 0x40, 0x06 gives 1600. The
// caller holds m_mutex.
bool SimulatedRk410::handleRequest(Handle& h, const uint8_t* in, uint8_t* out, uint32_t outLen,
                                   uint32_t* returned)
{
    const uint8_t request = in[4];
    const uint16_t value = uint16_t(in[6] | (in[7] << 8));
    const uint16_t index = uint16_t(in[8] | (in[9] << 8));
    const int answer = answerLength(request);
    const uint8_t direction = request == 1 ? 0 : 1;
    // Runs before takeFault, so a malformed block does not use up a step of the fault counter. The
    // out pointer may be null only when no answer is due.
    if (answer < 0 || in[0] != direction || in[1] != 2 || in[2] != 0 || in[3] != 0 || in[5] != 0
        || outLen < uint32_t(answer) || (answer > 0 && !out)) {
        ++m_malformed;
        return false;
    }
    Camera& c = *m_cams[size_t(h.index)];
    Fault fault = Fault::CallFails;
    const bool faulty = takeFault(request, fault);
    // The answer to request 5 has no status byte to spoil, so a bad status becomes a failed call
    // there.
    if (faulty && (fault == Fault::CallFails || (fault == Fault::BadStatus && request == 5)))
        return false;
    // The request is neither carried out nor logged. Request 1 still returns true although the
    // stream state did not change; the others carry the bad status in their last byte.
    if (faulty && fault == Fault::BadStatus) {
        if (request == 1)
            return true;
        std::memset(out, 0, size_t(answer));
        out[answer - 1] = kStatusBad;
        if (returned)
            *returned = uint32_t(answer);
        return true;
    }
    // Three-byte answers are high byte, low byte, status. One-byte answers use only the first
    // element, so requests 11 and 16 must put the status there.
    uint8_t answerBytes[3] = {0, 0, kStatusOk};
    switch (request) {
    case 1:
        m_log.push_back({LogEntry::Stream, h.index, 0, index, value});
        // Starting drops any half-sent frame and makes the next one due at once, so the first read
        // begins at a frame's first byte. Values other than 3 and 0 are logged without effect.
        if (value == 3) {
            c.streaming = true;
            c.inFrame = false;
            c.zeroEndPending = false;
            c.nextFrameTime = std::chrono::steady_clock::now();
        } else if (value == 0) {
            c.streaming = false;
        }
        m_cv.notify_all();
        break;
    case 5:
        answerBytes[0] = (c.pressed || c.clickPending) ? 1 : 0;
        c.clickPending = false;
        break;
    case 10: {
        const uint16_t v = readRegister(c, index);
        // Answers carry the high byte first, unlike the request block: 1600 comes back as 0x06,
        // 0x40.
        answerBytes[0] = uint8_t(v >> 8);
        answerBytes[1] = uint8_t(v & 0xFF);
        break;
    }
    case 11:
        writeRegister(c, h.index, index, value);
        answerBytes[0] = kStatusOk;
        break;
    case 16:
        m_log.push_back({LogEntry::EepromWrite, h.index, 0, index, value});
        // A protected write still reports success and is still logged; only reading the word back
        // shows that it did not take.
        if (!m_writeProtect)
            c.eeprom[index] = value;
        answerBytes[0] = kStatusOk;
        break;
    case 17:
        answerBytes[0] = uint8_t(c.eeprom[index] >> 8);
        answerBytes[1] = uint8_t(c.eeprom[index] & 0xFF);
        break;
    }
    if (answer > 0) {
        std::memcpy(out, answerBytes, size_t(answer));
        uint32_t n = uint32_t(answer);
        // All answer bytes are copied and just the reported count drops, from 3 to 2 for example.
        // Request 1 has no answer, so this fault does not change it.
        if (faulty && fault == Fault::ShortAnswer)
            n -= 1;
        if (returned)
            *returned = n;
    }
    return true;
}

// The page register is reachable from every page. Page 1 leads to the variables and ctrlRegs, and
// all other pages share the core map.
void SimulatedRk410::writeRegister(Camera& c, int index, uint16_t reg, uint16_t value)
{
    // Logged before a page switch takes effect, so such an entry carries the page that was active
    // until then.
    m_log.push_back({LogEntry::RegisterWrite, index, uint8_t(c.page), reg, value});
    if (reg == kRegPage) {
        c.page = value;
        return;
    }
    if (c.page == 1) {
        if (reg == kRegVarSelect)
            c.selectedVar = value;
        else if (reg == kRegVarValue)
            c.vars[c.selectedVar] = value;
        else
            c.ctrlRegs[reg] = value;
    } else {
        c.core[reg] = value;
    }
}

// Mirrors writeRegister's page rules; a register that was never written and has no preset reads as
// 0.
uint16_t SimulatedRk410::readRegister(const Camera& c, uint16_t reg) const
{
    if (reg == kRegPage)
        return c.page;
    auto lookup = [](const std::map<uint16_t, uint16_t>& m, uint16_t k) -> uint16_t {
        auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    };
    if (c.page == 1) {
        if (reg == kRegVarSelect)
            return c.selectedVar;
        if (reg == kRegVarValue)
            return lookup(c.vars, c.selectedVar);
        return lookup(c.ctrlRegs, reg);
    }
    return lookup(c.core, reg);
}

// Queues a read without moving data. The buffer must stay valid until waitRead returns for the
// slot, because serveHead copies into it then. A slot whose result has not been collected is still
// busy.
bool SimulatedRk410::startRead(int handle, int slot, void* buffer, uint32_t len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_handles.find(handle);
    if (it == m_handles.end() || slot < 0 || slot >= kReadSlots)
        return false;
    Handle& h = *it->second;
    Slot& s = h.slotTable[size_t(slot)];
    if (s.state != Slot::Idle) {
        ++m_misuse.startOnBusySlot;
        return false;
    }
    s.state = Slot::Pending;
    s.buffer = static_cast<uint8_t*>(buffer);
    s.len = len;
    s.result = {};
    h.order.push_back(slot);
    ++m_readsStarted;
    if (h.dead || !m_cams[size_t(h.index)]->plugged) {
        // A read on a lost device fails at once; it is still waited for.
        h.order.pop_back();
        s.state = Slot::Done;
        s.result = {false, 0, false};
    }
    return true;
}

// Finishes the oldest queued read; the queue must not be empty. All waiters are woken because
// another thread may be waiting for this very slot.
void SimulatedRk410::completeHead(Handle& h, ReadResult r)
{
    const int slot = h.order.front();
    h.order.pop_front();
    Slot& s = h.slotTable[size_t(slot)];
    s.state = Slot::Done;
    s.result = r;
    m_cv.notify_all();
}

// A forced size wins if both sides are positive. Next come the variables when register 0xF2 holds
// 0x0B and both are nonzero, then the 800x600 register pair, and otherwise 1600x1200.
void SimulatedRk410::frameGeometry(const Camera& c, int& w, int& h) const
{
    w = 1600;
    h = 1200;
    if (m_forcedW > 0 && m_forcedH > 0) {
        w = m_forcedW;
        h = m_forcedH;
        return;
    }
    auto core = [&](uint16_t r) -> uint16_t {
        auto it = c.core.find(r);
        return it == c.core.end() ? 0 : it->second;
    };
    if (core(0xF2) == 0x0B) {
        auto v = [&](uint16_t k) -> int {
            auto it = c.vars.find(k);
            return it == c.vars.end() ? 0 : it->second;
        };
        if (v(0x2707) > 0 && v(0x2709) > 0) {
            w = v(0x2707);
            h = v(0x2709);
        }
    } else if (core(0xF2) == 0 && core(0x21) == 0x490) {
        w = 800;
        h = 600;
    }
}

// Draws one byte per pixel as a colour mosaic, computing the full colour of each position and
// keeping one channel. The same inputs give the same bytes, which lets expectedFrame() predict a
// transfer.
void SimulatedRk410::render(const Camera&, int w, int h, std::vector<uint8_t>& out) const
{
    out.assign(size_t(w) * size_t(h), 0);
    struct Rgb { uint8_t r, g, b; };
    static const Rgb bars[8] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    for (int y = 0; y < h; ++y) {
        uint8_t* row = out.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            Rgb c{m_grey, m_grey, m_grey};
            // Dark frames override the scene, whichever one is set.
            if (m_dark) {
                c = {m_darkLevel, m_darkLevel, m_darkLevel};
            } else if (m_scene == Scene::Bars) {
                // Eight equal bars: at width 1600 each is 200 pixels wide, so x = 199 is bar 0 and
                // x = 200 is bar 1.
                c = bars[std::min(7, x * 8 / w)];
            } else if (m_scene == Scene::Gradient) {
                // Runs from 0 in the first column to 255 in the last; a width of 1 would divide by
                // zero without the test.
                const uint8_t v = uint8_t(w > 1 ? x * 255 / (w - 1) : 0);
                c = {v, v, v};
            } else if (m_scene == Scene::Card) {
                c = {128, 128, 128};
                // An "L"-like mark in the top-left corner: a flip or a mirror shows.
                const bool top = x >= w / 20 && x < w / 5 && y >= h / 20 && y < h / 10;
                const bool stem = x >= w / 20 && x < w / 10 && y >= h / 10 && y < h / 4;
                if (top || stem)
                    c = {255, 255, 255};
            }
            // Even rows alternate green and red, odd rows blue and green. Counting from 0, column
            // 1 of row 0 keeps red and column 0 of row 1 keeps blue.
            const bool evenRow = (y & 1) == 0, evenCol = (x & 1) == 0;
            row[x] = evenRow ? (evenCol ? c.g : c.r) : (evenCol ? c.b : c.g);
        }
    }
    // Written last and straight into the mosaic, so hot pixels also show in dark frames. Positions
    // outside the current size are skipped.
    for (const auto& p : m_hot)
        if (p.x >= 0 && p.x < w && p.y >= 0 && p.y < h)
            out[size_t(p.y) * size_t(w) + size_t(p.x)] = p.value;
}

// Completes the oldest pending read of the handle; may wait (releasing the lock) for the
// stream to start or for the next frame. Returns when that read is done or was aborted.
bool SimulatedRk410::serveHead(Handle& h, std::unique_lock<std::mutex>& lock)
{
    using clock = std::chrono::steady_clock;
    // Remembered because waiting releases the lock, and another thread may finish this read
    // meanwhile.
    const int slot = h.order.front();
    for (;;) {
        if (h.order.empty() || h.order.front() != slot || h.slotTable[size_t(slot)].state != Slot::Pending)
            return true;
        Slot& s = h.slotTable[size_t(slot)];
        Camera& c = *m_cams[size_t(h.index)];
        // Tested before the streaming state, since unplug() also stops the stream and the read
        // would otherwise wait instead of failing.
        if (h.dead || !c.plugged) {
            completeHead(h, {false, 0, false});
            return true;
        }
        // Fails one read and leaves the frame position alone, so the next read continues with the
        // bytes this one would have carried.
        if (m_failNextRead) {
            m_failNextRead = false;
            completeHead(h, {false, 0, false});
            return true;
        }
        if (!c.streaming) {
            m_cv.wait(lock);
            continue;
        }
        if (!c.inFrame) {
            // Delivered before any pacing, so the end of a frame does not wait until the next one
            // is due.
            if (c.zeroEndPending) {
                c.zeroEndPending = false;
                completeHead(h, {true, 0, false});
                return true;
            }
            int w = 0, hh = 0;
            frameGeometry(c, w, hh);
            long long number = c.lastFrameNo + 1;
            if (m_pace == Pace::Manual) {
                // Waits until a frame newer than the last is released. After releaseFrames(3) at
                // the start, frame 2 goes out at once and the numbers 0 and 1 are skipped.
                if (c.released == 0 || (long long)(c.released - 1) <= c.lastFrameNo) {
                    m_cv.wait(lock);
                    continue;
                }
                number = (long long)(c.released - 1);
            } else if (m_pace == Pace::Camera) {
                unsigned fps = m_fps;
                if (fps == 0) {
                    // Default rate: 30 up to 800x600 pixels and 15 above. The register value
                    // halves it in whole numbers, so 15 becomes 7.
                    fps = (long long)w * hh > 800LL * 600 ? 15 : 30;
                    auto it = c.core.find(0x67);
                    if (it != c.core.end() && it->second == 0x501)
                        fps = std::max(1u, fps / 2);
                }
                const auto period = std::chrono::duration_cast<clock::duration>(
                    std::chrono::duration<double>(1.0 / fps));
                const auto now = clock::now();
                if (now < c.nextFrameTime) {
                    m_cv.wait_until(lock, c.nextFrameTime);
                    continue;
                }
                // A late reader loses whole periods but keeps the time grid. At 10 frames per
                // second and 250 ms late, skipped is 2: the number advances by 3 and the due time
                // by 300 ms.
                const long long skipped = (now - c.nextFrameTime) / period;
                number = c.lastFrameNo + 1 + skipped;
                c.nextFrameTime += period * (skipped + 1);
            }
            // The rendered pixels are reused until the size or a scene knob changes, because
            // drawing a frame costs far more than copying it.
            if (c.renderDirty || c.renderedW != w || c.renderedH != hh) {
                render(c, w, hh, c.frame);
                c.renderedW = w;
                c.renderedH = hh;
                c.renderDirty = false;
            }
            c.fw = w;
            c.fh = hh;
            // The offset applies to one frame and changes only the number of bytes sent, not the
            // picture; extra bytes go out as zeros.
            const long long size = (long long)w * hh + m_lengthDelta;
            m_lengthDelta = 0;
            c.frameSize = uint32_t(std::max(0LL, size));
            c.offset = 0;
            c.readInFrame = 0;
            c.inFrame = true;
            c.lastFrameNo = number;
        }
        ++c.readInFrame;
        const uint32_t remaining = c.frameSize - c.offset;
        // A read that is not filled ends the frame. With 65536-byte reads, 1920000 bytes take 29
        // full reads and one of 19456.
        uint32_t n = std::min(s.len, remaining);
        bool endFrame = n < s.len;
        bool complete = true;
        // A full last read does not show the end by its length. With 64000-byte reads, 30 fill a
        // 1920000-byte frame exactly and the 31st returns zero bytes.
        if (n == s.len && remaining == s.len) {
            c.zeroEndPending = true; // the frame ends on a chunk boundary
            endFrame = true;
        }
        // Cuts a frame early, only at a full read that is not the last. The count is kept below
        // the read's length so that the caller sees an end of frame, and the rest of the frame is
        // dropped.
        if (m_shortAt != 0 && c.readInFrame == m_shortAt && n == s.len && remaining > s.len) {
            n = std::min(m_shortBytes, s.len - 1);
            endFrame = true;
            complete = false;
            if (!m_shortEvery)
                m_shortAt = 0;
        }
        const size_t pixels = c.frame.size();
        for (uint32_t i = 0; i < n;) {
            const size_t pos = size_t(c.offset) + i;
            if (pos < pixels) {
                const size_t k = std::min<size_t>(n - i, pixels - pos);
                std::memcpy(s.buffer + i, c.frame.data() + pos, k);
                i += uint32_t(k);
            } else {
                s.buffer[i++] = 0;
            }
        }
        // Stamps the frame number over the first four bytes, low byte first: frame 258 starts 2,
        // 1, 0, 0. It goes into the caller's buffer and not the cached picture, and the loop copes
        // with reads that split the four bytes.
        if (m_counter && c.offset < 4) {
            const uint32_t counter = uint32_t(c.lastFrameNo);
            for (uint32_t i = c.offset; i < 4 && i < c.offset + n; ++i)
                s.buffer[i - c.offset] = uint8_t(counter >> (8 * i));
        }
        c.offset += n;
        if (endFrame) {
            c.inFrame = false;
            // A frame that was cut short does not update the completion time.
            if (complete)
                c.lastCompleted = clock::now();
        }
        completeHead(h, {true, n, false});
        return true;
    }
}

// Reads finish in the order they were queued. Waiting on the third queued slot first serves the
// two before it, whose results stay in their slots until they are waited for.
ReadResult SimulatedRk410::waitRead(int handle, int slot)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_handles.find(handle);
    if (it == m_handles.end() || slot < 0 || slot >= kReadSlots)
        return {};
    // Keeps the slots valid if another thread closes the handle while serveHead has released the
    // lock.
    std::shared_ptr<Handle> keep = it->second;
    Handle& h = *keep;
    Slot& s = h.slotTable[size_t(slot)];
    if (s.state == Slot::Idle) {
        ++m_misuse.waitOnIdleSlot;
        return {};
    }
    while (s.state == Slot::Pending && !h.order.empty())
        serveHead(h, lock);
    const ReadResult r = s.result;
    s.state = Slot::Idle;
    return r;
}

// Aborts the pending reads but keeps the handle and the frame position, so later reads continue in
// the middle of the frame. Each aborted slot must still be passed to waitRead before it can be
// used again.
void SimulatedRk410::cancel(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    Handle& h = *it->second;
    for (auto& s : h.slotTable) {
        if (s.state == Slot::Pending) {
            s.state = Slot::Done;
            s.result = {false, 0, true};
        }
    }
    h.order.clear();
    m_cv.notify_all();
}

// ---- knobs ----------------------------------------------------------------------------

#define SIM_LOCK std::lock_guard<std::mutex> lock_(m_mutex)

// Scene knobs mark the cached pictures as outdated. Drawing happens at the start of a frame, so
// one already in transfer keeps its old picture.
void SimulatedRk410::setScene(Scene s) { SIM_LOCK; m_scene = s; for (auto* c : m_cams) c->renderDirty = true; }
void SimulatedRk410::setGreyLevel(uint8_t level) { SIM_LOCK; m_grey = level; for (auto* c : m_cams) c->renderDirty = true; }
void SimulatedRk410::setFrameCounter(bool on) { SIM_LOCK; m_counter = on; }
void SimulatedRk410::setHotPixels(std::vector<HotPixel> pixels) { SIM_LOCK; m_hot = std::move(pixels); for (auto* c : m_cams) c->renderDirty = true; }
void SimulatedRk410::setDarkFrame(bool on, uint8_t level) { SIM_LOCK; m_dark = on; m_darkLevel = level; for (auto* c : m_cams) c->renderDirty = true; }
// Wakes readers so that they apply the new pace; fps 0 picks the rate from the frame size.
void SimulatedRk410::setPace(Pace p, unsigned fps) { SIM_LOCK; m_pace = p; m_fps = fps; m_cv.notify_all(); }
void SimulatedRk410::releaseFrames(unsigned n) { SIM_LOCK; for (auto* c : m_cams) c->released += n; m_cv.notify_all(); }
void SimulatedRk410::forceGeometry(int width, int height) { SIM_LOCK; m_forcedW = width; m_forcedH = height; }

std::vector<uint8_t> SimulatedRk410::expectedFrame(int width, int height) const
{
    SIM_LOCK;
    std::vector<uint8_t> out;
    render(*m_cams[0], width, height, out);
    return out;
}

// Affects only later opens and the choice of a default camera; open handles keep working.
void SimulatedRk410::setPresent(std::vector<int> indices)
{
    SIM_LOCK;
    for (auto* c : m_cams)
        c->present = false;
    for (int i : indices)
        if (i >= 0 && i < 4)
            m_cams[size_t(i)]->present = true;
}
void SimulatedRk410::setOpenFailure(bool on) { SIM_LOCK; m_openFailure = on; }
// Replaces the earlier fault of the same request and restarts its count.
void SimulatedRk410::setRequestFault(uint8_t request, unsigned nth, Fault f) { SIM_LOCK; m_faults[request] = {nth, 0, f}; }
void SimulatedRk410::clearRequestFaults() { SIM_LOCK; m_faults.clear(); }
// readInFrame counts from 1, and 0 turns the cut off. At least one byte is kept, so a cut read
// differs from the zero-byte end marker.
void SimulatedRk410::setShortTransfer(unsigned readInFrame, bool everyFrame, uint32_t bytes)
{
    SIM_LOCK;
    m_shortAt = readInFrame;
    m_shortEvery = everyFrame;
    m_shortBytes = std::max<uint32_t>(bytes, 1);
}
void SimulatedRk410::setNextFrameLengthOffset(int delta) { SIM_LOCK; m_lengthDelta = delta; }
void SimulatedRk410::failNextRead() { SIM_LOCK; m_failNextRead = true; }

// A negative index unplugs all cameras. Their pending reads end as failed but not aborted, and
// still have to be collected with waitRead.
void SimulatedRk410::unplug(int index)
{
    SIM_LOCK;
    for (int i = 0; i < 4; ++i) {
        if (index >= 0 && i != index)
            continue;
        m_cams[size_t(i)]->plugged = false;
        m_cams[size_t(i)]->streaming = false;
        m_cams[size_t(i)]->inFrame = false;
    }
    for (auto& kv : m_handles) {
        Handle& h = *kv.second;
        if (m_cams[size_t(h.index)]->plugged)
            continue;
        h.dead = true;
        for (int slot : h.order) {
            h.slotTable[size_t(slot)].state = Slot::Done;
            h.slotTable[size_t(slot)].result = {false, 0, false};
        }
        h.order.clear();
    }
    m_cv.notify_all();
}

// Only allows new opens: old handles stay dead, and the stream stays off until it is started
// again.
void SimulatedRk410::replug(int index)
{
    SIM_LOCK;
    for (int i = 0; i < 4; ++i)
        if (index < 0 || i == index)
            m_cams[size_t(i)]->plugged = true;
}

void SimulatedRk410::setEepromWriteProtect(bool on) { SIM_LOCK; m_writeProtect = on; }
void SimulatedRk410::press() { SIM_LOCK; for (auto* c : m_cams) c->pressed = true; }
// Also drops a click that has not been polled yet.
void SimulatedRk410::release() { SIM_LOCK; for (auto* c : m_cams) { c->pressed = false; c->clickPending = false; } }
void SimulatedRk410::click() { SIM_LOCK; for (auto* c : m_cams) c->clickPending = true; }

uint16_t SimulatedRk410::coreRegister(uint16_t reg, int index) const
{
    SIM_LOCK;
    const auto& m = cam(index).core;
    auto it = m.find(reg);
    return it == m.end() ? 0 : it->second;
}
// Writes directly, bypassing the selected page and the log.
void SimulatedRk410::setCoreRegister(uint16_t reg, uint16_t value, int index) { SIM_LOCK; cam(index).core[reg] = value; }
uint16_t SimulatedRk410::variable(uint16_t var, int index) const
{
    SIM_LOCK;
    const auto& m = cam(index).vars;
    auto it = m.find(var);
    return it == m.end() ? 0 : it->second;
}
void SimulatedRk410::setVariable(uint16_t var, uint16_t value, int index) { SIM_LOCK; cam(index).vars[var] = value; }
uint16_t SimulatedRk410::page(int index) const { SIM_LOCK; return cam(index).page; }
uint16_t SimulatedRk410::eepromWord(uint16_t address, int index) const { SIM_LOCK; return cam(index).eeprom[address]; }
void SimulatedRk410::setEepromWord(uint16_t address, uint16_t word, int index) { SIM_LOCK; cam(index).eeprom[address] = word; }
bool SimulatedRk410::streaming(int index) const { SIM_LOCK; return cam(index).streaming; }
std::vector<SimulatedRk410::LogEntry> SimulatedRk410::log() const { SIM_LOCK; return m_log; }
// Leaves the malformed and misuse counters as they are.
void SimulatedRk410::clearLog() { SIM_LOCK; m_log.clear(); m_blocks.clear(); }
std::vector<std::array<uint8_t, 10>> SimulatedRk410::controlBlocks() const { SIM_LOCK; return m_blocks; }
int SimulatedRk410::malformedCount() const { SIM_LOCK; return m_malformed; }
SimulatedRk410::Misuse SimulatedRk410::misuse() const { SIM_LOCK; return m_misuse; }
// Counts finished reads that nobody has collected as well as pending ones; reads of closed handles
// are no longer included.
int SimulatedRk410::outstandingReads() const
{
    SIM_LOCK;
    int n = 0;
    for (const auto& kv : m_handles)
        for (const auto& s : kv.second->slotTable)
            n += s.state != Slot::Idle;
    return n;
}
int SimulatedRk410::readsStarted() const { SIM_LOCK; return m_readsStarted; }
int SimulatedRk410::openHandles() const { SIM_LOCK; return int(m_handles.size()); }
// Before the first frame the stored -1 comes back as 4294967295.
uint32_t SimulatedRk410::lastFrameNumber(int index) const { SIM_LOCK; return uint32_t(cam(index).lastFrameNo); }
std::chrono::steady_clock::time_point SimulatedRk410::lastFrameCompleted(int index) const { SIM_LOCK; return cam(index).lastCompleted; }

} // namespace camdriver
