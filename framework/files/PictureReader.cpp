/*
 * Decodes pictures from a device, a path or bytes in memory, choosing the format by content. The
 * path and byte forms wrap their source in a device and pass it to the device form, which lets
 * admits judge the header's size before decoding. whyUnreadable walks the same checks without
 * decoding, to word the reason.
 */
#include "framework/files/PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <climits>

#include "framework/files/RegularFile.h"
#include "framework/ui/Trace.h"

bool PictureReader::fits(const QSize& size)
{
    // A reader that knows no size tells -1 x -1.
    if (size == QSize())
        return false;
    // Widened to 64 bits first: qAbs of INT_MIN and the product of two large sides would both
    // overflow int. 10000 x -10000 gives exactly 100000000 and passes; 10001 x 10000 does not.
    const qint64 width = qAbs(qint64(size.width()));
    const qint64 height = qAbs(qint64(size.height()));
    return width > 0 && height > 0 && width * height <= MaxPixels;
}

bool PictureReader::admits(QImageReader& reader)
{
    // Measurements and marks refer to the pixels as stored, which a rotation would move.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (fits(size))
        return true;
    CV_TRACE() << "refused, header size" << size;
    return false;
}

QSize PictureReader::sizeOf(QImageReader& reader)
{
    const QSize size = reader.size();
    // The magnitude of INT_MIN is one more than an int holds, so it is capped at INT_MAX.
    const auto unsigned_ = [](int side) { return int(qMin<qint64>(qAbs(qint64(side)), INT_MAX)); };
    return size == QSize() ? size : QSize(unsigned_(size.width()), unsigned_(size.height()));
}

QImage PictureReader::read(QIODevice* device)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    // Has to come before read(): it also switches off the rotation, which read() would otherwise
    // be free to apply.
    if (!admits(reader))
        return QImage();
    const QImage picture = reader.read();
    if (picture.isNull())
        CV_TRACE() << "unreadable" << reader.errorString();
    return picture;
}

QImage PictureReader::read(const QString& path)
{
    QFile file;
    if (!RegularFile::open(file, path))
        return QImage();
    return read(&file);
}

QImage PictureReader::fromData(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer);
}

QString PictureReader::whyUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return tr("The file does not exist.");
    if (!info.isFile())
        return tr("It is not a plain file (it is a folder, a device or a pipe).");
    QFile file;
    if (!RegularFile::open(file, path))
        return tr("The file may not be read.");
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = sizeOf(reader);
    // Signs are gone here, so only a header telling no size is invalid. That case and a zero side
    // fall through to the last sentence.
    if (size.isValid() && !size.isEmpty() && !fits(size)) {
        const qint64 megapixels = qint64(size.width()) * size.height() / 1000000;
        return tr("Its header claims %1 × %2 pixels (%3 megapixels); pictures of up to %4 megapixels are opened.")
            .arg(size.width())
            .arg(size.height())
            .arg(megapixels)
            .arg(MaxPixels / 1000000);
    }
    return tr("The file is empty or damaged, or it holds no picture.");
}
