#include "modules/dermatoscopy/views/ViewPictures.h"

#include <QBuffer>

namespace ViewPictures {

QImage scaledForView(const QImage& picture)
{
    const qint64 megapixels = qint64(picture.width()) * picture.height() / 1000000;
    if (megapixels <= 3)
        return picture;
    return picture.scaled(2000, 1500, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
