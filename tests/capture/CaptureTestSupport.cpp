/*
 * Helpers for the capture tests: they put simulated cameras in place, measure pictures and gather
 * the frames a capture thread emits. The collector is filled on the emitting thread and read on
 * the test's thread, so both sides go through one mutex. A test describes its devices first, then
 * opens one and waits on the collector for frames to probe.
 */
#include "tests/capture/CaptureTestSupport.h"

#include "camerasdk/vantacam.h"
#include "capture/thread/CaptureThread.h"
#include "platform/capkit/KitSim.h"
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/VideoInputKit.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtGlobal>

namespace capturetest {

int ignore(unsigned char*)
{
    return 1;
}

void describeDevices(const QString& description)
{
    // A value that is already set wins, so a test that needs other simulator options sets them
    // before its first call.
    if (qEnvironmentVariableIsEmpty("VANTACAM_SIMULATOR"))
        qputenv("VANTACAM_SIMULATOR", "devices=0;waits=0;scene=card;fps=max");
    simdevices::setDescription(description.toStdString());
    VideoInputKit::listDevices();
}

void setCurrentTeam(int team)
{
    CameraInit(ignore, 0, nullptr, nullptr, 1);
    CameraSaveParameter(team);
    CameraUnInit();
}

QPointF centroid(const QImage& image, const std::function<bool(QRgb)>& match)
{
    double sx = 0, sy = 0;
    int n = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (match(line[x])) {
                sx += x;
                sy += y;
                ++n;
            }
    }
    // Without a match the division below would be by zero; -1 lies outside the 0 to 1 range of
    // real results.
    if (n == 0)
        return { -1, -1 };
    return { sx / n / rgb.width(), sy / n / rgb.height() };
}

bool isMarkRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

bool isMarkWhite(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

uint32_t frameNumber(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    return simdevices::readFrameNumber(rgb.constScanLine(0), rgb.width(), 3);
}

QStringList propertyLog(const std::string& device)
{
    QStringList lines;
    for (const capkit::PropertyWrite& w : capkit::sim::propertyLog(device))
        lines << QStringLiteral("%1/%2=%3")
                     .arg(QString::fromStdString(w.item), QString::fromStdString(w.element))
                     .arg(w.value);
    return lines;
}

FrameCollector::FrameCollector(CaptureThread* thread)
{
    // The lambda holds this, so the frames must have stopped before the collector goes.
    QObject::connect(thread, &CaptureThread::captureDone, thread, [this](QImage* image) {
        QMutexLocker lock(&m_lock);
        m_frames << *image;
        m_threads << QThread::currentThread();
    }, Qt::DirectConnection);
}

int FrameCollector::count()
{
    QMutexLocker lock(&m_lock);
    return m_frames.size();
}

QImage FrameCollector::last()
{
    QMutexLocker lock(&m_lock);
    return m_frames.isEmpty() ? QImage() : m_frames.last();
}

QList<QImage> FrameCollector::frames()
{
    QMutexLocker lock(&m_lock);
    return m_frames;
}

QList<QThread*> FrameCollector::threads()
{
    QMutexLocker lock(&m_lock);
    return m_threads;
}

bool FrameCollector::waitFor(int n)
{
    QElapsedTimer t;
    t.start();
    // count() takes the lock afresh on each round, which leaves the emitting thread free to append
    // between two looks.
    while (count() < n && t.elapsed() < 10000)
        QThread::msleep(2);
    return count() >= n;
}

QImage FrameCollector::next(int more)
{
    // Counts from now: with 5 frames held and more = 2 it waits for the 7th. On a timeout the
    // caller still gets the newest frame, or a null image if none came.
    waitFor(count() + more);
    return last();
}

} // namespace capturetest
