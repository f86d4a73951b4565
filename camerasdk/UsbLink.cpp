/*
 * Talks to up to four cameras through a DriverPort. The constructor probes the device names,
 * SelectDevice picks among those found, and Open turns that choice into the handle later calls
 * use. Register, EEPROM, button and stream requests go through vendorRequest, which packs the
 * control block and checks the length of the answer. Frames take a second path: SetFrameGeometry
 * must have fixed the frame and chunk sizes before ReadFrame can copy the slot buffers, chunk by
 * chunk, into the caller's memory.
 */
#include "camerasdk/UsbLink.h"

#include <cstring>

namespace {
constexpr uint8_t kStatusOk = 8;
enum Request : uint8_t { Stream = 1, Button = 5, ReadReg = 10, WriteReg = 11, WriteEeprom = 16, ReadEeprom = 17 };
}

UsbLink::UsbLink() : UsbLink(camdriver::port()) {}

UsbLink::UsbLink(std::shared_ptr<camdriver::DriverPort> port) : m_port(std::move(port))
{
    // Sized once for the largest chunk SetFrameGeometry accepts, so a change of geometry needs no
    // new buffers.
    for (auto& b : m_slotBuffers)
        b.resize(kSlotBytes);
    EnumerateDevices();
}

UsbLink::~UsbLink()
{
    Close();
}

std::string UsbLink::deviceName(int index)
{
    std::string name = "\\\\.\\qrt57-0";
    name.back() = char('0' + index);
    return name;
}

// Tries the four names by opening and closing each. SelectDevice and Open work from this snapshot,
// so a camera plugged in later is seen only after another call.
int UsbLink::EnumerateDevices()
{
    m_presentCount = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = m_port ? m_port->open(deviceName(i)) : camdriver::kInvalidHandle;
        m_present[i] = h != camdriver::kInvalidHandle;
        if (m_present[i]) {
            m_port->close(h);
            ++m_presentCount;
        }
    }
    return m_presentCount;
}

// n counts from 1 among the cameras present, not among the device names. A number out of range
// returns 0 and falls back to the first camera.
int UsbLink::SelectDevice(int n)
{
    if (m_presentCount == 0)
        return 0;
    if (n < 1 || n > m_presentCount) {
        m_selected = 0;
        return 0;
    }
    m_selected = uint8_t(n - 1);
    return 1;
}

int UsbLink::Open(int flags)
{
    if (m_handle == camdriver::kInvalidHandle) {
        int index = -1;
        // Turns the position among present cameras into a device number: with devices 0 and 2
        // present and m_selected 1, device 0 raises seen to 1 and device 2 then matches.
        for (int i = 0, seen = 0; i < 4; ++i) {
            if (m_present[i] && seen++ == m_selected) {
                index = i;
                break;
            }
        }
        if (index < 0)
            return 0;
        m_handle = m_port->open(deviceName(index));
        if (m_handle == camdriver::kInvalidHandle)
            return 0;
    }
    m_opened = 1;
    if (flags & 1) {
        if (!vendorRequest(Stream, 1, 15, nullptr, 0))
            return 0;
        vendorRequest(Stream, 0, 15, nullptr, 0);
        vendorRequest(Stream, 1, 15, nullptr, 0);
        const uint8_t in[2] = {1, 0};
        uint32_t returned = 0;
        m_port->control(m_handle, camdriver::kOpenControlCode, in, 2, nullptr, 0, &returned);
    }
    return m_opened;
}

int UsbLink::Close()
{
    if (m_handle != camdriver::kInvalidHandle) {
        m_port->close(m_handle);
        m_handle = camdriver::kInvalidHandle;
    }
    return 1;
}

uint64_t UsbLink::chunkFor(int width, int height)
{
    // Widened before multiplying, so an oversized width gives a chunk that SetFrameGeometry can
    // reject, not a wrapped one.
    const uint64_t w = uint64_t(width);
    if (height == 768 || height == 1024)
        return w * 256;
    if (height == 480 || height == 512)
        return w * 128;
    return w * 64;
}

bool UsbLink::SetFrameGeometry(int width, int height)
{
    const uint64_t chunk = width > 0 && height > 0 ? chunkFor(width, height) : 0;
    // For 768 or 1024 rows the widest frame that passes is 2050, as 2050 × 256 is exactly
    // kSlotBytes.
    if (chunk == 0 || chunk > kSlotBytes) {
        m_frameSize = m_chunkSize = 0;
        m_frameWidth = m_frameHeight = 0;
        return false;
    }
    m_frameWidth = width;
    m_frameHeight = height;
    m_frameSize = uint32_t(width) * uint32_t(height);
    m_chunkSize = uint32_t(chunk);
    return true;
}

bool UsbLink::vendorRequest(uint8_t request, uint16_t value, uint16_t index, uint8_t* answer, uint32_t answerLen)
{
    // Value and index travel low byte first: value 0x0102 is sent as 2, 1.
    const uint8_t block[10] = {uint8_t(request == Stream ? 0 : 1), 2, 0, 0, request, 0,
                               uint8_t(value & 0xFF), uint8_t(value >> 8),
                               uint8_t(index & 0xFF), uint8_t(index >> 8)};
    uint32_t returned = 0;
    if (!m_port->control(m_handle, camdriver::kVendorRequestCode, block, sizeof block, answer, answerLen, &returned))
        return false;
    // A shorter answer than the request has is a failure: its bytes are not trusted.
    return returned == answerLen;
}

int UsbLink::WriteSensorReg(unsigned reg, unsigned value)
{
    if (!m_opened)
        return 0;
    uint8_t status = 0;
    return vendorRequest(WriteReg, uint16_t(value), uint16_t(reg), &status, 1) && status == kStatusOk;
}

int UsbLink::ReadSensorReg(unsigned reg, uint16_t* value)
{
    if (!m_opened)
        return 0;
    uint8_t a[3] = {0, 0, 0};
    if (!vendorRequest(ReadReg, 0, uint16_t(reg), a, 3) || a[2] != kStatusOk)
        return 0;
    // The answer is high byte first, unlike the request: 0x12, 0x34 gives 0x1234.
    if (value)
        *value = uint16_t(a[0] << 8 | a[1]);
    return 1;
}

int UsbLink::WriteEepromWord(unsigned address, unsigned word)
{
    uint8_t status = 0;
    return vendorRequest(WriteEeprom, uint16_t(word), uint16_t(address), &status, 1) && status == kStatusOk;
}

int UsbLink::ReadEepromWord(unsigned address, uint16_t* word)
{
    uint8_t a[3] = {0, 0, 0};
    if (!vendorRequest(ReadEeprom, 0, uint16_t(address), a, 3) || a[2] != kStatusOk)
        return 0;
    if (word)
        *word = uint16_t(a[0] << 8 | a[1]);
    return 1;
}

void UsbLink::CancelReads()
{
    if (m_handle != camdriver::kInvalidHandle)
        m_port->cancel(m_handle);
}

void UsbLink::StartStream()
{
    if (m_opened)
        vendorRequest(Stream, 3, 15, nullptr, 0);
}

void UsbLink::StopStream()
{
    if (m_opened)
        vendorRequest(Stream, 0, 15, nullptr, 0);
}

uint8_t UsbLink::ReadKeyState()
{
    uint8_t state = 0;
    if (!vendorRequest(Button, 0, 0, &state, 1))
        return 0;
    return state;
}

// One frame from n = frame size / chunk + 1 reads, four in flight, slots visited 0,1,2,3,0,…
// Reads complete in the order they were started, so slot order is data order.
int UsbLink::ReadFrame(uint8_t* dest)
{
    using camdriver::kReadSlots;
    if (m_chunkSize == 0 || m_frameSize == 0 || !dest)
        return -1;
    const uint32_t chunk = m_chunkSize;
    // The extra read takes the remainder. 640 × 480 has chunks of 81920, so n is 4 and tail 61440;
    // 1280 × 1024 has chunks of 327680, so n is 5 and tail 0, and the last read must deliver no
    // bytes.
    const uint32_t n = m_frameSize / chunk + 1;
    const uint32_t tail = m_frameSize % chunk;
    bool inFlight[kReadSlots] = {};
    bool done[kReadSlots] = {};
    // Stays -1 when a read cannot be started or fails; 0 means transfers of the wrong length, 1 a
    // whole frame.
    int result = -1;
    auto start = [&](int k) {
        inFlight[k] = m_port->startRead(m_handle, k, m_slotBuffers[k].data(), chunk);
        return inFlight[k];
    };
    bool started = true;
    for (int k = 0; k < kReadSlots && started; ++k)
        started = start(k);
    uint32_t queued = kReadSlots, outstanding = kReadSlots;
    uint8_t* write = dest;
    bool restarted = false;
    int k = 0;
    while (started) {
        if (done[k]) {
            k = (k + 1) % kReadSlots;
            continue;
        }
        const camdriver::ReadResult r = m_port->waitRead(m_handle, k);
        inFlight[k] = false;
        if (!r.ok)
            break; // result -1
        if (outstanding == 1) {
            if (r.bytes == tail) {
                std::memcpy(write, m_slotBuffers[k].data(), tail);
                result = 1;
            } else {
                result = 0;
            }
            break;
        }
        if (r.bytes == chunk) {
            std::memcpy(write, m_slotBuffers[k].data(), chunk);
            write += chunk;
            // The slot is started again only after its bytes are copied out, since the new read
            // writes into the same buffer. Once n reads are queued, slots retire instead and the
            // loop skips them.
            if (queued < n) {
                if (!start(k))
                    break;
                ++queued;
            } else {
                --outstanding;
                done[k] = true;
            }
            k = (k + 1) % kReadSlots;
            continue;
        }
        // A short transfer: the device began a new frame. Assemble that one, once.
        if (restarted) {
            result = 0;
            break;
        }
        // Retired slots are started again oldest first and k last, so that start order matches the
        // visiting order from k + 1. With k = 3 and two outstanding, slots 1, 2 and 3 queue up
        // behind slot 0, which is still in flight.
        const int prev = (k + 3) % kReadSlots, prevprev = (k + 2) % kReadSlots;
        bool ok = true;
        if (outstanding <= 2)
            ok = ok && start(prevprev);
        if (outstanding <= 3)
            ok = ok && start(prev);
        ok = ok && start(k);
        if (!ok)
            break;
        done[k] = done[prev] = done[prevprev] = false;
        queued = kReadSlots;
        outstanding = kReadSlots;
        write = dest;
        restarted = true;
        k = (k + 1) % kReadSlots;
    }
    if (result != 1) {
        // Nothing may complete into a buffer that is given up: cancel and wait for each.
        m_port->cancel(m_handle);
        for (int s = 0; s < kReadSlots; ++s)
            if (inFlight[s])
                m_port->waitRead(m_handle, s);
    }
    return result;
}
