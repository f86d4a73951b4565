#pragma once
#include <QByteArray>
#include <QGraphicsPixmapItem>
#include <QPixmap>
#include <QSize>

// A thumbnail of the history popup kept as stored (a JPEG) and decoded when it is first
// painted: a long history shows only its newest rows at first, and the popup opens without
// decoding the rows out of sight. Until then its place, shape and hits are those of the
// picture its header announces; it draws as a pixmap item draws its pixmap.
class HistoryThumbnail : public QGraphicsPixmapItem
{
public:
    // Null when the data's header announces no picture that would be read.
    static HistoryThumbnail* fromData(const QByteArray& encoded);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool isDecoded() const { return m_encoded.isEmpty(); }

private:
    HistoryThumbnail(const QByteArray& encoded, const QSize& size);

    QByteArray m_encoded;
    QSize m_size;
    QPixmap m_decoded;
};
