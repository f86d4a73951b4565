#pragma once
#include "platform/capkit/WindowTarget.h"

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QWidget>

#include <atomic>

// The recording window's picture area: the capture kit draws the live picture of the portable
// device into it. presentFrame runs on the kit thread: it copies the frame into one latest-frame
// slot under a small lock, replacing a frame not yet painted, and asks for a repaint through a
// queued call only when none is pending, so the GUI queue holds at most one repaint and never a
// stale frame. The kit's memory is never kept. paintEvent draws black, then the latest frame
// centred at the size the kit gave (windowSize), scaled down to the widget when larger.
class HostWindow : public QWidget, public capkit::WindowTarget
{
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void presentFrame(const uint8_t* data, int width, int height, int bytesPerLine, int colourFormat) override;
    void windowSize(int width, int height) override;

    int framesPresented() const { return presented; }
    QImage latestFrame();

signals:
    void message(QString msg, int timeout);

public slots:
    void returnPressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMutex frameLock;
    QImage latest;                          // guarded by frameLock
    QSize drawSize;                         // guarded by frameLock
    std::atomic<bool> repaintPending{ false };
    std::atomic<int> presented{ 0 };
};
