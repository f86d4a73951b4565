#pragma once
#include "modules/industry/serial/PortSettling.h"

#include <QByteArray>
#include <QList>

// What the gauge's link makes of the bytes from its port: split at every carriage return,
// each reply read alone (GaugeReply) and matched to the requests (PortSettling). A reading is
// taken from a whole reply that answers an open request in order, never while the link
// settles after a connect or a resume; the trace says why any other reply gave none.
class GaugeStream
{
public:
    explicit GaugeStream(PortSettling::Clock clock = {});

    struct Arrival {
        QList<double> readings;   // in the order they came
        bool replies = false;     // some whole reply came
        bool error = false;       // the gauge's error reply came, after settling
    };

    // The request period and the link's time-out (400 and 5000 ms).
    void setPeriods(int requestMs, int timeoutMs) { m_settling.setPeriods(requestMs, timeoutMs); }
    void requestSent() { m_settling.requestSent(); }
    Arrival arrived(const QByteArray& bytes);
    // A connect or a resume, with what the port received while nobody read it: it answers
    // requests from before. Nothing is taken until settled().
    void startAfresh(const QByteArray& unread);
    // The link closed: nothing asked on it is waited for, nothing it sent is kept.
    void forgetRequests();
    bool isSettling() const { return m_settling.isSettling(); }
    // See PortSettling::settled(); a piece of a reply left from before is dropped then.
    bool settled();
    int quietNeeded() const { return m_settling.quietNeeded(); }
    int longestSettling() const { return m_settling.longestSettling(); }

    // Bytes kept while waiting for a carriage return; more are dropped.
    static constexpr int MaxPending = 1024;

private:
    PortSettling m_settling;
    QByteArray m_buffer;
};
