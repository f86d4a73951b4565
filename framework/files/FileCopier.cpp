#include "framework/files/FileCopier.h"

#include "framework/files/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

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

QString errorText(const QFile& file)
{
    return errorText(file.errorString(), int(file.error()));
}

FileCopier::Result notWritten(const WholeFileWriter& file)
{
    return {false, errorText(file.errorString(), int(QFileDevice::WriteError)), false, file.problem()};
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
        QMutexLocker lock(&configMutex());
        chunkSize = g_chunkSize;
        hook = g_chunkHook;
    }

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {false, errorText(in)};
    // Cancelled or failed, the writer leaves no partial destination.
    WholeFileWriter out(destination);
    if (!out.open())
        return notWritten(out);

    const qint64 total = in.size();
    qint64 done = 0;
    if (total == 0 && progress)
        progress(0, 0);
    QByteArray buffer;
    while (done < total || !in.atEnd()) {
        if (cancel.load() != 0)
            return aborted();
        buffer = in.read(chunkSize);
        if (buffer.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return {false, errorText(in)};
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
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        return {false, QStringLiteral("The file exists."), false, StorageProblem::Kind::Unknown};
    return copy(source, destination, progress, cancel);
}
