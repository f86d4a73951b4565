/*
 * Tests the capture kit on simulated cameras, then the YUYV and MJPEG converters on their own. A
 * kit test sets a description, lists the devices and sets one up by its index; frames then arrive
 * by themselves, so the tests wait on the device's frame counter before they read pixels. Frame
 * counters, freezing and call counts are reached by index through static functions, while setup
 * state belongs to one kit object. Pictures are read as packed RGB, bottom row first.
 */
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/PixelConversion.h"
#include "platform/videoinput/SimulatedVideoDevice.h"
#include "platform/videoinput/VideoInputKit.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

using videoinput::SimulatedVideoDevice;

namespace {

// With an empty description there are no simulated devices, so anything still listed is real
// hardware. The empty description stays set on return, and the caller relies on that.
bool hasCaptureNode()
{
    simdevices::setDescription("");
    return VideoInputKit::listDevices() > 0;
}

// Waits (hang guard only) until the device at index has produced `count` more frames.
bool waitForFrames(int index, uint64_t count)
{
    // Counts from now, so frames produced before the call do not help. A frozen device never
    // reaches the target, and the wait gives up with false after 10 seconds.
    const uint64_t target = SimulatedVideoDevice::framesProduced(index) + count;
    QElapsedTimer guard;
    guard.start();
    while (SimulatedVideoDevice::framesProduced(index) < target) {
        if (guard.elapsed() > 10000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// Expects rows without padding: for 160x120 the top row starts at byte 119 * 160 * 3 = 57120.
uint32_t frameNumberOf(const unsigned char* pixels, int width, int height)
{
    // bottom row first: the picture's top row is the buffer's last
    return simdevices::readFrameNumber(pixels + size_t(height - 1) * size_t(width) * 3, width, 3);
}

// A JPEG of the picture written by Qt; without its Huffman tables when asked.
QByteArray jpegOf(const QImage& image, bool dropHuffmanTables)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    if (!dropHuffmanTables)
        return bytes;
    // The start-of-image marker is two bytes with no length field, so it is copied as it is and
    // the walk over the segments begins at 2.
    QByteArray out = bytes.left(2);
    int at = 2;
    while (at + 4 <= bytes.size()) {
        const auto marker = uchar(bytes[at + 1]);
        // Big-endian, and it counts its own two bytes but not the marker's. Bytes 01 A2 give 418,
        // so the whole segment takes 420 bytes, hence the + 2 in the copy and in the step.
        const int length = (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
        if (marker == 0xDA) {   // start of scan: the rest is entropy-coded data
            out += bytes.mid(at);
            break;
        }
        // 0xC4 marks a Huffman table segment; it is stepped over, while every other segment is
        // copied unchanged.
        if (marker != 0xC4)
            out += bytes.mid(at, length + 2);
        at += length + 2;
    }
    return out;
}

} // namespace

class TestVideoInput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, also after a failed one, so no
    // description leaks into the next test.
    void cleanup() { simdevices::clearDescription(); }

    void listsSimulatedDevicesFirst()
    {
        simdevices::setDescription("Telvaro 2.0MP Camera;5MP Camera;DFG/USB2pro;Generic Webcam");
        // Real cameras may follow the simulated ones, so only a lower bound holds for the count.
        QVERIFY(VideoInputKit::listDevices() >= 4);
        QCOMPARE(QString(VideoInputKit::getDeviceName(0)), QString("Telvaro 2.0MP Camera"));
        QCOMPARE(QString(VideoInputKit::getDeviceName(1)), QString("5MP Camera"));
        QCOMPARE(QString(VideoInputKit::getDeviceName(2)), QString("DFG/USB2pro"));
        QCOMPARE(QString(VideoInputKit::getDeviceName(3)), QString("Generic Webcam"));
    }

    void listHoldsAtMostTwenty()
    {
        QStringList names;
        for (int i = 0; i < 25; ++i)
            names << QString("Cam %1").arg(i % 24);   // "Cam 0" twice
        simdevices::setDescription(names.join(';').toStdString());
        // Exact even with a real camera attached, since 25 described devices already fill all 20
        // places. Valid indexes are 0 to 19, and the name is null outside them.
        QCOMPARE(VideoInputKit::listDevices(), 20);
        QVERIFY(!VideoInputKit::getDeviceName(20));
        QVERIFY(!VideoInputKit::getDeviceName(-1));
        QCOMPARE(QString(VideoInputKit::getDeviceName(19)), QString("Cam 19"));
        // Equal names are not merged; each entry keeps its own index.
        simdevices::setDescription("Same;Same");
        QCOMPARE(VideoInputKit::listDevices() >= 2, true);
        QCOMPARE(QString(VideoInputKit::getDeviceName(1)), QString("Same"));
    }

    void emptyWithoutDescriptionOrCamera()
    {
        // Besides deciding on the skip, this call sets the empty description that the checks below
        // need.
        if (hasCaptureNode())
            QSKIP("a capture device is attached to this machine");
        QCOMPARE(VideoInputKit::listDevices(), 0);
        QVERIFY(!VideoInputKit::getDeviceName(0));
        VideoInputKit kit;
        QVERIFY(!kit.setupDevice(0));
    }

    void setsUpPerInstance()
    {
        simdevices::setDescription("Generic Webcam;Other|size=320x240");
        VideoInputKit::listDevices();
        VideoInputKit kit;
        QVERIFY(kit.setupDevice(0));
        QCOMPARE(kit.getWidth(0), 640);
        QCOMPARE(kit.getHeight(0), 480);
        QVERIFY(!kit.setupDevice(0, 1280, 720));   // already set up: size kept
        QCOMPARE(kit.getWidth(0), 640);
        QVERIFY(!kit.setupDevice(20));
        // Below the limit of 20, but past the two described devices.
        QVERIFY(!kit.setupDevice(5));
        // The size asked for wins over the 320x240 in the description.
        QVERIFY(kit.setupDevice(1, 1280, 720));
        QCOMPARE(kit.getWidth(1), 1280);
        QCOMPARE(kit.getHeight(1), 720);

        // A second kit sees nothing of the devices the first one has set up.
        VideoInputKit other;
        QCOMPARE(other.getWidth(0), 0);
        QCOMPARE(other.getHeight(0), 0);
        QVERIFY(!other.getPixels(0));
        QVERIFY(!other.isDeviceSetup(0));

        kit.stopDevice(0);
        QVERIFY(!kit.isDeviceSetup(0));
        QVERIFY(!kit.getPixels(0));
        // After a stop the device can be set up again with a new size, unlike the refused second
        // setup above.
        QVERIFY(kit.setupDevice(0, 320, 240));
        QCOMPARE(kit.getWidth(0), 320);
    }

    void settingsWindowAndFormatPage()
    {
        simdevices::setDescription("Generic Webcam");
        VideoInputKit::listDevices();
        VideoInputKit kit;
        QVERIFY(!kit.showCaptureFormatPage(0));   // not set up: nothing shown
        QVERIFY(kit.setupDevice(0));
        kit.showSettingsWindow(0);
        QVERIFY(kit.showCaptureFormatPage(0));
        QCOMPARE(SimulatedVideoDevice::settingsWindowCalls(0), 1);
        // The page was asked for twice, but the refused call before setup is not counted.
        QCOMPARE(SimulatedVideoDevice::formatPageCalls(0), 1);
    }

    void cardIsStoredBottomUpInRgbOrder()
    {
        simdevices::setDescription("Generic Webcam|fps=200");
        VideoInputKit::listDevices();
        VideoInputKit kit;
        QVERIFY(kit.setupDevice(0));
        // There must be a finished frame before pixels are read; at 200 fps one is due every 5 ms.
        QVERIFY(waitForFrames(0, 1));
        const int w = kit.getWidth(0), h = kit.getHeight(0);
        const unsigned char* pixels = kit.getPixels(0);
        QVERIFY(pixels);
        const auto mark = simdevices::cardMark(w, h);
        // Aims one pixel right of and one below the mark's position, then flips the row. Were
        // mark.y 10 in a picture 480 high, picture row 11 would be buffer row 468.
        const unsigned char* p = pixels + (size_t(h - 1 - mark.y - 1) * w + size_t(mark.x + 1)) * 3;
        QCOMPARE(int(p[0]), 255);
        QCOMPARE(int(p[1]), 0);
        QCOMPARE(int(p[2]), 0);
        // The same spot without the flip must not show the red mark, which a top-down buffer
        // would.
        const unsigned char* topOfBuffer = pixels + (size_t(mark.y + 1) * w + size_t(mark.x + 1)) * 3;
        QCOMPARE(int(topOfBuffer[0]), 128);   // the buffer's first rows are the picture's bottom
    }

    void heldFrameStaysWhileNewerArrive()
    {
        simdevices::setDescription("Generic Webcam|size=160x120|fps=200");
        VideoInputKit::listDevices();
        VideoInputKit kit;
        QVERIFY(kit.setupDevice(0));
        QVERIFY(waitForFrames(0, 1));
        const unsigned char* held = kit.getPixels(0);
        // A deep copy of the 57600 bytes, to compare with the held buffer after newer frames have
        // come.
        const QByteArray copy(reinterpret_cast<const char*>(held), 160 * 120 * 3);
        const uint32_t first = frameNumberOf(held, 160, 120);
        QVERIFY(waitForFrames(0, 3));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(held), copy.size()), copy);
        // Only this new call moves on to a newer picture. More than three frames may have arrived
        // by now, hence the lower bound.
        const unsigned char* next = kit.getPixels(0);
        QVERIFY(frameNumberOf(next, 160, 120) >= first + 3);
    }

    void frozenDeviceRepeatsItsLastFrame()
    {
        simdevices::setDescription("Generic Webcam|size=64x48|fps=200");
        VideoInputKit::listDevices();
        VideoInputKit kit;
        QVERIFY(kit.setupDevice(0));
        QVERIFY(waitForFrames(0, 1));
        SimulatedVideoDevice::setFrozen(0, true);
        // Read after freezing, so the count should no longer move.
        const uint64_t produced = SimulatedVideoDevice::framesProduced(0);
        const uint32_t number = frameNumberOf(kit.getPixels(0), 64, 48);
        // Time for about six frames at 200 fps, had the device not been frozen.
        QThread::msleep(30);
        QCOMPARE(SimulatedVideoDevice::framesProduced(0), produced);
        QCOMPARE(frameNumberOf(kit.getPixels(0), 64, 48), number);
        QVERIFY(SimulatedVideoDevice::completionTime(0, number).has_value());
    }

    void yuyvToRgb_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<QColor>("rgb");
        // Video-range values: luma runs from 16 to 235, and 128 means no colour in u and v. Mid
        // grey works out as (126 - 16) * 255 / 219, about 128.
        QTest::newRow("white") << 235 << 128 << 128 << QColor(255, 255, 255);
        QTest::newRow("black") << 16 << 128 << 128 << QColor(0, 0, 0);
        QTest::newRow("red") << 81 << 90 << 240 << QColor(255, 0, 0);
        QTest::newRow("mid grey") << 126 << 128 << 128 << QColor(128, 128, 128);
    }
    void yuyvToRgb()
    {
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QFETCH(QColor, rgb);
        // two rows of two pixels; the second row black, so the order of rows shows
        const uint8_t yuyv[8] = { uint8_t(y), uint8_t(u), uint8_t(y), uint8_t(v), 16, 128, 16, 128 };
        uint8_t out[12] = {};
        // The 4 is the length of a source row: two pixels of two bytes each.
        videoinput::yuyvToRgb(yuyv, 2, 2, 4, out, true);
        const uint8_t* top = out + 6;   // bottom-up: the first row lies last
        QVERIFY(qAbs(top[0] - rgb.red()) <= 2);
        QVERIFY(qAbs(top[1] - rgb.green()) <= 2);
        QVERIFY(qAbs(top[2] - rgb.blue()) <= 2);
        // Both pixels of a pair share one u and v and have the same y here, so their red must be
        // equal.
        QCOMPARE(int(top[3]), int(top[0]));
        QCOMPARE(int(out[0]), 0);
    }

    void mjpegToRgb_data()
    {
        QTest::addColumn<bool>("dropHuffman");
        QTest::newRow("as written") << false;
        QTest::newRow("without Huffman tables") << true;
    }
    void mjpegToRgb()
    {
        QFETCH(bool, dropHuffman);
        QImage image(64, 48, QImage::Format_RGB888);
        image.fill(QColor(200, 40, 90));
        // Only the top eight rows are green, so a picture stored the wrong way up fails the checks
        // below.
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 8; ++y)
                image.setPixelColor(x, y, QColor(10, 220, 30));
        const QByteArray jpeg = jpegOf(image, dropHuffman);
        // Makes sure the helper really removed the tables; otherwise the second data row would
        // only repeat the first.
        QVERIFY(!jpeg.contains("\xFF\xC4") || !dropHuffman);
        std::vector<uint8_t> rgb(64 * 48 * 3);
        QVERIFY(videoinput::mjpegToRgb(reinterpret_cast<const uint8_t*>(jpeg.constData()), size_t(jpeg.size()), 64, 48,
            rgb.data(), true));
        const uint8_t* top = rgb.data() + size_t(47) * 64 * 3 + 32 * 3;   // picture row 0
        const uint8_t* bottom = rgb.data() + 32 * 3;                       // picture row 47
        // JPEG is lossy, so each channel may be off by up to 6.
        QVERIFY(qAbs(top[0] - 10) <= 6 && qAbs(top[1] - 220) <= 6 && qAbs(top[2] - 30) <= 6);
        QVERIFY(qAbs(bottom[0] - 200) <= 6 && qAbs(bottom[1] - 40) <= 6 && qAbs(bottom[2] - 90) <= 6);
    }

    void corruptMjpegIsRefused()
    {
        QImage image(64, 48, QImage::Format_RGB888);
        image.fill(Qt::blue);
        const QByteArray jpeg = jpegOf(image, false);
        std::vector<uint8_t> rgb(64 * 48 * 3);
        const auto* data = reinterpret_cast<const uint8_t*>(jpeg.constData());
        // Half the data still has a valid beginning, yet a partly decoded picture must count as a
        // failure.
        QVERIFY(!videoinput::mjpegToRgb(data, size_t(jpeg.size()) / 2, 64, 48, rgb.data(), true));
        QVERIFY(!videoinput::mjpegToRgb(data, 3, 64, 48, rgb.data(), true));
        QVERIFY(!videoinput::mjpegToRgb(data, size_t(jpeg.size()), 32, 48, rgb.data(), true));   // other size
        // No start-of-image marker anywhere in these bytes.
        const QByteArray garbage(500, '\x55');
        QVERIFY(!videoinput::mjpegToRgb(reinterpret_cast<const uint8_t*>(garbage.constData()), 500, 64, 48,
            rgb.data(), true));
    }
};

CORVANE_TEST_MAIN(TestVideoInput)
#include "tst_videoinput.moc"
