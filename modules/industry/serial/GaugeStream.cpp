/*
 * Turns raw port bytes into readings, with one buffer for unfinished replies and one PortSettling
 * for the open requests. Bytes pass through arrived(), which cuts them into lines, parses each and
 * reports it to PortSettling before deciding whether its value counts. After startAfresh() values
 * are held back until settled() has returned true.
 */
#include "modules/industry/serial/GaugeStream.h"

#include "framework/ui/Trace.h"
#include "modules/industry/serial/GaugeReply.h"

namespace {
const char* whyNotTaken(PortSettling::Reply match)
{
    switch (match) {
    case PortSettling::Reply::Older:
        return "it answers a request older than that of a reply before";
    case PortSettling::Reply::Repeat:
        return "the reply before once more";
    case PortSettling::Reply::Late:
        return "no request was waiting for it (late)";
    case PortSettling::Reply::Answer:
        break;
    }
    return "";
}
}

GaugeStream::GaugeStream(PortSettling::Clock clock)
    : m_settling(std::move(clock))
{
}

GaugeStream::Arrival GaugeStream::arrived(const QByteArray& bytes)
{
    Arrival arrival;
    if (bytes.isEmpty())
        return arrival;
    m_settling.bytesArrived();
    m_buffer += bytes;
    const bool settling = m_settling.isSettling();
    const QList<QByteArray> lines = GaugeReply::takeReplies(m_buffer);
    // Whole replies are already taken out, so only the unfinished tail counts towards the limit.
    if (m_buffer.size() > MaxPending) {
        CV_TRACE() << "reply without end dropped" << m_buffer.size();
        m_buffer.clear();
    }
    for (const QByteArray& line : lines) {
        const GaugeReply reply = GaugeReply::parse(line);
        if (reply.kind == GaugeReply::Kind::None)
            continue;
        arrival.replies = true;
        // Called before the kind is looked at: an error, an unusable reply or one dropped while
        // settling also uses up a request. Otherwise that request would stay open and a later
        // reply could be matched to it.
        const PortSettling::Reply match = m_settling.replied(line);
        if (settling) {
            CV_TRACE() << "dropped while settling:" << line;
        } else if (reply.kind != GaugeReply::Kind::Reading) {
            arrival.error = arrival.error || reply.kind == GaugeReply::Kind::Error;
            CV_TRACE() << "no reading:" << reply.why << line;
        } else if (match != PortSettling::Reply::Answer) {
            CV_TRACE() << "no reading:" << whyNotTaken(match) << line;
        } else {
            arrival.readings << reply.value;
        }
    }
    return arrival;
}

void GaugeStream::startAfresh(const QByteArray& unread)
{
    m_settling.startAfresh();
    // The kept piece goes first, since the unread bytes may complete it: "01A+1" and "2.5\r" make
    // one reply.
    QByteArray bytes = m_buffer + unread;
    m_buffer.clear();
    // Whole replies answer requests from before; a piece of one is of no use afterwards.
    for (const QByteArray& line : GaugeReply::takeReplies(bytes)) {
        if (GaugeReply::parse(line).kind != GaugeReply::Kind::None)
            m_settling.replied(line, true);
    }
}

void GaugeStream::forgetRequests()
{
    m_settling.forgetRequests();
    m_buffer.clear();
}

bool GaugeStream::settled()
{
    // Read before settled() can end the settling. The buffer is then cleared only on that change;
    // clearing it on later calls would cut replies still arriving.
    const bool wasSettling = m_settling.isSettling();
    if (!m_settling.settled())
        return false;
    // What is left of a reply answers a request from before.
    if (wasSettling)
        m_buffer.clear();
    return true;
}
