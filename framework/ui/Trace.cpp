/*
 * Cuts the method name out of a full function signature for the trace prefix, and switches the
 * trace category.
 */
#include "framework/ui/Trace.h"

Q_LOGGING_CATEGORY(lcTrace, "corvane.trace", QtWarningMsg)

namespace corvane {

QString qualifiedName(const char* prettyFunction)
{
    const QString s = QString::fromLatin1(prettyFunction);
    // The argument list starts at the first '(' that is not part of "operator()".
    int paren = s.indexOf(QLatin1String("operator()"));
    paren = paren >= 0 ? paren + 10 : s.indexOf(QLatin1Char('('));
    if (paren < 0)
        return s;
    // Scans backwards to the space before the name; depth skips spaces inside template arguments,
    // so "void A<int, char>::b()" gives "A<int, char>::b".
    int start = paren;
    int depth = 0;
    while (start > 0) {
        const QChar c = s.at(start - 1);
        if (c == QLatin1Char('>'))
            ++depth;
        else if (c == QLatin1Char('<'))
            --depth;
        else if (c == QLatin1Char(' ') && depth == 0)
            break;
        --start;
    }
    while (start < paren && (s.at(start) == QLatin1Char('*') || s.at(start) == QLatin1Char('&')))
        ++start;
    return s.mid(start, paren - start);
}

void setTracingEnabled(bool on)
{
    // Replaces the rules of earlier setFilterRules calls, those for other categories included.
    QLoggingCategory::setFilterRules(on ? QStringLiteral("corvane.trace.debug=true")
                                        : QStringLiteral("corvane.trace.debug=false"));
}

} // namespace corvane
