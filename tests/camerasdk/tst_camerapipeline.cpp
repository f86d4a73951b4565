#include "camerasdk/CameraDevice.h"
#include "camerasdk/ImagePipeline.h"
#include "camerasdk/platform/MessageSink.h"
#include "camerasdk/platform/RegistryStore.h"
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/platform/TimeHooks.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

#include <random>
#include <vector>

using camdriver::RegistryStore;
using Sim = camdriver::SimulatedRk410;

namespace {

// Reaches the colour matrix, which no operation sets.
class PipelineDevice : public CameraDevice
{
public:
    void setDiagonalMatrix(int v)
    {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                m_colorMatrix[i][j] = (i == j && i < 3) ? v : 0;
    }
    // Plain tables: gains 1.0, linear tone, no colour step, no pending white balance.
    void setPlain()
    {
        SetGain(64, 64, 64);
        SetGamma(100);
        SetContrast(0);
        SetColorEnhancement(0);
        SetAWBState(0);
    }
};

QStringList g_messages;
void captureMessage(const char* caption, const char* text)
{
    g_messages << QString::fromUtf8(caption) + "|" + QString::fromUtf8(text);
}

std::vector<uint8_t> g_callbackFrame;
size_t g_callbackBytes = 0;
// The callback is process-wide and stays set after its test: it copies only while armed.
int recordingCallback(unsigned char* rgb)
{
    if (g_callbackBytes)
        g_callbackFrame.assign(rgb, rgb + g_callbackBytes);
    return 0;
}

struct SinkCall
{
    void* window;
    BitmapInfoHeader header;
    const uint8_t* pixels;
};
QList<SinkCall> g_sinkCalls;
void recordingSink(void* window, const BitmapInfoHeader* header, const uint8_t* pixels)
{
    g_sinkCalls << SinkCall{window, *header, pixels};
}

// Raw frame whose green sites hold g, red sites r and blue sites b.
std::vector<uint8_t> flatMosaic(int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> raw(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            raw[size_t(y) * w + x] = (y & 1) == 0 ? ((x & 1) == 0 ? g : r) : ((x & 1) == 0 ? b : g);
    return raw;
}

int green(const std::vector<uint8_t>& out, int w, int x, int y)
{
    return out[3 * (size_t(y) * w + x) + 1];
}

} // namespace

class TestCameraPipeline : public QObject
{
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;
    std::shared_ptr<Sim> m_sim;
    MessageCallback m_previousMessages = nullptr;
    DisplaySinkCallback m_previousSink = nullptr;

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        RegistryStore::setFilePath(m_dir->filePath("registry.ini").toStdString());
        m_sim = std::make_shared<Sim>();
        m_sim->setPace(Sim::Pace::Max);
        camdriver::installPort(m_sim);
        camdriver::setSleepHook([](unsigned) {});
        g_messages.clear();
        g_sinkCalls.clear();
        m_previousMessages = MessageSink::setCallback(captureMessage);
        m_previousSink = DisplaySink::setCallback(recordingSink);
    }
    void cleanup()
    {
        g_callbackBytes = 0;
        MessageSink::setCallback(m_previousMessages);
        DisplaySink::setCallback(m_previousSink);
        camdriver::setSleepHook(nullptr);
        camdriver::installPort(nullptr);
        m_sim.reset();
        RegistryStore::setFilePath({});
        delete m_dir;
    }

    // Gains 64, saturation 128, gamma 100, contrast 0 and a diagonal of 128 leave every
    // pixel as demosaiced; a setter acts from the next frame.
    void identityThenSetter()
    {
        const int w = 24, h = 16;
        std::mt19937 gen(3);
        std::vector<uint8_t> raw(w * h);
        for (auto& v : raw)
            v = uint8_t(gen());
        std::vector<uint8_t> demosaiced(w * h * 3), out(w * h * 3);
        Demosaic(raw.data(), demosaiced.data(), w, h);

        PipelineDevice dev;
        dev.setPlain();
        dev.SetColorEnhancement(1);
        dev.SetSaturation(128);
        dev.setDiagonalMatrix(128);
        dev.SetVFlip(1);
        auto frame = raw;
        dev.ProcessFrame(frame.data(), out.data(), w, h);
        QVERIFY(out == demosaiced);

        dev.SetGain(128, 64, 64); // red doubles from now on
        frame = raw;
        dev.ProcessFrame(frame.data(), out.data(), w, h);
        const size_t i = 3 * (5 * w + 5);
        QCOMPARE(int(out[i + 2]), std::min(255, 2 * demosaiced[i + 2]));
        QCOMPARE(int(out[i + 1]), int(demosaiced[i + 1]));
    }

    // 10 x 10 interior pixels of (B 32, G 128, R 64): sums 3200, 12800, 6400.
    void whiteBalanceRequest()
    {
        const int w = 12, h = 12;
        const auto raw = flatMosaic(w, h, 64, 128, 32);
        std::vector<uint8_t> out(w * h * 3);
        PipelineDevice dev;
        dev.setPlain();
        dev.SetAWBState(1);
        dev.SetMonochrome(1);
        auto frame = raw;
        dev.ProcessFrame(frame.data(), out.data(), w, h);
        QCOMPARE(dev.GetAWBState(), 1); // grey frames leave the request pending
        int r, g, b;
        dev.GetGain(&r, &g, &b);
        QCOMPARE((QList<int>{r, g, b}), (QList<int>{64, 64, 64}));

        dev.SetMonochrome(0);
        frame = raw;
        dev.ProcessFrame(frame.data(), out.data(), w, h);
        QCOMPARE(dev.GetAWBState(), 0);
        dev.GetGain(&r, &g, &b);
        QCOMPARE((QList<int>{r, g, b}), (QList<int>{127, 63, 255}));
        // the new tables already act on this frame: red 64 * 127 >> 6 = 127
        const size_t i = 3 * (5 * w + 5);
        QCOMPARE((QList<int>{out[i], out[i + 1], out[i + 2]}), (QList<int>{127, 126, 127}));

        // too dark to estimate: request cleared, gains kept
        dev.SetAWBState(1);
        frame = flatMosaic(w, h, 0, 100, 100);
        dev.ProcessFrame(frame.data(), out.data(), w, h);
        QCOMPARE(dev.GetAWBState(), 0);
        dev.GetGain(&r, &g, &b);
        QCOMPARE((QList<int>{r, g, b}), (QList<int>{127, 63, 255}));
    }

    void monochrome()
    {
        const int w = 8, h = 6;
        PipelineDevice dev;
        dev.setPlain();
        dev.SetMonochrome(1);
        std::vector<uint8_t> raw(w * h, 255), out(w * h * 3);
        dev.ProcessFrame(raw.data(), out.data(), w, h);
        QCOMPARE((QList<int>{out[3 * 9], out[3 * 9 + 1], out[3 * 9 + 2]}), (QList<int>{234, 234, 234}));
        QCOMPARE(int(out[0]), 16); // the black border
    }

    // The simulator's card: a white mark near the top-left corner of a grey field.
    void orientation()
    {
        m_sim->setScene(Sim::Scene::Card);
        const int w = 800, h = 600;
        const auto raw = m_sim->expectedFrame(w, h);
        PipelineDevice dev;
        dev.setPlain();
        auto run = [&](int hflip, int vflip, int height) {
            dev.SetHFlip(hflip);
            dev.SetVFlip(vflip);
            auto frame = raw;
            std::vector<uint8_t> out(size_t(w) * height * 3);
            dev.ProcessFrame(frame.data(), out.data(), w, height);
            return out;
        };
        const int mx = 60, my = 45; // inside the mark

        const auto bottomUp = run(0, 0, h);
        QCOMPARE(green(bottomUp, w, mx, h - 1 - my), 255);
        QCOMPARE(green(bottomUp, w, mx, my), 128);
        QCOMPARE(green(bottomUp, w, mx, 1), 128); // near the bottom of the card, away from the mark

        const auto topDown = run(0, 1, h);
        QCOMPARE(green(topDown, w, mx, my), 255);

        const auto mirrored = run(1, 1, h);
        QCOMPARE(green(mirrored, w, w - 1 - mx, my), 255);
        QCOMPARE(green(mirrored, w, mx, my), 128);

        // the callback sees the rows top to bottom whatever the flip
        g_callbackBytes = size_t(w) * h * 3;
        PipelineDevice withCallback;
        withCallback.setPlain();
        QVERIFY(withCallback.SelectDevice(1));
        QVERIFY(withCallback.Open(recordingCallback, 1));
        withCallback.setPlain();
        auto frame = raw;
        std::vector<uint8_t> out(size_t(w) * h * 3);
        withCallback.ProcessFrame(frame.data(), out.data(), w, h);
        QVERIFY(g_callbackFrame == topDown);
        QVERIFY(out == bottomUp);
        // The callback stays set for every device and receives no size: disarmed, it copies
        // nothing from the shorter frames below.
        g_callbackBytes = 0;

        // odd height: the middle row stays
        const auto oddDown = run(0, 0, 599), oddUp = run(0, 1, 599);
        const size_t row = size_t(w) * 3;
        QVERIFY(std::equal(oddDown.begin() + 299 * row, oddDown.begin() + 300 * row, oddUp.begin() + 299 * row));
        QVERIFY(std::equal(oddDown.begin(), oddDown.begin() + row, oddUp.begin() + 598 * row));
    }

    void display()
    {
        PipelineDevice dev;
        QVERIFY(dev.SelectDevice(1));
        QVERIFY(dev.Open(nullptr, 1));
        int window = 0;
        QCOMPARE(dev.OpenDisplay(&window, nullptr), 1);
        const BitmapInfoHeader& h = dev.Display().header();
        QCOMPARE(int(h.size), 40);
        QCOMPARE(h.width, 800);
        QCOMPARE(h.height, 600);
        QCOMPARE(int(h.planes), 1);
        QCOMPARE(int(h.bitCount), 24);
        QCOMPARE(int(h.compression), 0);

        m_sim->setScene(Sim::Scene::Bars);
        auto raw = m_sim->expectedFrame(800, 600);
        auto copy = raw;
        std::vector<uint8_t> expected(800 * 600 * 3);
        dev.SetAWBState(0);
        dev.ProcessFrame(copy.data(), expected.data(), 800, 600);
        uint8_t* frame = dev.RenderDisplayFrame(raw.data());
        QVERIFY(std::equal(expected.begin(), expected.end(), frame));

        dev.DrawDisplayFrame(frame);
        QCOMPARE(g_sinkCalls.size(), 1);
        QCOMPARE(g_sinkCalls[0].window, static_cast<void*>(&window));
        QCOMPARE(g_sinkCalls[0].pixels, static_cast<const uint8_t*>(frame));
        QCOMPARE(g_sinkCalls[0].header.width, 800);

        QCOMPARE(dev.OpenDisplay(nullptr, nullptr), 1); // no window: never drawn
        dev.DrawDisplayFrame(frame);
        QCOMPARE(g_sinkCalls.size(), 1);
    }

    // Detection on the next processed frame, stored in the camera's EEPROM (mode 1), repair
    // in every frame, and the table loaded again by the next open.
    void defectDetection()
    {
        m_sim->setGreyLevel(40);
        m_sim->setHotPixels({{101, 51, 250}, {203, 60, 250}, {305, 71, 250}});
        const int w = 800, h = 600;
        const auto raw = m_sim->expectedFrame(w, h);
        std::vector<uint8_t> out(size_t(w) * h * 3);
        {
            PipelineDevice dev;
            QVERIFY(dev.SelectDevice(1));
            QVERIFY(dev.Open(nullptr, 1));
            QCOMPARE(dev.DefectCount(), 0);
            auto frame = raw;
            dev.ProcessFrame(frame.data(), out.data(), w, h);
            QCOMPARE(frame[51 * w + 101], uint8_t(250)); // nothing asked for yet

            dev.RequestDefectDetection();
            frame = raw;
            dev.ProcessFrame(frame.data(), out.data(), w, h);
            QCOMPARE(dev.DefectCount(), 3);
            QCOMPARE(g_messages, QStringList{"Defect Correction|Defect: 3"});
            QCOMPARE(frame[51 * w + 101], uint8_t(40)); // repaired from two columns left
            QCOMPARE(int(m_sim->eepromWord(0x24C0)), 0xAA55);
            QCOMPARE(int(m_sim->eepromWord(0x24C8)), 0x0101);
            QCOMPARE(int(m_sim->eepromWord(0x24CA)), 3);
            QCOMPARE(int(m_sim->eepromWord(0x25C8)), 101);
            QCOMPARE(int(m_sim->eepromWord(0x25CA)), 51);

            frame = raw;
            dev.ProcessFrame(frame.data(), out.data(), w, h);
            QCOMPARE(frame[60 * w + 203], uint8_t(40));
            QCOMPARE(g_messages.size(), 1); // one detection, one message
        }
        PipelineDevice again;
        QVERIFY(again.SelectDevice(1));
        QVERIFY(again.Open(nullptr, 1));
        QCOMPARE(again.DefectCount(), 3);
        auto frame = raw;
        again.ProcessFrame(frame.data(), out.data(), w, h);
        QCOMPARE(frame[71 * w + 305], uint8_t(40));
    }

    // A write-protected EEPROM fails the store, but the detected list is used while open.
    void writeProtectedEeprom()
    {
        m_sim->setGreyLevel(40);
        m_sim->setHotPixels({{101, 51, 250}});
        m_sim->setEepromWriteProtect(true);
        const auto raw = m_sim->expectedFrame(800, 600);
        std::vector<uint8_t> out(800 * 600 * 3);
        PipelineDevice dev;
        QVERIFY(dev.SelectDevice(1));
        QVERIFY(dev.Open(nullptr, 1));
        dev.RequestDefectDetection();
        auto frame = raw;
        dev.ProcessFrame(frame.data(), out.data(), 800, 600);
        QCOMPARE(dev.DefectCount(), 1);
        QCOMPARE(frame[51 * 800 + 101], uint8_t(40));
        QVERIFY(g_messages.isEmpty());
        QCOMPARE(dev.StoreDefectTable(1), 0);
        QCOMPARE(int(m_sim->eepromWord(0x24C0)), 0xFFFF);
    }
};

CORVANE_TEST_MAIN(TestCameraPipeline)
#include "tst_camerapipeline.moc"
