#pragma once
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QGraphicsView;

// The graticule drawn over the picture of a view, in full screen: a see-through child of
// the view's viewport that takes no mouse event, so clicks and the context menu still
// reach the picture, and that follows the view's zoom. Owned by the main window; it moves
// into the viewport it is shown on.
class GraticuleOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit GraticuleOverlay(QWidget* parent = nullptr);

    void showOn(QGraphicsView* view, const QPixmap& graticule);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QGraphicsView> m_view;
    QPixmap m_graticule;
};
