#pragma once
#include "platform/capkit/Frame.h"
#include "platform/capkit/MemBuffer.h"

#include <memory>

namespace capkit {

// Where a live grabber's frames go. The grabber calls begin when a stream starts with the
// sink, deliver on the kit thread for every frame, and detach when it gets another sink.
class Sink
{
public:
    virtual ~Sink() = default;

protected:
    friend class Grabber;
    // False when the stream cannot start with the sink (a file that cannot be made); the
    // sink keeps why.
    [[nodiscard, gnu::warn_unused_result]] virtual bool begin(const FrameType& type) = 0;
    // buffer: the buffer the frame now lies in, when the sink keeps one.
    virtual void deliver(const Frame& frame, uint32_t frameNumber, MemBufferPtr& buffer) = 0;
    // Ends what begin started; a sink that writes a file keeps how its end went.
    virtual void detach() {}
};

using SinkPtr = std::shared_ptr<Sink>;

} // namespace capkit
