#pragma once
#include <QList>
#include <QtGlobal>

#include <functional>

// When the gauge's link may ask again after a connect or a resume: only once nothing asked
// before can still be answered, and the port has been quiet for longer than the longest reply
// delay seen, so that whatever answers a request from before has come in and been dropped.
// A gauge answers in order, but not every request (one busy measuring skips some): each reply
// is taken as the answer to the oldest request still open, which never makes a delay look
// shorter than it was. A reply when none is open (a gauge that repeats one) measures nothing.
class PortSettling
{
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    explicit PortSettling(Clock clock = {});

    // The request period and the link's time-out (400 and 5000 ms). A request the gauge has not
    // answered within the time-out is answered never: the link would have closed.
    void setPeriods(int requestMs, int timeoutMs);
    // A connect or a resume: nothing is asked, and what comes is dropped, until settled().
    // unreadReplies: replies the port received while nobody read it; they answer the oldest
    // open requests (when they came is not known, so they measure nothing).
    void startAfresh(int unreadReplies = 0);
    // The link closed: nothing asked on it is waited for any more.
    void forgetRequests();
    // A request went out.
    void requestSent();
    // Bytes came from the port, ending that many replies (their carriage returns). While
    // settling, any byte starts the quiet again.
    void bytesArrived(int replies);
    // True once every request from before startAfresh() is answered or past the time-out, and
    // the port has been quiet for longer than quietNeeded(); stays true until the next
    // startAfresh().
    bool settled();
    bool isSettling() const { return m_settling; }
    // How long the port must stay quiet: the longest reply delay seen, at least two request
    // periods, at most the time-out. In milliseconds.
    int quietNeeded() const;
    // The longest settling takes for a gauge that does not keep talking: its open requests
    // run out, then the quiet. The link gives up on a port that talks for longer.
    int longestSettling() const { return 2 * m_timeoutMs + m_requestMs; }

private:
    // Open requests older than the time-out are no longer waited for.
    void expire(qint64 now);

    Clock m_clock;
    bool m_settling = true;
    qint64 m_quietSince = 0;
    QList<qint64> m_open;   // when each request not answered yet went out, oldest first
    qint64 m_longestDelay = 0;
    int m_requestMs = 400;
    int m_timeoutMs = 5000;
};
