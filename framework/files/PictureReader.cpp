#include "framework/files/PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "framework/files/RegularFile.h"
#include "framework/ui/Trace.h"

bool PictureReader::fits(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= MaxPixels;
}

bool PictureReader::admits(QImageReader& reader)
{
    const QSize size = reader.size();
    if (fits(size))
        return true;
    CV_TRACE() << "refused, header size" << size;
    return false;
}

QImage PictureReader::read(QIODevice* device)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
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
