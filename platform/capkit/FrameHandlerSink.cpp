/*
 * Hands each delivered frame to one buffer of a fixed ring, converting between 24 and 32 bits
 * where the formats differ. The choice of buffer and the publishing of the result take the lock,
 * while the conversion and the copying run outside it. A filled buffer becomes the last one under
 * the lock, so readers get completed frames only.
 */
#include "platform/capkit/FrameHandlerSink.h"

#include <cstring>

#include "platform/capkit/Kit.h"

namespace capkit {

std::shared_ptr<FrameHandlerSink> FrameHandlerSink::create(int colourFormat, int bufferCount)
{
    return std::make_shared<FrameHandlerSink>(colourFormat, bufferCount);
}

FrameHandlerSink::FrameHandlerSink(int colourFormat, int bufferCount)
    : m_colourFormat(colourFormat)
{
    for (int i = 0; i < std::max(1, bufferCount); ++i)
        m_ring.push_back(std::make_shared<MemBuffer>(FrameType{ colourFormat, 0, 0 }));
}

bool FrameHandlerSink::begin(const FrameType& type)
{
    return (type.colourFormat == ColourRgb24 || type.colourFormat == ColourRgb32)
        && (m_colourFormat == ColourRgb24 || m_colourFormat == ColourRgb32);
}

MemBufferPtr FrameHandlerSink::getLastAcqMemBuffer()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_last;
}

uint64_t FrameHandlerSink::droppedFrames() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_dropped;
}

void FrameHandlerSink::deliver(const Frame& frame, uint32_t frameNumber, MemBufferPtr& buffer)
{
    MemBufferPtr target;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A copy handed out under this lock raises the count, so a held buffer is never chosen.
        for (size_t i = 0; i < m_ring.size() && !target; ++i) {
            const MemBufferPtr& candidate = m_ring[(m_next + i) % m_ring.size()];
            // A count of 1 is the ring's own reference. The search starts at m_next, so buffers
            // are reused in turn: with 4 buffers and m_next 3, it tries 3, 0, 1, 2.
            if (candidate != m_last && candidate.use_count() == 1 && !candidate->isLocked()) {
                target = candidate;
                m_next = (m_next + i + 1) % m_ring.size();
            }
        }
        if (!target) {
            ++m_dropped;
            return;
        }
    }
    Frame out = frame;
    if (frame.type.colourFormat != m_colourFormat) {
        out.type.colourFormat = m_colourFormat;
        m_converted.resize(out.type.bufferSize());
        const int inBpp = frame.type.bytesPerPixel(), outBpp = out.type.bytesPerPixel();
        for (int y = 0; y < frame.type.height; ++y) {
            // Both row steps include their own padding: at width 5 an RGB24 row takes 16 bytes and
            // an RGB32 row 20.
            const uint8_t* in = frame.data + size_t(y) * size_t(frame.type.bytesPerLine());
            uint8_t* o = m_converted.data() + size_t(y) * size_t(out.type.bytesPerLine());
            for (int x = 0; x < frame.type.width; ++x, in += inBpp, o += outBpp) {
                o[0] = in[0];
                o[1] = in[1];
                o[2] = in[2];
                if (outBpp == 4)
                    o[3] = 255;
            }
        }
        out.data = m_converted.data();
    }
    // Filling needs no lock: the target is not yet m_last, so getLastAcqMemBuffer cannot hand it
    // out half written.
    target->fill(out, frameNumber);
    std::lock_guard<std::mutex> lock(m_lock);
    m_last = target;
    buffer = target;
}

} // namespace capkit
