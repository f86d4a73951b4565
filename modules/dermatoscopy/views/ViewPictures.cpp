#include "modules/dermatoscopy/views/ViewPictures.h"

#include <QBuffer>
#include <QImageReader>

#include "framework/files/PictureReader.h"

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
    const QImage picture = reader.read();
    if (picture.isNull() || picture.size() == stored)
        return picture;
    return picture.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
