/*
 * Sizes, swaps and copies the two frame buffers shared by a device's producer and its reader.
 */
#include "platform/videoinput/VideoDevice.h"

namespace videoinput {

VideoDevice::~VideoDevice() = default;

void VideoDevice::copyLatest(std::vector<uint8_t>& dest)
{
    std::lock_guard<std::mutex> lock(m_lock);
    dest = m_latest;
}

void VideoDevice::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    const size_t bytes = size_t(width) * size_t(height) * 3;
    m_back.assign(bytes, 0);
    std::lock_guard<std::mutex> lock(m_lock);
    m_latest.assign(bytes, 0);
}

void VideoDevice::publish()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The back buffer now holds an older frame, so the producer has to overwrite all of it before
    // publishing again.
    m_latest.swap(m_back);
}

} // namespace videoinput
