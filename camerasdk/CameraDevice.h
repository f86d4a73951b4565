#pragma once
#include "camerasdk/ColorTables.h"
#include "camerasdk/DefectTable.h"
#include "camerasdk/DisplayWindow.h"
#include "camerasdk/UsbLink.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// The open RK410 camera: its parameters, the sensor start-up, exposure, gain, clock and
// flicker settings, the parameter teams in the registry store, and the link it owns.
//
// Concurrency: one sensor lock makes each register access and each page-select-plus-
// variable sequence atomic. Parameters that the pipeline reads on other threads are
// atomics; the tables are published whole (ColorTables.h).
class CameraDevice
{
public:
    using FrameCallback = int (*)(unsigned char* rgb24);
    static constexpr int kMaxDefects = 50;
    using Defect = DefectPixel;

    CameraDevice(); // creates the link on the process-wide driver port
    virtual ~CameraDevice();
    CameraDevice(const CameraDevice&) = delete;
    CameraDevice& operator=(const CameraDevice&) = delete;

    int CountDevices() const;
    int SelectDevice(int n);
    int Open(FrameCallback callback, int mode);
    void Close();
    int ReadFrame(uint8_t* dest);
    void CancelReads();
    void StartStream();
    void StopStream();
    uint8_t ReadKeyState();
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetMode() const { return m_mode; }

    // Sensor parameters
    void SetAeState(int on);
    int GetAeState() const { return m_autoExposure; }
    void SetExposureRows(int rows);
    int GetExposureRows();
    uint16_t GetMaxExposure() const { return m_maxExposure; }
    void SetAeTarget(int target);
    uint8_t GetAeTarget() const { return m_aeTarget; }
    void SetAnalogGain(int gain);
    uint16_t GetAnalogGain();
    void SetFrameSpeed(int fast);
    uint8_t GetFrameSpeed() const { return m_frameSpeed; }
    void SetLightFrequency(int frequency);
    uint8_t GetLightFrequency() const { return m_lightFrequency; }
    unsigned GetRowTime() const { return m_rowTime; }

    // Pipeline parameters
    void SetGain(int red, int green, int blue);
    void GetGain(int* red, int* green, int* blue) const;
    void SetGamma(int gamma);
    uint8_t GetGamma() const { return m_gamma; }
    void SetContrast(int contrast);
    uint8_t GetContrast() const { return m_contrast; }
    void SetSaturation(int saturation) { m_saturation = uint8_t(saturation); }
    uint8_t GetSaturation() const { return m_saturation; }
    void SetColorEnhancement(int on) { m_colorCorrection = on; }
    int GetColorEnhancement() const { return m_colorCorrection; }
    void SetAWBState(int request) { m_wbRequest = request; }
    int GetAWBState() const { return m_wbRequest; }
    void SetMonochrome(int on) { m_monochrome = on; }
    int GetMonochrome() const { return m_monochrome; }
    void SetHFlip(int on) { m_hflip = on; }
    int GetHFlip() const { return m_hflip; }
    void SetVFlip(int on) { m_vflip = on; }
    int GetVFlip() const { return m_vflip; }
    const int32_t (&ColorMatrix() const)[4][4] { return m_colorMatrix; }
    std::shared_ptr<const ToneLut> ToneTable() const { return std::atomic_load(&m_tone); }
    // The process-wide frame callback, set by Open.
    static FrameCallback CurrentFrameCallback();

    // Parameter teams
    int SaveParameterTeam(int team);
    int ReadParameterTeam(int team);
    int GetCurrentTeam() const { return m_team; }
    static const char* TeamKey(int team);

    // Image pipeline and display window (CameraDevicePipeline.cpp)
    // Raw GR/BG mosaic to BGR24, bottom-up unless the vertical flip flag is set. The hot-pixel
    // repair writes into raw, so no other run may use the same raw frame meanwhile.
    void ProcessFrame(uint8_t* raw, uint8_t* out, int width, int height);
    int OpenDisplay(void* window, uint8_t* buffer);
    uint8_t* RenderDisplayFrame(uint8_t* raw);
    void DrawDisplayFrame(const uint8_t* frame);
    const DisplayWindow& Display() const { return m_display; }

    // Hot pixels (CameraDeviceDefects.cpp)
    void RequestDefectDetection();
    void CorrectDefects(uint8_t* raw, int width, int height);
    void DetectDefects(const uint8_t* raw, int width, int height, int limit);
    int StoreDefectTable(int mode);
    int LoadDefectTable(int mode);
    int DefectCount() const;

    // Sensor start-up and timing
    int RunSensorInitScript(int mode);
    void ApplyModeWindow(int mode);
    void UpdateRowTiming();

    // Sensor access: page-aware, under the sensor lock. Variable 0xFFFF is a wait.
    int WriteReg(unsigned reg, unsigned value);
    int ReadReg(unsigned reg, uint16_t* value);
    int WriteVariable(unsigned var, unsigned value);
    int ReadVariable(unsigned var, uint16_t* value);

    UsbLink* Link() const { return m_link.get(); }

protected:
    std::unique_ptr<UsbLink> m_link;
    mutable std::recursive_mutex m_sensorLock;

    std::atomic<int> m_autoExposure{1};
    std::atomic<int> m_wbRequest{1};
    std::atomic<int> m_colorCorrection{1};
    std::atomic<uint8_t> m_aeTarget{120};
    std::atomic<uint16_t> m_maxExposure{4000};
    std::atomic<uint16_t> m_exposure{300};
    std::atomic<uint16_t> m_analogGain{20};
    std::atomic<int> m_team{0};
    std::atomic<uint8_t> m_frameSpeed{1};
    std::atomic<uint8_t> m_lightFrequency{0};
    std::atomic<unsigned> m_rowTime{0};
    std::atomic<uint8_t> m_contrast{30};
    std::atomic<uint8_t> m_saturation{100};
    std::atomic<uint32_t> m_gainRed{74};
    std::atomic<uint32_t> m_gainGreen{64};
    std::atomic<uint32_t> m_gainBlue{96};
    std::atomic<uint8_t> m_gamma{100};
    std::atomic<int> m_monochrome{0};
    std::atomic<int> m_vflip{0};
    std::atomic<int> m_hflip{0};
    int32_t m_colorMatrix[4][4] = {{205, -63, -34, 0}, {-65, 222, -125, 0}, {-12, -32, 286, 0}, {0, 0, 0, 0}};
    uint8_t m_mode = 0;
    int m_width = 1600;
    int m_height = 1200;
    // Custom window of mode 2; nothing sets it, so it is the full frame.
    uint16_t m_windowX = 0, m_windowY = 0, m_windowWidth = 1600, m_windowHeight = 1200;
    std::shared_ptr<const ToneLut> m_tone;

    // Hot pixels. The list is replaced by a detection on whichever thread processes the next
    // frame while other runs repair with it, so it is read and written under its own lock.
    std::atomic<int> m_defectRequest{0};
    mutable std::mutex m_defectLock;
    Defect m_defects[kMaxDefects] = {};
    int m_defectCount = 0;

    DisplayWindow m_display;

private:
    void rebuildToneLut();
};
