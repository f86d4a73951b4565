/*
 * Computes 256-entry byte tables for tone and white-balance gain and holds the current
 * white-balance set in one process-wide shared pointer. Publishing swaps that pointer atomically,
 * so a reader that already fetched a set keeps it intact until it drops its reference.
 */
#include "camerasdk/ColorTables.h"

#include <cmath>

namespace {
std::shared_ptr<const WhiteBalanceTables> g_wb = std::make_shared<WhiteBalanceTables>();
}

uint8_t GammaValue(int i, int gamma)
{
    const float exponentScale = 0.01f; // single precision, as the tables always were
    // i / 255 as a division: multiplying by a rounded 1/255 would turn 33 into 32.999…
    // and break the identity at gamma 100.
    const double v = std::pow(i / 255.0, gamma * exponentScale) * 255;
    // Written as a negation so that NaN, from a negative i for example, also gives 0 instead of
    // reaching the int conversion.
    if (!(v > 0))
        return 0;
    if (v >= 255)
        return 255;
    return uint8_t(int(v));
}

uint8_t ContrastValue(int v, int contrast)
{
    int r;
    if (v >= 128) {
        // With contrast 64, 192 becomes 192 + 64 * 64 / 128 = 224, and 64 below becomes 32.
        r = v + (v - 128) * contrast / 128;
        if (r > 255)
            r = 255;
    } else {
        r = v - (128 - v) * contrast / 128;
        if (r < 0)
            r = 0;
    }
    return uint8_t(r);
}

ToneLut BuildToneLut(int gamma, int contrast)
{
    ToneLut lut;
    for (int i = 0; i < 256; ++i)
        lut[size_t(i)] = ContrastValue(GammaValue(i, gamma), contrast);
    return lut;
}

std::array<uint8_t, 256> BuildGainLut(uint32_t gain)
{
    std::array<uint8_t, 256> lut;
    for (uint32_t i = 0; i < 256; ++i) {
        // A gain of 128 maps 100 to 200, while 128 gives 256 and is capped at 255.
        const uint64_t v = (uint64_t(i) * gain) >> 6;
        lut[i] = uint8_t(v > 255 ? 255 : v);
    }
    return lut;
}

WhiteBalanceTables MakeWhiteBalanceTables(uint32_t red, uint32_t green, uint32_t blue)
{
    WhiteBalanceTables t;
    t.red = BuildGainLut(red);
    t.green = BuildGainLut(green);
    t.blue = BuildGainLut(blue);
    t.gains = WhiteBalanceGains{red, green, blue};
    return t;
}

void BuildWhiteBalanceLuts(uint32_t red, uint32_t green, uint32_t blue)
{
    auto t = std::make_shared<const WhiteBalanceTables>(MakeWhiteBalanceTables(red, green, blue));
    std::atomic_store(&g_wb, std::shared_ptr<const WhiteBalanceTables>(std::move(t)));
}

std::shared_ptr<const WhiteBalanceTables> CurrentWhiteBalanceTables()
{
    return std::atomic_load(&g_wb);
}
