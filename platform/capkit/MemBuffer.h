#pragma once
#include "platform/capkit/Frame.h"

#include <atomic>
#include <memory>
#include <vector>

namespace capkit {

// One acquired frame. The kit writes a buffer only while it is unlocked and nobody but
// its sink holds it, so a buffer a caller holds or locked stays unchanged.
class MemBuffer
{
public:
    explicit MemBuffer(const FrameType& type);

    void lock() { ++m_locks; }
    void unlock() { --m_locks; }
    bool isLocked() const { return m_locks.load() > 0; }

    uint8_t* data() { return m_data.data(); }
    const uint8_t* data() const { return m_data.data(); }
    int width() const { return m_type.width; }
    int height() const { return m_type.height; }
    int bytesPerLine() const { return m_type.bytesPerLine(); }
    int colourFormat() const { return m_type.colourFormat; }
    size_t size() const { return m_data.size(); }
    const FrameType& type() const { return m_type; }
    uint32_t frameNumber() const { return m_frameNumber; }

    // The kit, before handing the buffer out.
    void fill(const Frame& frame, uint32_t frameNumber);

private:
    FrameType m_type;
    std::vector<uint8_t> m_data;
    std::atomic<int> m_locks{ 0 };
    uint32_t m_frameNumber = 0;
};

using MemBufferPtr = std::shared_ptr<MemBuffer>;

} // namespace capkit
