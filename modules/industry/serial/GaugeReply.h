#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// One reply of the height gauge, as it came before its carriage return. It is a reading only
// when it is one whole reply: "01A", a sign, digits with a point and nothing else, line feeds
// and spaces around it aside. A reply cut short runs into the next one on the same line, so
// such a line, or one with anything after the number, gives no reading, whatever number
// could be read out of it.
class GaugeReply
{
public:
    enum class Kind {
        None,      // only line feeds or spaces: no reply at all
        Reading,   // value holds the reading, in millimetres as the gauge sends it
        Error,     // the gauge's error reply, "911..."
        Unusable   // a reply, but no reading: why says what is wrong with it
    };

    static GaugeReply parse(const QByteArray& line);
    // The replies the buffer holds whole, each without its carriage return, in the order they
    // came; what follows the last carriage return stays in the buffer.
    static QList<QByteArray> takeReplies(QByteArray& buffer);

    Kind kind = Kind::None;
    double value = 0;
    QString why;
};
