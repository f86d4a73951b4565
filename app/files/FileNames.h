#pragma once
#include <QDateTime>
#include <QString>

// Names the main window makes or accepts for files and folders.
class FileNames
{
public:
    // A name the user typed for a file or folder inside a chosen folder: not empty, not
    // "." or "..", no "/", "\", NUL or control character, and no path of its own. Anything
    // else would write or rename outside that folder.
    static bool isSingleName(const QString& name);

    // A chosen folder: "/" alone (and the empty text) means none.
    static bool isChosenFolder(const QString& folder);

    // Snapshot base names: "2014-03-05-T142233517" (ISO date, "-T", "hhmmsszzz"), or for a
    // hand-map module "<prefix> 05-03-2014 14.22.33".
    static QString snapshotName(const QDateTime& when);
    static QString moduleSnapshotName(const QString& prefix, const QDateTime& when);

    // A picture the camera library drops for its button: "P" + ten digits + ".jpg".
    static bool isCameraButtonFile(const QString& fileName);
};
