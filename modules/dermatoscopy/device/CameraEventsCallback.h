#pragma once
#include <memory>

#include <QString>

#include "platform/portabledevice/PortableDeviceEventSink.h"

class CameraEvent;

// The receiver's event sink. The device holds it (shared) from registration until
// unregistration or its removal; the sink owns its CameraEvent. onEvent runs on the layer's
// thread and only emits.
class CameraEventsCallback : public PortableDeviceEventSink
{
public:
    CameraEventsCallback();
    ~CameraEventsCallback() override;

    CameraEvent* getEvent() const { return cameraEvent.get(); }
    void onEvent(const PortableDeviceEvent& event) override;

    // An object is taken when its name contains ".jpg" or "JPG", case-sensitive.
    static bool isPictureName(const QString& name);

private:
    std::unique_ptr<CameraEvent> cameraEvent;
};
