/*
 * Hands frames to one process-wide callback, held in an atomic so that it can be swapped while
 * another thread draws.
 */
#include "camerasdk/platform/DisplaySink.h"

#include <atomic>

namespace {
std::atomic<DisplaySinkCallback> g_sink{nullptr};
}

void DisplaySink::draw(void* window, const BitmapInfoHeader* header, const uint8_t* bgrPixels)
{
    if (DisplaySinkCallback sink = g_sink.load())
        sink(window, header, bgrPixels);
}

DisplaySinkCallback DisplaySink::setCallback(DisplaySinkCallback sink)
{
    return g_sink.exchange(sink);
}
