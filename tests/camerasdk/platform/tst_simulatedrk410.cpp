/*
 * Drives the simulated camera through its open, control and read calls and checks its answers, log
 * and counters. Control traffic goes from block() through send() to Sim::control, and writeReg()
 * and readReg() decode the answer bytes. Stream data goes through Reader, which rotates four read
 * slots on one handle. Reads stay pending until request 1 starts the stream, and they must be
 * cancelled and waited for before the handle is closed, or the close counts as misuse. The sleep
 * and clock hooks tested last are shared state and are set back to null there.
 */
#include "camerasdk/platform/SimulatedRk410.h"
#include "camerasdk/platform/TimeHooks.h"
#include "tests/support/TestMain.h"

#include <array>
#include <vector>

using camdriver::ReadResult;
using camdriver::SimulatedRk410;
using Sim = SimulatedRk410;

namespace {
// Byte 0 is the direction, 0 for request 1 and 1 for the rest. Value and index go in low byte
// first: block(11, 0x80, 0x2B) gives 1, 2, 0, 0, 11, 0, 0x80, 0, 0x2B, 0.
std::array<uint8_t, 10> block(uint8_t request, uint16_t value, uint16_t index)
{
    return {uint8_t(request == 1 ? 0 : 1), 2, 0, 0, request, 0, uint8_t(value & 0xFF),
            uint8_t(value >> 8), uint8_t(index & 0xFF), uint8_t(index >> 8)};
}

// Keeps the call result apart from the answer bytes, because a call can succeed and still carry a
// bad status or too few bytes.
struct Answer {
    bool ok;
    uint32_t returned;
    uint8_t bytes[3];
};

// inLen and outLen are only the lengths claimed to the simulator, so a test can understate them.
// They must not exceed 10 and 3, the real sizes of the two arrays.
Answer send(Sim& sim, int h, const std::array<uint8_t, 10>& b, uint32_t inLen = 10, uint32_t outLen = 3)
{
    // The 0xEE filler differs from status 8 and from a zero answer, so a byte the simulator never
    // wrote cannot pass for either.
    Answer a{false, 0, {0xEE, 0xEE, 0xEE}};
    a.ok = sim.control(h, camdriver::kVendorRequestCode, b.data(), inLen, a.bytes, outLen, &a.returned);
    return a;
}

// A write counts as done only when the call succeeds, one byte comes back and that byte is status
// 8.
bool writeReg(Sim& sim, int h, uint16_t reg, uint16_t value)
{
    const Answer a = send(sim, h, block(11, value, reg));
    return a.ok && a.returned == 1 && a.bytes[0] == 8;
}

// The answer carries the high byte first, the reverse of the request block: 1600 arrives as 0x06,
// 0x40. The call result is not checked, so a failure shows up only as an unexpected value.
uint16_t readReg(Sim& sim, int h, uint16_t reg)
{
    const Answer a = send(sim, h, block(10, 0, reg));
    return uint16_t(a.bytes[0] << 8 | a.bytes[1]);
}

// Reads the frame counter from the first four bytes, low byte first. The buffer must hold at least
// four bytes and start at a frame start.
uint32_t counterOf(const std::vector<uint8_t>& buf)
{
    return uint32_t(buf[0]) | uint32_t(buf[1]) << 8 | uint32_t(buf[2]) << 16 | uint32_t(buf[3]) << 24;
}

// Keeps four reads in flight, as the link does, and returns the byte counts of `count` reads.
struct Reader {
    Sim& sim;
    int h;
    uint32_t chunk;
    // The simulator holds raw pointers into these buffers while reads are pending, so they are
    // sized once in the constructor and never resized.
    std::vector<std::vector<uint8_t>> bufs;
    // The slot with the oldest pending read, which is the next to hold stream data.
    int next = 0;
    Reader(Sim& s, int handle, uint32_t c) : sim(s), h(handle), chunk(c), bufs(4, std::vector<uint8_t>(c))
    {
        // Starting the slots in the order 0 to 3 makes slot order equal stream order, which take()
        // relies on.
        for (int k = 0; k < 4; ++k)
            sim.startRead(h, k, bufs[size_t(k)].data(), chunk);
    }
    // Waits for the oldest read, optionally copies out the bytes it received, and starts the slot
    // again so that four reads stay pending.
    ReadResult take(std::vector<uint8_t>* copy = nullptr)
    {
        const int k = next;
        next = (next + 1) % 4;
        const ReadResult r = sim.waitRead(h, k);
        // The copy has to come before the restart below, since the new read may overwrite the
        // buffer. It is cut to r.bytes, so a short read yields a short vector.
        if (copy)
            copy->assign(bufs[size_t(k)].begin(), bufs[size_t(k)].begin() + r.bytes);
        sim.startRead(h, k, bufs[size_t(k)].data(), chunk);
        return r;
    }
    void finish()
    {
        // Cancelling first lets the waits end even when no more data is due. Each slot is then
        // waited for, which leaves none busy when the handle is closed.
        sim.cancel(h);
        for (int k = 0; k < 4; ++k)
            sim.waitRead(h, k);
    }
};
} // namespace

class TestSimulatedRk410 : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds a request block, whether the call must succeed, how many bytes it returns and
    // the value of the last of them.
    void protocol_data()
    {
        QTest::addColumn<QByteArray>("blockBytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("status"); // last answer byte, -1 when none
        auto bytes = [](const std::array<uint8_t, 10>& b) {
            return QByteArray(reinterpret_cast<const char*>(b.data()), 10);
        };
        QTest::newRow("1 open value") << bytes(block(1, 1, 15)) << true << 0 << -1;
        // For the button request the single answer byte is the button state and not a status, so 0
        // means not pressed.
        QTest::newRow("5 button") << bytes(block(5, 0, 0)) << true << 1 << 0;
        // A register read returns two value bytes and then the status, so the 8 is expected in the
        // third byte.
        QTest::newRow("10 read register") << bytes(block(10, 0, 9)) << true << 3 << 8;
        QTest::newRow("11 write register") << bytes(block(11, 0x80, 0x2B)) << true << 1 << 8;
        QTest::newRow("16 write eeprom") << bytes(block(16, 0xAA56, 0x24C0)) << true << 1 << 8;
        QTest::newRow("17 read eeprom") << bytes(block(17, 0, 0x24C0)) << true << 3 << 8;
        // Each bad row starts from a block that would be accepted and changes one byte, so the
        // refusal can only come from that byte.
        auto bad = block(10, 0, 9);
        bad[1] = 1;
        QTest::newRow("type 1") << bytes(bad) << false << 0 << -1;
        bad = block(10, 0, 9);
        bad[0] = 0;
        QTest::newRow("direction 0 on 10") << bytes(bad) << false << 0 << -1;
        bad = block(11, 1, 1);
        bad[3] = 1;
        QTest::newRow("reserved byte") << bytes(bad) << false << 0 << -1;
        QTest::newRow("unknown request") << bytes(block(12, 0, 0)) << false << 0 << -1;
    }
    void protocol()
    {
        QFETCH(QByteArray, blockBytes);
        QFETCH(bool, ok);
        QFETCH(int, returned);
        QFETCH(int, status);
        Sim sim;
        const int h = sim.open("\\\\.\\qrt57-0");
        QVERIFY(h >= 0);
        uint8_t out[3] = {0xEE, 0xEE, 0xEE};
        // Starts at 99 so that the rows expecting 0 prove the simulator sets the count even when
        // it refuses the call.
        uint32_t got = 99;
        QCOMPARE(sim.control(h, camdriver::kVendorRequestCode, blockBytes.constData(), 10, out, 3, &got), ok);
        QCOMPARE(int(got), returned);
        // Rows with status -1 return no bytes, and without this guard the index would be -1.
        if (status >= 0)
            QCOMPARE(int(out[returned - 1]), status);
        QCOMPARE(sim.malformedCount(), ok ? 0 : 1);
    }

    // Checks the lengths separately from the block contents: a block one byte short, an answer
    // buffer one byte short, and the two-byte open control with a wrong first byte. These three
    // refusals make up the count of 3.
    void malformedLengths()
    {
        Sim sim;
        const int h = sim.open("\\\\.\\qrt57-0");
        QVERIFY(!send(sim, h, block(10, 0, 9), 9).ok);                      // 9-byte block
        QVERIFY(!send(sim, h, block(10, 0, 9), 10, 2).ok);                  // answer does not fit
        const uint8_t eight[2] = {1, 0};
        QVERIFY(sim.control(h, camdriver::kOpenControlCode, eight, 2, nullptr, 0, nullptr));
        const uint8_t wrong[2] = {0, 0};
        QVERIFY(!sim.control(h, camdriver::kOpenControlCode, wrong, 2, nullptr, 0, nullptr));
        QCOMPARE(sim.malformedCount(), 3);
        QCOMPARE(sim.log().back().kind, Sim::LogEntry::OpenControl);
    }

    // Register 0xF0 selects the page. On page 1, 0xC6 takes the number of a variable and 0xC8
    // reads or writes the variable so chosen.
    void registersPagesAndVariables()
    {
        Sim sim;
        const int h = sim.open("\\\\.\\qrt57-0");
        QCOMPARE(readReg(sim, h, 4), uint16_t(1600));
        QCOMPARE(readReg(sim, h, 9), uint16_t(300));
        QCOMPARE(readReg(sim, h, 0x2B), uint16_t(0));
        QVERIFY(writeReg(sim, h, 0xF0, 1));
        QVERIFY(writeReg(sim, h, 0xC6, 0xA21F));
        QVERIFY(writeReg(sim, h, 0xC8, 44));
        QVERIFY(writeReg(sim, h, 0xC6, 0xA21F));
        QCOMPARE(readReg(sim, h, 0xC8), uint16_t(44));
        QCOMPARE(sim.variable(0xA21F), uint16_t(44));
        // Still 0, which shows that the write to 0xC8 on page 1 went to the variable and not to
        // the core register of the same number.
        QCOMPARE(sim.coreRegister(0xC8), uint16_t(0));
        QCOMPARE(sim.page(), uint16_t(1));
        const auto log = sim.log();
        // Only the four writes are logged, although four reads were made as well.
        QCOMPARE(int(log.size()), 4);
        // The write that selects page 1 is logged under page 0, the page in force when it arrived.
        // Later entries carry page 1.
        QCOMPARE(log[0].page, uint8_t(0));
        QCOMPARE(log[2].page, uint8_t(1));
        QCOMPARE(log[2].reg, uint16_t(0xC8));
        QCOMPARE(log[2].value, uint16_t(44));
    }

    // An EEPROM word that was not written reads as 0xFF bytes, and request 16 stores its value at
    // the address given as index.
    void eepromAndButton()
    {
        Sim sim;
        const int h = sim.open("\\\\.\\qrt57-0");
        QCOMPARE(send(sim, h, block(17, 0, 0x2500)).bytes[0], uint8_t(0xFF));
        QVERIFY(send(sim, h, block(16, 0xAA56, 0x24C0)).ok);
        QCOMPARE(sim.eepromWord(0x24C0), uint16_t(0xAA56));
        Answer a = send(sim, h, block(5, 0, 0));
        QCOMPARE(int(a.bytes[0]), 0);
        // A click is reported by one button request and is gone at the next, whereas press() below
        // keeps reporting 1 until release().
        sim.click();
        QCOMPARE(int(send(sim, h, block(5, 0, 0)).bytes[0]), 1);
        QCOMPARE(int(send(sim, h, block(5, 0, 0)).bytes[0]), 0);
        sim.press();
        QCOMPARE(int(send(sim, h, block(5, 0, 0)).bytes[0]), 1);
        QCOMPARE(int(send(sim, h, block(5, 0, 0)).bytes[0]), 1);
        sim.release();
        QCOMPARE(int(send(sim, h, block(5, 0, 0)).bytes[0]), 0);
    }

    // The tail is what remains of a frame after the full reads: 1600 * 1200 = 1920000 = 18 *
    // 102400 + 76800, and 800 * 600 = 480000 = 9 * 51200 + 19200.
    void stream_data()
    {
        QTest::addColumn<bool>("smallMode");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("fullReads");
        QTest::addColumn<int>("tail");
        QTest::newRow("1600x1200") << false << 102400 << 18 << 76800;
        QTest::newRow("800x600") << true << 51200 << 9 << 19200;
    }
    void stream()
    {
        QFETCH(bool, smallMode);
        QFETCH(int, chunk);
        QFETCH(int, fullReads);
        QFETCH(int, tail);
        Sim sim;
        sim.setPace(Sim::Pace::Max);
        sim.setFrameCounter(true);
        sim.setScene(Sim::Scene::Gradient);
        const int h = sim.open("\\\\.\\qrt57-0");
        // The window is written before the stream starts, so the first frame already has the small
        // size. Page 0 is selected first because the registers that follow are page 0 registers.
        if (smallMode) {
            QVERIFY(writeReg(sim, h, 0xF0, 0));
            QVERIFY(writeReg(sim, h, 0xF2, 0));
            QVERIFY(writeReg(sim, h, 7, 0xAE));
            QVERIFY(writeReg(sim, h, 8, 0x10));
            QVERIFY(writeReg(sim, h, 0x21, 0x490));
        }
        // Request 1 with value 3 starts the stream, as the next check confirms.
        QVERIFY(send(sim, h, block(1, 3, 15)).ok);
        QVERIFY(sim.streaming());
        Reader reader(sim, h, uint32_t(chunk));
        std::vector<uint8_t> frame, part;
        uint32_t first = 0;
        for (int i = 0; i < fullReads; ++i) {
            const ReadResult r = reader.take(&part);
            QVERIFY(r.ok);
            QCOMPARE(int(r.bytes), chunk);
            frame.insert(frame.end(), part.begin(), part.end());
        }
        // The last read of a frame ends short at the frame end instead of running on into the next
        // frame, so a new frame starts in a new read.
        ReadResult r = reader.take(&part);
        QCOMPARE(int(r.bytes), tail);
        frame.insert(frame.end(), part.begin(), part.end());
        first = counterOf(frame);
        const int w = smallMode ? 800 : 1600, hgt = smallMode ? 600 : 1200;
        std::vector<uint8_t> expected = sim.expectedFrame(w, hgt);
        // The sizes must match before std::equal runs, because it walks the length of the received
        // frame and takes no end for the expected one.
        QCOMPARE(frame.size(), expected.size());
        // The first four bytes are skipped since the frame counter replaces the scene there.
        QVERIFY(std::equal(frame.begin() + 4, frame.end(), expected.begin() + 4));
        r = reader.take(&part);
        QCOMPARE(int(r.bytes), chunk);
        // A counter exactly one higher shows that no frame was dropped between the two.
        QCOMPARE(counterOf(part), first + 1);
        reader.finish();
        sim.close(h);
        QCOMPARE(sim.misuse().total(), 0);
    }

    // Request 1 is never sent here, so the four reads stay pending even at the fastest pace. After
    // the cancel each wait reports aborted with 0 bytes and frees its slot.
    void readsWaitForStartAndCancel()
    {
        Sim sim;
        sim.setPace(Sim::Pace::Max);
        const int h = sim.open("\\\\.\\qrt57-0");
        std::vector<uint8_t> buf(4 * 1000);
        for (int k = 0; k < 4; ++k)
            QVERIFY(sim.startRead(h, k, buf.data() + 1000 * k, 1000));
        QCOMPARE(sim.outstandingReads(), 4);
        sim.cancel(h);
        for (int k = 0; k < 4; ++k) {
            const ReadResult r = sim.waitRead(h, k);
            QVERIFY(r.aborted);
            QCOMPARE(int(r.bytes), 0);
        }
        QCOMPARE(sim.outstandingReads(), 0);
        sim.close(h);
        QCOMPARE(sim.misuse().total(), 0);
    }

    // Makes three mistakes on purpose, each counted once: waiting on slot 2 with no read in it,
    // starting slot 0 twice, and closing while the read in slot 0 is still pending.
    void misuseIsCounted()
    {
        Sim sim;
        const int h = sim.open("\\\\.\\qrt57-0");
        uint8_t buf[16];
        sim.waitRead(h, 2);
        QVERIFY(sim.startRead(h, 0, buf, 16));
        QVERIFY(!sim.startRead(h, 0, buf, 16));
        sim.close(h);
        const Sim::Misuse m = sim.misuse();
        QCOMPARE(m.waitOnIdleSlot, 1);
        QCOMPARE(m.startOnBusySlot, 1);
        QCOMPARE(m.closeWithReads, 1);
    }

    // A 100 x 64 frame has 6400 bytes, which two reads of 3200 fill exactly. No short read can
    // then mark the frame end, so a successful read of 0 bytes does, and the fourth read begins
    // the next frame.
    void exactMultipleEndsWithZeroLengthRead()
    {
        Sim sim;
        sim.setPace(Sim::Pace::Max);
        sim.forceGeometry(100, 64);
        const int h = sim.open("\\\\.\\qrt57-0");
        QVERIFY(send(sim, h, block(1, 3, 15)).ok);
        Reader reader(sim, h, 100 * 32);
        QCOMPARE(int(reader.take().bytes), 3200);
        QCOMPARE(int(reader.take().bytes), 3200);
        const ReadResult end = reader.take();
        QVERIFY(end.ok);
        QCOMPARE(int(end.bytes), 0);
        QCOMPARE(int(reader.take().bytes), 3200);
        reader.finish();
    }

    // At manual pace frames exist only once released. A 64 x 64 frame is 4096 bytes, exactly one
    // chunk, so each frame is followed by a zero-length read.
    void manualPaceServesNewestFrame()
    {
        Sim sim;
        sim.setPace(Sim::Pace::Manual);
        sim.setFrameCounter(true);
        sim.forceGeometry(64, 64);
        const int h = sim.open("\\\\.\\qrt57-0");
        QVERIFY(send(sim, h, block(1, 3, 15)).ok);
        sim.releaseFrames(3); // frames 0..2 exist; a frame start takes the newest
        Reader reader(sim, h, 64 * 64);
        std::vector<uint8_t> part;
        QCOMPARE(int(reader.take(&part).bytes), 4096);
        QCOMPARE(counterOf(part), 2u);
        QCOMPARE(int(reader.take().bytes), 0); // frame end on the chunk boundary
        // Creates frame 3 for the read that is already pending. Without it no frame newer than 2
        // would exist.
        sim.releaseFrames(1);
        reader.take(&part);
        QCOMPARE(counterOf(part), 3u);
        reader.finish();
    }

    // The strings select the branches in faults(). A string that matches no branch would test
    // nothing beyond open and close, so both places must change together.
    void faults_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::newRow("absent") << "absent";
        QTest::newRow("open failure") << "openFailure";
        QTest::newRow("write fails") << "writeFails";
        QTest::newRow("write bad status") << "writeBadStatus";
        QTest::newRow("read fails") << "readFails";
        QTest::newRow("short answer") << "shortAnswer";
        QTest::newRow("short transfer") << "shortTransfer";
        QTest::newRow("wrong final length") << "wrongLength";
        QTest::newRow("read error") << "readError";
        QTest::newRow("unplug") << "unplug";
        QTest::newRow("button fails") << "buttonFails";
        QTest::newRow("eeprom write protect") << "writeProtect";
    }
    void faults()
    {
        QFETCH(QString, knob);
        // Only devices 1 and 3 are present, so the names ending in 0 and 2 must fail to open in
        // every row.
        Sim sim({1, 3});
        sim.setPace(Sim::Pace::Max);
        sim.setFrameCounter(true);
        QCOMPARE(sim.open("\\\\.\\qrt57-0"), camdriver::kInvalidHandle);
        QCOMPARE(sim.open("\\\\.\\qrt57-2"), camdriver::kInvalidHandle);
        if (knob == "absent")
            return;
        if (knob == "openFailure") {
            sim.setOpenFailure(true);
            QCOMPARE(sim.open("\\\\.\\qrt57-1"), camdriver::kInvalidHandle);
            return;
        }
        const int h = sim.open("\\\\.\\qrt57-1");
        QVERIFY(h >= 0);
        if (knob == "writeFails") {
            // The second argument picks which request of that kind fails. With 2, the first and
            // third writes work and the second fails.
            sim.setRequestFault(11, 2, Sim::Fault::CallFails);
            QVERIFY(writeReg(sim, h, 0x2B, 1));
            QVERIFY(!send(sim, h, block(11, 2, 0x2B)).ok);
            QVERIFY(writeReg(sim, h, 0x2B, 3));
            QCOMPARE(int(sim.log().size()), 2); // the failed write reached nothing
        } else if (knob == "writeBadStatus") {
            // Here the call itself succeeds and only the status byte tells of the failure. The
            // register must keep its old value.
            sim.setRequestFault(11, 1, Sim::Fault::BadStatus);
            const Answer a = send(sim, h, block(11, 2, 0x2B));
            QVERIFY(a.ok);
            QVERIFY(a.bytes[0] != 8);
            QCOMPARE(sim.coreRegister(0x2B), uint16_t(0));
        } else if (knob == "readFails") {
            // A count of 0 applies the fault to every request 17, so both calls fail.
            sim.setRequestFault(17, 0, Sim::Fault::CallFails);
            QVERIFY(!send(sim, h, block(17, 0, 0)).ok);
            QVERIFY(!send(sim, h, block(17, 0, 0)).ok);
            sim.setRequestFault(10, 1, Sim::Fault::BadStatus);
            QCOMPARE(int(send(sim, h, block(10, 0, 9)).bytes[2]), 4);
        } else if (knob == "shortAnswer") {
            sim.setRequestFault(10, 1, Sim::Fault::ShortAnswer);
            const Answer a = send(sim, h, block(10, 0, 9));
            // The call reports success with 2 bytes instead of 3, so the missing status can be
            // noticed only through the returned count.
            QVERIFY(a.ok);
            QCOMPARE(int(a.returned), 2);
        } else if (knob == "shortTransfer") {
            QVERIFY(send(sim, h, block(1, 3, 15)).ok);
            // Makes the fifth read end early. It would otherwise be full, as it lies among the 18
            // full reads of the frame. The read after it starts the next frame, hence first + 1.
            sim.setShortTransfer(5);
            Reader reader(sim, h, 102400);
            std::vector<uint8_t> part;
            reader.take(&part);
            const uint32_t first = counterOf(part);
            for (int i = 2; i <= 4; ++i)
                QCOMPARE(int(reader.take().bytes), 102400);
            const ReadResult r = reader.take();
            QVERIFY(r.ok);
            QVERIFY(r.bytes < 102400u);
            reader.take(&part);
            QCOMPARE(counterOf(part), first + 1);
            reader.finish();
        } else if (knob == "wrongLength") {
            QVERIFY(send(sim, h, block(1, 3, 15)).ok);
            // Set before the reader is built, because its constructor starts reads at once. The
            // frame loses one byte, so the tail is 76800 - 1 = 76799.
            sim.setNextFrameLengthOffset(-1);
            Reader reader(sim, h, 102400);
            for (int i = 0; i < 18; ++i)
                reader.take();
            QCOMPARE(int(reader.take().bytes), 76799);
            reader.finish();
        } else if (knob == "readError") {
            QVERIFY(send(sim, h, block(1, 3, 15)).ok);
            sim.failNextRead();
            Reader reader(sim, h, 102400);
            const ReadResult r = reader.take();
            QVERIFY(!r.ok);
            // A failed read is not marked aborted, which is how a caller tells it from a cancelled
            // one.
            QVERIFY(!r.aborted);
            QVERIFY(reader.take().ok);
            reader.finish();
        } else if (knob == "unplug") {
            uint8_t buf[64];
            QVERIFY(sim.startRead(h, 0, buf, 64)); // the stream is stopped: stays pending
            sim.unplug();
            const ReadResult r = sim.waitRead(h, 0);
            QVERIFY(!r.ok);
            QVERIFY(!r.aborted);
            QVERIFY(!send(sim, h, block(10, 0, 9)).ok);
            QCOMPARE(sim.open("\\\\.\\qrt57-1"), camdriver::kInvalidHandle);
            sim.replug();
            const int h2 = sim.open("\\\\.\\qrt57-1");
            QVERIFY(h2 >= 0);
            QVERIFY(!send(sim, h, block(10, 0, 9)).ok); // the old handle stays dead
            QVERIFY(send(sim, h2, block(10, 0, 9)).ok);
            sim.close(h2);
        } else if (knob == "buttonFails") {
            sim.press();
            sim.setRequestFault(5, 0, Sim::Fault::CallFails);
            QVERIFY(!send(sim, h, block(5, 0, 0)).ok);
        } else if (knob == "writeProtect") {
            // The write still answers status 8, so only reading the word back shows that it was
            // not stored.
            sim.setEepromWriteProtect(true);
            const Answer a = send(sim, h, block(16, 0xAA56, 0x24C0));
            QVERIFY(a.ok);
            QCOMPARE(int(a.bytes[0]), 8);
            const Answer back = send(sim, h, block(17, 0, 0x24C0));
            QCOMPARE(uint16_t(back.bytes[0] << 8 | back.bytes[1]), uint16_t(0xFFFF));
        }
        // The unplug row also arrives here with its dead handle, and closing that adds no misuse.
        sim.close(h);
        QCOMPARE(sim.misuse().total(), 0);
    }

    // The bars are 200 columns wide, so x = 5 * 200 + 50 = 1050. Even rows alternate G and R and
    // odd rows B and G, so in the red bar only the odd column of an even row is 255.
    void sceneSampling()
    {
        Sim sim;
        sim.setScene(Sim::Scene::Bars);
        sim.setHotPixels({{100, 50, 250}});
        const std::vector<uint8_t> f = sim.expectedFrame(1600, 1200);
        const int x = 5 * 200 + 50; // inside the red bar, an even column
        QCOMPARE(int(f[size_t(10 * 1600 + x)]), 0);       // G
        QCOMPARE(int(f[size_t(10 * 1600 + x + 1)]), 255); // R
        QCOMPARE(int(f[size_t(11 * 1600 + x)]), 0);       // B
        QCOMPARE(int(f[size_t(11 * 1600 + x + 1)]), 0);   // G
        // The hot pixel at column 100, row 50 lies in the white bar, where 255 would be expected.
        // Reading 250 shows that it replaces the scene.
        QCOMPARE(int(f[size_t(50 * 1600 + 100)]), 250);
        // white bar: every sample full
        QCOMPARE(int(f[size_t(11 * 1600 + 10)]), 255);
    }

    void timeHooks()
    {
        std::vector<unsigned> asked;
        camdriver::setSleepHook([&](unsigned ms) { asked.push_back(ms); });
        QElapsedTimer t;
        t.start();
        camdriver::sleepMs(500);
        camdriver::sleepMs(500);
        QCOMPARE(asked, (std::vector<unsigned>{500, 500}));
        // Two real sleeps would take 1000 ms, so staying below 500 proves that the hook replaced
        // them.
        QVERIFY(t.elapsed() < 500);
        // The hook refers to the local vector, so it has to be removed before the function ends.
        camdriver::setSleepHook(nullptr);
        std::tm fixed{};
        fixed.tm_mon = 2;
        fixed.tm_mday = 3;
        fixed.tm_hour = 14;
        fixed.tm_min = 5;
        fixed.tm_sec = 9;
        camdriver::setClockHook([fixed] { return fixed; });
        const std::tm now = camdriver::localNow();
        QCOMPARE(now.tm_mday, 3);
        QCOMPARE(now.tm_sec, 9);
        camdriver::setClockHook(nullptr);
        // tm_year counts from 1900. The fixed time had 0 there, so a value above 100 shows that
        // the real clock is back.
        QVERIFY(camdriver::localNow().tm_year > 100);
    }
};

// The include below is needed because the Q_OBJECT class is defined in a source file and not in a
// header.
CORVANE_TEST_MAIN(TestSimulatedRk410)
#include "tst_simulatedrk410.moc"
