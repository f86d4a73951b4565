/*
 * Sizes a frame's rows and its buffer from the frame's type; an unknown colour format gives zero
 * bytes.
 */
#include "platform/capkit/Frame.h"

#include "platform/capkit/Kit.h"

namespace capkit {

int FrameType::bytesPerPixel() const
{
    switch (colourFormat) {
    case ColourGrey:
        return 1;
    case ColourRgb24:
        return 3;
    case ColourRgb32:
        return 4;
    default:
        return 0;
    }
}

int FrameType::bytesPerLine() const
{
    // Adding 3 and clearing the two low bits rounds up: a 5-pixel RGB24 row goes from 15 to 16
    // bytes.
    return (width * bytesPerPixel() + 3) & ~3;
}

size_t FrameType::bufferSize() const
{
    return size_t(bytesPerLine()) * size_t(height > 0 ? height : 0);
}

} // namespace capkit
