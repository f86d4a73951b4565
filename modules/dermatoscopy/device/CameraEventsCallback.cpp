#include "modules/dermatoscopy/device/CameraEventsCallback.h"

#include "framework/ui/Trace.h"
#include "modules/dermatoscopy/device/CameraEvent.h"
#include "platform/portabledevice/PortableDeviceEvent.h"

CameraEventsCallback::CameraEventsCallback()
    : cameraEvent(std::make_unique<CameraEvent>())
{
    // The event object belongs to no thread: it is made on the registering thread, emits on
    // the layer's thread and is deleted with the sink on whichever thread drops it last.
    cameraEvent->moveToThread(nullptr);
}

CameraEventsCallback::~CameraEventsCallback() = default;

bool CameraEventsCallback::isPictureName(const QString& name)
{
    return name.contains(QLatin1String(".jpg")) || name.contains(QLatin1String("JPG"));
}

void CameraEventsCallback::onEvent(const PortableDeviceEvent& event)
{
    switch (event.kind) {
    case PortableDeviceEvent::Kind::ObjectAdded: {
        const QString name = event.objectName.value_or(QString());
        if (!isPictureName(name))
            return;
        CV_TRACE() << "Found image with name:" << name;
        if (!event.objectId) {
            CV_TRACE() << "WPD_OBJECT_ID: <Not Found>";
            return;
        }
        cameraEvent->emitRecievedObjectId(*event.objectId);
        return;
    }
    case PortableDeviceEvent::Kind::DeviceReset:
        CV_TRACE() << "WPD_EVENT_DEVICE_RESET";
        return;
    case PortableDeviceEvent::Kind::DeviceRemoved:
        CV_TRACE() << "WPD_EVENT_DEVICE_REMOVED";
        cameraEvent->emitDeviceDisconnected();
        return;
    case PortableDeviceEvent::Kind::Other:
        return;
    }
}
