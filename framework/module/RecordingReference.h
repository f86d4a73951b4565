#pragma once
#include <QByteArray>
#include <QString>

// What a case database's recording row holds: the path of the recording in the module's
// videos folder. It is the file system's own bytes of the path, so a folder named in any
// encoding is reached again; rows of older versions hold the path in Latin-1.
class RecordingReference
{
public:
    RecordingReference() = delete;

    // The row's content for the recording at path.
    static QByteArray of(const QString& path);
    // The path a row names (up to a zero byte, where an older version ended it).
    static QString pathIn(QByteArray stored);
};
