/*
 * Tests the USB link class against a simulated camera driver, from the bytes of single control
 * requests up to the assembly of whole frames. Each test builds a simulator, hands it to a UsbLink
 * as its driver port, calls the link and then checks the answers and what the simulator saw:
 * control blocks, log, reads and open handles. Where control calls or opened names have to be seen
 * on their own, a counting port sits between the two. Faults are set on the simulator before the
 * call they are meant to hit. Register and stream requests go out only after Open.
 */
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/UsbLink.h"
#include "tests/support/TestMain.h"

#include <atomic>
#include <memory>
#include <thread>

using camdriver::SimulatedRk410;
using Sim = SimulatedRk410;

namespace {
// Passes everything to the simulator and counts the control calls, even those on no handle.
class CountingPort : public camdriver::DriverPort {
public:
    explicit CountingPort(std::shared_ptr<Sim> s) : sim(std::move(s)) {}
    std::shared_ptr<Sim> sim;
    int controls = 0;
    std::vector<std::string> opened;
    int open(const std::string& n) override
    {
        // A negative handle is a failed open, so probing for absent cameras leaves no name in the
        // list.
        const int h = sim->open(n);
        if (h >= 0)
            opened.push_back(n);
        return h;
    }
    void close(int h) override { sim->close(h); }
    bool control(int h, uint32_t c, const void* in, uint32_t il, void* out, uint32_t ol, uint32_t* r) override
    {
        ++controls;
        return sim->control(h, c, in, il, out, ol, r);
    }
    bool startRead(int h, int s, void* b, uint32_t l) override { return sim->startRead(h, s, b, l); }
    camdriver::ReadResult waitRead(int h, int s) override { return sim->waitRead(h, s); }
    void cancel(int h) override { sim->cancel(h); }
};

// Gives the first 10 bytes of the newest control block as upper-case hex with spaces, the form
// used by the table rows. At least one block must have been sent, since back() on an empty list is
// undefined.
QByteArray lastBlock(const Sim& sim)
{
    const auto b = sim.controlBlocks().back();
    return QByteArray(reinterpret_cast<const char*>(b.data()), 10).toHex(' ').toUpper();
}

// The simulator puts its frame counter into the first four bytes, low byte first, so 01 00 00 00
// gives 1. The casts come before the shifts so that a top byte of 0x80 or more is not shifted into
// the sign of an int.
uint32_t counterOf(const std::vector<uint8_t>& f)
{
    return uint32_t(f[0]) | uint32_t(f[1]) << 8 | uint32_t(f[2]) << 16 | uint32_t(f[3]) << 24;
}
} // namespace

class TestUsbLink : public QObject
{
    Q_OBJECT

private slots:
    void controlBlocks_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("bytes");
        // Words are sent low byte first. In this row 0B is request 11, 80 00 the value 0x80 and 2B
        // 00 the register 0x2B. The EEPROM write turns 0xAA56 into 56 AA and the address 0x24C0
        // into C0 24.
        QTest::newRow("write reg") << "w" << QByteArray("01 02 00 00 0B 00 80 00 2B 00");
        QTest::newRow("read reg") << "r" << QByteArray("01 02 00 00 0A 00 00 00 09 00");
        QTest::newRow("write eeprom") << "we" << QByteArray("01 02 00 00 10 00 56 AA C0 24");
        QTest::newRow("read eeprom") << "re" << QByteArray("01 02 00 00 11 00 00 00 00 25");
        QTest::newRow("start stream") << "start" << QByteArray("00 02 00 00 01 00 03 00 0F 00");
        QTest::newRow("key state") << "key" << QByteArray("01 02 00 00 05 00 00 00 00 00");
        // The arguments 0x1002B and 0x10080 must give the same bytes as the first row, because
        // only their low 16 bits go into the block.
        QTest::newRow("low 16 bits") << "wide" << QByteArray("01 02 00 00 0B 00 80 00 2B 00");
    }
    void controlBlocks()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, bytes);
        auto sim = std::make_shared<Sim>();
        UsbLink link(sim);
        QCOMPARE(link.Open(1), 1);
        uint16_t v = 0;
        if (op == "w")
            QCOMPARE(link.WriteSensorReg(0x2B, 0x80), 1);
        else if (op == "r")
            QCOMPARE(link.ReadSensorReg(9, &v), 1);
        else if (op == "we")
            QCOMPARE(link.WriteEepromWord(0x24C0, 0xAA56), 1);
        else if (op == "re")
            QCOMPARE(link.ReadEepromWord(0x2500, &v), 1);
        else if (op == "start")
            link.StartStream();
        else if (op == "key")
            link.ReadKeyState();
        else if (op == "wide")
            QCOMPARE(link.WriteSensorReg(0x1002B, 0x10080), 1);
        // Only the last block is compared, because Open sends requests of its own first.
        QCOMPARE(lastBlock(*sim), bytes);
        QCOMPARE(sim->malformedCount(), 0);
    }

    void enumerationAndSelection()
    {
        auto sim = std::make_shared<Sim>(std::vector<int>{1, 3});
        auto port = std::make_shared<CountingPort>(sim);
        {
            UsbLink link(port);
            QCOMPARE(link.presentCount(), 2);
            QCOMPARE(sim->openHandles(), 0); // each was closed again
            // Selection counts the cameras present, from 1, and not their device numbers. With
            // devices 1 and 3 there is no third camera, and choosing 2 opens the name ending in 3.
            // A refused choice leaves selected() at 0.
            QCOMPARE(link.SelectDevice(3), 0);
            QCOMPARE(link.selected(), 0);
            QCOMPARE(link.SelectDevice(0), 0);
            QCOMPARE(link.SelectDevice(2), 1);
            // Enumeration goes through the same port and leaves its names here. They are dropped
            // so that the list shows just the one Open.
            port->opened.clear();
            QCOMPARE(link.Open(1), 1);
            QCOMPARE(port->opened, std::vector<std::string>{"\\\\.\\qrt57-3"});
        }
        QCOMPARE(sim->openHandles(), 0); // destruction closes
        {
            UsbLink link(port);
            QCOMPARE(link.SelectDevice(3), 0);
            port->opened.clear();
            // With the selection refused, Open(1) takes the first camera present, device 1.
            QCOMPARE(link.Open(1), 1);
            QCOMPARE(port->opened, std::vector<std::string>{"\\\\.\\qrt57-1"});
        }
        // The open sequence: request 1 with 1, 0, 1, then the second control code.
        const auto log = sim->log();
        // Four entries belong to each open. Finding the cameras opened them too, but added nothing
        // to the log.
        QCOMPARE(int(log.size()), 8); // two opens
        QCOMPARE(log[0].value, uint16_t(1));
        QCOMPARE(log[1].value, uint16_t(0));
        QCOMPARE(log[2].value, uint16_t(1));
        QCOMPARE(log[3].kind, Sim::LogEntry::OpenControl);
    }

    void noCamera()
    {
        auto sim = std::make_shared<Sim>(std::vector<int>{});
        UsbLink link(sim);
        QCOMPARE(link.presentCount(), 0);
        QCOMPARE(link.SelectDevice(1), 0);
        QCOMPARE(link.Open(1), 0);
        std::vector<uint8_t> frame(1600 * 1200);
        // The geometry is a valid one, so the -1 below comes from the missing camera and not from
        // a refused size.
        link.SetFrameGeometry(1600, 1200);
        QCOMPARE(link.ReadFrame(frame.data()), -1);
    }

    void frameAssembly_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::newRow("clean 1600x1200") << 1600 << 1200 << "" << 1;
        QTest::newRow("clean 800x600") << 800 << 600 << "" << 1;
        QTest::newRow("short at read 5") << 1600 << 1200 << "short" << 1;
        QTest::newRow("short at read 17") << 1600 << 1200 << "shortLate" << 1;
        // The fault repeats in this row, so the restarted frame is hit as well and the call gives
        // up with 0 instead of trying on without end.
        QTest::newRow("two short transfers") << 1600 << 1200 << "shortEvery" << 0;
        // Chunks are 1600 * 64 = 102400 bytes. After 18 of them 76800 of the 1920000 bytes are
        // left for the final read, and one byte more or less there spoils the frame. That gives 0,
        // while -1 is kept for reads that fail.
        QTest::newRow("final read +1") << 1600 << 1200 << "plus" << 0;
        QTest::newRow("final read -1") << 1600 << 1200 << "minus" << 0;
        QTest::newRow("read error") << 1600 << 1200 << "error" << -1;
        QTest::newRow("unplugged") << 1600 << 1200 << "unplug" << -1;
    }
    void frameAssembly()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, fault);
        QFETCH(int, result);
        auto sim = std::make_shared<Sim>();
        sim->setPace(Sim::Pace::Max);
        sim->setScene(Sim::Scene::Gradient);
        sim->setFrameCounter(true);
        // This test writes no sensor registers, so the simulator is told the size directly. The
        // link must be given the same one below.
        sim->forceGeometry(width, height);
        UsbLink link(sim);
        QCOMPARE(link.Open(1), 1);
        QVERIFY(link.SetFrameGeometry(width, height));
        link.StartStream();
        if (fault == "short")
            sim->setShortTransfer(5);
        else if (fault == "shortLate")
            sim->setShortTransfer(17);
        else if (fault == "shortEvery")
            sim->setShortTransfer(3, true);
        else if (fault == "plus")
            sim->setNextFrameLengthOffset(1);
        else if (fault == "minus")
            sim->setNextFrameLengthOffset(-1);
        else if (fault == "error")
            sim->failNextRead();
        else if (fault == "unplug")
            sim->unplug();
        std::vector<uint8_t> frame(size_t(width) * size_t(height));
        const int before = sim->readsStarted();
        QCOMPARE(link.ReadFrame(frame.data()), result);
        // A clean frame takes one read per full chunk and one for the rest: 1920000 / 102400 gives
        // 18, so 19 reads, and 800x600 takes 9 + 1 = 10. Faulted runs are left out because a
        // restart adds reads.
        if (fault.isEmpty())
            QCOMPARE(sim->readsStarted() - before, width * height / int(link.chunkSize()) + 1);
        if (result == 1) {
            const auto expected = sim->expectedFrame(width, height);
            // The first four bytes carry the counter and not the picture, so both sides skip them.
            QVERIFY(std::equal(frame.begin() + 4, frame.end(), expected.begin() + 4));
            // after a restart the frame is the following whole frame
            QCOMPARE(counterOf(frame), fault.startsWith("short") ? 1u : 0u);
        }
        // This holds for every outcome, errors included: a read still pending after the return
        // could write into a buffer that the caller has already freed.
        QCOMPARE(sim->outstandingReads(), 0);
        QCOMPARE(sim->misuse().total(), 0);
        // After an unplug no further frame can come. All the other faults must leave the link
        // usable.
        if (fault == "unplug")
            return;
        // the link goes on with the next frame
        sim->setShortTransfer(0);
        QCOMPARE(link.ReadFrame(frame.data()), 1);
        QCOMPARE(sim->outstandingReads(), 0);
        QCOMPARE(sim->misuse().total(), 0);
    }

    void cancelEndsAWaitingRead()
    {
        auto sim = std::make_shared<Sim>();
        sim->setPace(Sim::Pace::Manual); // no frame will come
        UsbLink link(sim);
        QCOMPARE(link.Open(1), 1);
        QVERIFY(link.SetFrameGeometry(800, 600));
        link.StartStream();
        std::vector<uint8_t> frame(800 * 600);
        // 2 is not among the results ReadFrame gives in these tests (1, 0 and -1), so the start
        // value cannot pass for an answer.
        std::atomic<int> result{2};
        std::thread reader([&] { result = link.ReadFrame(frame.data()); });
        // The link keeps four reads queued, so a count of 4 shows that the thread is inside
        // ReadFrame. A cancel sent earlier might find nothing to cancel.
        QTRY_COMPARE(sim->outstandingReads(), 4);
        link.CancelReads();
        reader.join();
        QCOMPARE(result.load(), -1);
        QCOMPARE(sim->outstandingReads(), 0);
        QCOMPARE(sim->misuse().total(), 0);
    }

    void answers()
    {
        auto sim = std::make_shared<Sim>();
        UsbLink link(sim);
        uint16_t v = 0x1234;
        QCOMPARE(link.ReadSensorReg(9, &v), 0); // not opened
        QCOMPARE(link.WriteSensorReg(9, 1), 0);
        QVERIFY(sim->controlBlocks().empty());
        QCOMPARE(link.Open(1), 1);
        // The fault covers one call of request 10, the register read, so it is set anew for each
        // case and the read after the third case succeeds. Each failure returns 0 and leaves v as
        // it was.
        sim->setRequestFault(10, 1, Sim::Fault::CallFails);
        QCOMPARE(link.ReadSensorReg(9, &v), 0);
        QCOMPARE(v, uint16_t(0x1234));
        sim->setRequestFault(10, 1, Sim::Fault::ShortAnswer);
        QCOMPARE(link.ReadSensorReg(9, &v), 0);
        QCOMPARE(v, uint16_t(0x1234));
        sim->setRequestFault(10, 1, Sim::Fault::BadStatus);
        QCOMPARE(link.ReadSensorReg(9, &v), 0);
        QCOMPARE(v, uint16_t(0x1234));
        QCOMPARE(link.ReadSensorReg(9, &v), 1);
        QCOMPARE(v, uint16_t(300));
        sim->setRequestFault(11, 1, Sim::Fault::ShortAnswer);
        QCOMPARE(link.WriteSensorReg(9, 7), 0);
        sim->setRequestFault(17, 1, Sim::Fault::ShortAnswer);
        QCOMPARE(link.ReadEepromWord(0, &v), 0);
        sim->press();
        QCOMPARE(int(link.ReadKeyState()), 1);
        // The return value is the key state itself, so a failed call and a short answer both come
        // out as 0.
        sim->setRequestFault(5, 0, Sim::Fault::CallFails);
        QCOMPARE(int(link.ReadKeyState()), 0);
        sim->setRequestFault(5, 0, Sim::Fault::ShortAnswer);
        QCOMPARE(int(link.ReadKeyState()), 0);
    }

    void eepromIsSentUnopened()
    {
        auto port = std::make_shared<CountingPort>(std::make_shared<Sim>());
        UsbLink link(port);
        uint16_t v = 0;
        link.WriteSensorReg(1, 1);
        link.ReadSensorReg(1, &v);
        link.StartStream();
        // Without an open handle the register and stream calls end inside the link, and finding
        // the cameras sends no control call either. The two EEPROM calls are passed on regardless
        // and add one each.
        QCOMPARE(port->controls, 0);
        link.WriteEepromWord(0x24C0, 1);
        link.ReadEepromWord(0x24C0, &v);
        QCOMPARE(port->controls, 2);
    }

    void chunkRule_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("chunk");
        // The number of rows in a chunk follows from the height: 256 for 768 and 1024, 128 for 480
        // and 512, 64 for 1200 and 600. At 1024x768 a chunk is 262144 bytes, three to a frame.
        QTest::newRow("768") << 1024 << 768 << 1024 * 256;
        QTest::newRow("1024") << 1280 << 1024 << 1280 * 256;
        QTest::newRow("480") << 640 << 480 << 640 * 128;
        QTest::newRow("512") << 640 << 512 << 640 * 128;
        QTest::newRow("1200") << 1600 << 1200 << 1600 * 64;
        QTest::newRow("600") << 800 << 600 << 800 * 64;
        // 2050 is the widest line accepted. One pixel more is refused, as is a width of 0.
        QTest::newRow("too wide") << 2051 << 768 << 0;
        QTest::newRow("widest") << 2050 << 768 << 2050 * 256;
        QTest::newRow("zero") << 0 << 600 << 0;
    }
    void chunkRule()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, chunk);
        UsbLink link(std::make_shared<Sim>());
        // The expected chunk doubles as the expected answer: 0 stands for a refused geometry.
        QCOMPARE(link.SetFrameGeometry(width, height), chunk != 0);
        QCOMPARE(int(link.chunkSize()), chunk);
        if (chunk == 0) {
            QCOMPARE(int(link.frameSize()), 0);
            // ReadFrame must return before it touches the buffer, which at 16 bytes could not hold
            // a frame.
            std::vector<uint8_t> frame(16);
            QCOMPARE(link.ReadFrame(frame.data()), -1);
        }
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output must be included here, after the
// class.
CORVANE_TEST_MAIN(TestUsbLink)
#include "tst_usblink.moc"
