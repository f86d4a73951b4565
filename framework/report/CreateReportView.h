#pragma once
#include <QGraphicsView>

// A header box of the report page: a click (any button but the middle one) becomes
// released(); presses, moves, wheel turns and middle releases go to the page, so the
// header never scrolls by itself and panning and zoom work over it.
class CreateReportView : public QGraphicsView
{
    Q_OBJECT
public:
    CreateReportView(QGraphicsScene* scene, QWidget* parent);

signals:
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
