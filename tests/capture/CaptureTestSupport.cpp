#include "tests/capture/CaptureTestSupport.h"

#include "camerasdk/vantacam.h"
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/VideoInputKit.h"

#include <QtGlobal>

namespace capturetest {

int ignore(unsigned char*)
{
    return 1;
}

void describeDevices(const QString& description)
{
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

} // namespace capturetest
