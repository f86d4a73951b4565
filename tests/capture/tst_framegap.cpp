#include "capture/thread/FrameGap.h"
#include "tests/support/TestMain.h"

#include <QString>

using namespace std::chrono;

class TestFrameGap : public QObject
{
    Q_OBJECT

private slots:
    // A recording at 15 frames a second, checked every 100 ms. Events: "~N" N ms pass with
    // a frame after each check; "-N" N ms pass without frames (the device's stream stands still); "!N" the whole
    // program is held N ms (no check, no frame); "bN" a busy program checks only every 300 ms
    // for N ms, without frames. After each event, "s" when a check in it found the device
    // lost, else ".".
    void stalled_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("found");
        QTest::newRow("frames at their rate") << "~3000" << ".";
        QTest::newRow("a gap shorter than the allowance") << "~1000 -400 ~500" << "...";
        QTest::newRow("a gap longer than the allowance") << "~1000 -600" << ".s";
        QTest::newRow("the first frame may take 2 s") << "-1900 ~100" << "..";
        QTest::newRow("no first frame in 2 s") << "-2100" << "s";
        QTest::newRow("the program held 1.5 s") << "~1000 !1500 ~1000" << "...";
        QTest::newRow("held with the last frames late") << "~1000 -300 !1500 ~1000" << "....";
        QTest::newRow("held, then the stream stands still") << "~1000 !1500 -600" << "..s";
        QTest::newRow("a busy program still finds a stalled stream") << "~1000 b3000" << ".s";
    }
    void stalled()
    {
        QFETCH(QString, events);
        QFETCH(QString, found);
        FrameGap gap(milliseconds(100));
        steady_clock::time_point now(hours(1));
        steady_clock::time_point lastFrame = now;
        bool framesWritten = false;
        gap.start(15, now);
        QString seen;
        for (const QString& event : events.split(' ')) {
            const milliseconds length(event.mid(1).toInt());
            const QChar kind = event.at(0);
            const steady_clock::time_point end = now + length;
            bool lost = false;
            if (kind == '!') {
                now = end;
            } else {
                const milliseconds step(kind == 'b' ? 300 : 100);
                while (now + step <= end) {
                    now += step;
                    lost = gap.stalled(now - lastFrame, framesWritten, now) || lost;
                    // A frame just after each check: after a hold-up the first check comes
                    // before the stream's first frame.
                    if (kind == '~') {
                        lastFrame = now;
                        framesWritten = true;
                    }
                }
            }
            seen += lost ? 's' : '.';
        }
        QCOMPARE(seen, found);
    }
};

CORVANE_TEST_MAIN(TestFrameGap)
#include "tst_framegap.moc"
