#include "capture/contrast/ContrastFilter.h"

#include <cstring>

#include "capture/contrast/AdjustContrast.h"
#include "platform/capkit/Kit.h"

capkit::FilterInfo ContrastFilter::getStaticFilterInfo()
{
    return { L"Contrast", capkit::FilterClassTransform };
}

void ContrastFilter::getSupportedInputTypes(std::vector<capkit::FrameType>& types) const
{
    types = { { capkit::ColourGrey, 0, 0 }, { capkit::ColourRgb24, 0, 0 }, { capkit::ColourRgb32, 0, 0 } };
}

bool ContrastFilter::getTransformOutputTypes(const capkit::FrameType& in, std::vector<capkit::FrameType>& out) const
{
    out = { in };
    return true;
}

bool ContrastFilter::transform(const capkit::Frame& source, capkit::Frame& destination)
{
    if (!destination.data)
        return false;
    const size_t n = source.type.bufferSize();
    if (!enabled) {
        std::memcpy(destination.data, source.data, n);
        return true;
    }
    const std::array<uint8_t, 256> table = contrastTable(contrast);
    for (size_t i = 0; i < n; ++i)
        destination.data[i] = table[source.data[i]];
    return true;
}
