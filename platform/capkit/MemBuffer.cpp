/*
 * Copies frames into a buffer's own storage, which is resized first when the type differs because
 * the copy length is the storage size.
 */
#include "platform/capkit/MemBuffer.h"

#include <cstring>

namespace capkit {

MemBuffer::MemBuffer(const FrameType& type)
    : m_type(type)
    , m_data(type.bufferSize(), 0)
{
}

void MemBuffer::fill(const Frame& frame, uint32_t frameNumber)
{
    if (!(frame.type == m_type)) {
        m_type = frame.type;
        m_data.assign(m_type.bufferSize(), 0);
    }
    std::memcpy(m_data.data(), frame.data, m_data.size());
    m_frameNumber = frameNumber;
}

} // namespace capkit
