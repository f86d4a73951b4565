#include "modules/capillaroscopy/history/DermoHistory.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/history/DermoHistoryView.h"
#include "modules/capillaroscopy/history/HistoryPlacement.h"

DermoHistory::DermoHistory(QWidget* parent)
    : QWidget(parent)
{
    CV_TRACE();
    // A tool tip's window: the window manager neither focuses nor stacks it under the
    // main window, and no modality makes it claim the focus either.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    m_view = new DermoHistoryView;
    m_layout = new QVBoxLayout;
    m_layout->addWidget(m_view);
    setLayout(m_layout);
    connect(m_view, &DermoHistoryView::openImageSignal, this, &DermoHistory::openImageSlot);
}

DermoHistory::~DermoHistory()
{
    CV_TRACE();
}

void DermoHistory::deleteItems()
{
    m_view->deleteItems();
}

void DermoHistory::addTextItem(QString text, int row)
{
    m_view->addTextItem(text, row);
}

void DermoHistory::addPixmap(QPixmap pixmap, int column, int row, QString fileName)
{
    m_view->addPixmapItem(pixmap, column, row, fileName);
}

void DermoHistory::getHistory(int x, int y, int width, int height, QRect keepClear)
{
    CV_TRACE() << "Width:" << width << "Height:" << height;
    setFixedSize(width, height);
    // The pointer's hot spot and a little around it, whatever the mark.
    const int margin = 2;
    QRect clear(x - margin, y - margin, 2 * margin + 1, 2 * margin + 1);
    if (keepClear.isValid())
        clear = clear.united(keepClear);
    const QPoint pointer(x, y);
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), size());
    move(HistoryPlacement::topLeft(clear, size(), area));
    m_mark = clear;
    show();
}

void DermoHistory::setSource(QWidget* view)
{
    view->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view))
        area->viewport()->installEventFilter(this);
}

void DermoHistory::openImageSlot(QString fileName, QString date)
{
    CV_TRACE();
    emit openImageSignal(fileName, date);
}

void DermoHistory::hideDermoHistory()
{
    CV_TRACE();
    hide();
}

void DermoHistory::leaveEvent(QEvent* event)
{
    CV_TRACE() << event->type();
    if (m_hideOnLeave)
        hideUnlessNear(QCursor::pos());
    QWidget::leaveEvent(event);
}

bool DermoHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (!isVisible())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        hideUnlessNear(static_cast<QMouseEvent*>(event)->globalPos());
        break;
    case QEvent::Leave:
        hideUnlessNear(QCursor::pos());
        break;
    case QEvent::MouseButtonRelease:
        // A click on the mark raised the main window: the popup stays in sight above it.
        raise();
        break;
    case QEvent::Hide:
        hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DermoHistory::hideUnlessNear(const QPoint& pointer)
{
    if (!HistoryPlacement::keepsOpen(pointer, m_mark, geometry()))
        hide();
}
