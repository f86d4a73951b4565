#pragma once
#include "platform/capkit/GrabberListener.h"

class QTarnoviewEvent;

// The kit listener of an open kit device. It holds the address of the capture thread's
// event-object field, so it always reaches the event object the thread currently holds.
class TarnoviewListener : public capkit::GrabberListener
{
public:
    explicit TarnoviewListener(QTarnoviewEvent** deviceEvent);
    void deviceLost(capkit::Grabber& caller) override;
    void frameReady(capkit::Grabber& caller, capkit::MemBufferPtr buffer, uint32_t frameNumber) override;

private:
    QTarnoviewEvent** deviceEvent;
};
