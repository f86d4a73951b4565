/*
 * Turns plain calls from the event sink into signals, tracing each before it is emitted.
 */
#include "modules/dermatoscopy/device/CameraEvent.h"

#include "framework/ui/Trace.h"

void CameraEvent::emitRecievedObjectId(const QString& objectId)
{
    CV_TRACE() << objectId;
    emit recievedObjectId(objectId);
}

void CameraEvent::emitDeviceDisconnected()
{
    CV_TRACE();
    emit deviceDisconnected();
}
