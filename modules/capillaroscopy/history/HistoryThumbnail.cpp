/*
 * Holds a stored picture back from decoding until it is needed. The fromData factory lets
 * PictureReader judge the header and keeps the size found there, which then answers for bounds and
 * shape; paint swaps the encoded bytes for a pixmap once, so an empty m_encoded stands for
 * "decoded".
 */
#include "modules/capillaroscopy/history/HistoryThumbnail.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "framework/files/PictureReader.h"

HistoryThumbnail* HistoryThumbnail::fromData(const QByteArray& encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A buffer has no file name to go by, so the format comes from the bytes.
    reader.setDecideFormatFromContent(true);
    if (!PictureReader::admits(reader))
        return nullptr;
    return new HistoryThumbnail(encoded, PictureReader::sizeOf(reader));
}

HistoryThumbnail::HistoryThumbnail(const QByteArray& encoded, const QSize& size)
    : m_encoded(encoded)
    , m_size(size)
{
}

QRectF HistoryThumbnail::boundingRect() const
{
    return QRectF(offset(), QSizeF(m_size));
}

QPainterPath HistoryThumbnail::shape() const
{
    // A JPEG has no transparent parts: its mask is its rectangle.
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void HistoryThumbnail::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_encoded.isEmpty()) {
        m_decoded = QPixmap::fromImage(PictureReader::fromData(m_encoded));
        m_encoded.clear();
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
    // Drawn from offset(), as boundingRect reports it, so picture and hit area agree.
    painter->drawPixmap(offset(), m_decoded);
}
