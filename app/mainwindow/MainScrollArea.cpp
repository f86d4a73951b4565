/*
 * A frameless scroll area whose wheel can be switched off and which reports arrow keys as signals.
 */
#include "app/mainwindow/MainScrollArea.h"

#include "framework/ui/Trace.h"

#include <QKeyEvent>
#include <QWheelEvent>

MainScrollArea::MainScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    CV_TRACE();
    setWindowFlags(Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setFrameShape(QFrame::NoFrame);
}

MainScrollArea::~MainScrollArea()
{
    CV_TRACE();
}

void MainScrollArea::acceptEvents()
{
    m_ignoreWheel = false;
}

// Holds back the wheel only: keys still emit their signals and scroll.
void MainScrollArea::ignoreEvents()
{
    m_ignoreWheel = true;
}

void MainScrollArea::wheelEvent(QWheelEvent* event)
{
    CV_TRACE() << event->position();
    if (!m_ignoreWheel)
        QScrollArea::wheelEvent(event);
}

void MainScrollArea::keyPressEvent(QKeyEvent* event)
{
    CV_TRACE();
    // The signals are named against the keys: Left and Up emit scrollDown, Right and Down
    // scrollUp.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit scrollDown();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit scrollUp();
        break;
    default:
        break;
    }
    // Arrow keys go on to the base class as well, so they scroll this area besides emitting.
    QScrollArea::keyPressEvent(event);
}
