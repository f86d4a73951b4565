#pragma once
#include "imaging/items/ItemKind.h"
#include "imaging/items/MeasurementResult.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsItemGroup>
#include <QObject>
#include <QPen>

class QGraphicsScene;

// Base of everything drawn over an image. The look comes only from child items; shape
// and bounds are the group's (itemChange is overridden, to report visibility), but where
// the group's bounds are null (no child added with addToGroup) they lie at a spot of the
// item's own rather than all at the origin: the scene's index files an item by its bounds,
// and thousands filed in one cell make every look-up there walk through all of them.
// The virtual operations below are an interface other parts override: keep their order.
class SceneItemBase : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
public:
    // Adds itself to the scene (when given) as a top-level item.
    SceneItemBase(const QPen& pen, const QFont& font, const QBrush& textBrush, QGraphicsScene* scene);
    ~SceneItemBase() override;

    // The group's bounds; null ones at the item's spot (see above). Empty either way unless
    // children were added with addToGroup.
    QRectF boundingRect() const override;

    virtual void startDraw(QPointF p) = 0;
    virtual void draw(QPointF p) = 0;
    virtual void endDraw(QPointF p) = 0;
    virtual void selectPress(QPointF p);
    virtual void selectMove(QPointF p);
    virtual void selectRelease(QPointF p);
    virtual QList<MeasurementResult> results() = 0;
    virtual bool isFinished();
    virtual void highlight();
    virtual void setTextBrush(QBrush brush);
    virtual void setItemColor(QPen pen);
    virtual void undo();
    virtual void redo();
    virtual bool isUndone();
    virtual void clearInternalsUndos();

    // Deletes an item of a scene (an item drawn over an image, a part of one). It is hidden
    // first: a scene whose views follow its changed() signal repaints all of itself for an
    // item that goes while it shows, and only the item's bounds for one that is hidden.
    static void discard(QGraphicsItem* item);

    // An empty name becomes "Untitled" for good.
    QString getName();
    int getKind() const { return kind; }
    void unhighlight();
    void setFont(QFont font);

    // Told of each change of a listed item's kind or visibility, and of its end: the
    // scene's running numbers. The scene sets it while the item is in its item list.
    class Observer
    {
    public:
        virtual void itemChanged(SceneItemBase* item) = 0;
        virtual void itemGone(SceneItemBase* item) = 0;

    protected:
        ~Observer() = default;
    };
    void setObserver(Observer* observer) { m_observer = observer; }

    bool isHighlighted() const { return highlightState == 1; }
    QPen getPen() const { return pen; }
    QBrush getTextBrush() const { return textBrush; }
    QFont getFont() const { return font; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // A kind that changes after construction (an item finished) goes through here.
    void setKind(int newKind);
    // Normal (0) or highlighted (1) look, whichever is current.
    void reapplyLook();
    // Sets the look of the direct text, ellipse, line, path and rectangle children.
    void applyLook(const QPen& childPen, const QBrush& childBrush);
    // What a press at m (item coordinates) grabs on a two-ended item: 1 its text, 3 the
    // end, 2 the start, 4 the whole item. The end is tested first: on a very short line
    // the end wins.
    int grabAtLineEnds(const QGraphicsItem* text, QPointF m, QPointF start, QPointF end) const;
    // Whether a press at m is close enough to grab the handle at q (10 pixels each way).
    static bool withinReach(QPointF q, QPointF m)
    {
        return qAbs(q.x() - m.x()) <= 10 && qAbs(q.y() - m.y()) <= 10;
    }

    QPen pen;
    bool undone = false;
    QString name;
    int highlightState = 0;
    int kind = 0;
    QBrush textBrush;
    QFont font;

private:
    Observer* m_observer = nullptr;
    QPointF m_spot;   // where null bounds lie, set once before the item joins a scene
};
