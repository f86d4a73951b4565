#pragma once
#include <cstdint>

namespace capkit {

// Where a grabber started with its window draws: every frame, on the kit thread. The
// memory is valid during the call only.
class WindowTarget
{
public:
    virtual ~WindowTarget() = default;
    virtual void presentFrame(const uint8_t* data, int width, int height, int bytesPerLine, int colourFormat) = 0;
    virtual void windowSize(int width, int height) = 0;
};

} // namespace capkit
