#include "modules/dermatoscopy/views/ViewPictures.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

#include <sys/mman.h>

#include "framework/files/PictureReader.h"

namespace {
constexpr size_t LargePage = 2 * 1024 * 1024;

// An RGB32 picture of that size in memory aligned and advised for large pages; null when the
// picture is smaller than one such page or the memory cannot be had.
QImage largePagePicture(const QSize& size)
{
    if (!size.isValid())
        return QImage();
    const size_t bytesPerLine = size_t(size.width()) * 4;
    const size_t bytes = bytesPerLine * size_t(size.height());
    void* memory = nullptr;
    if (bytes < LargePage || posix_memalign(&memory, LargePage, bytes) != 0)
        return QImage();
    madvise(memory, bytes, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), int(bytesPerLine), QImage::Format_RGB32,
        std::free, memory);
}

// Reads into a large-page picture when the reader gives an RGB32 picture of that size.
QImage readInto(QImageReader& reader, const QSize& size)
{
    QImage picture;
    if (reader.imageFormat() == QImage::Format_RGB32)
        picture = largePagePicture(size);
    if (!reader.read(&picture))
        return QImage();
    return picture;
}
}

namespace ViewPictures {

QSize storedSize(const QSize& size)
{
    const qint64 megapixels = qint64(size.width()) * size.height() / 1000000;
    if (megapixels <= 3)
        return size;
    return size.scaled(2000, 1500, Qt::KeepAspectRatio);
}

QImage scaledForView(const QImage& picture)
{
    const QSize stored = storedSize(picture.size());
    if (stored == picture.size())
        return picture;
    return picture.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readForView(const QString& path)
{
    QImageReader reader(path);
    if (!PictureReader::admits(reader))
        return QImage();
    const QSize size = reader.size();
    if (reader.format() != "jpeg")
        return scaledForView(reader.read());
    const QSize stored = storedSize(size);
    // Only whole fractions of the size: the decoder then gives exactly that size and adds
    // no scaling of its own.
    int fraction = 1;
    while (fraction < 8 && size.width() % (2 * fraction) == 0 && size.height() % (2 * fraction) == 0
        && size.width() / (2 * fraction) >= stored.width() && size.height() / (2 * fraction) >= stored.height())
        fraction *= 2;
    if (fraction > 1)
        reader.setScaledSize(size / fraction);
    const QImage picture = readInto(reader, size / fraction);
    if (picture.isNull() || picture.size() == stored)
        return picture;
    return picture.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage decode(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!PictureReader::admits(reader))
        return QImage();
    return readInto(reader, reader.size());
}

QString pictureName(const QDateTime& now)
{
    return now.date().toString(Qt::ISODate) + QStringLiteral("-T") + now.time().toString(QStringLiteral("hhmmsszzz"))
        + QStringLiteral(".jpg");
}

QPoint rotatedLeft(QPoint point, int width)
{
    return QPoint(point.y(), width - point.x());
}

QByteArray jpeg(const QImage& picture, int quality)
{
    QByteArray data;
    if (picture.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return data;
}

}
