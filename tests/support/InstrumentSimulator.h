#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class QSocketNotifier;

// A height gauge on a pseudo-terminal pair made by socat: the host end is what the
// program opens as the instrument's port, the instrument end is answered here on the
// event loop. Every "1\r" request is recorded and answered by the mode, at once or after
// a lag, with the value as it was when the request came.
class InstrumentSimulator : public QObject
{
    Q_OBJECT

public:
    enum class Mode {
        Value,     // "01A" + the value as a nine-character field ("+0012.345") + "\r"
        Error911,  // "911\r"
        Garbage,   // a line without "01A"
        Short,     // "01A+12\r"
        Split,     // the value's reply in two writes 30 ms apart
        Double,    // two value replies (value, value + 1) in one write
        Twice,     // the value's reply, and the same again 10 ms later (a gauge that repeats)
        Raw,       // the bytes given to setRaw()
        Silent,    // no answer
    };

    struct Request {
        QByteArray bytes;
        qint64 msecs;   // since start()
    };
    // A reply that went out, and when the request it answers came (both since start()).
    struct Answer {
        qint64 requestMsecs;
        qint64 sentMsecs;
    };

    InstrumentSimulator();
    ~InstrumentSimulator() override;

    // Starts socat and opens the instrument end; false with errorString() when it fails.
    bool start();
    QString errorString() const { return m_error; }
    // The path the program opens.
    QString host() const { return m_dir.filePath(QStringLiteral("host")); }
    // Milliseconds since start(), the clock of the recorded requests.
    qint64 elapsed() const { return m_clock.elapsed(); }

    void setMode(Mode mode) { m_mode = mode; }
    void setValue(double value) { m_value = value; }
    void setRaw(const QByteArray& reply) { m_raw = reply; }
    // Each answer goes out this long after its request.
    void setLag(int ms) { m_lagMs = ms; }
    // While an answer is on its way, further requests are not answered (a gauge busy with
    // its measurement).
    void setOneAtATime(bool on) { m_oneAtATime = on; }
    // Only every n-th request is answered (the first, the n+1-th ...), the others never.
    void setAnswerEvery(int n) { m_every = qMax(1, n); }
    // Every n-th request (the n-th, the 2n-th ...) is answered this long after it instead.
    void setLateEvery(int n, int ms)
    {
        m_lateEvery = qMax(0, n);
        m_lateMs = ms;
    }
    // Bytes the instrument sends now, asked or not (a late reply).
    void send(const QByteArray& bytes);
    // The instrument goes away: socat ends, and with it both ends of the pair.
    void vanish();

    QList<Request> requests;
    QList<Answer> answers;

    static QByteArray reply(double value);

private:
    void readRequests();
    void answer();
    void answerLater(const QByteArray& bytes, int extraMs = 0);
    int lag() const;
    void sendAnswer(const QByteArray& bytes, qint64 requestMsecs);

    QTemporaryDir m_dir;
    QProcess m_socat;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_pending;
    QElapsedTimer m_clock;
    Mode m_mode = Mode::Value;
    double m_value = 0;
    QByteArray m_raw;
    int m_lagMs = 0;
    bool m_oneAtATime = false;
    int m_every = 1;
    int m_lateEvery = 0;
    int m_lateMs = 0;
    int m_onTheirWay = 0;
    QString m_error;
};
