/*
 * Copies a file in chunks through a QSaveFile, so the destination gets its new content only at
 * commit() and keeps its old content on failure or cancellation. Between chunks it checks the
 * cancel flag, reports progress and runs an optional hook. Chunk size and hook are process-wide
 * settings guarded by one mutex.
 */
#include "platform/FileCopier.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>

namespace {
constexpr qint64 DefaultChunk = 1024 * 1024;

QMutex& configMutex()
{
    static QMutex m;
    return m;
}
qint64 g_chunkSize = DefaultChunk;
std::function<void()> g_chunkHook;

QString errorText(const QFileDevice& file)
{
    const QString text = file.errorString().trimmed();
    if (!text.isEmpty())
        return text;
    return QStringLiteral("Unknown Error %1").arg(int(file.error()));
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
    // The settings are copied under the lock and used without it, so a change affects only later
    // copies and a hook may itself call the setters.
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
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return {false, errorText(out)};

    const qint64 total = in.size();
    qint64 done = 0;
    // The loop reports only after a written chunk, so an empty file gets its single report here.
    if (total == 0 && progress)
        progress(0, 0);
    QByteArray buffer;
    // total is fixed at the start, while atEnd() lets a file that has grown be read on; done can
    // then exceed total.
    while (done < total || !in.atEnd()) {
        if (cancel.load() != 0) {
            out.cancelWriting();
            return {false, abortedText()};
        }
        buffer = in.read(chunkSize);
        if (buffer.isEmpty()) {
            if (in.error() != QFileDevice::NoError) {
                out.cancelWriting();
                return {false, errorText(in)};
            }
            break;   // the file shrank while we read it
        }
        if (out.write(buffer) != buffer.size()) {
            // Taken before cancelWriting(), which sets an error text of its own.
            const QString text = errorText(out);
            out.cancelWriting();
            return {false, text};
        }
        done += buffer.size();
        if (progress)
            progress(total, done);
        if (hook)
            hook();
    }
    if (cancel.load() != 0) {
        out.cancelWriting();
        return {false, abortedText()};
    }
    if (!out.commit())
        return {false, errorText(out)};
    return {true, QString()};
}
