/*
 * Runs the C camera functions against a simulated camera: start-up and its failures, play and
 * stop, value conversion, camera counting and settings. The functions share one CameraManager,
 * reached through CameraManager::Instance(), which CameraInit creates and CameraUnInit removes.
 * Without it the calls tried here answer 2, except for counting the cameras, which needs no
 * manager. Each test gets a new fixture holding the simulator and ends by shutting the manager
 * down before that fixture goes. Effects are checked through the getters and also in the
 * simulator's registers, reads and open handles.
 */
#include "camerasdk/CameraManager.h"
#include "camerasdk/vantacam.h"
#include "tests/camerasdk/VantacamFixture.h"
#include "tests/support/TestMain.h"

#include <functional>

using Sim = camdriver::SimulatedRk410;

class TestVantacam : public QObject
{
    Q_OBJECT
    VantacamFixture* m_fx = nullptr;

    // Replaces the fixture; the default is a single camera with number 0. The old one is deleted
    // first, so two never exist together. Call it only while no manager is up, since a manager
    // still works with the old simulator.
    void makeFixture(std::vector<int> cameras = {0})
    {
        delete m_fx;
        m_fx = new VantacamFixture(std::move(cameras));
    }

private slots:
    void init() { makeFixture(); }
    void cleanup()
    {
        // Shuts down whatever the test left running, also after a failed check, while the
        // simulator it talks to still exists. With no manager it merely returns 2.
        CameraUnInit();
        delete m_fx;
        m_fx = nullptr;
    }

    void withoutManager_data()
    {
        QTest::addColumn<int>("which");
        const char* names[] = {"Play", "Stop", "UnInit", "GetImageData", "GetImageSize", "SetAeTarget",
                               "GetAeTarget", "GetAnalogGain", "SetMirror", "GetFPS", "SaveCurrentImage",
                               "CaptureFile", "ReadParameter", "DisplayEnable"};
        // The index ties each name to the call at the same place in withoutManager, so both lists
        // must keep the same order and length.
        for (int i = 0; i < int(sizeof names / sizeof names[0]); ++i)
            QTest::newRow(names[i]) << i;
    }
    void withoutManager()
    {
        QFETCH(int, which);
        // Every output starts at 77, so a write by a refused call would show.
        int a = 77, b = 77;
        unsigned char c = 77;
        unsigned short s = 77;
        std::vector<unsigned char> buf(16, 77);
        const std::function<int()> calls[] = {
            [] { return CameraPlay(); },
            [] { return CameraStop(); },
            [] { return CameraUnInit(); },
            [&] { return CameraGetImageData(buf.data()); },
            [&] { return CameraGetImageSize(&a, &b); },
            [] { return CameraSetAeTarget(100); },
            [&] { return CameraGetAeTarget(&c); },
            [&] { return CameraGetAnalogGain(&s); },
            [] { return CameraSetMirror(0, 1); },
            [&] { return CameraGetFPS(&a); },
            [] { return CameraSaveCurrentImage(0, 0); },
            [] { return CameraCaptureFile("x", 5); },
            [] { return CameraReadParameter(0); },
            [] { return CameraDisplayEnable(0); },
        };
        QCOMPARE(calls[which](), 2);
        QCOMPARE(a, 77);
        QCOMPARE(b, 77);
        QCOMPARE(int(c), 77);
        QCOMPARE(int(s), 77);
        QCOMPARE(int(buf[0]), 77);
    }

    void initFailures()
    {
        // The last argument counts cameras from 1. With one camera present, 0 and 2 are both out
        // of range.
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 0), -1);
        QCOMPARE(CameraPlay(), 2);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 2), -1);
        QVERIFY(!CameraManager::Instance());
        // Request 11 is the sensor register write. When it fails during Init, everything done so
        // far must be undone: no manager remains and the handle is closed again.
        m_fx->sim->setRequestFault(11, 40, Sim::Fault::CallFails);
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), -1);
        QVERIFY(!CameraManager::Instance());
        int w = 7;
        QCOMPARE(CameraGetImageSize(&w, &w), 2);
        QCOMPARE(w, 7);
        QCOMPARE(m_fx->sim->openHandles(), 0);
    }

    void lifeCycle()
    {
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        QCOMPARE(CameraManager::Instance()->GetState(), uint8_t(CameraManager::Stopped));
        // Two bytes for each of the 1600 * 1200 pixels make 3840000, and 512 more are added.
        QCOMPARE(CameraManager::Instance()->BufferSize(), size_t(3840512));
        // Stopped does not mean that the camera is silent: Init already starts its stream, and
        // after UnInit it is off.
        QVERIFY(m_fx->sim->streaming());
        int w = 0, h = 0;
        QCOMPARE(CameraGetImageSize(&w, &h), 1);
        QCOMPARE(w, 1600);
        QCOMPARE(h, 1200);
        // nothing published yet: the zero-filled buffer, a black frame
        std::vector<unsigned char> raw(3840512, 0xEE);
        // The 0xEE fill shows that all 3840512 bytes get written, the extra 512 included.
        QCOMPARE(CameraGetImageData(raw.data()), 1);
        QVERIFY(std::all_of(raw.begin(), raw.end(), [](unsigned char v) { return v == 0; }));
        std::vector<unsigned char> rgb(1600 * 1200 * 3, 0xEE);
        QCOMPARE(CameraGetImageDataRGB24(rgb.data()), 1);
        // Three bytes per pixel: this is the first byte of row 600, column 800, the middle of the
        // image.
        QCOMPARE(int(rgb[3 * (600 * 1600 + 800)]), 0);
        QCOMPARE(CameraGetImageData(nullptr), -2);
        // Stop and Play answer 1 when they change the state and 0 when it already was the wanted
        // one.
        QCOMPARE(CameraStop(), 0);
        QCOMPARE(CameraPlay(), 1);
        QCOMPARE(CameraPlay(), 0);
        QCOMPARE(CameraStop(), 1);
        QCOMPARE(CameraStop(), 0);
        int v = 9;
        // 2 is not a mirror direction. Setter and getter both answer -4, and the output keeps its
        // 9.
        QCOMPARE(CameraSetMirror(2, 1), -4);
        QCOMPARE(CameraGetMirror(2, &v), -4);
        QCOMPARE(v, 9);
        QCOMPARE(CameraSetMirror(1, 1), 1);
        QCOMPARE(CameraGetMirror(1, &v), 1);
        QCOMPARE(v, 1);
        QCOMPARE(CameraGetMirror(0, &v), 1);
        QCOMPARE(v, 0);
        QCOMPARE(CameraSetGamma(77), 1);
        QCOMPARE(CameraUnInit(), 1);
        QVERIFY(!m_fx->sim->streaming());
        QCOMPARE(m_fx->sim->openHandles(), 0);
        QCOMPARE(CameraGetMirror(1, &v), 2);
        // the device saved its team on the way out
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        unsigned char g = 0;
        QCOMPARE(CameraGetGamma(&g), 1);
        QCOMPARE(int(g), 77);
    }

    void truncationAndConversion()
    {
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        unsigned char c = 0;
        unsigned short s = 0;
        // Values too large are cut to their low bits, not clamped: 300 - 256 = 44, and for the
        // gamma 356 - 256 = 100.
        QCOMPARE(CameraSetAeTarget(300), 1);
        QCOMPARE(CameraGetAeTarget(&c), 1);
        QCOMPARE(int(c), 44);
        QCOMPARE(CameraSetGamma(356), 1);
        QCOMPARE(CameraGetGamma(&c), 1);
        QCOMPARE(int(c), 100);
        // 65836 is 257 * 256 + 44. The getter has a 16-bit output, yet 44 comes back and not 300,
        // so only the low 8 bits are kept.
        QCOMPARE(CameraSetAnalogGain(65836), 1);
        QCOMPARE(CameraGetAnalogGain(&s), 1);
        QCOMPARE(int(s), 44);
        int r = 0, g = 0, b = 0;
        QCOMPARE(CameraSetGain(65536 + 70, 64, 90), 1);
        QCOMPARE(CameraGetGain(&r, &g, &b), 1);
        QCOMPARE(r, 70);
        int v = 0;
        QCOMPARE(CameraGetMaxExposureTime(&v), 1);
        QCOMPARE(v, 2000);
        // row time 30 µs: a line of 1080 at the fast clock
        m_fx->sim->setCoreRegister(4, 1080);
        m_fx->sim->setCoreRegister(5, 0);
        m_fx->sim->setCoreRegister(2, 0);
        // Setting the speed makes the device work out the row time anew from the line registers,
        // so these are filled first. 1080 clocks in 30 µs are 36 per µs.
        QCOMPARE(CameraSetFrameSpeed(1), 1);
        QCOMPARE(CameraGetRowTime(&v), 1);
        QCOMPARE(v, 30);
        // 10 ms are 10000 / 30 = 333.3 rows, stored as 334 in register 9. On the way back 334 * 30
        // = 10020 µs, which reads as 10 ms.
        QCOMPARE(CameraSetExposureTimeMS(10), 1);
        QCOMPARE(int(m_fx->sim->coreRegister(9)), 334);
        QCOMPARE(CameraGetExposureTime(&v), 1);
        QCOMPARE(v, 334);
        QCOMPARE(CameraGetExposureTimeMS(&v), 1);
        QCOMPARE(v, 10);
        // 2000 rows of 30 µs are 60000 µs.
        QCOMPARE(CameraGetMaxExposureTimeMS(&v), 1);
        QCOMPARE(v, 60);
    }

    void millisecondsWithoutRowTime()
    {
        m_fx->sim->setRequestFault(10, 0, Sim::Fault::CallFails); // no register reads, no row time
        // Init gets through failed register reads, unlike the failed write in initFailures, and
        // goes on with a row time of 0.
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        m_fx->sim->clearRequestFaults();
        int v = 5;
        // Reads work again by now, but the row time stays 0: it was worked out during Init, and
        // this call returns the stored value.
        QCOMPARE(CameraGetRowTime(&v), 1);
        QCOMPARE(v, 0);
        const uint16_t before = m_fx->sim->coreRegister(9);
        // At 0 µs per row, turning milliseconds into rows would divide by zero. The setter refuses
        // with -1 and leaves register 9 alone, while the getter still answers 1, with 0 ms.
        QCOMPARE(CameraSetExposureTimeMS(10), -1);
        QCOMPARE(m_fx->sim->coreRegister(9), before);
        QCOMPARE(CameraGetExposureTimeMS(&v), 1);
        QCOMPARE(v, 0);
    }

    void counting()
    {
        unsigned char n = 9;
        makeFixture({});
        // Finding no camera is an error, yet the output is still written, as 0. Counting leaves no
        // manager behind, whether cameras are found or not.
        QCOMPARE(CameraGetMultiCameraNumber(&n), -1);
        QCOMPARE(int(n), 0);
        QVERIFY(!CameraManager::Instance());
        QCOMPARE(CameraPlay(), 2);
        makeFixture({1, 3});
        QCOMPARE(CameraGetMultiCameraNumber(&n), 1);
        QCOMPARE(int(n), 2);
        QVERIFY(!CameraManager::Instance());
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 2), 1);
        CameraManager* m = CameraManager::Instance();
        CameraDevice* d = m->Device();
        // With a manager up, counting must not disturb it: manager and device stay the same
        // objects, and playing still works afterwards.
        QCOMPARE(CameraGetMultiCameraNumber(&n), 1);
        QCOMPARE(int(n), 2);
        QCOMPARE(CameraManager::Instance(), m);
        QCOMPARE(m->Device(), d);
        QCOMPARE(CameraPlay(), 1);
        QCOMPARE(CameraStop(), 1);
    }

    void uninitWhileRunning()
    {
        for (int round = 0; round < 2; ++round) {
            // The second argument picks the image size, 0 for 1600x1200 and 1 for a width of 800,
            // so the loop shuts down once in each.
            QCOMPARE(CameraInit(nullptr, round, nullptr, nullptr, 1), 1);
            QCOMPARE(CameraPlay(), 1);
            // A 1600x1200 frame takes 19 reads, so in the first round the 41st read belongs to the
            // third frame and the workers are well under way.
            QTRY_VERIFY(m_fx->sim->readsStarted() > 40);
            QCOMPARE(CameraUnInit(), 1); // no Stop: the workers end before anything is freed
            QVERIFY(!CameraManager::Instance());
            QCOMPARE(m_fx->sim->openHandles(), 0);
            QCOMPARE(m_fx->sim->misuse().total(), 0);
        }
        // a second Init over a running first one
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        QCOMPARE(CameraPlay(), 1);
        QCOMPARE(CameraInit(nullptr, 1, nullptr, nullptr, 1), 1);
        int w = 0, h = 0;
        QCOMPARE(CameraGetImageSize(&w, &h), 1);
        QCOMPARE(w, 800);
        // A single open handle shows that the second Init closed the one of the first.
        QCOMPARE(m_fx->sim->openHandles(), 1);
    }

    void managerFields()
    {
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
        CameraManager* m = CameraManager::Instance();
        QCOMPARE(m->videoMessage.load(), 0x465);
        QCOMPARE(m->keyAction.load(), 1);
        QCOMPARE(int(m->fileType.load()), 1);
        QCOMPARE(m->displayFlag.load(), 1);
        QCOMPARE(CameraSetVideoMessage(0x500), 1);
        QCOMPARE(CameraSetKeyEvent(0), 1);
        // The file type keeps only its low byte: 258 - 256 = 2.
        QCOMPARE(CameraSetFileType(258), 1);
        QCOMPARE(CameraDisplayEnable(0), 1);
        QCOMPARE(m->videoMessage.load(), 0x500);
        QCOMPARE(m->keyAction.load(), 0);
        QCOMPARE(int(m->fileType.load()), 2);
        QCOMPARE(m->displayFlag.load(), 0);
        int fps = 5;
        QCOMPARE(CameraGetFPS(&fps), 1);
        QCOMPARE(fps, 0);
        // The count is taken first, so that exactly one wait, of 200, can be put down to
        // CameraSetAWBState.
        const size_t before = m_fx->waits().size();
        QCOMPARE(CameraSetAWBState(1), 1);
        QCOMPARE(m_fx->waits().back(), 200u);
        QCOMPARE(m_fx->waits().size(), before + 1);
        int awb = 0;
        QCOMPARE(CameraGetAWBState(&awb), 1);
        QCOMPARE(awb, 1);
        unsigned char team = 9;
        // Saving to a team also makes it the current one.
        QCOMPARE(CameraSaveParameter(2), 1);
        QCOMPARE(CameraGetCurrentParameterTeam(&team), 1);
        QCOMPARE(int(team), 2);
        // A store that cannot be opened gives 0 and not -1. The flag is static and outlives the
        // fixture, so it is reset for later tests and for the save during UnInit.
        camdriver::RegistryStore::setUnopenable(true);
        QCOMPARE(CameraSaveParameter(1), 0);
        QCOMPARE(CameraReadParameter(1), 0);
        camdriver::RegistryStore::setUnopenable(false);
        // Cut to one byte as well: 257 - 256 = 1.
        QCOMPARE(CameraSetLightFrquency(257), 1);
        unsigned char lf = 0;
        QCOMPARE(CameraGetLightFrquency(&lf), 1);
        QCOMPARE(int(lf), 1);
        QCOMPARE(CameraDefectCorrectionInit(), 1);
    }
};

CORVANE_TEST_MAIN(TestVantacam)
#include "tst_vantacam.moc"
