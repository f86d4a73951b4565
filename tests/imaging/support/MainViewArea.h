#pragma once
#include <QScrollArea>

class QGraphicsView;

// Holds a view as the main window holds its picture view: fixed to the size of the picture
// at the view's zoom, in a frameless scroll area (black round the picture) whose viewport
// `shown` shows a part of it. The view looks as the main window's (lookAsMainView); the
// area owns it. Shown at once, and made the active window unless `activate` is false.
class MainViewArea
{
public:
    MainViewArea(QGraphicsView* view, QSize picture, QSize shown, bool activate = true);

    // As the main window zooms: the view scaled by `factor` and fixed to the new size.
    void zoom(double factor);
    // Scrolls so that the view's point `at` is the viewport's top left corner.
    void scrollTo(QPoint at);

    QScrollArea area;

private:
    QGraphicsView* m_view;
    QSize m_picture;
    double m_zoom = 1;
};
