#include "framework/files/ResultsLimits.h"

#include <QTextStream>

ResultsLimits::ResultsLimits(QTextStream& in)
    : m_in(in)
{
}

bool ResultsLimits::next(QString& line)
{
    // Room for the line end: a line cut just before its "\r\n" would leave an empty line behind.
    line = m_in.readLine(MaxLineLength + 2);
    m_characters += line.size() + 1;
    return line.size() <= MaxLineLength && m_characters <= MaxCharacters;
}
