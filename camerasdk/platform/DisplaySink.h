#pragma once
// Stand-in for drawing into the optional display window: whoever owns the window installs
// a sink that scales a 24-bit bottom-up bitmap into it. Without a sink nothing is drawn.

#include <cstdint>

// The 40-byte bitmap information header.
struct BitmapInfoHeader
{
    uint32_t size;
    int32_t width;
    int32_t height; // positive: rows bottom-up
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t sizeImage;
    int32_t xPelsPerMeter;
    int32_t yPelsPerMeter;
    uint32_t clrUsed;
    uint32_t clrImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40, "bitmap header must be 40 bytes");

using DisplaySinkCallback = void (*)(void* window, const BitmapInfoHeader* header, const uint8_t* bgrPixels);

class DisplaySink
{
public:
    // Passes the frame to the installed sink, if any; window is the caller's opaque handle.
    static void draw(void* window, const BitmapInfoHeader* header, const uint8_t* bgrPixels);
    // Installs a sink (nullptr removes it) and returns the previous one.
    static DisplaySinkCallback setCallback(DisplaySinkCallback sink);
};
