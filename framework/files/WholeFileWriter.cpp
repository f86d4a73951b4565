#include "framework/files/WholeFileWriter.h"

#include "framework/ui/Trace.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cerrno>
#include <unistd.h>

namespace {
// A file system that cannot sync (some virtual ones) still took the bytes.
bool synced(QSaveFile& file)
{
    const int handle = file.handle();
    if (handle < 0)
        return true;
    if (::fsync(handle) == 0)
        return true;
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}
}

WholeFileWriter::WholeFileWriter(const QString& path)
    : m_file(path)
{
}

WholeFileWriter::~WholeFileWriter()
{
    if (!m_finished && m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
}

bool WholeFileWriter::open()
{
    errno = 0;
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    fail();
    return false;
}

bool WholeFileWriter::write(const QByteArray& data)
{
    if (m_failed)
        return false;
    errno = 0;
    if (m_file.write(data) == data.size())
        return true;
    fail();
    return false;
}

bool WholeFileWriter::setPermissions(QFileDevice::Permissions permissions)
{
    return m_file.setPermissions(permissions);
}

void WholeFileWriter::keepAttributes(const FileAttributes& attributes)
{
    m_kept = attributes;
    if (m_file.handle() >= 0 && attributes.giveAccess(m_file.handle()) != 0)
        CV_TRACE() << "permissions not kept";
}

bool WholeFileWriter::commit()
{
    if (m_finished)
        return false;
    m_finished = true;
    errno = 0;
    // The last buffered bytes reach the file only here: their failure must stop the rename.
    const bool written = !m_failed && m_file.isOpen() && m_file.flush();
    if (written)
        keepTimes();
    if (!written || !synced(m_file)) {
        fail();
        if (m_file.isOpen()) {
            m_file.cancelWriting();
            m_file.commit();
        }
        return false;
    }
    if (m_file.commit())
        return true;
    fail();
    return false;
}

void WholeFileWriter::keepTimes()
{
    if (m_kept && m_kept->giveTimes(m_file.handle()) != 0)
        CV_TRACE() << "times not kept";
}

QString WholeFileWriter::errorString() const
{
    return m_error;
}

void WholeFileWriter::fail()
{
    const int errorNumber = errno;
    if (!m_failed) {
        m_failed = true;
        m_error = m_file.errorString();
        m_problem = StorageProblem::ofError(errorNumber, m_file.fileName());
        CV_TRACE() << "not written:" << m_error;
    }
}

WholeFileWriter::Saved WholeFileWriter::save(const QString& path, const QByteArray& data, Access access)
{
    return save(path, [&data](QIODevice& out) { return out.write(data) == data.size(); }, access);
}

WholeFileWriter::Saved WholeFileWriter::save(
    const QString& path, const std::function<bool(QIODevice&)>& fill, Access access)
{
    WholeFileWriter file(path);
    if (!file.open())
        return file.saved(false);
    if (access == Access::OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        CV_TRACE() << "not made private";
        return file.saved(false);
    }
    errno = 0;
    if (!fill(file.device())) {
        // A short write sets no error on the device: errno alone still tells a full disk.
        file.fail();
        return file.saved(false);
    }
    return file.saved(file.commit());
}

WholeFileWriter::Saved WholeFileWriter::saveImage(
    const QString& path, const QImage& picture, const QByteArray& format, int quality)
{
    // Encoded in memory first: a disk that fills up then fails a plain write, never the
    // codec midway (whose error path leaks inside the image library).
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture))
        return {};
    buffer.close();
    return save(path, bytes);
}
