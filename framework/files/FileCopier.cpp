/*
 * Copies one regular file in chunks to a destination that is put in place only when it is whole.
 * The source is opened and checked before the writer is, so an unreadable source leaves the
 * destination untouched. Small helpers turn the failures into a Result: unreadable source,
 * unwritten destination or cancel. The chunk size and hook are shared by all copies under one
 * mutex, and a copy takes its own set at the start.
 */
#include "framework/files/FileCopier.h"

#include "framework/files/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 DefaultChunk = 1024 * 1024;

QMutex& configMutex()
{
    static QMutex m;
    return m;
}
qint64 g_chunkSize = DefaultChunk;
std::function<void()> g_chunkHook;

QString errorText(const QString& text, int code)
{
    if (!text.trimmed().isEmpty())
        return text.trimmed();
    return QStringLiteral("Unknown Error %1").arg(code);
}

FileCopier::Result notWritten(const WholeFileWriter& file)
{
    return {false, errorText(file.errorString(), int(QFileDevice::WriteError)), false, file.problem()};
}

FileCopier::Result unreadable(int error, const QString& text)
{
    FileCopier::Result result;
    result.error = errorText(text, error);
    // Zero would read as a source that could be read, so EIO takes its place.
    result.readError = error != 0 ? error : EIO;
    return result;
}

FileCopier::Result aborted()
{
    return {false, FileCopier::abortedText(), true};
}
}

QString FileCopier::abortedText()
{
    return QStringLiteral("The request was aborted.");
}

void FileCopier::setChunkSize(qint64 bytes)
{
    QMutexLocker lock(&configMutex());
    // With a chunk of 0 the first read would come back empty and end the copy.
    g_chunkSize = bytes > 0 ? bytes : DefaultChunk;
}

void FileCopier::setChunkHook(std::function<void()> hook)
{
    QMutexLocker lock(&configMutex());
    g_chunkHook = std::move(hook);
}

void FileCopier::resetForTests()
{
    setChunkSize(DefaultChunk);
    setChunkHook(nullptr);
}

FileCopier::Result FileCopier::copy(const QString& source, const QString& destination, const Progress& progress,
    std::atomic<int>& cancel)
{
    qint64 chunkSize;
    std::function<void()> hook;
    {
        // The lock covers only this, so a long copy or its hook never holds up a setter.
        QMutexLocker lock(&configMutex());
        chunkSize = g_chunkSize;
        hook = g_chunkHook;
    }

    // Opened by the system call, which tells why a source cannot be read; never waiting for
    // a pipe's writer: only a file's bytes are copied.
    const int handle = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0) {
        // Kept at once: the calls that build the text may change errno.
        const int error = errno;
        return unreadable(error, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat status {};
    // Asked of the open handle, so the file checked is the one read. A folder can be opened too
    // and is turned away here.
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return unreadable(EINVAL, QStringLiteral("Not a file."));
    }
    QFile in;
    if (!in.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return unreadable(EIO, in.errorString());
    }
    // Cancelled or failed, the writer leaves no partial destination.
    WholeFileWriter out(destination);
    if (!out.open())
        return notWritten(out);
    out.keepAttributes(FileAttributes(status));

    const qint64 total = in.size();
    qint64 done = 0;
    if (total == 0 && progress)
        progress(0, 0);
    QByteArray buffer;
    // A file of 2.5 MiB in chunks of 1 MiB reports progress at 1, 2 and 2.5 MiB. One that grew
    // meanwhile is read on to its new end.
    while (done < total || !in.atEnd()) {
        if (cancel.load() != 0)
            return aborted();
        buffer = in.read(chunkSize);
        if (buffer.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return unreadable(EIO, in.errorString());
            break;   // the file shrank while we read it
        }
        if (!out.write(buffer))
            return notWritten(out);
        done += buffer.size();
        if (progress)
            progress(total, done);
        if (hook)
            hook();
    }
    // A cancel during the last chunk comes after the loop's last check and still counts before the
    // commit.
    if (cancel.load() != 0)
        return aborted();
    if (!out.commit())
        return notWritten(out);
    return {true, QString()};
}

bool FileCopier::copyToNew(const QString& source, const QString& destination)
{
    std::atomic<int> never{0};
    return copyToNew(source, destination, nullptr, never);
}

FileCopier::Result FileCopier::copyToNew(const QString& source, const QString& destination,
    const Progress& progress, std::atomic<int>& cancel)
{
    // exists() follows links, so a link to nothing needs the second test.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        return {false, QStringLiteral("The file exists."), false, StorageProblem::Kind::Unknown};
    return copy(source, destination, progress, cancel);
}
