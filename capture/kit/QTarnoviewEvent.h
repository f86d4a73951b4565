#pragma once
#include <QObject>

// Turns the capture kit's callbacks into Qt signals. Emitted on the kit thread; the capture
// thread connects both directly, so its slots run there.
class QTarnoviewEvent : public QObject
{
    Q_OBJECT
signals:
    void tarnoviewImageReady();
    void disconnectedDevice();
};
