#pragma once
#include "framework/database/StorageProblem.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

// Our stand-in for the system's file copy routine with progress callback and cancel
// flag. Copies in chunks through a WholeFileWriter, so a cancelled or failed copy leaves
// no partial destination (and an existing destination as it was). The copy keeps the
// original's permission bits and times (FileAttributes), as the system's routine does.
class FileCopier
{
public:
    struct Result {
        bool ok = false;
        QString error;   // empty on success; the system's words, for the trace
        bool cancelled = false;
        // Why the destination was not written, in the user's terms.
        StorageProblem::Kind problem = StorageProblem::Kind::Unknown;
        // What could not be written, when it is not the destination itself (a file or
        // folder below a folder being copied).
        QString failedPath;
        // Nonzero: the source could not be read (the system's error number); nothing was written.
        int readError = 0;
        operator bool() const { return ok; }
    };
    using Progress = std::function<void(qint64 total, qint64 done)>;

    FileCopier() = delete;

    // Overwrites an existing destination. Progress is reported after each chunk (once,
    // with (0, 0), for an empty file); the cancel flag is checked before each chunk.
    [[nodiscard]] static Result copy(const QString& source, const QString& destination, const Progress& progress,
        std::atomic<int>& cancel);

    // The copy of a file onto a name not taken yet (an existing one is never replaced):
    // true when the whole file was copied.
    [[nodiscard]] static bool copyToNew(const QString& source, const QString& destination);
    // The same with progress and a cancel flag, as copy.
    [[nodiscard]] static Result copyToNew(const QString& source, const QString& destination, const Progress& progress,
        std::atomic<int>& cancel);

    static QString abortedText();

    // For tests: the chunk size (default 1 MiB) and a hook run after each chunk on the
    // copying thread, so a cancel can land mid-copy. Set them before a copy starts.
    static void setChunkSize(qint64 bytes);
    static void setChunkHook(std::function<void()> hook);
    static void resetForTests();
};
