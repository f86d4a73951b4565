#pragma once
#include <cstddef>
#include <cstdint>

namespace capkit {

// The type of a frame: colour format and size; rows bottom-up, each padded to 4 bytes.
struct FrameType {
    int colourFormat = 0;
    int width = 0;    // 0 × 0: any size (a filter's supported input types)
    int height = 0;

    int bytesPerPixel() const;
    int bytesPerLine() const;
    size_t bufferSize() const;
    bool operator==(const FrameType& o) const
    {
        return colourFormat == o.colourFormat && width == o.width && height == o.height;
    }
};

// A frame given to a filter: its type and the memory it lies in (null: no buffer).
struct Frame {
    FrameType type;
    uint8_t* data = nullptr;
};

} // namespace capkit
