#pragma once
#include "platform/capkit/MemBuffer.h"

#include <cstdint>

namespace capkit {

class Grabber;

// Told on the kit thread of a live grabber.
class GrabberListener
{
public:
    virtual ~GrabberListener() = default;
    virtual void deviceLost(Grabber& caller) { (void)caller; }
    virtual void frameReady(Grabber& caller, MemBufferPtr buffer, uint32_t frameNumber)
    {
        (void)caller;
        (void)buffer;
        (void)frameNumber;
    }
    virtual void overlayCallback(Grabber& caller, uint32_t frameNumber)
    {
        (void)caller;
        (void)frameNumber;
    }
};

} // namespace capkit
