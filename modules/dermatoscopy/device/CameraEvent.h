#pragma once
#include <QObject>
#include <QString>

// Carries the device's events from the portable-device layer's thread to the receiver: its
// signals reach the receiver (a GUI-thread object) by queued connections.
class CameraEvent : public QObject
{
    Q_OBJECT
public:
    void emitRecievedObjectId(const QString& objectId);
    void emitDeviceDisconnected();

signals:
    void recievedObjectId(QString objectId);
    void deviceDisconnected();
};
