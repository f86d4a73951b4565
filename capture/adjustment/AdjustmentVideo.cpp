#include "capture/adjustment/AdjustmentVideo.h"

AdjustmentVideo::AdjustmentVideo(CaptureThread* captureThread, QWidget* parent)
    : QDialog(parent)
    , captureThread(captureThread)
{
}

void AdjustmentVideo::setContrast(QString group)
{
    calls << QStringLiteral("setContrast ") + group;
}

void AdjustmentVideo::setContrast(int value)
{
    calls << QStringLiteral("setContrast %1").arg(value);
}

void AdjustmentVideo::setFlip(QString group)
{
    calls << QStringLiteral("setFlip ") + group;
}

void AdjustmentVideo::showDialog()
{
    calls << QStringLiteral("showDialog");
}

void AdjustmentVideo::clearFlips()
{
    calls << QStringLiteral("clearFlips");
}
