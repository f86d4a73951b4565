#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>

// Which request of the gauge's link a reply answers, and when the link may ask again after a
// connect or a resume: only once nothing asked before can still be answered, and the port has
// been quiet for longer than the longest reply delay seen, so that whatever answers a request
// from before has come in and been dropped.
// A gauge may skip requests (busy measuring), answer some late, or send a reply twice: a reply
// is matched to the open request whose delay comes nearest the delay of the last reply that
// answered in order (the oldest open one before any, and for replies that came unread); the
// same reply again with nothing asked since is a repeat and answers nothing. The delay a reply
// shows is how long the oldest request still open has waited, so a wrong match never makes
// it shorter; a reply with no request open means another reply closed a request it did not
// answer (a repeat after a new request): the link then counts the delay as its whole time-out.
class PortSettling
{
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    enum class Reply {
        Answer,   // answers an open request asked after that of every reply before: up to date
        Older,    // answers an open request older than that of a reply before: out of date
        Repeat,   // the reply before once more, nothing asked since
        Late      // no request open: its own was closed by another reply
    };

    explicit PortSettling(Clock clock = {});

    // The request period and the link's time-out (400 and 5000 ms). A request the gauge has not
    // answered within the time-out is answered never: the link would have closed.
    void setPeriods(int requestMs, int timeoutMs);
    // A connect or a resume: nothing is asked, and what comes is dropped, until settled().
    void startAfresh();
    // The link closed: nothing asked on it is waited for any more.
    void forgetRequests();
    // A request went out.
    void requestSent();
    // Bytes came from the port; while settling they start the quiet again.
    void bytesArrived();
    // A whole reply came (without its carriage return). unread: it came while nobody read
    // the port, at a time not known, so it measures no delay.
    Reply replied(const QByteArray& reply, bool unread = false);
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
    // The open request a reply that came now answers.
    int matchFor(qint64 now, bool unread) const;

    Clock m_clock;
    bool m_settling = true;
    qint64 m_quietSince = 0;
    QList<qint64> m_open;   // when each request not answered yet went out, oldest first
    qint64 m_longestDelay = 0;
    qint64 m_inOrderDelay = -1;       // of the last reply that answered in order; -1 none yet
    qint64 m_newestAnswered = -1;     // when the newest request answered went out
    QByteArray m_lastReply;
    bool m_askedSinceReply = true;
    int m_requestMs = 400;
    int m_timeoutMs = 5000;
};
