/*
 * Checks typed names and chosen folders, builds snapshot names from a given time, and recognises
 * camera button files by pattern.
 */
#include "app/files/FileNames.h"

#include <QFileInfo>
#include <QRegularExpression>

bool FileNames::isSingleName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // Catches what the character test lets through, such as a Windows drive prefix: "C:x" has the
    // file name "x" and is refused.
    return QFileInfo(name).fileName() == name;
}

bool FileNames::isChosenFolder(const QString& folder)
{
    return !folder.isEmpty() && folder != QLatin1String("/");
}

QString FileNames::snapshotName(const QDateTime& when)
{
    return when.date().toString(Qt::ISODate) + QStringLiteral("-T") + when.time().toString(QStringLiteral("hhmmsszzz"));
}

QString FileNames::moduleSnapshotName(const QString& prefix, const QDateTime& when)
{
    // Dots separate the time because a colon is not allowed in Windows file names.
    return prefix + QLatin1Char(' ') + when.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ')
        + when.toString(QStringLiteral("hh.mm.ss"));
}

bool FileNames::isCameraButtonFile(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^P\\d{10}\\.jpg$"));
    return pattern.match(fileName).hasMatch();
}
