#pragma once
#include "framework/files/Thumbnail.h"

#include <QIcon>
#include <QIconEngine>

// The icon of a strip's item: its thumbnail decoded when it is painted, at the size it is
// painted (never larger than read). The pictures painted last stay decoded, in one cache of
// a few megabytes for every strip, so the strip repaints and scrolls back without decoding
// again. GUI thread only, as pixmaps are.
class ThumbnailIconEngine : public QIconEngine
{
public:
    explicit ThumbnailIconEngine(const Thumbnail& thumbnail);
    static QIcon icon(const Thumbnail& thumbnail);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    Thumbnail m_thumbnail;
};
