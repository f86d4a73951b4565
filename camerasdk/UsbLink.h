#pragma once
#include "camerasdk/platform/DriverPort.h"

#include <cstdint>
#include <memory>
#include <vector>

// The transport to the camera's kernel driver: finds the cameras, carries vendor requests as
// 10-byte control blocks and assembles raw frames from four overlapped reads in flight.
// No lock of its own: the port is thread-safe, and only one thread reads frames.
class UsbLink
{
public:
    static constexpr uint32_t kSlotBytes = 524800;

    UsbLink(); // on the process-wide driver port
    explicit UsbLink(std::shared_ptr<camdriver::DriverPort> port);
    virtual ~UsbLink();
    UsbLink(const UsbLink&) = delete;
    UsbLink& operator=(const UsbLink&) = delete;

    int EnumerateDevices();
    int SelectDevice(int n);
    int Open(int flags);
    int Close();
    // Returns false (and keeps no geometry) for a zero size or a chunk above a slot buffer.
    bool SetFrameGeometry(int width, int height);
    int ReadFrame(uint8_t* dest);
    // Makes a ReadFrame in progress on another thread end (with -1) instead of waiting for
    // a camera that sends nothing.
    void CancelReads();
    int WriteSensorReg(unsigned reg, unsigned value);
    int ReadSensorReg(unsigned reg, uint16_t* value);
    int WriteEepromWord(unsigned address, unsigned word);
    int ReadEepromWord(unsigned address, uint16_t* word);
    void StartStream();
    void StopStream();
    uint8_t ReadKeyState();

    int presentCount() const { return m_presentCount; }
    int selected() const { return m_selected; }
    bool isOpened() const { return m_opened != 0; }
    uint32_t chunkSize() const { return m_chunkSize; }
    uint32_t frameSize() const { return m_frameSize; }
    static std::string deviceName(int index);
    // Chunk for a frame: width × 256 rows for 768 or 1024 rows, × 128 for 480 or 512, else × 64.
    static uint64_t chunkFor(int width, int height);

private:
    bool vendorRequest(uint8_t request, uint16_t value, uint16_t index, uint8_t* answer, uint32_t answerLen);

    std::shared_ptr<camdriver::DriverPort> m_port;
    std::vector<uint8_t> m_slotBuffers[camdriver::kReadSlots];
    uint32_t m_chunkSize = 0;
    uint32_t m_frameSize = 0;
    int m_handle = camdriver::kInvalidHandle;
    int m_opened = 0;
    uint8_t m_selected = 0;
    uint8_t m_presentCount = 0;
    uint8_t m_present[4] = {0, 0, 0, 0};
    int m_frameWidth = 0;
    int m_frameHeight = 0;
};
