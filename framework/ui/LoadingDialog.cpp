/*
 * Maps a percentage onto a bar of 300 steps, one per pixel of its width, and lets the resulting
 * value alone decide whether the dialog is visible.
 */
#include "framework/ui/LoadingDialog.h"

#include "framework/ui/Trace.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

LoadingDialog::LoadingDialog()
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    CV_TRACE();
    setAttribute(Qt::WA_TranslucentBackground);
    m_bar = new QProgressBar;
    m_bar->setRange(0, 300);
    m_bar->setFixedSize(300, 20);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    QPoint centre;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        centre = screen->geometry().center();
    setGeometry(QRect(centre - QPoint(150, 10), QSize(300, 20)));
}

void LoadingDialog::setLoading(int percent)
{
    CV_TRACE() << percent;
    // Integer division: 50 gives 150 and 99 gives 297, so from 0 to 100 only 100 reaches the 300
    // that hides.
    const int value = percent * 300 / 100;
    m_bar->setValue(value);
    if (value != 300)
        show();
    else
        hide();
}
