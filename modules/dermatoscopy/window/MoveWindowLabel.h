#pragma once
#include <QLabel>
#include <QPointF>

// The window's small "Move" handle: dragging it reports the movement since the last press
// or move. Nothing acts on it yet.
class MoveWindowLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MoveWindowLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void mouseMoved(QPointF delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF lastGlobalPos;
};
