#pragma once
#include <cstdint>

// An edge candidate along the measuring strip.
struct MeasurePoint
{
    int32_t x = 0;      // column along the strip
    int32_t y = 0;      // row of the gradient matrix
    double value = 0.0; // gradient there
};
