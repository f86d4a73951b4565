#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// The pipeline's lookup tables. Tables are built aside and published whole, so a frame in
// progress never reads a half-built one.
using ToneLut = std::array<uint8_t, 256>;

// White-balance gains in 1/64 (64 = 1.0).
struct WhiteBalanceGains
{
    uint32_t red;
    uint32_t green;
    uint32_t blue;
};

struct WhiteBalanceTables {
    std::array<uint8_t, 256> red{};
    std::array<uint8_t, 256> green{};
    std::array<uint8_t, 256> blue{};
    // The gains the tables were built from, if they were: the colour step then computes the
    // same bytes instead of looking them up.
    std::optional<WhiteBalanceGains> gains;
};

// pow(i / 255, gamma / 100) × 255, truncated and limited to 0..255; gamma 100 is the identity.
uint8_t GammaValue(int i, int gamma);
// Distance from mid-grey 128 scaled by (128 + contrast) / 128, limited to 0..255.
uint8_t ContrastValue(int v, int contrast);
ToneLut BuildToneLut(int gamma, int contrast);

// table[i] = min(255, (i × gain) >> 6)
std::array<uint8_t, 256> BuildGainLut(uint32_t gain);
// The three white-balance tables of the given gains.
WhiteBalanceTables MakeWhiteBalanceTables(uint32_t red, uint32_t green, uint32_t blue);
// Builds and publishes the three process-wide white-balance tables.
void BuildWhiteBalanceLuts(uint32_t red, uint32_t green, uint32_t blue);
std::shared_ptr<const WhiteBalanceTables> CurrentWhiteBalanceTables();
