#include "modules/capillaroscopy/history/DermoHistory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "framework/ui/Trace.h"
#include "modules/capillaroscopy/history/DermoHistoryView.h"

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

void DermoHistory::getHistory(int x, int y, int width, int height)
{
    CV_TRACE() << "Width:" << width << "Height:" << height;
    setFixedSize(width, height);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->geometry().size() : QSize(width, height);
    const int left = x + width < area.width() ? x : area.width() - width;
    const int top = y + height < area.height() ? y - 2 : area.height() - height;
    move(left - 5, top - 5);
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
