/*
 * Passes pictures from the kit thread to the GUI thread. The two meet in latest and drawSize,
 * under frameLock, and in the atomic repaintPending; conversion and painting stay outside the
 * lock.
 */
#include "capture/recording/HostWindow.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "platform/capkit/Kit.h"

HostWindow::HostWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("background: black"));
}

void HostWindow::presentFrame(const uint8_t* data, int width, int height, int bytesPerLine, int colourFormat)
{
    if (!data || width <= 0 || height <= 0)
        return;
    QImage frame;
    // The QImage only wraps the kit's memory; mirroring flips the rows into pixels of its own.
    if (colourFormat == capkit::ColourRgb32)
        frame = QImage(data, width, height, bytesPerLine, QImage::Format_RGB32).mirrored(false, true);
    else if (colourFormat == capkit::ColourRgb24)
        frame = QImage(data, width, height, bytesPerLine, QImage::Format_RGB888).rgbSwapped().mirrored(false, true);
    else
        return;
    {
        QMutexLocker lock(&frameLock);
        latest = frame;
    }
    ++presented;
    // Of three frames before a paint, the first finds false and queues a repaint; the other two
    // find true and only replace latest.
    if (!repaintPending.exchange(true))
        QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
}

void HostWindow::windowSize(int width, int height)
{
    QMutexLocker lock(&frameLock);
    drawSize = QSize(width, height);
}

QImage HostWindow::latestFrame()
{
    QMutexLocker lock(&frameLock);
    return latest;
}

void HostWindow::paintEvent(QPaintEvent*)
{
    // Cleared before latest is read, so a frame that comes after the read queues its own repaint.
    // Cleared later, that frame could find true and stay unpainted.
    repaintPending = false;
    QImage frame;
    QSize size;
    {
        QMutexLocker lock(&frameLock);
        frame = latest;
        size = drawSize;
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (frame.isNull())
        return;
    if (!size.isValid())
        size = this->size();
    // The whole picture shows: scaled down, centred, when the kit's size does not fit.
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A size of 1600x900 in an 800x600 widget has become 800x450 here and is drawn at x 0, y 75.
    painter.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), frame);
}

void HostWindow::returnPressed()
{
    CV_TRACE();
    Prompts::instance().information(window(), tr("Message from Qt"), tr("Return pressed in QLineEdit!"));
}
