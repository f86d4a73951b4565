/*
 * Shows the scene with a backdrop and scroll range that follow the popup's state, and passes the
 * chosen thumbnail on as its own signal. Filling goes straight to the scene, so showFromTop() has
 * to come after it, to take the range from the rows then present. rowAt() answers for a global
 * point without waiting for a press there.
 */
#include "modules/capillaroscopy/history/DermoHistoryView.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QScrollBar>

#include "modules/capillaroscopy/history/DermoHistoryScene.h"

namespace {
QString backdrop(int alpha)
{
    // alpha runs from 0 (clear) to 255 (opaque).
    return QStringLiteral("background-color: rgba(255, 255, 255, %1);border:0px").arg(alpha);
}
}

DermoHistoryView::DermoHistoryView(QWidget* parent)
    : QGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The same alpha as setTakingClicks(false), to match the initial m_takingClicks: that method
    // returns early when nothing changes and would not correct a different start.
    setStyleSheet(backdrop(100));
    setFrameShape(QFrame::NoFrame);
    m_scene = new DermoHistoryScene(this);
    setScene(m_scene);
    connect(m_scene, &DermoHistoryScene::openImage, this, &DermoHistoryView::openImageSlot);
}

DermoHistoryView::~DermoHistoryView() = default;

void DermoHistoryView::addTextItem(QString text, int row)
{
    m_scene->addTextItem(text, row);
}

void DermoHistoryView::addPixmapItem(QPixmap pixmap, int column, int row, QString fileName)
{
    if (pixmap.isNull())
        return;
    m_scene->addPixmapItem(pixmap, column, row, fileName);
}

void DermoHistoryView::addThumbnailItem(const QByteArray& encoded, int column, int row, const QString& fileName)
{
    m_scene->addThumbnailItem(encoded, column, row, fileName);
}

void DermoHistoryView::deleteItems()
{
    m_scene->deleteItems();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DermoHistoryView::showFromTop()
{
    // A scene's own rectangle only ever grows: this filling's rows alone set the range.
    const QRectF rows = m_scene->itemsBoundingRect();
    // Runs from the origin, not from the rows' own corner, so the space above the first label
    // stays. Without rows a 1 by 1 rectangle is set, since a null one would make the view fall
    // back to the scene's own rectangle.
    setSceneRect(QRectF(QPointF(0, 0), rows.isNull() ? QSizeF(1, 1) : QSizeF(rows.right(), rows.bottom())));
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void DermoHistoryView::setTakingClicks(bool taking)
{
    // A style sheet set again costs a polish of the view at every showing.
    if (taking == m_takingClicks)
        return;
    m_takingClicks = taking;
    setStyleSheet(backdrop(taking ? 220 : 100));
}

bool DermoHistoryView::rowAt(const QPoint& global) const
{
    const QPoint at = mapFromGlobal(global);
    if (!rect().contains(at))
        return false;
    const QPoint onViewport = viewport()->mapFromGlobal(global);
    // Inside the view but off its viewport lie the scroll bars, as there is no frame; they count
    // as a row.
    if (!viewport()->rect().contains(onViewport))
        return true;
    // The group that holds the rows spans the gaps between them: only its items count.
    const QList<QGraphicsItem*> under = items(onViewport);
    for (const QGraphicsItem* item : under) {
        if (qgraphicsitem_cast<const QGraphicsPixmapItem*>(item) || qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item))
            return true;
    }
    return false;
}

void DermoHistoryView::openImageSlot(QString fileName, QString date)
{
    emit openImageSignal(fileName, date);
}
