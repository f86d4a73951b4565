#pragma once
#include "framework/database/StorageProblem.h"
#include "framework/files/FileAttributes.h"

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <optional>

class QImage;

// Saves a file whole or not at all: the bytes go to a temporary file beside the target,
// which takes the target's place only once every byte was written, flushed and synced.
// Any failure removes the temporary file and leaves an existing target as it was.
// Every whole-file save goes through here, because QSaveFile::commit() alone renames the
// file over its target even when its last buffered write failed.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString& path);
    // A writer that was not committed is cancelled.
    ~WholeFileWriter();

    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    [[nodiscard]] bool open();
    // Where streaming writers (image writers, chunked copies) put their bytes.
    QIODevice& device() { return m_file; }
    // False unless every byte was taken.
    [[nodiscard]] bool write(const QByteArray& data);
    [[nodiscard]] bool setPermissions(QFileDevice::Permissions permissions);
    // A copy keeps its original's owner, permission bits and times: the first two given
    // now (once open), so the file is never open to more users than its original, the
    // times at commit, once every byte is written. A file system that keeps none of them
    // (a memory stick's) still takes the copy.
    void keepAttributes(const FileAttributes& attributes);
    // Puts the file in place; false, with the target as it was, when anything failed.
    [[nodiscard]] bool commit();
    // The reason of the last failure, in the system's words.
    QString errorString() const;
    // The reason of the last failure, in the user's terms.
    StorageProblem::Kind problem() const { return m_problem; }

    // What a save came to: saved, or why not.
    struct Saved {
        bool ok = false;
        StorageProblem::Kind problem = StorageProblem::Kind::Unknown;
        operator bool() const { return ok; }
    };

    enum class Access {
        Usual,      // as the user's other new files; a replaced file keeps its own
        OwnerOnly   // read and write for the owner alone: personal data
    };
    // The whole of `data` as the file at `path`.
    [[nodiscard]] static Saved save(const QString& path, const QByteArray& data, Access access = Access::Usual);
    // The bytes `fill` writes into the device; `fill` answering false saves nothing.
    [[nodiscard]] static Saved save(
        const QString& path, const std::function<bool(QIODevice&)>& fill, Access access = Access::Usual);
    // The picture in `format` (a suffix such as "jpg") at `quality` (-1: the format's own).
    [[nodiscard]] static Saved saveImage(
        const QString& path, const QImage& picture, const QByteArray& format, int quality);

private:
    // Notes the failure; right after the failed call, while errno still tells its cause.
    void fail();
    Saved saved(bool ok) const { return {ok, m_problem}; }
    // After the last write reached the file; a failure is traced, not fatal.
    void keepTimes();

    QSaveFile m_file;
    std::optional<FileAttributes> m_kept;
    bool m_failed = false;
    bool m_finished = false;
    QString m_error;
    StorageProblem::Kind m_problem = StorageProblem::Kind::Unknown;
};
