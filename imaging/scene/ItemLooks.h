#pragma once
#include <QBrush>
#include <QFont>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QTransform>
#include <QVector>

class QGraphicsItem;

// What the items of a scene look like in a view's still picture: the look of each item as the
// picture holds it. The scene names where it changed (its changed() signal, which also names
// all of itself whenever an item whose bounds are empty changes, as each new item does while
// it is built); comparing the looks there tells which items did change, and the picture lets
// go only of their pixels, as they were and as they are: for a line a band along it, far
// smaller than its bounds. The looks hold no item: an item is only ever reached through the
// scene, so one that went is told by its absence.
class ItemLooks
{
public:
    // All that decides an item's pixels, in the scene's coordinates.
    struct Look
    {
        bool painted = false;   // shown and not transparent; nothing but where it lies is kept else
        bool known = true;      // of a kind read here; an unknown one never equals another
        int type = 0;
        const void* parent = nullptr;
        QTransform transform;   // onto the scene
        QRectF bounds;          // the item's own
        QRectF sceneBounds;
        qreal opacity = 1;
        qreal z = 0;
        int flags = 0;
        QLineF line;
        QPen pen;
        QBrush brush;
        QRectF rect;
        int startAngle = 0;
        int spanAngle = 0;
        QPainterPath path;
        QString text;
        QFont font;
        qint64 pixmap = 0;
        QPointF offset;
        int mode = 0;
        bool isLine = false;

        bool operator==(const Look& other) const;
        bool operator!=(const Look& other) const { return !(*this == other); }
    };
    struct Change
    {
        Look was;
        Look is;
    };

    static Look of(const QGraphicsItem* item);
    // Where an item that looks so can leave pixels, in the coordinates `view` maps the scene
    // onto.
    static QRegion footprint(const Look& look, const QTransform& view);

    // Compares `found`, all items whose bounds meet `areas` now, with their looks, and tells
    // the items that changed or came, and those whose look lay in `areas` and that are not
    // found there now (moved away or gone). The looks are kept as they are now.
    QVector<Change> compare(const QList<QGraphicsItem*>& found, const QVector<QRectF>& areas);
    void clear();

private:
    // The looks are found by where they lie in a grid of the scene, so that looking for those
    // in an area costs what lies there, not what the scene holds.
    static constexpr qreal Cell = 128;
    // Bounds over more cells than this are kept apart and looked at in every search.
    static constexpr int ManyCells = 1024;
    template<typename Each>
    static bool forCells(const QRectF& bounds, Each each);
    void place(const QGraphicsItem* item, const QRectF& sceneBounds);
    void unplace(const QGraphicsItem* item, const QRectF& sceneBounds);

    QHash<const QGraphicsItem*, Look> m_looks;
    QHash<quint64, QVector<const QGraphicsItem*>> m_cells;
    QVector<const QGraphicsItem*> m_everywhere;
};
