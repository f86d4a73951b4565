/*
 * Builds each initial from the start of its name, so "Ana" and "/x" give "A_".
 */
#include "modules/capillaroscopy/data/CaseInitials.h"

QString CaseInitials::of(const QString& firstName, const QString& lastName)
{
    return initial(firstName) + initial(lastName);
}

QString CaseInitials::initial(const QString& name)
{
    if (name.isEmpty())
        return QString();
    const QChar c = name.at(0);
    // Tested before the lone-half check below, which would turn the first half into "_".
    if (c.isHighSurrogate() && name.size() > 1 && name.at(1).isLowSurrogate())
        return name.left(2);
    if (c.category() == QChar::Other_Control || c.isSurrogate() || QStringLiteral("/\\:*?\"<>|").contains(c))
        return QStringLiteral("_");
    return QString(c);
}
