#pragma once
#include <QtGlobal>

#include <functional>
#include <optional>

// When the gauge's link may ask again after a connect or a resume: only once the port has
// been quiet for longer than the longest reply delay seen (at least two request periods),
// so that whatever answers a request from before has come in and been dropped. Replies are
// never paired with requests: a gauge may send one unasked, or each one twice.
class PortSettling
{
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    explicit PortSettling(Clock clock = {});

    // The request period and the link's time-out (400 and 5000 ms): a delay beyond half
    // the time-out counts as half of it, so a quiet port settles well before the time-out.
    void setPeriods(int requestMs, int timeoutMs);
    // A connect or a resume: nothing is asked, and what comes is dropped, until settled().
    void startAfresh();
    // Bytes came from the port; while settling they start the quiet again.
    void bytesArrived();
    // True once the port has been quiet long enough since startAfresh(); stays true until
    // the next startAfresh().
    bool settled();
    bool isSettling() const { return m_settling; }
    // After settling: a request went out, and a complete reply came.
    void requestSent();
    void replyArrived();
    // How long the port must stay quiet, in milliseconds.
    int quietNeeded() const;

private:
    Clock m_clock;
    bool m_settling = true;
    qint64 m_quietSince = 0;
    // The first request since the last reply: the longest wait for a reply starts there.
    std::optional<qint64> m_askedSince;
    qint64 m_longestDelay = 0;
    int m_requestMs = 400;
    int m_timeoutMs = 5000;
};
