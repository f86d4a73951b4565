/*
 * Forwards the kit's device-lost and frame-ready callbacks as signals of the event object. The
 * pointer to it is read at each callback; while null, nothing is emitted.
 */
#include "capture/kit/TarnoviewListener.h"

#include "capture/kit/QTarnoviewEvent.h"
#include "framework/ui/Trace.h"

TarnoviewListener::TarnoviewListener(QTarnoviewEvent** deviceEvent)
    : deviceEvent(deviceEvent)
{
    CV_TRACE();
}

void TarnoviewListener::deviceLost(capkit::Grabber&)
{
    CV_TRACE();
    if (*deviceEvent)
        emit (*deviceEvent)->disconnectedDevice();
}

void TarnoviewListener::frameReady(capkit::Grabber&, capkit::MemBufferPtr, uint32_t)
{
    if (*deviceEvent)
        emit (*deviceEvent)->tarnoviewImageReady();
}
