#pragma once
#include "platform/capkit/Sink.h"

#include <mutex>
#include <vector>

namespace capkit {

// Keeps the last acquired frames in a ring of buffers of its colour format (RGB24 or RGB32
// frames are converted). A frame is written only into a buffer that is unlocked and held by
// nobody else; with none free the frame is dropped, never queued.
class FrameHandlerSink : public Sink
{
public:
    static std::shared_ptr<FrameHandlerSink> create(int colourFormat, int bufferCount);
    FrameHandlerSink(int colourFormat, int bufferCount);

    void setSnapMode(bool on) { m_snapMode = on; }
    bool getSnapMode() const { return m_snapMode; }
    // The newest completed buffer; empty before the first.
    MemBufferPtr getLastAcqMemBuffer();
    int colourFormat() const { return m_colourFormat; }
    // Frames dropped for want of a free buffer.
    uint64_t droppedFrames() const;

protected:
    bool begin(const FrameType& type) override;
    void deliver(const Frame& frame, uint32_t frameNumber, MemBufferPtr& buffer) override;

private:
    int m_colourFormat;
    bool m_snapMode = false;
    mutable std::mutex m_lock;
    std::vector<MemBufferPtr> m_ring;
    MemBufferPtr m_last;
    size_t m_next = 0;
    uint64_t m_dropped = 0;
    std::vector<uint8_t> m_converted;   // kit thread only
};

} // namespace capkit
