#pragma once
#include "imaging/items/ToolBase.h"

#include <QList>

class SceneTextItem;

// The six count categories' brushes: red, blue, green, dark red, magenta, cyan.
const QList<QBrush>& categoryBrushes();

// All count markers of one category: text children "a1", "a2", ... in the category's
// colour, in creation order. Undo and redo act per marker; the item hides only when
// no marker is left visible.
class CountTool : public ToolBase
{
public:
    // The letter of the labels is the name's first character, case kept.
    CountTool(const QPen& pen, const QFont& font, const QString& categoryName, int category,
        QGraphicsScene* scene);
    ~CountTool() override;

    void startDraw(QPointF p) override;
    void draw(QPointF p) override;
    // Places a marker at p, after dropping the hidden ones.
    void endDraw(QPointF p) override;
    void selectPress(QPointF p) override;
    void selectMove(QPointF p) override;
    // (category name, "Objects", visible markers, "pcs").
    QList<MeasurementResult> results() override;
    // The markers keep their category's colour.
    void setTextBrush(QBrush brush) override;
    void undo() override;
    void redo() override;
    bool isUndone() override;
    void clearInternalsUndos() override;

    int category() const { return categoryNumber; }
    int visibleMarkerCount() const;
    // Replaces the label prefix of every marker; the numbers stay.
    void setLetter(const QString& text);
    // Relabels the markers after the given one as if it were gone; true when it is the
    // only marker. The caller then deletes that marker (deleteMarker) or the whole item.
    bool renumberAfter(QGraphicsItem* marker);
    // Deletes one marker of this item.
    void deleteMarker(QGraphicsItem* marker);

    QList<SceneTextItem*> markers() const;
    QString getLetter() const { return letter; }
    QString getCategoryName() const { return categoryName; }
    SceneTextItem* getGrabbedMarker() const { return grabbedMarker; }

private:
    SceneTextItem* grabbedMarker = nullptr;
    QPointF grabPos;
    int categoryNumber = 0;
    QString letter;
    QString categoryName;
};
