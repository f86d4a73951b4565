/*
 * Plays written-out sequences of key events into one HeldKey for F11 and checks, release by
 * release, whether it reports the end of a physical press. Each step of a row becomes a QKeyEvent
 * with its own repeat flag and timestamp; presses go to press() and releases to release(). The key
 * object lives for the whole row, so an answer can depend on the steps before it.
 */
#include "framework/ui/HeldKey.h"
#include "tests/support/TestMain.h"

#include <QKeyEvent>

// Key event sequences as X11 delivers them: "P" press, "R" release, lower case when Qt flags
// the event as an auto-repeat, "O" a press of another key, then the timestamp.
class TestHeldKey : public QObject
{
    Q_OBJECT
private slots:
    void onePerPhysicalPress_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("triggers");   // one digit per release of the key
        QTest::newRow("a press and its release") << "P100 R180" << "1";
        QTest::newRow("held, repeats flagged") << "P100 r600 p600 r640 p640 R680" << "001";
        // The release at 600 counts because nothing yet marks it as a repeat. The press at 600
        // carries the same timestamp and so continues the hold, which leaves 0 for 640 and 680.
        QTest::newRow("held, repeats unflagged") << "P100 R600 P600 R640 P640 R680" << "100";
        QTest::newRow("held, flags lost for some pairs") << "P100 r600 p600 R640 P640 R680" << "010";
        QTest::newRow("two presses") << "P100 R180 P300 R380" << "11";
        // The press at 900 comes 260 after the last release, so it starts a new press, unlike the
        // one at 600.
        QTest::newRow("two presses, held each") << "P100 R600 P600 R640 P900 R980" << "101";
        QTest::newRow("a press of another key between") << "P100 O150 R180" << "1";
        QTest::newRow("a release whose press went elsewhere") << "R180" << "0";
        QTest::newRow("no timestamps: the flags alone") << "P0 R0 P0 R0 p0 r0" << "110";
    }
    void onePerPhysicalPress()
    {
        QFETCH(QString, events);
        QFETCH(QString, triggers);
        HeldKey key(Qt::Key_F11);
        QString seen;
        for (const QString& step : events.split(' ')) {
            const QChar kind = step.at(0);
            const bool repeat = kind.isLower();
            const int code = kind == 'O' ? Qt::Key_Space : Qt::Key_F11;
            const QEvent::Type type = kind.toUpper() == 'R' ? QEvent::KeyRelease : QEvent::KeyPress;
            QKeyEvent event(type, code, Qt::NoModifier, QString(), repeat);
            event.setTimestamp(step.mid(1).toULong());
            if (type == QEvent::KeyPress)
                key.press(event);
            else
                seen += key.release(event) ? '1' : '0';
        }
        QCOMPARE(seen, triggers);
    }
};

CORVANE_TEST_MAIN(TestHeldKey)
#include "tst_heldkey.moc"
