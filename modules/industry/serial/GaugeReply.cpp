/*
 * Cuts received bytes into lines at carriage returns and sorts each line into a kind by strict
 * checks from left to right. takeReplies() runs first and leaves the unfinished tail in the
 * caller's buffer; parse() then judges one line without any stored state. The first check that
 * fails gives the reason.
 */
#include "modules/industry/serial/GaugeReply.h"

#include <cmath>

namespace {
const QByteArray Marker("01A");

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

GaugeReply unusable(const char* why)
{
    GaugeReply reply;
    reply.kind = GaugeReply::Kind::Unusable;
    reply.why = QString::fromLatin1(why);
    return reply;
}

// Line feeds and spaces around the reply: a gauge that ends its lines with CR LF leaves the
// LF at the start of the next one.
QByteArray trimmed(const QByteArray& line)
{
    int first = 0;
    int last = line.size();
    while (first < last && (line.at(first) == '\n' || line.at(first) == ' '))
        ++first;
    while (last > first && (line.at(last - 1) == '\n' || line.at(last - 1) == ' '))
        --last;
    return line.mid(first, last - first);
}
}

GaugeReply GaugeReply::parse(const QByteArray& line)
{
    const QByteArray reply = trimmed(line);
    if (reply.isEmpty())
        return {};
    // Tested before the marker, because an error reply lacks "01A" and would otherwise count as
    // unusable.
    if (reply.startsWith("911")) {
        GaugeReply error;
        error.kind = Kind::Error;
        error.why = QStringLiteral("the gauge's error reply");
        return error;
    }
    if (!reply.startsWith(Marker))
        return unusable("no \"01A\" at its start");
    // The search starts behind the reply's own marker: in "01A+12.01A+012.345" the second one is
    // found at index 7.
    if (reply.indexOf(Marker, Marker.size()) >= 0)
        return unusable("another reply runs into it (one was cut short)");
    int at = Marker.size();
    if (at == reply.size() || (reply.at(at) != '+' && reply.at(at) != '-'))
        return unusable("no sign before the number");
    ++at;
    const int integerStart = at;
    while (at < reply.size() && isDigit(reply.at(at)))
        ++at;
    if (at == integerStart || at == reply.size() || reply.at(at) != '.')
        return unusable("no digits with a point");
    const int fractionStart = ++at;
    while (at < reply.size() && isDigit(reply.at(at)))
        ++at;
    if (at == fractionStart)
        return unusable("no digits after the point");
    if (at != reply.size())
        return unusable("text after the number");
    // The sign stays in the text, so "01A-0.250" gives -0.25.
    const double value = reply.mid(Marker.size()).toDouble();
    // A very long run of digits passes the checks above but can exceed the range of a double.
    if (!std::isfinite(value))
        return unusable("a number beyond any height");
    GaugeReply reading;
    reading.kind = Kind::Reading;
    reading.value = value;
    return reading;
}

QList<QByteArray> GaugeReply::takeReplies(QByteArray& buffer)
{
    const int end = buffer.lastIndexOf('\r');
    if (end < 0)
        return {};
    // Two returns in a row give an empty line, which parse() reports as None.
    QList<QByteArray> replies = buffer.left(end).split('\r');
    buffer.remove(0, end + 1);
    return replies;
}
