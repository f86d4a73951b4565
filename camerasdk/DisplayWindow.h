#pragma once
// The optional display window of a camera device: the window handle given to CameraInit,
// the bitmap header of its frames and the buffer the pipeline renders into for it.
// Drawing goes through DisplaySink; without an installed sink nothing is drawn.
// Opened before the workers start; afterwards only the processing thread renders and draws.

#include "camerasdk/platform/DisplaySink.h"

#include <cstdint>
#include <vector>

class DisplayWindow
{
public:
    DisplayWindow();

    // Stores the window (may be null) and prepares the header for frames of width x height.
    void open(void* window, int width, int height);
    // Nothing to release: the sink owns whatever draws.
    void close() {}

    // Hands frame and header to the sink when a window is stored.
    void draw(const uint8_t* frame) const;

    uint8_t* buffer() { return m_buffer.data(); }
    void* window() const { return m_window; }
    const BitmapInfoHeader& header() const { return m_header; }

private:
    void* m_window = nullptr;
    BitmapInfoHeader m_header{};
    std::vector<uint8_t> m_buffer; // at least 1600 x 1200 x 3
};
