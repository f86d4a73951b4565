#pragma once
#include "framework/database/StorageProblem.h"

#include <QCoreApplication>
#include <QString>

// Why something could not be written into a folder, or made as one, in the user's terms.
// Beside what StorageProblem tells of the disk (read-only, full), what is told of the place
// itself: the folder that would hold it is gone (removed or moved outside the program), or
// a file holds the name. The disk cannot tell the first: a folder that is not there reads
// as one that takes no writes.
class FolderProblem
{
    Q_DECLARE_TR_FUNCTIONS(FolderProblem)
public:
    // One sentence about "it", the file or folder at path that could not be written, after
    // a failure the disk judged of that kind.
    static QString sentence(const QString& path, StorageProblem::Kind kind);
    // One sentence about the folder at path that could not be made, from the system's error
    // number of the attempt.
    static QString ofNewFolder(const QString& path, int errorNumber);
    // Said of a folder that is not there (any more).
    static QString gone();
    // Said of a private folder's place that holds a link or someone else's folder.
    static QString notOwn();
};
