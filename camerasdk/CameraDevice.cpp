/*
 * Controls a camera's sensor over a UsbLink and keeps its settings in numbered parameter teams in
 * the registry store. The constructor loads the last used team and builds the lookup tables;
 * Open() then runs the start-up script, writes the loaded settings to the sensor and starts the
 * stream, and Close() drops the link and saves the team. Setters keep their value in a member, so
 * one made without a link still takes effect at the next Open(). Register sequences run under one
 * recursive lock, since each group of registers depends on the value last written to 0xF0.
 */
#include "camerasdk/CameraDevice.h"

#include "camerasdk/platform/RegistryStore.h"
#include "camerasdk/platform/TimeHooks.h"

#include <algorithm>

using camdriver::RegistryStore;
using camdriver::sleepMs;

namespace {
// Marks a wait both in the script and as the variable number given to WriteVariable().
constexpr unsigned kWait = 0xFFFF;
// Shared by all CameraDevice objects: the latest successful link opening sets it. It is atomic so
// that it can be read while Open() replaces it.
std::atomic<CameraDevice::FrameCallback> g_frameCallback{nullptr};

struct ScriptEntry {
    uint16_t reg;
    uint16_t value;
};

// The sensor start-up script: register writes, 0xFFFF = wait value ms. 172 entries.
const ScriptEntry kInitScript[] = {
    // clock bypass, controller reset, standby
    {0xF0, 0}, {0x65, 0xA000}, {0xF0, 1}, {0xC3, 0x501}, {0xF0, 0}, {0x0D, 0x21}, {kWait, 3},
    {0x0D, 0}, {kWait, 150}, {0xF0, 1}, {0x09, 0}, {0x0A, 3},
    // core timing, clock multiplier on
    {0xF0, 0}, {5, 0x11E}, {6, 0x59}, {7, 0x1D6}, {8, 0x21D}, {0x20, 0}, {0x21, 0x8000},
    {0x66, 0x1202}, {0x67, 0x500}, {0x65, 0xA000}, {kWait, 200}, {0x65, 0x2000}, {kWait, 200},
    // controller variables
    {0xF0, 1},
    {0xC6, 0xA122}, {0xC8, 1}, {0xC6, 0xA123}, {0xC8, 0}, {0xC6, 0xA124}, {0xC8, 1}, {0xC6, 0xA125}, {0xC8, 0},
    {0xC6, 0xA126}, {0xC8, 1}, {0xC6, 0xA127}, {0xC8, 0}, {0xC6, 0xA128}, {0xC8, 0}, {0xC6, 0xA129}, {0xC8, 3},
    {0xC6, 0xA12A}, {0xC8, 2}, {0xC6, 0xA12B}, {0xC8, 3}, {0xC6, 0xA12C}, {0xC8, 0}, {0xC6, 0xA12D}, {0xC8, 3},
    {0xC6, 0xA12E}, {0xC8, 0}, {0xC6, 0xA12F}, {0xC8, 0}, {0xC6, 0xA130}, {0xC8, 4}, {0xC6, 0xA131}, {0xC8, 0},
    {0xC6, 0xA132}, {0xC8, 1}, {0xC6, 0xA133}, {0xC8, 0}, {0xC6, 0xA134}, {0xC8, 1}, {0xC6, 0xA135}, {0xC8, 0},
    {0xC6, 0xA136}, {0xC8, 0}, {0xC6, 0xA137}, {0xC8, 0}, {0xC6, 0xA138}, {0xC8, 0}, {0xC6, 0xA139}, {0xC8, 0},
    {0xC6, 0xA13A}, {0xC8, 0}, {0xC6, 0xA13B}, {0xC8, 0}, {0xC6, 0xA13C}, {0xC8, 0}, {0xC6, 0xA13D}, {0xC8, 0},
    {0xC6, 0x2703}, {0xC8, 800}, {0xC6, 0x2705}, {0xC8, 600}, {0xC6, 0x2707}, {0xC8, 1600},
    {0xC6, 0x2709}, {0xC8, 1200}, {0xC6, 0x270B}, {0xC8, 0x30}, {0xC6, 0x270F}, {0xC8, 0x1C},
    {0xC6, 0x2711}, {0xC8, 0x3C}, {0xC6, 0x2713}, {0xC8, 1200}, {0xC6, 0x2715}, {0xC8, 1600},
    {0xC6, 0x2717}, {0xC8, 0x3C5}, {0xC6, 0x2719}, {0xC8, 0x11}, {0xC6, 0x271B}, {0xC8, 0x1C},
    {0xC6, 0x271D}, {0xC8, 0x3C}, {0xC6, 0x271F}, {0xC8, 1200}, {0xC6, 0x2721}, {0xC8, 1600},
    {0xC6, 0x2723}, {0xC8, 0x67A}, {0xC6, 0x2725}, {0xC8, 0x11}, {0xC6, 0x2727}, {0xC8, 0},
    {0xC6, 0x2729}, {0xC8, 800}, {0xC6, 0x272B}, {0xC8, 0}, {0xC6, 0x272D}, {0xC8, 600},
    {0xC6, 0x2735}, {0xC8, 0}, {0xC6, 0x2737}, {0xC8, 1600}, {0xC6, 0x2739}, {0xC8, 0},
    {0xC6, 0x273B}, {0xC8, 1200}, {0xC6, 0xA743}, {0xC8, 2}, {0xC6, 0xA744}, {0xC8, 2},
    {0xC6, 0x2774}, {0xC8, 0xE0E1}, {0xC6, 0xA776}, {0xC8, 0xE1}, {0xC6, 0x220B}, {0xC8, 0},
    {0xC6, 0xA217}, {0xC8, 8}, {0xC6, 0x2228}, {0xC8, 0x13D}, {0xC6, 0x222F}, {0xC8, 0xEA},
    {0xC6, 0xA408}, {0xC8, 0x37}, {0xC6, 0xA409}, {0xC8, 0x39}, {0xC6, 0xA40A}, {0xC8, 0x2D},
    {0xC6, 0xA40B}, {0xC8, 0x2F}, {0xC6, 0x2411}, {0xC8, 0xEA}, {0xC6, 0x2413}, {0xC8, 0x119},
    // exposure controller start
    {0xF0, 1}, {0xC6, 0xA207}, {0xC8, 0x0C}, {0xC6, 0xA208}, {0xC8, 3}, {kWait, 500},
    {0xC6, 0xA103}, {0xC8, 6}, {kWait, 300}, {0xC6, 0xA103}, {0xC8, 5}, {kWait, 300},
};
// Stops the build if an entry is lost or added by accident while the long table is edited.
static_assert(sizeof kInitScript / sizeof kInitScript[0] == 172, "start-up script has 172 entries");

// Indexed by team number. The key of team 0 also holds the number of the current team.
const char* const kTeamKeys[4] = {
    "Software\\Quorvenix\\HV615\\setupa", "Software\\Quorvenix\\HV615\\setupb",
    "Software\\Quorvenix\\HV615\\setupc", "Software\\Quorvenix\\HV615\\setupd"};

// Teams outside 0..3 are team 0 throughout, so what is saved is what is read back.
int normalTeam(int team)
{
    // Teams 0 to 3 pass unchanged; -1 and 4 both become 0.
    return team >= 0 && team <= 3 ? team : 0;
}

// The reading rule: missing, not a 4-byte number, or not 4 bytes long keeps the value;
// otherwise the value, compared unsigned, is limited to lo..hi.
bool readLimited(int key, const char* name, uint32_t lo, uint32_t hi, uint32_t& out)
{
    const RegistryStore::Value v = RegistryStore::queryValue(key, name);
    if (!v.exists || v.type != RegistryStore::Type::Dword || v.size != 4 || v.data.size() != 4)
        return false;
    // The bytes are stored lowest first: 2C 01 00 00 gives 0x12C = 300.
    const uint32_t n = uint32_t(v.data[0]) | uint32_t(v.data[1]) << 8 | uint32_t(v.data[2]) << 16
        | uint32_t(v.data[3]) << 24;
    // Being unsigned, a stored -1 counts as 0xFFFFFFFF and ends at hi, not at lo.
    out = std::min(std::max(n, lo), hi);
    return true;
}

// Leaves the parameter alone when the value can't be used, so the member's earlier value serves as
// the default. The limits given must fit T, because the result is cast to it.
template <typename T>
void readInto(int key, const char* name, uint32_t lo, uint32_t hi, std::atomic<T>& param)
{
    uint32_t v = 0;
    if (readLimited(key, name, lo, hi, v))
        param = T(v);
}
} // namespace

CameraDevice::CameraDevice() : m_link(new UsbLink)
{
    // current team from team 0's key, then that team's values
    const int key = RegistryStore::openKey(kTeamKeys[0], true);
    if (key >= 0) {
        readInto(key, "ParTeam Team", 0, 3, m_team);
        RegistryStore::close(key);
    }
    // ReadParameterTeam() only fills members, so the tone and white balance tables have to be
    // built from them afterwards.
    ReadParameterTeam(m_team);
    rebuildToneLut();
    BuildWhiteBalanceLuts(m_gainRed, m_gainGreen, m_gainBlue);
}

CameraDevice::~CameraDevice()
{
    // Harmless after an explicit Close(): the link is gone by then and only the saving is
    // repeated.
    Close();
}

CameraDevice::FrameCallback CameraDevice::CurrentFrameCallback()
{
    return g_frameCallback.load();
}

const char* CameraDevice::TeamKey(int team)
{
    return kTeamKeys[normalTeam(team)];
}

int CameraDevice::CountDevices() const
{
    return m_link ? m_link->presentCount() : 0;
}

int CameraDevice::SelectDevice(int n)
{
    return m_link ? m_link->SelectDevice(n) : 0;
}

// Returns 1 once the stream is started, and 0 if there is no link, the link does not open or the
// start-up writes fail. Close() discards the link made in the constructor, so a closed object does
// not open again.
int CameraDevice::Open(FrameCallback callback, int mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    if (!m_link || !m_link->Open(1))
        return 0;
    g_frameCallback = callback;
    // Mode 1 gives 800 x 600, mode 2 the size of the chosen window, and any other mode 1600 x
    // 1200.
    if (mode == 1) {
        m_width = 800;
        m_height = 600;
    } else if (mode == 2) {
        m_width = m_windowWidth;
        m_height = m_windowHeight;
    } else {
        m_width = 1600;
        m_height = 1200;
    }
    m_maxExposure = 2000;
    m_mode = uint8_t(mode);
    if (!WriteReg(0xF0, 0))
        return 0;
    if (!RunSensorInitScript(mode))
        return 0;
    // The stored settings must follow the script, which resets the controller and writes its own
    // values. Automatic exposure gets its target brightness, manual exposure its fixed row count.
    SetFrameSpeed(m_frameSpeed);
    SetAeState(m_autoExposure);
    if (!m_autoExposure)
        SetExposureRows(m_exposure);
    else
        WriteVariable(0xA206, m_aeTarget);
    // Only the low byte is used, and the sensor gets 16 to 128: a stored 10 is sent as 16, 100 as
    // it is, 200 as 128. The member keeps the unlimited number.
    WriteVariable(0xA21F, std::min(std::max(unsigned(m_analogGain & 0xFF), 16u), 128u));
    LoadDefectTable(mode);
    // The link needs the frame size before the stream starts, as frames are cut to it.
    m_link->SetFrameGeometry(m_width, m_height);
    m_link->StartStream();
    return 1;
}

void CameraDevice::Close()
{
    {
        // The inner block gives the lock back before the registry is written. The register writes
        // and the waits need the link, so it is dropped last.
        std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
        if (m_link) {
            WriteReg(0xF0, 0);
            WriteReg(0x65, 0xA000);
            sleepMs(2);
            sleepMs(2);
            m_link.reset();
        }
    }
    // The display drawing handle needs no closing here.
    SaveParameterTeam(m_team);
}

// Takes no sensor lock, so a read that waits for a frame does not hold up register access. Without
// a link the answer is -1.
int CameraDevice::ReadFrame(uint8_t* dest)
{
    return m_link ? m_link->ReadFrame(dest) : -1;
}

void CameraDevice::CancelReads()
{
    if (m_link)
        m_link->CancelReads();
}

void CameraDevice::StartStream()
{
    if (m_link)
        m_link->StartStream();
}

void CameraDevice::StopStream()
{
    if (m_link)
        m_link->StopStream();
}

uint8_t CameraDevice::ReadKeyState()
{
    return m_link ? m_link->ReadKeyState() : 0;
}

// ---- sensor access ---------------------------------------------------------------------

int CameraDevice::WriteReg(unsigned reg, unsigned value)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    return m_link ? m_link->WriteSensorReg(reg, value) : 0;
}

int CameraDevice::ReadReg(unsigned reg, uint16_t* value)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    return m_link ? m_link->ReadSensorReg(reg, value) : 0;
}

// A variable is reached in three steps: 1 into 0xF0, its number into 0xC6, its value into 0xC8.
// The lock spans all three, so another thread can't change the number in between, and the first
// failing write ends the sequence with 0. Afterwards 0xF0 is left at 1, so callers write 0 to it
// before using plain registers such as 9.
int CameraDevice::WriteVariable(unsigned var, unsigned value)
{
    if ((var & 0xFFFF) == kWait) {
        // Waits before the lock is taken here, so other threads can reach the sensor meanwhile
        // unless the caller holds it.
        sleepMs(value & 0xFFFF);
        return 1;
    }
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    return WriteReg(0xF0, 1) && WriteReg(0xC6, var) && WriteReg(0xC8, value);
}

int CameraDevice::ReadVariable(unsigned var, uint16_t* value)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    return WriteReg(0xF0, 1) && WriteReg(0xC6, var) && ReadReg(0xC8, value);
}

// Takes about two seconds with the lock held: the script's waits add up to 1653 ms, and the two
// window passes add 2 x (100 + 50) ms. A failed script write returns 0 at once; the results of the
// later writes are not looked at.
int CameraDevice::RunSensorInitScript(int mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    for (const ScriptEntry& e : kInitScript) {
        if (e.reg == kWait) {
            sleepMs(e.value);
            continue;
        }
        if (!WriteReg(e.reg, e.value))
            return 0;
    }
    ApplyModeWindow(mode);
    sleepMs(50);
    ApplyModeWindow(mode);
    sleepMs(50);
    uint16_t modeBits = 0;
    if (!ReadVariable(0xA102, &modeBits))
        modeBits = 0;
    // Clears the low four bits and keeps the upper ones, so 0x2F becomes 0x20. SetAeState() sets
    // the bits it needs again later in Open().
    WriteVariable(0xA102, modeBits & 0xF0);
    WriteVariable(0xA34C, 0x80);
    WriteVariable(0xA34D, 0x80);
    WriteVariable(0xA34E, 0x80);
    return 1;
}

void CameraDevice::ApplyModeWindow(int mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    // Mode 2 first writes the window's size and position, with fixed offsets of 28 and 60: a
    // window at 100, 100 is sent as 128, 160. It then goes on as mode 0 to share its timing
    // registers.
    if (mode == 2) {
        WriteVariable(0x2707, m_windowWidth);
        WriteVariable(0x2709, m_windowHeight);
        WriteVariable(0x271B, m_windowX + 28u);
        WriteVariable(0x271D, m_windowY + 60u);
        WriteVariable(0x271F, m_windowHeight);
        WriteVariable(0x2721, m_windowWidth);
        mode = 0;
    }
    if (mode == 0) {
        WriteReg(0xF0, 0);
        WriteReg(0xF2, 0x0B);
        WriteReg(5, 0x15C);
        WriteReg(6, 0x20);
        WriteReg(0x20, 0);
    } else if (mode == 1) {
        WriteReg(0xF0, 0);
        WriteReg(0xF2, 0);
        WriteReg(7, 0xAE);
        WriteReg(8, 0x10);
        WriteReg(0x21, 0x490);
    }
    sleepMs(100);
}

// Derives the row time from registers 5, 4 and 2. A failed read counts as 0, and if all of them
// give 0 the previous row time stays.
void CameraDevice::UpdateRowTiming()
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    WriteReg(0xF0, 0);
    uint16_t r5 = 0, r4 = 0, r2 = 0;
    ReadReg(5, &r5);
    ReadReg(4, &r4);
    ReadReg(2, &r2);
    const uint16_t line = uint16_t(r5 + r4 + r2);
    if (line == 0)
        return;
    // The division drops the fraction: a sum of 1000 gives 27 at fast speed and 55 at slow speed.
    // m_frameSpeed must therefore be set before this runs.
    const unsigned clock = m_frameSpeed == 1 ? 36 : 18;
    m_rowTime = line / clock;
}

// ---- sensor parameters ---------------------------------------------------------------

void CameraDevice::SetAeState(int on)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    m_autoExposure = on;
    uint16_t bits = 0;
    if (!ReadVariable(0xA102, &bits))
        bits = 0;
    // Bits 1 and 3 are set either way and bit 0 follows the switch: from 0x20 the result is 0x2B
    // when on and 0x2A when off.
    bits |= 0x0A;
    if (on)
        bits |= 1;
    else
        bits &= uint16_t(~1u);
    WriteVariable(0xA102, bits);
    if (!on) {
        WriteReg(0xF0, 0);
        for (unsigned reg = 0x2B; reg <= 0x2E; ++reg)
            WriteReg(reg, 0x80);
        return;
    }
    // Automatic control starts from the exposure the sensor has now, limited to 100 to 2000 rows:
    // 40 becomes 100, 3000 becomes 2000.
    const unsigned rows = std::min(std::max(GetExposureRows(), 100), 2000);
    WriteVariable(0x2225, rows);
    // WriteVariable() has left 0xF0 at 1, so it goes back to 0 before register 9 is written.
    WriteReg(0xF0, 0);
    WriteReg(9, rows);
    uint16_t gain = 0;
    ReadVariable(0xA21F, &gain);
    WriteVariable(0xA21F, std::min(std::max(unsigned(gain & 0xFF), 16u), 128u));
}

void CameraDevice::SetExposureRows(int rows)
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    // As unsigned, a negative count turns huge and ends at 5000; 0 becomes 1. The limited number
    // is what gets stored and sent.
    unsigned n = unsigned(rows);
    if (n >= 5000)
        n = 5000;
    if (n == 0)
        n = 1;
    m_exposure = uint16_t(n);
    WriteVariable(0x2225, n);
    WriteReg(0xF0, 0);
    WriteReg(9, n);
}

int CameraDevice::GetExposureRows()
{
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    uint16_t rows = 100;
    WriteReg(0xF0, 0);
    // A failed read answers 100 rows, which is also the lower limit SetAeState() applies.
    if (!ReadReg(9, &rows))
        rows = 100;
    return rows;
}

void CameraDevice::SetAeTarget(int target)
{
    m_aeTarget = uint8_t(target);
    WriteVariable(0xA206, m_aeTarget);
}

void CameraDevice::SetAnalogGain(int gain)
{
    m_analogGain = uint16_t(gain);
    WriteVariable(0xA21F, std::min(std::max(unsigned(gain & 0xFF), 16u), 128u));
}

uint16_t CameraDevice::GetAnalogGain()
{
    uint16_t v = 0;
    ReadVariable(0xA21F, &v);
    return uint16_t(v & 0xFF);
}

void CameraDevice::SetFrameSpeed(int fast)
{
    m_frameSpeed = fast ? 1 : 0;
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    if (!m_link)
        return;
    // Register 0x67 is changed between writing 0xA000 and 0x2000 to 0x65, the same order as in the
    // start-up script. The 200 ms wait comes before the timing registers are read back.
    WriteReg(0xF0, 0);
    WriteReg(0x65, 0xA000);
    sleepMs(2);
    WriteReg(0x67, fast ? 0x500 : 0x501);
    sleepMs(2);
    WriteReg(0x65, 0x2000);
    sleepMs(200);
    UpdateRowTiming();
}

void CameraDevice::SetLightFrequency(int frequency)
{
    m_lightFrequency = uint8_t(frequency);
    std::lock_guard<std::recursive_mutex> lock(m_sensorLock);
    WriteVariable(0xA404, 0);
    sleepMs(10);
    WriteVariable(0xA404, m_lightFrequency ? 0xC0 : 0x80);
    UpdateRowTiming();
}

// ---- pipeline parameters ---------------------------------------------------------------

void CameraDevice::SetGain(int red, int green, int blue)
{
    m_gainRed = uint32_t(red);
    m_gainGreen = uint32_t(green);
    m_gainBlue = uint32_t(blue);
    BuildWhiteBalanceLuts(m_gainRed, m_gainGreen, m_gainBlue);
}

void CameraDevice::GetGain(int* red, int* green, int* blue) const
{
    if (red)
        *red = int(m_gainRed);
    if (green)
        *green = int(m_gainGreen);
    if (blue)
        *blue = int(m_gainBlue);
}

void CameraDevice::SetGamma(int gamma)
{
    m_gamma = uint8_t(gamma);
    rebuildToneLut();
}

void CameraDevice::SetContrast(int contrast)
{
    m_contrast = uint8_t(contrast);
    rebuildToneLut();
}

void CameraDevice::rebuildToneLut()
{
    // The new table is built completely and then swapped in as one pointer. A thread still using
    // the old table keeps it alive through its own shared pointer, so readers must fetch m_tone
    // with an atomic load.
    std::atomic_store(&m_tone, std::shared_ptr<const ToneLut>(std::make_shared<ToneLut>(BuildToneLut(m_gamma, m_contrast))));
}

// ---- parameter teams -------------------------------------------------------------------

int CameraDevice::SaveParameterTeam(int team)
{
    team = normalTeam(team);
    // The team becomes current even if its key can't be opened, unlike in ReadParameterTeam(),
    // which switches only after reading.
    m_team = team;
    const int key = RegistryStore::openKey(kTeamKeys[team], true);
    if (key < 0)
        return 0;
    // The names must match those in ReadParameterTeam() letter for letter, including the trailing
    // space in "Color Correct Enable " and the spelling "Light Frquency". A changed name would
    // leave the values users have already stored unread.
    const std::pair<const char*, uint32_t> values[] = {
        {"bAutoExposure", uint32_t(m_autoExposure)},   {"ExposureTime", m_exposure},
        {"ExposureTarget", m_aeTarget},                {"Analog Gain", m_analogGain},
        {"bAutoWB", uint32_t(m_wbRequest)},            {"Gain r", m_gainRed},
        {"Gain g", m_gainGreen},                       {"Gain b", m_gainBlue},
        {"Gamma", m_gamma},                            {"Contrast", m_contrast},
        {"Color Correct Enable ", uint32_t(m_colorCorrection)}, {"Saturation", m_saturation},
        {"Frame Speed", m_frameSpeed},                 {"Light Frquency", m_lightFrequency},
        {"Mono Mode", uint32_t(m_monochrome)},         {"VFlip Mode", uint32_t(m_vflip)},
        {"HFlip Mode", uint32_t(m_hflip)},
    };
    for (const auto& v : values)
        RegistryStore::setDword(key, v.first, v.second);
    RegistryStore::close(key);
    // The current team's number goes into team 0's key whichever team was saved, because that is
    // where the constructor looks for it.
    const int key0 = RegistryStore::openKey(kTeamKeys[0], true);
    if (key0 >= 0) {
        RegistryStore::setDword(key0, "ParTeam Team", uint32_t(team));
        RegistryStore::close(key0);
    }
    return 1;
}

// Fills the members only; neither the sensor nor the lookup tables are updated here. Each value is
// read on its own, so a missing one does not affect the others.
int CameraDevice::ReadParameterTeam(int team)
{
    team = normalTeam(team);
    const int key = RegistryStore::openKey(kTeamKeys[team], true);
    if (key < 0)
        return 0;
    readInto(key, "bAutoExposure", 0, 1, m_autoExposure);
    readInto(key, "ExposureTarget", 40, 200, m_aeTarget);
    // The upper limit is the current m_maxExposure: with 2000, a stored 3000 is read as 2000.
    readInto(key, "ExposureTime", 1, m_maxExposure, m_exposure);
    readInto(key, "Analog Gain", 0, 100, m_analogGain);
    readInto(key, "bAutoWB", 0, 1, m_wbRequest);
    readInto(key, "Gain r", 0, 255, m_gainRed);
    readInto(key, "Gain g", 0, 255, m_gainGreen);
    readInto(key, "Gain b", 0, 255, m_gainBlue);
    readInto(key, "Gamma", 10, 250, m_gamma);
    readInto(key, "Contrast", 0, 100, m_contrast);
    readInto(key, "Color Correct Enable ", 0, 1, m_colorCorrection);
    readInto(key, "Saturation", 0, 255, m_saturation);
    readInto(key, "Frame Speed", 0, 1, m_frameSpeed);
    readInto(key, "Light Frquency", 0, 1, m_lightFrequency);
    readInto(key, "Mono Mode", 0, 1, m_monochrome);
    readInto(key, "VFlip Mode", 0, 1, m_vflip);
    readInto(key, "HFlip Mode", 0, 1, m_hflip);
    RegistryStore::close(key);
    m_team = team;
    return 1;
}
