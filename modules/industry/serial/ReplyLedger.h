#pragma once
#include <QtGlobal>

#include <deque>
#include <functional>

// The requests the gauge still owes a reply, oldest first. The gauge answers in order, so a
// complete reply settles the oldest request owed, and it is new only when that request was
// sent after the last restart (a connect or a resume): a reply to an earlier request tells
// how the object was before, however late it comes. A request owed longer than the gauge is
// given to answer counts as lost, so that a gauge that skips requests is not held to them.
class ReplyLedger
{
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    explicit ReplyLedger(Clock clock = {});

    void setAnswerLimit(int ms) { m_limitMs = ms; }
    void requestSent();
    // The requests owed so far belong to before: replies to them are not new.
    void restart();
    // A complete reply came: true when it answers a request sent since the last restart.
    bool replyIsNew();

private:
    struct Request {
        quint64 number;
        qint64 sentAt;
    };
    void forgetLost();

    Clock m_clock;
    std::deque<Request> m_owed;
    quint64 m_next = 0;
    quint64 m_firstNew = 0;
    int m_limitMs = 5000;
};
