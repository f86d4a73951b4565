/*
 * Turns a name supplied by a device into a file name and a free path for it. safeName cuts and
 * cleans the stored name, falling back to the object id and then to a fixed name; uniquePath joins
 * the result to the folder and counts upwards until no such file exists.
 */
#include "modules/dermatoscopy/device/ReceivedFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ReceivedFileName {
namespace {
QString cleaned(const QString& name)
{
    // A name such as "a/b\c:1.jpg" comes out as "c_1.jpg"; one ending in a separator comes out
    // empty and is refused by usable.
    QString last = name.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    for (QChar& c : last) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    }
    return last;
}

bool usable(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.'));
}
}

QString safeName(const QString& storedName, const QString& objectId)
{
    const QString name = cleaned(storedName);
    if (usable(name))
        return name;
    const QString id = cleaned(objectId);
    if (usable(id))
        return id + QStringLiteral(".data");
    return QStringLiteral("received.data");
}

QString uniquePath(const QString& folder, const QString& name)
{
    const QString dir = QDir::cleanPath(folder);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
        return QString();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place starts no suffix: ".data" is numbered ".data (2)", while "a.jpg"
    // becomes "a (2).jpg".
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    QString path = dir + QLatin1Char('/') + name;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir + QLatin1Char('/') + base + QStringLiteral(" (%1)").arg(n) + suffix;
    const QString clean = QDir::cleanPath(path);
    if (clean.section(QLatin1Char('/'), 0, -2) != dir)
        return QString();
    return clean;
}

}
