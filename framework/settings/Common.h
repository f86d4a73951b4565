#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// Static helpers over the "Corvane" settings file; never instantiated.
class Common
{
public:
    Common() = delete;

    static QString getSetting(QString group, QString key);
    static void setSetting(QString group, QString key, QString value);
    static bool settingExists(QString group, QString key);

    // The one folder shared by every file dialog of the system.
    static QString getFolderLocation();
    static void setFolderLocation(QString folder);

    static QStringList getLanguages();
    static QFont getDefaultFont();
    // The names under which a picture and its results text are stored together.
    static void getFileNames(QString path, QString& pictureName, QString& textName);

    // Keys live in settings with built-in defaults; never trace or show them.
    static QString databaseKey();
    static QString legacyKey();
    // 'text' with every ' doubled, in quotes: only for the statements that cannot bind
    // parameters (the key pragma, ATTACH ... KEY).
    static QString sqlLiteral(const QString& text);
};
