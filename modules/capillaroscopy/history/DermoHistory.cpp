#include "modules/capillaroscopy/history/DermoHistory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/history/DermoHistoryView.h"
#include "modules/capillaroscopy/history/HistoryPlacement.h"

DermoHistory::DermoHistory(QWidget* parent)
    : QWidget(parent)
{
    CV_TRACE();
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::FramelessWindowHint);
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
    show();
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
        hide();
    QWidget::leaveEvent(event);
}
