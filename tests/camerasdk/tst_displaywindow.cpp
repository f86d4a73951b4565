/*
 * Checks that a display window builds its bitmap header when opened, and that it hands a frame to
 * the drawing sink only when it has both a window and a sink. A recording sink is installed for
 * each test and notes the window, header and pixel pointer it is given.
 */
#include "camerasdk/DisplayWindow.h"
#include "tests/support/TestMain.h"

namespace {

struct SinkCall
{
    void* window;
    BitmapInfoHeader header;
    const uint8_t* pixels;
};
QList<SinkCall> g_calls;
void recordingSink(void* window, const BitmapInfoHeader* header, const uint8_t* pixels)
{
    // The header is copied because its pointer need not outlive the call; the pixels stay a
    // pointer, so a test can check that the very same buffer was passed on.
    g_calls << SinkCall{window, *header, pixels};
}

} // namespace

class TestDisplayWindow : public QObject
{
    Q_OBJECT
    DisplaySinkCallback m_previous = nullptr;

private slots:
    void init()
    {
        g_calls.clear();
        m_previous = DisplaySink::setCallback(recordingSink);
    }
    void cleanup() { DisplaySink::setCallback(m_previous); }

    void header()
    {
        DisplayWindow d;
        int window = 0;
        d.open(&window, 800, 600);
        const BitmapInfoHeader& h = d.header();
        QCOMPARE(int(h.size), 40);
        QCOMPARE(h.width, 800);
        QCOMPARE(h.height, 600);
        QCOMPARE(int(h.planes), 1);
        QCOMPARE(int(h.bitCount), 24);
        QCOMPARE(int(h.compression), 0);
        QCOMPARE(int(h.sizeImage + h.xPelsPerMeter + h.yPelsPerMeter + h.clrUsed + h.clrImportant), 0);
        QVERIFY(d.buffer());
    }

    void drawsOnlyWithAWindow()
    {
        DisplayWindow d;
        const uint8_t frame[3] = {1, 2, 3};
        d.open(nullptr, 1600, 1200); // no window: the header is built all the same
        QCOMPARE(d.header().width, 1600);
        d.draw(frame);
        QVERIFY(g_calls.isEmpty());

        // Any non-null address will do as a window, since the recording sink doesn't touch it.
        int window = 0;
        d.open(&window, 1600, 1200);
        d.draw(frame);
        QCOMPARE(g_calls.size(), 1);
        QCOMPARE(g_calls[0].window, static_cast<void*>(&window));
        QCOMPARE(g_calls[0].pixels, frame);
        QCOMPARE(g_calls[0].header.height, 1200);

        DisplaySink::setCallback(nullptr); // no sink: nothing is drawn, nothing breaks
        d.draw(frame);
        QCOMPARE(g_calls.size(), 1);
    }
};

CORVANE_TEST_MAIN(TestDisplayWindow)
#include "tst_displaywindow.moc"
