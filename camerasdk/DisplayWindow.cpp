/*
 * Pairs a window handle with a 24-bit bitmap header and hands frames to DisplaySink; until open
 * stores a non-null window, draw does nothing.
 */
#include "camerasdk/DisplayWindow.h"

#include <algorithm>

namespace {
constexpr size_t kDisplayBufferBytes = size_t(1600) * 1200 * 3;
}

DisplayWindow::DisplayWindow() : m_buffer(kDisplayBufferBytes, 0) {}

void DisplayWindow::open(void* window, int width, int height)
{
    m_window = window;
    m_header = BitmapInfoHeader{};
    m_header.size = sizeof(BitmapInfoHeader);
    m_header.width = width;
    m_header.height = height; // positive: the frames are bottom-up
    m_header.planes = 1;
    m_header.bitCount = 24;
    m_header.compression = 0;
    // A custom window larger than the full frame must still fit.
    const size_t frame = width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
    // The buffer grows but does not shrink. Growing may move it, so a pointer taken from buffer()
    // before open must be fetched again.
    if (frame > m_buffer.size())
        m_buffer.resize(std::max(frame, kDisplayBufferBytes));
}

void DisplayWindow::draw(const uint8_t* frame) const
{
    if (m_window && frame)
        DisplaySink::draw(m_window, &m_header, frame);
}
