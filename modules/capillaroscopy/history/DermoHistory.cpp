#include "modules/capillaroscopy/history/DermoHistory.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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
    m_clock.start();
    m_rest = new QTimer(this);
    m_rest->setSingleShot(true);
    connect(m_rest, &QTimer::timeout, this, [this] {
        if (!isVisible())
            return;
        m_pointer.elapsed(m_clock.elapsed());
        apply();
    });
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

void DermoHistory::addThumbnail(const QByteArray& encoded, int column, int row, const QString& fileName)
{
    m_view->addThumbnailItem(encoded, column, row, fileName);
}

void DermoHistory::getHistory(int x, int y, int width, int height, QRect keepClear)
{
    CV_TRACE() << "Width:" << width << "Height:" << height;
    // Under an open menu the popup would stand in the menu's way.
    if (QApplication::activePopupWidget()) {
        hide();
        return;
    }
    // The pointer's hot spot and a little around it, whatever the mark.
    const int margin = 2;
    QRect clear(x - margin, y - margin, 2 * margin + 1, 2 * margin + 1);
    if (keepClear.isValid())
        clear = clear.united(keepClear);
    const QPoint pointer(x, y);
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(width, height));
    const int scrollBar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    QRect view;
    if (m_source && m_source->isVisible())
        view = QRect(m_source->viewport()->mapToGlobal(QPoint(0, 0)), m_source->viewport()->size());
    const HistoryPlacement::Fit fit = HistoryPlacement::fit(clear, QSize(width, height), area, view, scrollBar);
    m_view->setVerticalScrollBarPolicy(fit.scrollsVertically ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(fit.scrollsHorizontally ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedSize(fit.geometry.size());
    move(fit.geometry.topLeft());
    m_view->showFromTop();
    m_mark = clear;
    m_pointer.shown(m_clock.elapsed());
    show();
    // Clicks and the wheel pass through until the pointer goes for the popup.
    setTakesPointer(false, true);
}

void DermoHistory::setSource(QGraphicsView* view, HistoryUnderlay::MarkTest isMark)
{
    m_source = view;
    m_isMark = std::move(isMark);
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
        followLater();
    QWidget::leaveEvent(event);
}

void DermoHistory::showEvent(QShowEvent* event)
{
    // While it is up, every pointer move and click of the program is watched.
    m_lastMoveTime = NoMove;
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void DermoHistory::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    m_rest->stop();
    setTakesPointer(false);
    m_view->setTakingClicks(false);
    m_endOnRelease = false;
    QWidget::hideEvent(event);
}

bool DermoHistory::eventFilter(QObject* watched, QEvent* event)
{
    // Widgets only: their windows see the same pointer events first.
    if (!isVisible() || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        // A move travels up through the parents of the widget it reached: once is enough.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!m_endOnRelease && (move->globalPos() != m_lastMove || move->timestamp() != m_lastMoveTime)) {
            m_lastMove = move->globalPos();
            m_lastMoveTime = move->timestamp();
            follow(m_lastMove);
        }
        // On its way across the popup the pointer is the popup's concern: the view beneath
        // does not take it for a move off the mark (its owner would close the popup).
        if (isVisible() && isSource(watched) && move->buttons() == Qt::NoButton
            && geometry().contains(move->globalPos()))
            return true;
        break;
    }
    case QEvent::Leave:
        if (watched != this)
            followLater();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        switch (m_pointer.pressed(spotAt(press->globalPos()), press->button() == Qt::LeftButton, isOwn(watched))) {
        case HistoryPointer::Press::Open:
        case HistoryPointer::Press::Mark:
            break;
        case HistoryPointer::Press::Beneath:
            // The flag menu and the hand map's follow-up menu belong to the mark; a click
            // that passed through the popup to what it covers is that one's.
            hide();
            break;
        case HistoryPointer::Press::Void:
            // Its release, without the press, would act on what lies beneath.
            m_endOnRelease = true;
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (isOwn(watched) && m_endOnRelease) {
            m_endOnRelease = false;
            hide();
            return true;
        }
        // A click on the mark raised the main window: the popup stays in sight above it.
        if (isSource(watched))
            raise();
        break;
    case QEvent::ContextMenu:
        hide();
        break;
    case QEvent::Show:
        if (static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
            hide();
        break;
    case QEvent::Hide:
        if (isSource(watched))
            hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

HistoryPointer::Spot DermoHistory::spotAt(const QPoint& global) const
{
    switch (HistoryPlacement::where(global, m_mark, geometry())) {
    case HistoryPlacement::PointerAt::Mark:
        return HistoryPointer::Spot::Mark;
    case HistoryPlacement::PointerAt::Popup:
        if (HistoryUnderlay::at(global, m_source, this, m_isMark) != HistoryUnderlay::Beneath::Clear)
            return HistoryPointer::Spot::Covered;
        return m_view->rowAt(global) ? HistoryPointer::Spot::Row : HistoryPointer::Spot::Backdrop;
    case HistoryPlacement::PointerAt::Elsewhere:
        break;
    }
    return HistoryPointer::Spot::Outside;
}

void DermoHistory::follow(const QPoint& pointer)
{
    if (!m_pointer.moved(spotAt(pointer), pointer, m_clock.elapsed())) {
        hide();
        return;
    }
    apply();
}

void DermoHistory::apply()
{
    setTakesPointer(m_pointer.takesClicks());
    m_view->setTakingClicks(m_pointer.engaged());
    const int left = m_pointer.restLeft(m_clock.elapsed());
    if (left < 0)
        m_rest->stop();
    else
        m_rest->start(left);
}

void DermoHistory::followLater()
{
    // One crossing leaves several widgets at once; where the pointer went is asked once.
    if (m_followPending)
        return;
    m_followPending = true;
    QTimer::singleShot(0, this, [this] {
        m_followPending = false;
        if (isVisible())
            follow(QCursor::pos());
    });
}

void DermoHistory::setTakesPointer(bool takes, bool anew)
{
    if (m_takesPointer == takes && !anew)
        return;
    m_takesPointer = takes;
    QWindow* window = windowHandle();
    if (!window)
        return;
    // The window system's input region: empty, or the popup's rectangle as it is now. The
    // window system forgets it when the window is shown again, so it is set from the other
    // state; the widget is not made again (which would hide it).
    window->setFlag(Qt::WindowTransparentForInput, takes);
    window->setFlag(Qt::WindowTransparentForInput, !takes);
}

bool DermoHistory::isOwn(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->window() == this;
}

bool DermoHistory::isSource(const QObject* object) const
{
    return m_source && (object == m_source || object == m_source->viewport());
}
