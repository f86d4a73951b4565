#pragma once
// The steps that turn a raw GR/BG mosaic into BGR24, over plain buffers.
// CameraDevice::ProcessFrame strings them together with its parameters and tables;
// every step is a plain function so it can be checked on its own.

#include "camerasdk/ColorTables.h"

#include <cstddef>
#include <cstdint>

// Fixed-point 4 x 4 matrix. Rows are the input channels red, green, blue; columns the
// output channels red, green, blue. Colour matrices are in 1/128, products in 1/16384.
struct Matrix4x4
{
    int32_t m[4][4];
};

// Called with each finished frame, rows top to bottom; the result is ignored.
using FrameCallback = int (*)(unsigned char* rgb24);

// Bilinear demosaic by raw site; the first and last row and column of out are black.
void Demosaic(const uint8_t* raw, uint8_t* out, int width, int height);
// One row y of Demosaic, written to dst (width x 3 bytes); y may be a border row.
void DemosaicRow(const uint8_t* raw, int width, int height, int y, uint8_t* dst);

// Every pixel becomes Y = ((8432 R + 16425 G + 3176 B) >> 15) + 16 in all three bytes.
void ConvertToMono(uint8_t* out, int width, int height);

// One-shot grey-world estimate over a demosaiced frame. Returns false and leaves gains
// untouched when the red, green or blue sum is too small to divide by.
bool ComputeWhiteBalance(const uint8_t* out, int width, int height, WhiteBalanceGains& gains);

// Saturation matrix in 1/128 from s (128 = unchanged).
void ApplySaturationMatrix(int saturation, Matrix4x4& s);
// result = a x b (row by column).
void MultiplyMatrix4x4(const Matrix4x4& a, const Matrix4x4& b, Matrix4x4& result);
// Per pixel: white-balance tables, then the 3 x 3 part of m (in 1/16384), clamped.
void ApplyColorMatrix(uint8_t* out, int width, int height, const Matrix4x4& m, const WhiteBalanceTables& luts);
// Saturation combined with the colour matrix c once, then ApplyColorMatrix.
void ApplyColorCorrection(uint8_t* out, int width, int height, int saturation, const Matrix4x4& c,
                          const WhiteBalanceTables& luts);
// The combined per-frame matrix of ApplyColorCorrection.
void CombineColorMatrix(int saturation, const Matrix4x4& c, Matrix4x4& m);

// Blue, green and red bytes through their white-balance tables (colour correction off).
void ApplyWhiteBalanceTables(uint8_t* out, int width, int height, const WhiteBalanceTables& luts);
// Every byte through a 256-entry table.
void ApplyToneLut(uint8_t* bytes, size_t count, const uint8_t* lut);
// Pixel x and pixel width - 1 - x exchange places in every row.
void MirrorRows(uint8_t* out, int width, int height);
// Row y and row height - 1 - y exchange places; an odd middle row stays.
void ReverseRows(uint8_t* out, int width, int height);

// What one run of the pipeline reads, taken once at its start.
struct PipelineFrame
{
    bool monochrome = false;
    bool colorCorrection = false;
    bool hflip = false;
    bool vflip = false;
    int saturation = 128;
    Matrix4x4 colorMatrix{};
    const WhiteBalanceTables* wb = nullptr;
    const uint8_t* tone = nullptr; // 256 entries
    FrameCallback callback = nullptr;
};

// Everything after the hot-pixel repair and the white-balance estimate: demosaic, grey or
// colour step, tone table, mirror, callback, row reversal. With demosaiced set, out already
// holds the demosaiced frame and raw is not read. Works row by row so a row is finished while
// it is still in cache, and writes rows straight to their final place when no callback needs
// to see them top-down first. Allocates nothing.
void RunPipeline(const uint8_t* raw, uint8_t* out, int width, int height, const PipelineFrame& frame,
                 bool demosaiced);
