/*
 * Reads and writes single values in the settings file and supplies a few fixed defaults. Each
 * access builds its own AppSettings, so no state is held here between calls. The folder helpers go
 * through the general get, set and exists methods, while the key getters read their value directly
 * with a fallback.
 */
#include "framework/settings/Common.h"

#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"

#include <QFileInfo>

namespace {
const char* const FolderGroup = "Common";
const char* const FolderKey = "FolderLocation";
const char* const DefaultFolder = "/home";
const char* const DatabaseKeyDefault = "372946";
const char* const LegacyKeyDefault = "609827";
}

// A missing key gives a null string, which isEmpty() cannot tell from a stored empty one; ask
// settingExists() where that matters.
QString Common::getSetting(QString group, QString key)
{
    AppSettings s;
    s.sync();
    s.beginGroup(group);
    QString value;
    if (s.contains(key))
        value = s.value(key).toString();
    s.endGroup();
    return value;
}

// The value goes out to the file when 's' is destroyed at the end of the method.
void Common::setSetting(QString group, QString key, QString value)
{
    AppSettings s;
    s.sync();
    s.beginGroup(group);
    s.setValue(key, value);
    s.endGroup();
}

bool Common::settingExists(QString group, QString key)
{
    CV_TRACE();
    AppSettings s;
    s.sync();
    s.beginGroup(group);
    const bool present = s.contains(key);
    s.endGroup();
    return present;
}

// Only a missing key gives the default; a folder stored as empty text comes back empty.
QString Common::getFolderLocation()
{
    if (!settingExists(QString::fromLatin1(FolderGroup), QString::fromLatin1(FolderKey)))
        return QString::fromLatin1(DefaultFolder);
    return getSetting(QString::fromLatin1(FolderGroup), QString::fromLatin1(FolderKey));
}

void Common::setFolderLocation(QString folder)
{
    setSetting(QString::fromLatin1(FolderGroup), QString::fromLatin1(FolderKey), folder);
}

// Preferences stores the chosen language as a position in this list, so a new name belongs at the
// end; reordering would change the meaning of saved choices.
QStringList Common::getLanguages()
{
    // Each name in its own language and script, never translated.
    return {
        QStringLiteral("English"),
        QStringLiteral("Espa\u00f1ol"),
        QStringLiteral("Fran\u00e7ais"),
        QStringLiteral("Deutsch"),
        QStringLiteral("Svenska"),
        QStringLiteral("\u65e5\u672c\u8a9e"),
        QStringLiteral("\u4e2d\u6587\uff08\u7b80\u4f53\uff09"),
        QStringLiteral("\ud55c\uad6d\uc5b4"),
        QStringLiteral("\u0440\u0443\u0301\u0441\u0441\u043a\u0438\u0439"),
    };
}

QFont Common::getDefaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    return font;
}

// The folder and the last suffix are dropped: "/scans/a.01.png" gives "a.01.jpg" and "a.01.txt".
void Common::getFileNames(QString path, QString& pictureName, QString& textName)
{
    const QString base = QFileInfo(path).completeBaseName();
    pictureName = base + QStringLiteral(".jpg");
    textName = base + QStringLiteral(".txt");
}

QString Common::databaseKey()
{
    AppSettings s;
    return s.value(QStringLiteral("Database/Key"), QString::fromLatin1(DatabaseKeyDefault)).toString();
}

QString Common::legacyKey()
{
    AppSettings s;
    return s.value(QStringLiteral("Database/LegacyKey"), QString::fromLatin1(LegacyKeyDefault)).toString();
}

// O'Brien becomes 'O''Brien'.
QString Common::sqlLiteral(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}
