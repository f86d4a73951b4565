#pragma once
// The per-row kernels of RunPipeline, over planes (one byte per pixel and channel). Each has
// a plain form and, on processors with AVX2 or with AVX-512's byte permutes, vectorised ones,
// chosen once at run time; all give the same bytes.

#include <cstdint>

// The last table of each channel.
struct LastTables
{
    const uint8_t* blue = nullptr;
    const uint8_t* green = nullptr;
    const uint8_t* red = nullptr;

    void prepare(const uint8_t* blueTable, const uint8_t* greenTable, const uint8_t* redTable);
};

// The colour step of one frame: white-balance gains in 1/64 (each at most 16320, beyond which
// every non-zero byte gives 255 anyway), then the 3 x 3 matrix in 1/16384, laid out per output
// channel (red from k[0..2], green k[3..5], blue k[6..8]; inputs red, green, blue).
struct ColorStep
{
    uint32_t gainRed = 64;
    uint32_t gainGreen = 64;
    uint32_t gainBlue = 64;
    int32_t k[9] = {};
};

struct RowKernels
{
    // Demosaic of raw row y (a border row gives zeros) into three planes.
    void (*demosaic)(const uint8_t* raw, int width, int height, int y, uint8_t* b, uint8_t* g, uint8_t* r);
    // Gains, matrix, shift by 14 and clamp to 0..255.
    void (*color)(int width, const uint8_t* b, const uint8_t* g, const uint8_t* r, const ColorStep& step,
                  uint8_t* outB, uint8_t* outG, uint8_t* outR);
    // Y = ((8432 R + 16425 G + 3176 B) >> 15) + 16.
    void (*mono)(int width, const uint8_t* b, const uint8_t* g, const uint8_t* r, uint8_t* y);
    // Each plane through its last table, interleaved into blue, green, red; mirrored on request.
    void (*toneInterleave)(int width, const uint8_t* b, const uint8_t* g, const uint8_t* r, const LastTables& last,
                           bool mirror, uint8_t* dst);
};

// The widest vectorised kernels the processor runs (512-bit byte permutes, else AVX2),
// otherwise the plain ones; or those forced by ForceRowKernels.
const RowKernels& CurrentRowKernels();
// Makes CurrentRowKernels answer kernels (nullptr: the run-time choice again), so the
// narrower kernels can be measured on a processor that has wider ones. The library itself
// never calls it.
void ForceRowKernels(const RowKernels* kernels);
// The plain kernels, and the vectorised ones (nullptr where the processor lacks them), for
// comparing them.
const RowKernels& PlainRowKernels();
const RowKernels* Avx2RowKernels();
const RowKernels* Avx512RowKernels();
