#include "modules/industry/serial/GaugeStream.h"
#include "modules/industry/serial/PortSettling.h"
#include "modules/industry/serial/SerialCom.h"
#include "platform/serial/SerialPortLister.h"
#include "tests/support/InstrumentSimulator.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>

Q_DECLARE_METATYPE(InstrumentSimulator::Mode)

namespace {
class TestLister : public SerialPortLister
{
public:
    TestLister() { install(this); }
    ~TestLister() override { install(nullptr); }
    QList<SerialPortEntry> availablePorts() override
    {
        ++calls;
        return entries;
    }
    QList<SerialPortEntry> entries;
    int calls = 0;
};

QList<double> readings(const QSignalSpy& spy)
{
    QList<double> values;
    for (const QList<QVariant>& call : spy)
        values += call.first().value<QList<double>>();
    return values;
}

const char* const Missing = "/nonexistent/ttyMissing0";
}

class TestSerialCom : public QObject
{
    Q_OBJECT
    InstrumentSimulator* m_sim = nullptr;
    TestLister* m_lister = nullptr;
    SerialCom* m_link = nullptr;

    // Sampling every 40 ms, reading every 5 ms, a 600 ms time-out.
    void fast() { m_link->setIntervals(40, 5, 600); }

private slots:
    void initTestCase() { qRegisterMetaType<QList<double>>(); }
    void init()
    {
        m_sim = new InstrumentSimulator;
        QVERIFY2(m_sim->start(), qPrintable(m_sim->errorString()));
        m_lister = new TestLister;
        m_link = new SerialCom;
    }
    void cleanup()
    {
        delete m_link;
        delete m_lister;
        delete m_sim;
    }

    // Events: "r" a connect or resume ("r1": one reply had come unread meanwhile), "s" a
    // request sent, "a" a reply came (each another), "d" the reply before came once more, "b"
    // bytes without a reply's end, "+N" N ms pass, "?" asks whether requests may go out: "s"
    // settled, "w" still waiting. Requests every 400 ms, a 5000 ms time-out.
    void settling_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("answers");
        QTest::newRow("a quiet port: two request periods") << "r +800 ? +1 ?" << "ws";
        QTest::newRow("bytes start the quiet again") << "r +700 b +700 ? +101 ?" << "ws";
        QTest::newRow("the longest reply delay seen") << "r +801 ? s +1500 a r +1500 ? +1 ?" << "sws";
        QTest::newRow("replies in order, each later than the next request")
            << "r +801 ? s +400 s +400 s +300 a a a r +1100 ? +1 ?" << "sws";
        // The second reply comes 700 ms after the third request, as the first did after the
        // first: it answers that one, and the second and the fourth are still open at the
        // resume; the quiet lasts as long as the second had waited when that reply came.
        QTest::newRow("a reply matched by the delay of the reply before")
            << "r +801 ? s +400 s +300 a s +400 s +300 a r +800 ? r2 +1000 ? +1 ?" << "swws";
        QTest::newRow("a request open at the resume is waited for")
            << "r +801 ? s +100 r +4900 ? +1 ?" << "sws";
        QTest::newRow("its reply comes while settling") << "r +801 ? s +100 r +200 a +800 ? +1 ?" << "sws";
        QTest::newRow("its reply had come unread") << "r +801 ? s +100 r1 +801 ?" << "ss";
        QTest::newRow("a second copy of a reply answers nothing") << "r +801 ? s +50 a +10 d r +800 ? +1 ?"
                                                                   << "sws";
        QTest::newRow("a reply with no request open counts as late")
            << "r +801 ? s +50 a +10 a r +4999 ? +2 ?" << "sws";
        QTest::newRow("a delay up to the whole time-out") << "r +801 ? s +4000 a r +4000 ? +1 ?" << "sws";
        QTest::newRow("a later reply counts as the time-out") << "r +801 ? s +5500 a r +5000 ? +1 ?" << "sws";
        // Each reply twice, every 7th request answered 3 s late, resumed after a quick
        // reply and its copy: the late reply is still waited for, and as long again after it.
        QTest::newRow("doubled replies, one late")
            << "r +801 ? s +10 a +10 d +380 s +400 s +10 a +10 d r +2000 ? +570 a +10 d +2990 ? +20 ?" << "swws";
    }
    void settling()
    {
        QFETCH(QString, events);
        QFETCH(QString, answers);
        qint64 now = 0;
        PortSettling settling([&now] { return now; });
        settling.setPeriods(400, 5000);
        QString seen;
        int replies = 0;
        const auto reply = [&replies] { return "01A+0000." + QByteArray::number(++replies).rightJustified(3, '0'); };
        for (const QString& event : events.split(' ')) {
            if (event.startsWith('r')) {
                settling.startAfresh();
                for (int i = event.mid(1).toInt(); i > 0; --i)
                    settling.replied(reply(), true);
            } else if (event == "s") {
                settling.requestSent();
            } else if (event == "a") {
                settling.replied(reply());
            } else if (event == "d") {
                settling.replied("01A+0000." + QByteArray::number(replies).rightJustified(3, '0'));
            } else if (event == "b") {
                settling.bytesArrived();
            } else if (event == "?") {
                seen += settling.settled() ? 's' : 'w';
            } else {
                now += event.mid(1).toInt();
            }
        }
        QCOMPARE(seen, answers);
    }

    // Byte streams from the gauge, with the readings they must give. Events: "s" a request
    // sent, "~N" N ms pass, "r" a resume, anything else: bytes that came. A request every
    // 400 ms, a 5000 ms time-out.
    void stream_data()
    {
        QTest::addColumn<QByteArrayList>("events");
        QTest::addColumn<QList<double>>("readings");
        QTest::newRow("whole replies") << QByteArrayList {"s", "~5", "01A+0012.345\r", "~395", "s", "~5",
            "01A-0001.50\r"} << QList<double> {12.345, -1.5};
        QTest::newRow("a reply in pieces") << QByteArrayList {"s", "~5", "01A+00", "~20", "12.345\r"}
                                           << QList<double> {12.345};
        QTest::newRow("line feeds and spaces around") << QByteArrayList {"s", "~5", "\n 01A+0012.345 \r\n", "~395",
            "s", "~5", "01A+0012.346\r"} << QList<double> {12.345, 12.346};
        QTest::newRow("a cut reply, then a whole one") << QByteArrayList {"s", "~5", "01A+0099.4", "~395", "s", "~5",
            "01A+0050.000\r", "~395", "s", "~5", "01A+0050.000\r"} << QList<double> {50};
        QTest::newRow("cut after its point") << QByteArrayList {"s", "~5", "01A+0012.3", "~395", "s", "~5",
            "01A+0050.000\r"} << QList<double> {};
        QTest::newRow("two replies on one line") << QByteArrayList {"s", "~5", "01A+0012.34501A+0012.345\r"}
                                                 << QList<double> {};
        QTest::newRow("two replies, each whole") << QByteArrayList {"s", "~5", "s", "~5",
            "01A+0012.345\r01A+0012.346\r"} << QList<double> {12.345, 12.346};
        QTest::newRow("text after the number") << QByteArrayList {"s", "~5", "01A+0012.345 mm\r"} << QList<double> {};
        QTest::newRow("text before the marker") << QByteArrayList {"s", "~5", "xx01A+0012.345\r"} << QList<double> {};
        QTest::newRow("no sign") << QByteArrayList {"s", "~5", "01A0012.345\r"} << QList<double> {};
        QTest::newRow("no point") << QByteArrayList {"s", "~5", "01A+12\r"} << QList<double> {};
        QTest::newRow("an exponent") << QByteArrayList {"s", "~5", "01A+1.5e3\r"} << QList<double> {};
        QTest::newRow("the error reply") << QByteArrayList {"s", "~5", "911\r"} << QList<double> {};
        QTest::newRow("a field longer than nine") << QByteArrayList {"s", "~5", "01A+00012.3456\r"}
                                                  << QList<double> {12.3456};
        QTest::newRow("doubled replies") << QByteArrayList {"s", "~5", "01A+0012.345\r", "~10", "01A+0012.345\r",
            "~385", "s", "~5", "01A+0012.345\r", "~10", "01A+0012.345\r"} << QList<double> {12.345, 12.345};
        QTest::newRow("a reply no request waits for") << QByteArrayList {"~5", "01A+0012.345\r"} << QList<double> {};
        // The 2nd request is answered 1000 ms late, after the 3rd and 4th: its reading is older
        // than theirs and is not taken.
        QTest::newRow("one answered late") << QByteArrayList {"s", "~5", "01A+0040.000\r", "~395", "s", "~400", "s",
            "~5", "01A+0050.000\r", "~395", "s", "~5", "01A+0050.000\r", "~195", "01A+0040.000\r", "~200", "s", "~5",
            "01A+0050.000\r"} << QList<double> {40, 50, 50, 50};
        // Hidden and shown again with a late reply on its way: nothing from before is taken, and
        // the first request after the quiet gives the reading as it is now.
        QTest::newRow("resumed with a late reply on its way") << QByteArrayList {"s", "~5", "01A+0040.000\r", "~395",
            "s", "~100", "r", "~2000", "01A+0040.000\r", "~10", "01A+0040.000\r", "~3000", "s", "~5",
            "01A+0050.000\r"} << QList<double> {40, 50};
    }
    void stream()
    {
        QFETCH(QByteArrayList, events);
        QFETCH(QList<double>, readings);
        qint64 now = 0;
        GaugeStream stream([&now] { return now; });
        stream.setPeriods(400, 5000);
        QVERIFY(!stream.settled());
        now += 801;
        QVERIFY(stream.settled());
        QList<double> seen;
        for (const QByteArray& event : events) {
            if (event == "s") {
                stream.requestSent();
            } else if (event.startsWith('~')) {
                now += event.mid(1).toInt();
                stream.settled();
            } else if (event == "r") {
                stream.startAfresh(QByteArray());
            } else {
                seen += stream.arrived(event).readings;
            }
        }
        QCOMPARE(seen, readings);
    }

    void portChoice_data()
    {
        QTest::addColumn<QList<QStringList>>("ports");   // name, description, manufacturer
        QTest::addColumn<bool>("found");
        const QString host = "HOST";
        QTest::newRow("last of two instruments")
            << QList<QStringList> {{Missing, "Mitutoyo gauge 1", ""}, {host, "Mitutoyo gauge 2", "x"}} << true;
        QTest::newRow("the last one is the one opened")
            << QList<QStringList> {{host, "Mitutoyo gauge 1", ""}, {Missing, "Mitutoyo gauge 2", ""}} << false;
        QTest::newRow("manufacturer only") << QList<QStringList> {{host, "USB Serial", "Mitutoyo"}} << false;
        QTest::newRow("lower case") << QList<QStringList> {{host, "mitutoyo gauge", ""}} << false;
        QTest::newRow("none listed") << QList<QStringList> {} << false;
    }
    void portChoice()
    {
        QFETCH(QList<QStringList>, ports);
        QFETCH(bool, found);
        for (const QStringList& port : ports)
            m_lister->entries.append({port.at(0) == "HOST" ? m_sim->host() : port.at(0), port.at(1), port.at(2)});
        m_sim->setValue(12.345);
        fast();
        QSignalSpy received(m_link, &SerialCom::msgReceivedSignal);
        QSignalSpy noDevice(m_link, &SerialCom::noDeviceFoundSignal);
        QSignalSpy timedOut(m_link, &SerialCom::msgTimeOutSignal);
        m_link->startSampling();
        QCOMPARE(noDevice.size(), found ? 0 : 1);
        if (found) {
            QVERIFY(received.wait(2000));
            QCOMPARE(readings(received).first(), 12.345);
        } else {
            // Searching: the time-out ends it without a message of its own.
            QTest::qWait(900);
            QCOMPARE(received.size(), 0);
            QCOMPARE(timedOut.size(), 0);
            QCOMPARE(m_sim->requests.size(), 0);
        }
    }

    void requestsAtTheRealPace()
    {
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        m_sim->setValue(1.5);
        QSignalSpy received(m_link, &SerialCom::msgReceivedSignal);
        const qint64 started = m_sim->elapsed();
        m_link->startSampling();
        QTest::qWait(2500);
        // The first after two request periods of quiet, then one every 400 ms.
        QVERIFY2(m_sim->requests.size() >= 4 && m_sim->requests.size() <= 5,
            qPrintable(QString::number(m_sim->requests.size())));
        QVERIFY(m_sim->requests.first().msecs - started >= 800);
        for (const InstrumentSimulator::Request& request : qAsConst(m_sim->requests))
            QCOMPARE(request.bytes, QByteArray("1\r"));
        QVERIFY(received.size() >= 3);

        m_link->pause();
        QTest::qWait(50);   // a request sent just before the pause may still be on its way
        const int before = m_sim->requests.size();
        QTest::qWait(900);
        QCOMPARE(m_sim->requests.size(), before);

        received.clear();
        m_link->resume();
        QVERIFY(received.wait(2000));
        QCOMPARE(m_lister->calls, 1);
        QVERIFY(m_link->isConnected());
    }

    void framing_data()
    {
        QTest::addColumn<InstrumentSimulator::Mode>("mode");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<double>("reading");   // NaN: no reading, and the link times out
        const double none = qQNaN();
        using M = InstrumentSimulator::Mode;
        QTest::newRow("value") << M::Value << QByteArray() << 12.345;
        QTest::newRow("in two pieces") << M::Split << QByteArray() << 12.345;
        QTest::newRow("two replies in one poll") << M::Double << QByteArray() << 12.345;
        QTest::newRow("longer field") << M::Raw << QByteArray("01A+00012.3456\r") << 12.3456;
        QTest::newRow("text before the marker") << M::Raw << QByteArray("  xx01A+0001.500\r") << none;
        QTest::newRow("spaces before the marker") << M::Raw << QByteArray("  01A+0001.500\r\n") << 1.5;
        QTest::newRow("911 only") << M::Error911 << QByteArray() << none;
        QTest::newRow("garbage only") << M::Garbage << QByteArray() << none;
        QTest::newRow("no point") << M::Short << QByteArray() << none;
        QTest::newRow("short field with decimals") << M::Raw << QByteArray("01A+12.5\r") << 12.5;
        QTest::newRow("empty field") << M::Raw << QByteArray("01A\r") << none;
        QTest::newRow("field not a number") << M::Raw << QByteArray("01A+00ab.cde\r") << none;
        QTest::newRow("field nan") << M::Raw << QByteArray("01A      nan\r") << none;
        QTest::newRow("blank field") << M::Raw << QByteArray("01A         \r") << none;
    }
    void framing()
    {
        QFETCH(InstrumentSimulator::Mode, mode);
        QFETCH(QByteArray, raw);
        QFETCH(double, reading);
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        m_sim->setMode(mode);
        m_sim->setRaw(raw);
        m_sim->setValue(12.345);
        fast();
        QSignalSpy received(m_link, &SerialCom::msgReceivedSignal);
        QSignalSpy timedOut(m_link, &SerialCom::msgTimeOutSignal);
        m_link->startSampling();
        if (qIsNaN(reading)) {
            QVERIFY(timedOut.wait(3000));
            QCOMPARE(received.size(), 0);
            QVERIFY(m_sim->requests.size() >= 5);
            QTest::qWait(200);
            QCOMPARE(timedOut.size(), 1);
            QVERIFY(!m_link->isConnected());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 3, 3000);
            for (double value : readings(received))
                QCOMPARE(value, reading);
            QCOMPARE(timedOut.size(), 0);
        }
    }

    // After a time-out, what the gauge sends while the link is closed answers requests from
    // before: a new connection takes none of it.
    void lateReplyWhileClosedIsNotTaken()
    {
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        m_sim->setMode(InstrumentSimulator::Mode::Silent);
        fast();
        QSignalSpy received(m_link, &SerialCom::msgReceivedSignal);
        QSignalSpy timedOut(m_link, &SerialCom::msgTimeOutSignal);
        m_link->startSampling();
        QVERIFY(timedOut.wait(3000));
        m_sim->send(InstrumentSimulator::reply(66));
        QTest::qWait(100);

        m_link->startSampling();
        QVERIFY(m_link->isConnected());
        QVERIFY(timedOut.wait(3000));
        QCOMPARE(received.size(), 0);

        m_sim->setMode(InstrumentSimulator::Mode::Value);
        m_sim->setValue(20);
        m_link->startSampling();
        QVERIFY(received.wait(2000));
        QCOMPARE(readings(received), QList<double> {20});
    }

    // Gauges that answer late, each reply twice, only every 7th request (later than half the
    // time-out), or one request at a time: what they answer to requests sent before a pause is
    // not taken after the resume, whether it came during the pause or comes after it, and
    // nothing is asked until the last of it has come in.
    void replyToARequestBeforeThePause_data()
    {
        QTest::addColumn<int>("lagMs");
        QTest::addColumn<InstrumentSimulator::Mode>("mode");
        QTest::addColumn<int>("every");
        QTest::addColumn<bool>("oneAtATime");
        QTest::addColumn<int>("pauseMs");
        const auto value = InstrumentSimulator::Mode::Value;
        const auto twice = InstrumentSimulator::Mode::Twice;
        QTest::newRow("resumed at once") << 300 << value << 1 << false << 0;
        QTest::newRow("some replies in, some on their way") << 300 << value << 1 << false << 150;
        QTest::newRow("longer than the gauge is given to answer") << 300 << value << 1 << false << 1500;
        QTest::newRow("each reply twice, resumed at once") << 300 << twice << 1 << false << 0;
        QTest::newRow("each reply twice, some on their way") << 300 << twice << 1 << false << 150;
        QTest::newRow("every 7th request, resumed at once") << 600 << value << 7 << false << 0;
        QTest::newRow("every 7th request, some on their way") << 600 << value << 7 << false << 300;
        QTest::newRow("one at a time, resumed at once") << 600 << value << 1 << true << 0;
    }
    void replyToARequestBeforeThePause()
    {
        QFETCH(int, lagMs);
        QFETCH(InstrumentSimulator::Mode, mode);
        QFETCH(int, every);
        QFETCH(bool, oneAtATime);
        QFETCH(int, pauseMs);
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        m_sim->setLag(lagMs);
        m_sim->setMode(mode);
        m_sim->setAnswerEvery(every);
        m_sim->setOneAtATime(oneAtATime);
        m_sim->setValue(40);
        m_link->setIntervals(40, 5, 1000);
        QSignalSpy received(m_link, &SerialCom::msgReceivedSignal);
        QSignalSpy timedOut(m_link, &SerialCom::msgTimeOutSignal);
        m_link->startSampling();
        QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 3, 5000);

        m_link->pause();
        m_sim->setValue(50);
        QTest::qWait(pauseMs);
        received.clear();
        m_link->resume();
        const qint64 resumed = m_sim->elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(received.size() >= 3, 8000);
        for (double value : readings(received))
            QCOMPARE(value, 50.0);
        QCOMPARE(timedOut.size(), 0);
        // A request sent just before the pause may reach the gauge just after the resume.
        qint64 lastOldAnswer = -1;
        for (const InstrumentSimulator::Answer& answer : qAsConst(m_sim->answers)) {
            if (answer.requestMsecs < resumed + 20)
                lastOldAnswer = qMax(lastOldAnswer, answer.sentMsecs);
        }
        for (const InstrumentSimulator::Request& request : qAsConst(m_sim->requests)) {
            if (request.msecs >= resumed + 20)
                QVERIFY2(request.msecs > lastOldAnswer,
                    qPrintable(QString("asked at %1, answered from before at %2").arg(request.msecs).arg(lastOldAnswer)));
        }
    }

    void unboundedLineIsDropped()
    {
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        m_sim->setMode(InstrumentSimulator::Mode::Raw);
        m_sim->setRaw(QByteArray(600, 'x'));
        fast();
        m_link->startSampling();
        QTest::qWait(300);
        // Every pass finds no line end; the buffer never grows past its bound.
        QCOMPARE(m_link->checkMsg(), 0);
        m_sim->setRaw("01A+0002.000\r");
        QSignalSpy received(m_link, &SerialCom::msgReceivedSignal);
        QVERIFY(received.wait(2000));
    }

    void silentInstrumentTimesOut()
    {
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        m_sim->setMode(InstrumentSimulator::Mode::Silent);
        QSignalSpy timedOut(m_link, &SerialCom::msgTimeOutSignal);
        QElapsedTimer clock;
        clock.start();
        m_link->startSampling();
        QVERIFY(m_link->isConnected());
        QVERIFY(timedOut.wait(8000));
        QVERIFY(clock.elapsed() >= 4900);
        QCOMPARE(timedOut.size(), 1);
        QVERIFY(!m_link->isConnected());
        QTest::qWait(50);   // the last request may still be on its way
        const int requests = m_sim->requests.size();
        QTest::qWait(500);
        QCOMPARE(m_sim->requests.size(), requests);
    }

    void vanishingInstrument()
    {
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        m_sim->setValue(3.0);
        m_link->setIntervals(40, 5, 5000);
        QSignalSpy received(m_link, &SerialCom::msgReceivedSignal);
        QSignalSpy timedOut(m_link, &SerialCom::msgTimeOutSignal);
        QSignalSpy noDevice(m_link, &SerialCom::noDeviceFoundSignal);
        m_link->startSampling();
        QVERIFY(received.wait(2000));
        m_sim->vanish();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(timedOut.wait(3000));
        QVERIFY(clock.elapsed() < 1000);
        const int count = received.size();
        QTest::qWait(200);
        QCOMPARE(received.size(), count);
        QCOMPARE(timedOut.size(), 1);

        m_link->startSampling();
        QCOMPARE(noDevice.size(), 1);
    }

    void destroyingAConnectedLinkIsSilent()
    {
        m_lister->entries.append({m_sim->host(), "Mitutoyo", ""});
        fast();
        m_link->startSampling();
        QVERIFY(m_link->isConnected());
        QSignalSpy timedOut(m_link, &SerialCom::msgTimeOutSignal);
        QSignalSpy destroyed(m_link, &QObject::destroyed);
        delete m_link;
        m_link = nullptr;
        QCOMPARE(destroyed.size(), 1);
        QCOMPARE(timedOut.size(), 0);
    }
};

CORVANE_TEST_MAIN(TestSerialCom)
#include "tst_serialcom.moc"
