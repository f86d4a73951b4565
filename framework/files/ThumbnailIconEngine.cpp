/*
 * Draws a thumbnail as an icon and decodes it only when a pixmap is needed. paint() goes through
 * pixmap(), which fits the picture with actualSize(), looks in the cache and only on a miss
 * decodes, scales and restyles it. The cache is shared by all engines, so a clone finds what its
 * original decoded.
 */
#include "framework/files/ThumbnailIconEngine.h"

#include <QApplication>
#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {
// Room for a few hundred thumbnails as a strip shows them: more than a screen full.
constexpr int DecodedKilobytes = 16 * 1024;

struct Decoded {
    qint64 key;
    QSize size;
    int mode;
    bool operator==(const Decoded& other) const
    {
        return key == other.key && size == other.size && mode == other.mode;
    }
};

uint qHash(const Decoded& decoded, uint seed = 0)
{
    // Width and height are mixed unevenly so that turned sizes differ: 150x100 gives 614950,
    // 100x150 gives 410050.
    return ::qHash(decoded.key, seed) ^ ::qHash(decoded.size.width() * 4099 + decoded.size.height(), seed)
        ^ uint(decoded.mode);
}

QCache<Decoded, QPixmap>& decodedPixmaps()
{
    static QCache<Decoded, QPixmap> cache(DecodedKilobytes);
    return cache;
}
}

ThumbnailIconEngine::ThumbnailIconEngine(const Thumbnail& thumbnail)
    : m_thumbnail(thumbnail)
{
}

QIcon ThumbnailIconEngine::icon(const Thumbnail& thumbnail)
{
    return thumbnail.isNull() ? QIcon() : QIcon(new ThumbnailIconEngine(thumbnail));
}

QSize ThumbnailIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const QSize full = m_thumbnail.size();
    if (full.width() <= size.width() && full.height() <= size.height())
        return full;
    // Only shrinks, keeping the aspect: 150x100 asked for at 75x75 becomes 75x50.
    return full.scaled(size, Qt::KeepAspectRatio);
}

QPixmap ThumbnailIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QSize shown = actualSize(size, mode, state);
    if (m_thumbnail.isNull() || shown.isEmpty())
        return QPixmap();
    const Decoded key { m_thumbnail.key(), shown, int(mode) };
    // Returned by value, since the cache may delete its own pixmap at a later insert.
    if (const QPixmap* kept = decodedPixmaps().object(key))
        return *kept;
    QImage image = m_thumbnail.image();
    if (image.size() != shown)
        image = image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap decoded = QPixmap::fromImage(image);
    if (mode != QIcon::Normal && mode != QIcon::Active) {
        QStyleOption option;
        option.palette = QApplication::palette();
        decoded = QApplication::style()->generatedIconPixmap(mode, decoded, &option);
    }
    // The cost is in kilobytes like the cache's limit: 150x100 at 32 bits is 60000 bytes, so 58.
    // At least 1, or tiny pixmaps would count as free.
    const int kilobytes = qMax(1, int(qint64(decoded.width()) * decoded.height() * decoded.depth() / 8 / 1024));
    // The cache owns this copy and may drop it at once, so the local pixmap is what gets returned.
    decodedPixmaps().insert(key, new QPixmap(decoded), kilobytes);
    return decoded;
}

void ThumbnailIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap shown = pixmap(rect.size(), mode, state);
    if (shown.isNull())
        return;
    QRect place(QPoint(), shown.size());
    place.moveCenter(rect.center());
    painter->drawPixmap(place, shown);
}

QIconEngine* ThumbnailIconEngine::clone() const
{
    return new ThumbnailIconEngine(m_thumbnail);
}

QString ThumbnailIconEngine::key() const
{
    return QStringLiteral("ThumbnailIconEngine");
}
