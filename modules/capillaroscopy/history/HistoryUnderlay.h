#pragma once
#include <functional>

#include <QPoint>
#include <QPointF>

class QGraphicsView;
class QWidget;

// What the history popup covers at a point of the screen. Marks of the view the popup
// belongs to and the program's controls take their own clicks, so the popup gives way
// wherever the pointer reaches one; it may take a click only where what it covers is clear
// (the view's picture beside its marks, a label, a frame, nothing of the program).
class HistoryUnderlay
{
public:
    enum class Beneath
    {
        Clear,     // nothing there takes a click
        Mark,      // a mark of the view (a mole, a finger, a finger's indicator, the cursor)
        Control,   // a control, another window of the program above the view's, a window frame
    };

    // Places of the view's picture (scene coordinates) that take a click as a mark does,
    // beside everything drawn over the picture.
    using MarkTest = std::function<bool(const QPointF&)>;

    // global: a point of the screen; source: the view whose marks the popup shows (its
    // window is the one under the popup); popup: the popup, left out.
    static Beneath at(const QPoint& global, const QGraphicsView* source, const QWidget* popup,
        const MarkTest& isMark = MarkTest());

private:
    static bool coveredByOtherWindow(const QPoint& global, const QWidget* window, const QWidget* popup);
    static bool markAt(const QPoint& global, const QGraphicsView* source, const MarkTest& isMark);
    static bool isControl(const QWidget* hit, const QWidget* window);
};
