/*
 * Encodes an image once into compressed bytes and decodes them afresh on each image() call. Empty
 * bytes mark a null thumbnail, so size and key are set only after the encoding succeeded.
 */
#include "framework/files/Thumbnail.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <atomic>

namespace {
// Fine enough that a thumbnail looks as read; a fifth of the bytes of a lossless one.
constexpr int JpegQuality = 90;

qint64 nextKey()
{
    // Atomic, as threads may draw keys at once; incrementing first makes the first key 1, keeping
    // 0 for null.
    static std::atomic<qint64> last{0};
    return ++last;
}
}

Thumbnail Thumbnail::fromImage(const QImage& image)
{
    Thumbnail thumbnail;
    if (image.isNull())
        return thumbnail;
    QBuffer buffer(&thumbnail.m_bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool opaque = !image.hasAlphaChannel();
    QImageWriter writer(&buffer, opaque ? "jpg" : "png");
    if (opaque)
        writer.setQuality(JpegQuality);
    if (!writer.write(image)) {
        // Bytes left by a failed write would make isNull() false.
        thumbnail.m_bytes.clear();
        return thumbnail;
    }
    thumbnail.m_bytes.squeeze();
    thumbnail.m_size = image.size();
    thumbnail.m_key = nextKey();
    return thumbnail;
}

QImage Thumbnail::image() const
{
    if (isNull())
        return QImage();
    QBuffer buffer;
    buffer.setData(m_bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}
