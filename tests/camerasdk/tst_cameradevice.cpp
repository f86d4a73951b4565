/*
 * Runs CameraDevice against a simulated camera and checks what reaches the sensor, how long the
 * device asks to wait and what it stores per team. init() installs a new simulator, an empty
 * settings file and a recording sleep hook, and cleanup() undoes them. The port and any seeded
 * values must be in place before a CameraDevice is built, since its constructor already loads
 * settings. Several tests end a device's scope early, because its destruction saves the settings
 * and closes the camera. The expected start-up sequence is built by hand and compared with the
 * simulator's log.
 */
#include "camerasdk/CameraDevice.h"
#include "camerasdk/platform/RegistryStore.h"
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/platform/TimeHooks.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using camdriver::RegistryStore;
using Sim = camdriver::SimulatedRk410;

namespace {
// One register write, where page is the page in force before the write took effect, the same way
// the simulator logs it.
struct W {
    uint8_t page;
    uint16_t reg;
    uint16_t value;
    bool operator==(const W& o) const { return page == o.page && reg == o.reg && value == o.value; }
};

// The register writes a mode-0 open must make, in order, written out from the sensor's
// start-up description.
std::vector<W> goldenModeZeroOpen()
{
    std::vector<W> out;
    uint8_t page = 0;
    // Follows the page as the sensor does. The entry is stored before the page changes, so
    // selecting page 1 from page 0 gives {0, 0xF0, 1} and the next entry carries page 1.
    auto reg = [&](uint16_t r, uint16_t v) {
        out.push_back({page, r, v});
        if (r == 0xF0)
            page = uint8_t(v);
    };
    // Setting a variable takes two register writes, its number to 0xC6 and its value to 0xC8. Page
    // 1 must already be selected.
    auto var = [&](uint16_t n, uint16_t v) {
        reg(0xC6, n);
        reg(0xC8, v);
    };
    // A single write ahead of phase 1, which repeats it. It is the 1 in the count that
    // startupScript() checks.
    reg(0xF0, 0);
    // phase 1
    reg(0xF0, 0); reg(0x65, 0xA000); reg(0xF0, 1); reg(0xC3, 0x501); reg(0xF0, 0); reg(0x0D, 0x21);
    reg(0x0D, 0); reg(0xF0, 1); reg(0x09, 0); reg(0x0A, 3);
    // phase 2
    reg(0xF0, 0); reg(5, 0x11E); reg(6, 0x59); reg(7, 0x1D6); reg(8, 0x21D); reg(0x20, 0); reg(0x21, 0x8000);
    reg(0x66, 0x1202); reg(0x67, 0x500); reg(0x65, 0xA000); reg(0x65, 0x2000);
    // phase 3
    reg(0xF0, 1);
    // Entry i goes to variable 0xA122 + i, so the 28 values end at 0xA13D. The loop bound has to
    // match the length of this array.
    const uint16_t a1[] = {1, 0, 1, 0, 1, 0, 0, 3, 2, 3, 0, 3, 0, 0, 4, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 28; ++i)
        var(uint16_t(0xA122 + i), a1[i]);
    // The list is compared position by position, so the order of the pairs matters as much as
    // their values.
    const std::pair<uint16_t, uint16_t> rest[] = {
        {0x2703, 800}, {0x2705, 600}, {0x2707, 1600}, {0x2709, 1200}, {0x270B, 0x30}, {0x270F, 0x1C},
        {0x2711, 0x3C}, {0x2713, 1200}, {0x2715, 1600}, {0x2717, 0x3C5}, {0x2719, 0x11}, {0x271B, 0x1C},
        {0x271D, 0x3C}, {0x271F, 1200}, {0x2721, 1600}, {0x2723, 0x67A}, {0x2725, 0x11}, {0x2727, 0},
        {0x2729, 800}, {0x272B, 0}, {0x272D, 600}, {0x2735, 0}, {0x2737, 1600}, {0x2739, 0},
        {0x273B, 1200}, {0xA743, 2}, {0xA744, 2}, {0x2774, 0xE0E1}, {0xA776, 0xE1}, {0x220B, 0},
        {0xA217, 8}, {0x2228, 0x13D}, {0x222F, 0xEA}, {0xA408, 0x37}, {0xA409, 0x39}, {0xA40A, 0x2D},
        {0xA40B, 0x2F}, {0x2411, 0xEA}, {0x2413, 0x119}};
    for (const auto& p : rest)
        var(p.first, p.second);
    // phase 4
    reg(0xF0, 1); var(0xA207, 0x0C); var(0xA208, 3); var(0xA103, 6); var(0xA103, 5);
    // mode window twice, mode bits, 0xA34C..E
    for (int i = 0; i < 2; ++i) {
        reg(0xF0, 0); reg(0xF2, 0x0B); reg(5, 0x15C); reg(6, 0x20); reg(0x20, 0);
    }
    // Only the selection through 0xC6 appears, because reading 0xC8 is no register write and
    // leaves no entry in the list.
    reg(0xF0, 1); reg(0xC6, 0xA102);               // read of 0xA102
    reg(0xF0, 1); var(0xA102, 0);                  // written back with bits 0xF0
    for (uint16_t v = 0xA34C; v <= 0xA34E; ++v) {
        reg(0xF0, 1);
        var(v, 0x80);
    }
    return out;
}

// Drops the other kinds of log entry, such as the open control, and keeps the writes in the order
// they arrived.
std::vector<W> registerWrites(const Sim& sim)
{
    std::vector<W> out;
    for (const auto& e : sim.log())
        if (e.kind == Sim::LogEntry::RegisterWrite)
            out.push_back({e.page, e.reg, e.value});
    return out;
}

// Gives 0xFFFFFFFF when the value does not have exactly four bytes, which keeps a missing value
// apart from a stored 0. Use exists to ask whether the value is there.
uint32_t stored(int team, const char* name, bool* exists = nullptr)
{
    const int k = RegistryStore::openKey(CameraDevice::TeamKey(team), true);
    const RegistryStore::Value v = RegistryStore::queryValue(k, name);
    RegistryStore::close(k);
    if (exists)
        *exists = v.exists;
    if (v.data.size() != 4)
        return 0xFFFFFFFF;
    return uint32_t(v.data[0]) | uint32_t(v.data[1]) << 8 | uint32_t(v.data[2]) << 16 | uint32_t(v.data[3]) << 24;
}

// Stores the low byte first, matching stored(): 300 becomes 0x2C, 0x01, 0, 0.
void seedDword(int team, const char* name, uint32_t v)
{
    RegistryStore::seed(CameraDevice::TeamKey(team), name, RegistryStore::Type::Dword,
                        {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}
} // namespace

class TestCameraDevice : public QObject
{
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;
    // Shared with the installed port, so a test can still inspect registers and log after the
    // device is gone.
    std::shared_ptr<Sim> m_sim;
    // The milliseconds of each sleep asked for, in order. Tests clear it after Open when they want
    // only the waits of a later call.
    std::vector<unsigned> m_waits;

private slots:
    // Runs before each test function and each data row, so no row sees registers or stored values
    // of another.
    void init()
    {
        m_dir = new QTemporaryDir;
        RegistryStore::setFilePath(m_dir->filePath("registry.ini").toStdString());
        m_sim = std::make_shared<Sim>();
        m_sim->setPace(Sim::Pace::Max);
        camdriver::installPort(m_sim);
        m_waits.clear();
        camdriver::setSleepHook([this](unsigned ms) { m_waits.push_back(ms); });
    }
    // The port, the hook and the registry settings outlive the test object's functions, so each is
    // reset here. Unopenable in particular would otherwise carry over from unopenableStore() to
    // later tests.
    void cleanup()
    {
        camdriver::setSleepHook(nullptr);
        camdriver::installPort(nullptr);
        m_sim.reset();
        RegistryStore::setFilePath({});
        RegistryStore::setUnopenable(false);
        // Deletes the temporary directory, after the registry has been pointed away from it.
        delete m_dir;
    }

    void startupScript()
    {
        CameraDevice dev;
        QCOMPARE(dev.Open(nullptr, 0), 1);
        const std::vector<W> golden = goldenModeZeroOpen();
        // One leading write, 165 for the phases (10 + 11 + 135 + 9), 10 for the window written
        // twice, and 14 for the mode bits and the three variables after them.
        QCOMPARE(golden.size(), size_t(1 + 165 + 10 + 14));
        const std::vector<W> writes = registerWrites(*m_sim);
        // Open goes on writing after the golden part, so only the beginning of the log is
        // compared.
        QVERIFY(writes.size() > golden.size());
        for (size_t i = 0; i < golden.size(); ++i) {
            if (!(writes[i] == golden[i]))
                QFAIL(qPrintable(QString("write %1: got page %2 reg %3 := %4, expected reg %5 := %6")
                                     .arg(i).arg(writes[i].page).arg(writes[i].reg, 0, 16).arg(writes[i].value, 0, 16)
                                     .arg(golden[i].reg, 0, 16).arg(golden[i].value, 0, 16)));
        }
        for (const W& w : writes)
            QVERIFY(w.reg != 0xFFFF);
        const std::vector<unsigned> firstWaits(m_waits.begin(), m_waits.begin() + 11);
        QCOMPARE(firstWaits, (std::vector<unsigned>{3, 150, 200, 200, 500, 300, 300, 100, 50, 100, 50}));
        QVERIFY(m_sim->streaming());
        // Line registers 5 and 4 hold 0x15C = 348 and 1600, and (348 + 1600) / 36 is 54 in whole
        // numbers.
        QCOMPARE(dev.GetRowTime(), 54u);
        QCOMPARE(dev.GetMaxExposure(), uint16_t(2000));
        QCOMPARE(dev.Link()->frameSize(), 1600u * 1200u);
    }

    // Mode 1 gives 800 x 600 and mode 2 a custom window, which by default is the full frame. The
    // first device lives in its own scope so that it has closed the camera before the second opens
    // it.
    void modeWindows()
    {
        {
            CameraDevice dev;
            QCOMPARE(dev.Open(nullptr, 1), 1);
            QCOMPARE(dev.GetWidth(), 800);
            QCOMPARE(dev.GetHeight(), 600);
            std::vector<W> writes = registerWrites(*m_sim);
            const std::vector<W> window = {{0, 0xF0, 0}, {0, 0xF2, 0}, {0, 7, 0xAE}, {0, 8, 0x10}, {0, 0x21, 0x490}};
            // The five window writes must appear next to each other and in this order, wherever
            // they fall in the log.
            QVERIFY(std::search(writes.begin(), writes.end(), window.begin(), window.end()) != writes.end());
            std::vector<uint8_t> frame(800 * 600);
            QCOMPARE(dev.ReadFrame(frame.data()), 1);
        }
        m_sim->clearLog();
        CameraDevice dev;
        QCOMPARE(dev.Open(nullptr, 2), 1); // the custom window is the full frame
        QCOMPARE(dev.GetWidth(), 1600);
        QCOMPARE(m_sim->variable(0x2707), uint16_t(1600));
        QCOMPARE(m_sim->variable(0x271B), uint16_t(28));
        QCOMPARE(m_sim->variable(0x271D), uint16_t(60));
        std::vector<uint8_t> frame(1600 * 1200);
        QCOMPARE(dev.ReadFrame(frame.data()), 1);
    }

    // A failing write must end Open at once. With the 40th write failing, exactly 39 are logged,
    // so nothing is written after the failure either.
    void openFailures()
    {
        m_sim->setRequestFault(11, 40, Sim::Fault::CallFails);
        {
            CameraDevice dev;
            QCOMPARE(dev.Open(nullptr, 0), 0);
            QCOMPARE(int(registerWrites(*m_sim).size()), 39);
        }
        m_sim->clearRequestFaults();
        m_sim->setRequestFault(11, 1, Sim::Fault::BadStatus);
        {
            // Here the call works but its status is bad, and Open must treat that as a failure
            // too.
            CameraDevice dev;
            QCOMPARE(dev.Open(nullptr, 0), 0); // the first write, 0xF0 := 0
        }
        m_sim->setPresent({});
        CameraDevice dev;
        QCOMPARE(dev.CountDevices(), 0);
        QCOMPARE(dev.Open(nullptr, 0), 0);
    }

    // Exposure is held between 1 and 5000 rows. A request of -1 ends at 5000 and not at 1, so a
    // negative number is not taken as a small one.
    void exposure_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("written");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("7000") << 7000 << 5000;
        QTest::newRow("-1") << -1 << 5000;
        QTest::newRow("300") << 300 << 300;
    }
    void exposure()
    {
        QFETCH(int, rows);
        QFETCH(int, written);
        CameraDevice dev;
        QCOMPARE(dev.Open(nullptr, 0), 1);
        dev.SetExposureRows(rows);
        // The row count must reach both core register 9 and variable 0x2225, so the two stay
        // equal.
        QCOMPARE(int(m_sim->coreRegister(9)), written);
        QCOMPARE(int(m_sim->variable(0x2225)), written);
        QCOMPARE(dev.GetExposureRows(), written);
    }

    // Switching auto exposure on first brings rows into 100 to 2000 and gain into 16 to 128: 50
    // rows become 100, 3000 become 2000, gain 200 becomes 128 and gain 10 becomes 16.
    void autoExposure_data()
    {
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("gainBefore");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<int>("gainAfter");
        QTest::newRow("50 rows, gain 200") << 50 << 200 << 100 << 128;
        QTest::newRow("3000 rows, gain 10") << 3000 << 10 << 2000 << 16;
        QTest::newRow("in range") << 500 << 64 << 500 << 64;
    }
    void autoExposure()
    {
        QFETCH(int, rowsBefore);
        QFETCH(int, gainBefore);
        QFETCH(int, rowsAfter);
        QFETCH(int, gainAfter);
        CameraDevice dev;
        QCOMPARE(dev.Open(nullptr, 0), 1);
        // Put straight into the sensor after Open, so the device can learn these values only by
        // reading them back.
        m_sim->setCoreRegister(9, uint16_t(rowsBefore));
        m_sim->setVariable(0xA21F, uint16_t(gainBefore));
        dev.SetAeState(1);
        QCOMPARE(int(m_sim->coreRegister(9)), rowsAfter);
        QCOMPARE(int(m_sim->variable(0x2225)), rowsAfter);
        QCOMPARE(int(m_sim->variable(0xA21F)), gainAfter);
        // Of the bits in mask 0x0B all three are set when auto exposure is on. When it is off,
        // autoExposureOffAndGain() expects 0x0A, with bit 0 clear.
        QCOMPARE(m_sim->variable(0xA102) & 0x0B, 0x0B);
    }

    void autoExposureOffAndGain()
    {
        CameraDevice dev;
        QCOMPARE(dev.Open(nullptr, 0), 1);
        dev.SetAeState(0);
        for (uint16_t r = 0x2B; r <= 0x2E; ++r)
            QCOMPARE(m_sim->coreRegister(r), uint16_t(0x80));
        QCOMPARE(m_sim->variable(0xA102) & 0x0B, 0x0A);
        QCOMPARE(dev.GetAeState(), 0);
        // The sensor gets only the low byte: 300 is 0x12C, which leaves 0x2C = 44. The auto
        // exposure target below is cut the same way.
        dev.SetAnalogGain(300);
        QCOMPARE(m_sim->variable(0xA21F), uint16_t(44));
        QCOMPARE(dev.GetAnalogGain(), uint16_t(44));
        dev.SetAeTarget(300);
        QCOMPARE(dev.GetAeTarget(), uint8_t(44));
        QCOMPARE(m_sim->variable(0xA206), uint16_t(44));
        QCOMPARE(dev.SaveParameterTeam(0), 1);
        QCOMPARE(stored(0, "Analog Gain"), 300u); // the stored gain keeps 16 bits
    }

    void clockAndFlicker()
    {
        CameraDevice dev;
        QCOMPARE(dev.Open(nullptr, 0), 1);
        m_waits.clear();
        dev.SetFrameSpeed(0);
        QCOMPARE(m_waits, (std::vector<unsigned>{2, 2, 200}));
        QCOMPARE(m_sim->coreRegister(0x67), uint16_t(0x501));
        QCOMPARE(m_sim->coreRegister(0x65), uint16_t(0x2000));
        // The slow clock halves the divisor from 36 to 18, so the row time grows from 54 to 108.
        QCOMPARE(dev.GetRowTime(), (348u + 1600u) / 18u);
        m_waits.clear();
        dev.SetLightFrequency(1);
        QCOMPARE(m_waits, (std::vector<unsigned>{10}));
        QCOMPARE(m_sim->variable(0xA404), uint16_t(0xC0));
        dev.SetLightFrequency(0);
        QCOMPARE(m_sim->variable(0xA404), uint16_t(0x80));
    }

    // With r5 + r4 = 1600 the fast clock gives 1600 / 36 = 44 and the slow one 1600 / 18 = 88,
    // both rounded down. A line length of zero leaves the earlier 54 in place.
    void rowTime_data()
    {
        QTest::addColumn<int>("r5");
        QTest::addColumn<int>("r4");
        QTest::addColumn<int>("r2");
        QTest::addColumn<int>("fast");
        QTest::addColumn<int>("rowTime");
        QTest::newRow("fast") << 400 << 1200 << 0 << 1 << 44;
        QTest::newRow("slow") << 400 << 1200 << 0 << 0 << 88;
        QTest::newRow("zero line keeps") << 0 << 0 << 0 << 1 << 54;
    }
    void rowTime()
    {
        QFETCH(int, r5);
        QFETCH(int, r4);
        QFETCH(int, r2);
        QFETCH(int, fast);
        QFETCH(int, rowTime);
        CameraDevice dev;
        QCOMPARE(dev.Open(nullptr, 0), 1);
        QCOMPARE(dev.GetRowTime(), 54u);
        // Changed after Open, which writes register 5 itself. SetFrameSpeed then works the row
        // time out again from these registers.
        m_sim->setCoreRegister(5, uint16_t(r5));
        m_sim->setCoreRegister(4, uint16_t(r4));
        m_sim->setCoreRegister(2, uint16_t(r2));
        dev.SetFrameSpeed(fast);
        QCOMPARE(int(dev.GetRowTime()), rowTime);
    }

    // Gamma is held between 10 and 250, and 100 is the default. Only a Dword counts: the four-byte
    // binary 78000000 holds the same bytes as 120 but is ignored.
    void teamReading_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<int>("gamma");
        QTest::newRow("5 -> 10") << "dword:5" << 10;
        QTest::newRow("300 -> 250") << "dword:300" << 250;
        QTest::newRow("120") << "dword:120" << 120;
        QTest::newRow("string kept") << "sz:120" << 100;
        QTest::newRow("2-byte binary kept") << "bin:7800" << 100;
        QTest::newRow("4-byte binary kept") << "bin:78000000" << 100;
        QTest::newRow("missing kept") << "" << 100;
    }
    void teamReading()
    {
        QFETCH(QString, seed);
        QFETCH(int, gamma);
        const std::string key = CameraDevice::TeamKey(0);
        // The prefix picks the stored type and the rest is the value. An empty seed stores
        // nothing, which is the missing case.
        if (seed.startsWith("dword:"))
            seedDword(0, "Gamma", seed.mid(6).toUInt());
        else if (seed.startsWith("sz:"))
            RegistryStore::seedString(key, "Gamma", seed.mid(3).toStdString());
        else if (seed.startsWith("bin:")) {
            const QByteArray b = QByteArray::fromHex(seed.mid(4).toLatin1());
            RegistryStore::seed(key, "Gamma", RegistryStore::Type::Binary, std::vector<uint8_t>(b.begin(), b.end()));
        }
        CameraDevice dev;
        QCOMPARE(int(dev.GetGamma()), gamma);
    }

    void teamReadingRules()
    {
        seedDword(0, "ExposureTime", 3000);
        // The stored team 7 ends up as team 3, unlike a team number passed to a call, where 7
        // becomes team 0. The contrast of 55 then proves that team 3 was loaded.
        seedDword(0, "ParTeam Team", 7);
        seedDword(3, "Contrast", 55);
        seedDword(0, "Color Correct Enable", 0); // without the blank: another value
        CameraDevice dev;
        QCOMPARE(dev.GetCurrentTeam(), 3);
        QCOMPARE(int(dev.GetContrast()), 55);
        QCOMPARE(dev.GetColorEnhancement(), 1);
        QCOMPARE(dev.ReadParameterTeam(0), 1);
        QCOMPARE(dev.SaveParameterTeam(1), 1);
        QCOMPARE(stored(1, "ExposureTime"), 3000u); // the maximum is 4000 before an open
        // Open lowers the exposure maximum to 2000, so reading the same stored 3000 again now
        // gives 2000, which the next save writes out.
        QCOMPARE(dev.Open(nullptr, 0), 1);
        QCOMPARE(dev.ReadParameterTeam(0), 1);
        QCOMPARE(dev.SaveParameterTeam(1), 1);
        QCOMPARE(stored(1, "ExposureTime"), 2000u);
    }

    // Reading a team that has no values still returns 1. It keeps the gamma of 77 already set and
    // makes team 2 the current one.
    void missingKeyIsCreated()
    {
        CameraDevice dev;
        dev.SetGamma(77);
        // Starts as true so that the check below passes only if stored() really reports the value
        // as missing.
        bool exists = true;
        stored(2, "Gamma", &exists);
        QVERIFY(!exists);
        QCOMPARE(dev.ReadParameterTeam(2), 1);
        QCOMPARE(int(dev.GetGamma()), 77);
        QCOMPARE(dev.GetCurrentTeam(), 2);
        const int k = RegistryStore::openKey(CameraDevice::TeamKey(2), false);
        QVERIFY(k >= 0);
        RegistryStore::close(k);
    }

    // No save is called in the first scope, so the values found afterwards were written when the
    // device was destroyed.
    void saveAndClose()
    {
        {
            CameraDevice dev;
            QCOMPARE(dev.Open(nullptr, 0), 1);
            dev.SetGamma(77);
            dev.SetSaturation(140);
            dev.SetMonochrome(1);
        }
        QCOMPARE(stored(0, "Gamma"), 77u);
        QCOMPARE(stored(0, "Saturation"), 140u);
        QCOMPARE(stored(0, "Mono Mode"), 1u);
        QCOMPARE(stored(0, "Color Correct Enable "), 1u);
        // The names must match the stored ones letter for letter, including this spelling and the
        // trailing blank in the line above.
        QCOMPARE(stored(0, "Light Frquency"), 0u);
        QCOMPARE(stored(0, "ParTeam Team"), 0u);
        // closing bypasses the clock multiplier
        QCOMPARE(m_sim->coreRegister(0x65), uint16_t(0xA000));
        QCOMPARE(m_sim->openHandles(), 0);
        {
            CameraDevice dev;
            // This device is never opened. It loads gamma 77 from team 0 and saves it to team 2,
            // which also makes team 2 the one the next device starts with.
            QCOMPARE(dev.SaveParameterTeam(2), 1);
        }
        {
            CameraDevice dev;
            QCOMPARE(dev.GetCurrentTeam(), 2);
            QCOMPARE(int(dev.GetGamma()), 77);
        }
    }

    // A team number outside the range falls back to team 0 for both saving and reading, so neither
    // call fails.
    void teamOutsideRangeIsTeamZero()
    {
        {
            CameraDevice dev;
            dev.SetGamma(60);
            QCOMPARE(dev.SaveParameterTeam(7), 1);
            QCOMPARE(dev.GetCurrentTeam(), 0);
        }
        QCOMPARE(stored(0, "ParTeam Team"), 0u);
        QCOMPARE(stored(0, "Gamma"), 60u);
        CameraDevice dev;
        QCOMPARE(dev.GetCurrentTeam(), 0);
        QCOMPARE(int(dev.GetGamma()), 60);
        QCOMPARE(dev.ReadParameterTeam(7), 1);
        QCOMPARE(dev.GetCurrentTeam(), 0);
    }

    void unopenableStore()
    {
        CameraDevice dev;
        dev.SetGamma(77);
        // Set after the device is built, so only the two calls below meet the closed store. Both
        // return 0, and the failed read leaves gamma unchanged.
        RegistryStore::setUnopenable(true);
        QCOMPARE(dev.SaveParameterTeam(1), 0);
        QCOMPARE(dev.ReadParameterTeam(1), 0);
        QCOMPARE(int(dev.GetGamma()), 77);
    }
};

CORVANE_TEST_MAIN(TestCameraDevice)
#include "tst_cameradevice.moc"
