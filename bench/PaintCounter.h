#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events a widget receives: a benchmark that times something shown checks
// with it that the showing was really painted.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
