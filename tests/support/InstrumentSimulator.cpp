/*
 * Plays the instrument on one end of a pseudo-terminal pair. The notifier wakes readRequests(),
 * which cuts the bytes into requests, and answer() picks a reply by mode; most replies pass
 * through answerLater() for the lag and sendAnswer() for the log before send() writes them. All of
 * it runs on the event loop, so a test must keep that loop turning after start().
 */
#include "tests/support/InstrumentSimulator.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

InstrumentSimulator::InstrumentSimulator() = default;

InstrumentSimulator::~InstrumentSimulator()
{
    vanish();
}

QByteArray InstrumentSimulator::reply(double value)
{
    // The field width is a minimum: 12.345 becomes "+0012.345", while 123456.789 needs eleven
    // characters and makes the reply longer.
    return "01A" + QString::asprintf("%+09.3f", value).toLatin1() + "\r";
}

bool InstrumentSimulator::start()
{
    const QString instrument = m_dir.filePath(QStringLiteral("instrument"));
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat.start(QStringLiteral("socat"),
        {QStringLiteral("pty,raw,echo=0,link=") + instrument, QStringLiteral("pty,raw,echo=0,link=") + host()});
    if (!m_socat.waitForStarted(5000)) {
        m_error = QStringLiteral("socat not found: run scripts/install-deps.sh");
        return false;
    }
    // A started socat has not necessarily made its links yet, so both paths are awaited before one
    // is opened.
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(instrument) && QFileInfo::exists(host()); }, 5000)) {
        m_error = QStringLiteral("socat made no pseudo-terminals");
        return false;
    }
    // O_NONBLOCK lets readRequests() read until nothing is left instead of hanging there; O_NOCTTY
    // keeps the terminal from becoming the process's controlling one.
    m_fd = ::open(QFile::encodeName(instrument).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        m_error = QStringLiteral("the instrument end does not open");
        return false;
    }
    termios mode;
    if (::tcgetattr(m_fd, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(m_fd, TCSANOW, &mode);
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstrumentSimulator::readRequests);
    m_clock.start();
    return true;
}

void InstrumentSimulator::vanish()
{
    // The notifier goes before the descriptor it watches is closed. Setting m_fd to -1 turns
    // delayed replies into no-ops in send(), and a second call, as from the destructor, finds
    // nothing left to do.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(5000)) {
            m_socat.kill();
            m_socat.waitForFinished(5000);
        }
    }
}

void InstrumentSimulator::readRequests()
{
    char chunk[256];
    for (;;) {
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        m_pending.append(chunk, int(n));
    }
    int end;
    // An unfinished request stays in m_pending for the next read: "1\r1" yields one request and
    // keeps the last "1".
    while ((end = m_pending.indexOf('\r')) >= 0) {
        // Recorded before answer() runs, because answer(), lag() and answerLater() work from the
        // count and the last entry of `requests`.
        requests.append({m_pending.left(end + 1), m_clock.elapsed()});
        m_pending.remove(0, end + 1);
        answer();
    }
}

void InstrumentSimulator::answer()
{
    if (m_oneAtATime && m_onTheirWay > 0)
        return;
    // With m_every 3, requests 1 and 4 pass (0 % 3 and 3 % 3) and 2 and 3 get no answer.
    if ((requests.size() - 1) % m_every != 0)
        return;
    switch (m_mode) {
    case Mode::Value:
        answerLater(reply(m_value));
        break;
    case Mode::Error911:
        answerLater("911\r");
        break;
    case Mode::Garbage:
        answerLater("xyz no reading here\r");
        break;
    case Mode::Short:
        answerLater("01A+12\r");
        break;
    case Mode::Split: {
        const QByteArray whole = reply(m_value);
        // "01A+0012.345\r" goes out as "01A+00" and then "12.345\r". These writes bypass the lag,
        // the `answers` log and the on-their-way count.
        send(whole.left(6));
        QTimer::singleShot(30, this, [this, whole] { send(whole.mid(6)); });
        break;
    }
    case Mode::Double:
        answerLater(reply(m_value) + reply(m_value + 1));
        break;
    case Mode::Twice:
        answerLater(reply(m_value));
        answerLater(reply(m_value), 10);
        break;
    case Mode::Raw:
        answerLater(m_raw);
        break;
    case Mode::Silent:
        break;
    }
}

int InstrumentSimulator::lag() const
{
    // Unanswered requests count too: with m_lateEvery 3, requests 3 and 6 use m_lateMs.
    if (m_lateEvery > 0 && requests.size() % m_lateEvery == 0)
        return m_lateMs;
    return m_lagMs;
}

void InstrumentSimulator::answerLater(const QByteArray& bytes, int extraMs)
{
    const qint64 asked = requests.isEmpty() ? m_clock.elapsed() : requests.last().msecs;
    const int lagMs = lag() + extraMs;
    if (lagMs <= 0) {
        sendAnswer(bytes, asked);
        return;
    }
    ++m_onTheirWay;
    // The bytes are captured now, so a later setValue() does not change a reply already on its
    // way.
    QTimer::singleShot(lagMs, this, [this, bytes, asked] {
        --m_onTheirWay;
        sendAnswer(bytes, asked);
    });
}

void InstrumentSimulator::sendAnswer(const QByteArray& bytes, qint64 requestMsecs)
{
    answers.append({requestMsecs, m_clock.elapsed()});
    send(bytes);
}

void InstrumentSimulator::send(const QByteArray& bytes)
{
    if (m_fd >= 0 && ::write(m_fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        qWarning("the simulated instrument could not answer");
}
