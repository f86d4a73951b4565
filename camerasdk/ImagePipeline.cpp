/*
 * Turns a raw mosaic frame into 24-bit pixels stored blue, green, red. RunPipeline works row by
 * row: it fills separate colour planes, applies the grey or colour step, then applies the last
 * tables while interleaving and optionally mirroring. The callback gets the finished frame before
 * the rows are reversed. The other public functions perform single steps over a whole interleaved
 * frame, and both routes combine saturation and colour matrix with the same integer code.
 */
#include "camerasdk/ImagePipeline.h"

#include "camerasdk/RowKernels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

inline uint8_t clamp255(int32_t v)
{
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Interior of an even raw row (G R G R ...): green sites at even x, red at odd x.
void demosaicEvenRow(const uint8_t* up, const uint8_t* row, const uint8_t* down, int width, uint8_t* dst)
{
    // Starts at 1 and ends at width - 2 because each site reads both horizontal neighbours;
    // DemosaicRow blackens the two edge pixels.
    int x = 1;
    for (; x + 1 <= width - 2; x += 2) {
        // red site at odd x
        uint8_t* p = dst + 3 * x;
        p[0] = static_cast<uint8_t>((up[x - 1] + up[x + 1] + down[x - 1] + down[x + 1]) >> 2);
        p[1] = static_cast<uint8_t>((up[x] + down[x] + row[x - 1] + row[x + 1]) >> 2);
        p[2] = row[x];
        // green site at even x + 1
        const int g = x + 1;
        p += 3;
        p[0] = static_cast<uint8_t>((up[g] + down[g]) >> 1);
        // Averages the site with the green sample diagonally up and right, as the samples directly
        // above and beside it are blue and red.
        p[1] = static_cast<uint8_t>((row[g] + up[g + 1]) >> 1);
        p[2] = static_cast<uint8_t>((row[g - 1] + row[g + 1]) >> 1);
    }
    // The interior holds width - 2 pixels, so an odd width leaves one red site without a partner:
    // at width 5 the loop handles 1 and 2, and this handles 3.
    if (x <= width - 2) {
        uint8_t* p = dst + 3 * x;
        p[0] = static_cast<uint8_t>((up[x - 1] + up[x + 1] + down[x - 1] + down[x + 1]) >> 2);
        p[1] = static_cast<uint8_t>((up[x] + down[x] + row[x - 1] + row[x + 1]) >> 2);
        p[2] = row[x];
    }
}

// Interior of an odd raw row (B G B G ...): blue sites at even x, green at odd x.
void demosaicOddRow(const uint8_t* up, const uint8_t* row, const uint8_t* down, int width, uint8_t* dst)
{
    int x = 1;
    for (; x + 1 <= width - 2; x += 2) {
        // green site at odd x
        uint8_t* p = dst + 3 * x;
        p[0] = static_cast<uint8_t>((row[x - 1] + row[x + 1]) >> 1);
        // The row above has its greens at even x, so the diagonal neighbour x + 1 is green here
        // too.
        p[1] = static_cast<uint8_t>((row[x] + up[x + 1]) >> 1);
        p[2] = static_cast<uint8_t>((up[x] + down[x]) >> 1);
        // blue site at even x + 1
        const int b = x + 1;
        p += 3;
        p[0] = row[b];
        p[1] = static_cast<uint8_t>((up[b] + down[b] + row[b - 1] + row[b + 1]) >> 2);
        p[2] = static_cast<uint8_t>((up[b - 1] + up[b + 1] + down[b - 1] + down[b + 1]) >> 2);
    }
    // An odd width leaves one last green site, handled as in the loop.
    if (x <= width - 2) {
        uint8_t* p = dst + 3 * x;
        p[0] = static_cast<uint8_t>((row[x - 1] + row[x + 1]) >> 1);
        p[1] = static_cast<uint8_t>((row[x] + up[x + 1]) >> 1);
        p[2] = static_cast<uint8_t>((up[x] + down[x]) >> 1);
    }
}

inline void monoRow(uint8_t* p, int width)
{
    for (int x = 0; x < width; ++x, p += 3) {
        // The weights sum to 28033 of 32768, so black gives 16 and white (28033 * 255 >> 15) + 16
        // = 234. The result fits a byte without clamping.
        const int32_t y = ((8432 * p[2] + 16425 * p[1] + 3176 * p[0]) >> 15) + 16;
        p[0] = p[1] = p[2] = static_cast<uint8_t>(y);
    }
}

void mirrorRow(uint8_t* row, int width)
{
    uint8_t* a = row;
    uint8_t* b = row + 3 * (width - 1);
    // Stops at half the width, since going further would swap the pixels back; the middle pixel of
    // an odd row stays in place.
    for (int x = 0; x < width / 2; ++x, a += 3, b -= 3) {
        std::swap(a[0], b[0]);
        std::swap(a[1], b[1]);
        std::swap(a[2], b[2]);
    }
}

// The 3 x 3 part of m, laid out per output channel: red from k[0..2], green k[3..5], blue k[6..8].
void outputCoefficients(const Matrix4x4& m, int32_t (&k)[9])
{
    for (int out = 0; out < 3; ++out)
        for (int in = 0; in < 3; ++in)
            k[3 * out + in] = m.m[in][out];
}

} // namespace

void DemosaicRow(const uint8_t* raw, int width, int height, int y, uint8_t* dst)
{
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // The first and last rows lack a neighbour above or below, so they come out black instead of
    // reading outside the frame.
    if (y <= 0 || y >= height - 1) {
        std::memset(dst, 0, rowBytes);
        return;
    }
    const uint8_t* row = raw + static_cast<size_t>(y) * width;
    if (width >= 3) {
        if ((y & 1) == 0)
            demosaicEvenRow(row - width, row, row + width, width, dst);
        else
            demosaicOddRow(row - width, row, row + width, width, dst);
    }
    // The edge pixels are not interpolated and must be cleared, or dst would keep old bytes. At
    // widths 1 and 2 these two writes cover the whole row; the width must be at least 1.
    std::memset(dst, 0, 3);
    std::memset(dst + rowBytes - 3, 0, 3);
}

void Demosaic(const uint8_t* raw, uint8_t* out, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        DemosaicRow(raw, width, height, y, out + y * rowBytes);
}

void ConvertToMono(uint8_t* out, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    monoRow(out, width * height);
}

bool ComputeWhiteBalance(const uint8_t* out, int width, int height, WhiteBalanceGains& gains)
{
    // A 32-bit sum holds 16843009 samples of 255, so a frame with more pixels than that could
    // wrap.
    uint32_t sumB = 0, sumG = 0, sumR = 0;
    const size_t pixels = width > 0 && height > 0 ? static_cast<size_t>(width) * height : 0;
    for (size_t i = 0; i < pixels; ++i, out += 3) {
        sumB += out[0];
        sumG += out[1];
        sumR += out[2];
    }
    // Dividing red and blue by 64 beforehand makes the quotients below gains in 1/64: twice as
    // much green as red gives about 128, that is 2.0.
    const uint32_t r64 = sumR >> 6;
    const uint32_t b64 = sumB >> 6;
    // Prevents division by zero on dark frames or those lacking a colour; the caller's gains stay
    // untouched.
    if (r64 == 0 || sumG == 0 || b64 == 0)
        return false;
    const uint32_t gr = sumG / r64;
    const uint32_t gb = sumG / b64;
    uint32_t red, green, blue;
    if (gr <= 255 && gb <= 255) {
        red = gr;
        green = 64;
        blue = gb;
    } else if (gr >= gb) {
        // The larger gain is pinned to 255 and the others shrink in proportion. With gr 510 and gb
        // 128, red is 255, green 16320 / 510 = 32 and blue 128 * 255 / 510 = 64, half of 510, 64
        // and 128.
        red = 255;
        green = 16320 / gr;
        blue = gb * 255 / gr;
    } else {
        blue = 255;
        red = gr * 255 / gb;
        green = 16320 / gb;
    }
    gains.red = red & 0xFF;
    gains.green = green & 0xFF;
    gains.blue = blue & 0xFF;
    return true;
}

void ApplySaturationMatrix(int saturation, Matrix4x4& s)
{
    // Saturation 128 makes d zero and leaves 128 on the diagonal, so colours pass unchanged.
    // Saturation 0 gives every output the same weights, 39 red, 77 green and 10 blue, which is
    // grey.
    const int32_t d = 128 - saturation;
    // C++ division truncates toward zero, as the coefficients need.
    const int32_t cr = d * 308 / 1000;
    const int32_t cg = d * 609 / 1000;
    const int32_t cb = d * 82 / 1000;
    s = Matrix4x4{{{saturation + cr, cr, cr, 0},
                   {cg, saturation + cg, cg, 0},
                   {cb, cb, saturation + cb, 0},
                   {0, 0, 0, 1}}};
}

void MultiplyMatrix4x4(const Matrix4x4& a, const Matrix4x4& b, Matrix4x4& result)
{
    // Collects the product in a local, so result may be the same object as a or b.
    Matrix4x4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            int32_t sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    result = r;
}

void CombineColorMatrix(int saturation, const Matrix4x4& c, Matrix4x4& m)
{
    Matrix4x4 s;
    ApplySaturationMatrix(saturation, s);
    // Pixels act as row vectors, so with s on the left saturation is applied first and c second;
    // swapping the operands would generally change the colours.
    MultiplyMatrix4x4(s, c, m);
}

void ApplyColorMatrix(uint8_t* out, int width, int height, const Matrix4x4& m, const WhiteBalanceTables& luts)
{
    if (width <= 0 || height <= 0)
        return;
    int32_t k[9];
    outputCoefficients(m, k);
    uint8_t* p = out;
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i, p += 3) {
        const int32_t r = luts.red[p[2]];
        const int32_t g = luts.green[p[1]];
        const int32_t b = luts.blue[p[0]];
        // The shift by 14 removes two scales of 128. With saturation 128 and 128 on the diagonal
        // of c, the factor is 16384, and 200 * 16384 >> 14 is 200 again.
        const int32_t nr = (k[0] * r + k[1] * g + k[2] * b) >> 14;
        const int32_t ng = (k[3] * r + k[4] * g + k[5] * b) >> 14;
        const int32_t nb = (k[6] * r + k[7] * g + k[8] * b) >> 14;
        p[0] = clamp255(nb);
        p[1] = clamp255(ng);
        p[2] = clamp255(nr);
    }
}

void ApplyColorCorrection(uint8_t* out, int width, int height, int saturation, const Matrix4x4& c,
                          const WhiteBalanceTables& luts)
{
    Matrix4x4 m;
    CombineColorMatrix(saturation, c, m);
    ApplyColorMatrix(out, width, height, m, luts);
}

void ApplyWhiteBalanceTables(uint8_t* out, int width, int height, const WhiteBalanceTables& luts)
{
    if (width <= 0 || height <= 0)
        return;
    uint8_t* p = out;
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i, p += 3) {
        p[0] = luts.blue[p[0]];
        p[1] = luts.green[p[1]];
        p[2] = luts.red[p[2]];
    }
}

void ApplyToneLut(uint8_t* bytes, size_t count, const uint8_t* lut)
{
    // Here count is in bytes, not pixels: a 24-bit frame needs width * height * 3.
    for (size_t i = 0; i < count; ++i)
        bytes[i] = lut[bytes[i]];
}

void MirrorRows(uint8_t* out, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        mirrorRow(out + y * rowBytes, width);
}

void ReverseRows(uint8_t* out, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // Swaps each upper row with its counterpart from the bottom; with an odd height the middle row
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = out + y * rowBytes;
        uint8_t* b = out + (height - 1 - y) * rowBytes;
        std::swap_ranges(a, a + rowBytes, b);
    }
}

namespace {

// Per-thread planes of one row, kept between frames: concurrent runs must not share them,
// and a frame must not allocate.
struct RowPlanes
{
    std::vector<uint8_t> b, g, r; // demosaiced
    std::vector<uint8_t> ob, og, orr; // before the last tables

    void ensure(int width)
    {
        const size_t n = static_cast<size_t>(width);
        // Checking b is enough because the six planes grow together. They do not shrink, so a
        // narrower frame reuses the wider planes.
        if (b.size() >= n)
            return;
        for (auto* v : {&b, &g, &r, &ob, &og, &orr})
            v->assign(n, 0);
    }
};

void deinterleave(const uint8_t* src, int width, uint8_t* B, uint8_t* G, uint8_t* R)
{
    for (int x = 0; x < width; ++x, src += 3) {
        B[x] = src[0];
        G[x] = src[1];
        R[x] = src[2];
    }
}

void whiteBalancePlanes(int width, uint8_t* B, uint8_t* G, uint8_t* R, const WhiteBalanceTables& wb)
{
    for (int x = 0; x < width; ++x) {
        const uint8_t b = wb.blue[B[x]], g = wb.green[G[x]], r = wb.red[R[x]];
        B[x] = b;
        G[x] = g;
        R[x] = r;
    }
}

// Past 16320 (255 x 64) every non-zero byte gives 255, as it does at 16320.
uint32_t effectiveGain(uint32_t gain)
{
    return std::min<uint32_t>(gain, 16320);
}

// The colour step of a frame. Tables built from gains are applied as arithmetic inside the
// step; other tables are looked up first and the step's gains stay 1.0.
ColorStep colorStepOf(const PipelineFrame& frame)
{
    ColorStep step;
    Matrix4x4 m;
    CombineColorMatrix(frame.saturation, frame.colorMatrix, m);
    outputCoefficients(m, step.k);
    if (frame.wb->gains) {
        step.gainRed = effectiveGain(frame.wb->gains->red);
        step.gainGreen = effectiveGain(frame.wb->gains->green);
        step.gainBlue = effectiveGain(frame.wb->gains->blue);
    }
    return step;
}

// Per-channel last tables: the tone table, or with colour correction off the white-balance
// table and the tone table folded into one (the same bytes, half the lookups).
struct FrameTables
{
    uint8_t blue[256], green[256], red[256];
    LastTables last;

    explicit FrameTables(const PipelineFrame& frame)
    {
        // Monochrome skips white balance, and with colour correction on the colour step has
        // already applied it, so the tone table alone remains for all three channels.
        if (frame.monochrome || frame.colorCorrection) {
            last.prepare(frame.tone, frame.tone, frame.tone);
            return;
        }
        for (int i = 0; i < 256; ++i) {
            // The inner lookup is white balance and the outer one tone; the order matters because
            // the tone curve need not be linear.
            blue[i] = frame.tone[frame.wb->blue[i]];
            green[i] = frame.tone[frame.wb->green[i]];
            red[i] = frame.tone[frame.wb->red[i]];
        }
        last.prepare(blue, green, red);
    }
};

void finishRow(const RowKernels& kernels, RowPlanes& p, int width, const PipelineFrame& frame, const ColorStep& step,
               const LastTables& last, uint8_t* dst)
{
    const uint8_t *B = p.b.data(), *G = p.g.data(), *R = p.r.data();
    // Monochrome takes precedence: when both flags are set, no colour step runs.
    if (frame.monochrome) {
        kernels.mono(width, B, G, R, p.ob.data());
        // The three channels share the one grey plane, so the interleaving writes equal bytes per
        // pixel.
        B = G = R = p.ob.data();
    } else if (frame.colorCorrection) {
        if (!frame.wb->gains)
            whiteBalancePlanes(width, p.b.data(), p.g.data(), p.r.data(), *frame.wb);
        // Reads B, G and R after any table lookup has changed those planes in place. That is
        // allowed because RunPipeline refills them for each row.
        kernels.color(width, B, G, R, step, p.ob.data(), p.og.data(), p.orr.data());
        B = p.ob.data();
        G = p.og.data();
        R = p.orr.data();
    }
    kernels.toneInterleave(width, B, G, R, last, frame.hflip, dst);
}

} // namespace

void RunPipeline(const uint8_t* raw, uint8_t* out, int width, int height, const PipelineFrame& frame,
                 bool demosaiced)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // Without a callback that must see the rows top-down, each row goes straight to the place
    // the final reversal would move it to.
    const bool placeReversed = !demosaiced && !frame.callback && !frame.vflip;

    const ColorStep step = !frame.monochrome && frame.colorCorrection ? colorStepOf(frame) : ColorStep{};
    const FrameTables tables(frame);
    const RowKernels& kernels = CurrentRowKernels();
    thread_local RowPlanes planes;
    planes.ensure(width);

    for (int y = 0; y < height; ++y) {
        // For demosaiced input, out is both source and destination, so a row must return to where
        // it was read: in a frame of four rows, writing row 0 to row 3 would destroy row 3 before
        // it is read.
        uint8_t* row = out + (placeReversed ? height - 1 - y : y) * rowBytes;
        if (demosaiced)
            deinterleave(row, width, planes.b.data(), planes.g.data(), planes.r.data());
        else
            kernels.demosaic(raw, width, height, y, planes.b.data(), planes.g.data(), planes.r.data());
        finishRow(kernels, planes, width, frame, step, tables.last, row);
    }
    // The rows already lie in their final order, and placeReversed is false whenever a callback is
    // set, so this return skips no callback.
    if (placeReversed)
        return;
    if (frame.callback)
        frame.callback(out);
    // Leaves the frame bottom-up; with vflip set the rows stay top-down, which shows as a vertical
    // flip in a bottom-up bitmap.
    if (!frame.vflip)
        ReverseRows(out, width, height);
}
