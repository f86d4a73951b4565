#pragma once
#include <QString>

class QTextStream;

// Bounds for reading a results text, whether from the file beside a picture or from a
// module's database: far above anything the program writes, they keep a damaged or hostile
// text from holding the program. Reads line by line and counts what it has read.
class ResultsLimits
{
public:
    static constexpr int MaxRows = 50000;
    static constexpr int MaxLineLength = 16384;                 // characters
    static constexpr qint64 MaxCharacters = 16000000;           // in all

    explicit ResultsLimits(QTextStream& in);

    // The next line (LF or CRLF), empty at the end; false when it or the lines so far go
    // beyond a limit. An over-long line is read only up to just past the limit.
    bool next(QString& line);

private:
    QTextStream& m_in;
    qint64 m_characters = 0;
};
