#pragma once
#include <QFile>
#include <QString>

// Opens a file for reading only when it is a regular file (a link to one counts). A FIFO
// or a device named like a picture or its results file would hold the reader for good:
// the file is opened without waiting and refused unless it is a plain file.
class RegularFile
{
public:
    RegularFile() = delete;

    // False, with `file` closed, when the path names no regular file or cannot be read.
    static bool open(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly);
};
