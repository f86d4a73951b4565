#pragma once
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class CaptureThread;
class QThread;

// Shared by the capture tests: the simulated devices and small picture probes.
namespace capturetest {

// Sets VANTACAM_SIMULATOR (once per process, before the first camera library call) and the
// simulated device description, then renews the device list. Index 0 is the RK410.
void describeDevices(const QString& description);
// Opens the simulated RK410 and makes `team` its current parameter team.
void setCurrentTeam(int team);

// The centre of the pixels that match, in fractions of the picture's size; (-1, -1) for none.
QPointF centroid(const QImage& image, const std::function<bool(QRgb)>& match);
bool isMarkRed(QRgb p);     // the generic card's red mark
bool isMarkWhite(QRgb p);   // the RK410 card's white mark in the upper half
// The frame number the simulated generic device draws into the picture's top row.
uint32_t frameNumber(const QImage& image);

// A simulated kit device's property writes as "item/element=value", in order.
QStringList propertyLog(const std::string& device = "5MP Camera");

// Copies every frame a capture thread announces, inside the emission, on the announcing thread.
class FrameCollector
{
public:
    explicit FrameCollector(CaptureThread* thread);
    int count();
    QImage last();
    QList<QImage> frames();
    QList<QThread*> threads();
    // Waits (hang guard only) until n frames came.
    bool waitFor(int n);
    // The last frame after `more` further frames.
    QImage next(int more = 2);

private:
    QMutex m_lock;
    QList<QImage> m_frames;
    QList<QThread*> m_threads;
};

} // namespace capturetest
