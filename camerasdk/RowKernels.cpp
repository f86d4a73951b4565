#include "camerasdk/RowKernels.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VANTACAM_HAS_AVX2_PATH 1
#define VANTACAM_AVX2 __attribute__((target("avx2")))
#define VANTACAM_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vbmi,prefer-vector-width=512")))
#else
#define VANTACAM_HAS_AVX2_PATH 0
#endif

void LastTables::prepare(const uint8_t* blueTable, const uint8_t* greenTable, const uint8_t* redTable)
{
    blue = blueTable;
    green = greenTable;
    red = redTable;
}

namespace {

// Interior pixels of raw row y (1 <= y <= height - 2) from the odd x first on, into planes,
// written so the compiler can vectorise it: green-red rows have green at even x and red at odd
// x, blue-green rows blue at even x and green at odd x.
inline __attribute__((always_inline)) void
demosaicInterior(const uint8_t* raw, int width, int y, int first, uint8_t* __restrict B, uint8_t* __restrict G,
                 uint8_t* __restrict R)
{
    const uint8_t* __restrict row = raw + static_cast<size_t>(y) * width;
    const uint8_t* __restrict up = row - width;
    const uint8_t* __restrict down = row + width;
    const int pairs = (width - 2) / 2; // x = 2j + 1 and 2j + 2, both interior
    if ((y & 1) == 0) {
        for (int j = first / 2; j < pairs; ++j) {
            const int x = 2 * j + 1; // red site, then green at x + 1
            B[x] = static_cast<uint8_t>((up[x - 1] + up[x + 1] + down[x - 1] + down[x + 1]) >> 2);
            G[x] = static_cast<uint8_t>((up[x] + down[x] + row[x - 1] + row[x + 1]) >> 2);
            R[x] = row[x];
            B[x + 1] = static_cast<uint8_t>((up[x + 1] + down[x + 1]) >> 1);
            G[x + 1] = static_cast<uint8_t>((row[x + 1] + up[x + 2]) >> 1);
            R[x + 1] = static_cast<uint8_t>((row[x] + row[x + 2]) >> 1);
        }
    } else {
        for (int j = first / 2; j < pairs; ++j) {
            const int x = 2 * j + 1; // green site, then blue at x + 1
            B[x] = static_cast<uint8_t>((row[x - 1] + row[x + 1]) >> 1);
            G[x] = static_cast<uint8_t>((row[x] + up[x + 1]) >> 1);
            R[x] = static_cast<uint8_t>((up[x] + down[x]) >> 1);
            B[x + 1] = row[x + 1];
            G[x + 1] = static_cast<uint8_t>((up[x + 1] + down[x + 1] + row[x] + row[x + 2]) >> 2);
            R[x + 1] = static_cast<uint8_t>((up[x] + up[x + 2] + down[x] + down[x + 2]) >> 2);
        }
    }
    if (width % 2 == 1 && first <= width - 2) { // odd width: one interior pixel left over, at width - 2
        const int x = width - 2;
        if ((y & 1) == 0) { // x odd: red site
            B[x] = static_cast<uint8_t>((up[x - 1] + up[x + 1] + down[x - 1] + down[x + 1]) >> 2);
            G[x] = static_cast<uint8_t>((up[x] + down[x] + row[x - 1] + row[x + 1]) >> 2);
            R[x] = row[x];
        } else { // x odd: green site
            B[x] = static_cast<uint8_t>((row[x - 1] + row[x + 1]) >> 1);
            G[x] = static_cast<uint8_t>((row[x] + up[x + 1]) >> 1);
            R[x] = static_cast<uint8_t>((up[x] + down[x]) >> 1);
        }
    }
}

inline __attribute__((always_inline)) void zeroEdges(int width, uint8_t* B, uint8_t* G, uint8_t* R)
{
    B[0] = G[0] = R[0] = 0;
    B[width - 1] = G[width - 1] = R[width - 1] = 0;
}

// A border row, or a row too narrow for an interior, is black.
inline __attribute__((always_inline)) bool demosaicBorder(int width, int height, int y, uint8_t* B, uint8_t* G,
                                                          uint8_t* R)
{
    if (y > 0 && y < height - 1 && width >= 3)
        return false;
    const size_t n = static_cast<size_t>(width);
    std::memset(B, 0, n);
    std::memset(G, 0, n);
    std::memset(R, 0, n);
    return true;
}

void demosaicPlain(const uint8_t* raw, int width, int height, int y, uint8_t* B, uint8_t* G, uint8_t* R)
{
    if (demosaicBorder(width, height, y, B, G, R))
        return;
    demosaicInterior(raw, width, y, 1, B, G, R);
    zeroEdges(width, B, G, R);
}

// The gains as arithmetic rather than table lookups, so the whole step vectorises: with a gain
// of at most 16320 the product fits 32 bits and min(255, (v × gain) >> 6) is the table's byte.
inline __attribute__((always_inline)) void
colorPlanesBody(int width, const uint8_t* __restrict B, const uint8_t* __restrict G, const uint8_t* __restrict R,
                const ColorStep& step, uint8_t* __restrict oB, uint8_t* __restrict oG, uint8_t* __restrict oR)
{
    const uint32_t gr = step.gainRed, gg = step.gainGreen, gb = step.gainBlue;
    const int32_t k0 = step.k[0], k1 = step.k[1], k2 = step.k[2], k3 = step.k[3], k4 = step.k[4], k5 = step.k[5],
                  k6 = step.k[6], k7 = step.k[7], k8 = step.k[8];
    for (int x = 0; x < width; ++x) {
        const int32_t r = int32_t(std::min<uint32_t>(255u, (R[x] * gr) >> 6));
        const int32_t g = int32_t(std::min<uint32_t>(255u, (G[x] * gg) >> 6));
        const int32_t b = int32_t(std::min<uint32_t>(255u, (B[x] * gb) >> 6));
        int32_t nr = (k0 * r + k1 * g + k2 * b) >> 14;
        int32_t ng = (k3 * r + k4 * g + k5 * b) >> 14;
        int32_t nb = (k6 * r + k7 * g + k8 * b) >> 14;
        nr = nr < 0 ? 0 : (nr > 255 ? 255 : nr);
        ng = ng < 0 ? 0 : (ng > 255 ? 255 : ng);
        nb = nb < 0 ? 0 : (nb > 255 ? 255 : nb);
        oR[x] = static_cast<uint8_t>(nr);
        oG[x] = static_cast<uint8_t>(ng);
        oB[x] = static_cast<uint8_t>(nb);
    }
}

inline __attribute__((always_inline)) void
monoPlanesBody(int width, const uint8_t* __restrict B, const uint8_t* __restrict G, const uint8_t* __restrict R,
               uint8_t* __restrict Y)
{
    for (int x = 0; x < width; ++x)
        Y[x] = static_cast<uint8_t>(((8432 * R[x] + 16425 * G[x] + 3176 * B[x]) >> 15) + 16);
}

template <bool Mirror>
void toneInterleavePlain(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R, const LastTables& last,
                         uint8_t* dst)
{
    uint8_t* q = Mirror ? dst + 3 * (width - 1) : dst;
    const ptrdiff_t step = Mirror ? -3 : 3;
    for (int x = 0; x < width; ++x, q += step) {
        const uint8_t b = last.blue[B[x]], g = last.green[G[x]], r = last.red[R[x]];
        q[0] = b;
        q[1] = g;
        q[2] = r;
    }
}

void toneInterleavePlainEither(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                               const LastTables& last, bool mirror, uint8_t* dst)
{
    if (mirror)
        toneInterleavePlain<true>(width, B, G, R, last, dst);
    else
        toneInterleavePlain<false>(width, B, G, R, last, dst);
}

// The loops that vectorise by themselves are compiled twice: for AVX2 (the vector kernels'
// last pixels) and for the x86-64 baseline. A plain check picks the kernels, rather than ifunc
// clones, whose resolvers run before sanitizer runtimes start.
template <int Variant>
void colorPlanesFor(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R, const ColorStep& step,
                    uint8_t* oB, uint8_t* oG, uint8_t* oR)
{
    colorPlanesBody(width, B, G, R, step, oB, oG, oR);
}
template <int Variant>
void monoPlanesFor(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R, uint8_t* Y)
{
    monoPlanesBody(width, B, G, R, Y);
}

const RowKernels plainKernels{demosaicPlain, colorPlanesFor<0>, monoPlanesFor<0>, toneInterleavePlainEither};

#if VANTACAM_HAS_AVX2_PATH
// The demosaic a vector at a time, from odd x, in GCC's generic vectors of 16-bit lanes so one
// body serves both widths: each lane holds an odd pixel x in its low byte and the even pixel
// x + 1 in its high byte, so the two sites of a row are the lanes' two bytes, and the pixels
// either side come from loads one byte earlier or later. Sums of up to four bytes fit 16 bits;
// shifted back they fit a byte again. The helpers take and give vectors by reference, so
// nothing passes them in registers outside the kernels' own instruction sets.
template <class V>
struct DemosaicRow
{
    const uint8_t* p;

    // The lanes from p + offset: their low bytes (odd, or with offset -1 the pixel left of
    // odd) or high bytes (even, or with offset 1 the pixel right of even).
    inline __attribute__((always_inline)) void low(int offset, V& v) const
    {
        std::memcpy(&v, p + offset, sizeof v);
        v &= 0xFF;
    }
    inline __attribute__((always_inline)) void high(int offset, V& v) const
    {
        std::memcpy(&v, p + offset, sizeof v);
        v >>= 8;
    }
};

template <class V>
inline __attribute__((always_inline)) void storeSites(uint8_t* plane, const V& odd, const V& even)
{
    const V joined = odd | (even << 8);
    std::memcpy(plane, &joined, sizeof joined);
}

template <class V>
inline __attribute__((always_inline)) void demosaicVectors(const uint8_t* raw, int width, int height, int y,
                                                           uint8_t* B, uint8_t* G, uint8_t* R)
{
    if (demosaicBorder(width, height, y, B, G, R))
        return;
    constexpr int step = int(sizeof(V));
    const uint8_t* row = raw + static_cast<size_t>(y) * width;
    const size_t n = static_cast<size_t>(width);
    int x = 1;
    // Reads reach x + step, writes x + step - 1: both within the row's interior reads.
    for (; x + step + 1 <= width; x += step) {
        const DemosaicRow<V> u{row - n + x}, c{row + x}, d{row + n + x};
        V upOdd, upEven, hereOdd, hereEven, downOdd, downEven, leftOfOdd, rightOfEven, upRightOfEven;
        u.low(0, upOdd);
        u.high(0, upEven);
        c.low(0, hereOdd);
        c.high(0, hereEven);
        d.low(0, downOdd);
        d.high(0, downEven);
        c.low(-1, leftOfOdd);
        c.high(1, rightOfEven);
        u.high(1, upRightOfEven);
        if ((y & 1) == 0) { // red at odd x, green at even x
            V upLeft, downLeft;
            u.low(-1, upLeft);
            d.low(-1, downLeft);
            const V verticalEven = upEven + downEven;
            storeSites(B + x, V((upLeft + downLeft + verticalEven) >> 2), V(verticalEven >> 1));
            storeSites(G + x, V((upOdd + downOdd + leftOfOdd + hereEven) >> 2), V((hereEven + upRightOfEven) >> 1));
            storeSites(R + x, hereOdd, V((hereOdd + rightOfEven) >> 1));
        } else { // green at odd x, blue at even x
            V downRightOfEven;
            d.high(1, downRightOfEven);
            storeSites(B + x, V((leftOfOdd + hereEven) >> 1), hereEven);
            storeSites(G + x, V((hereOdd + upEven) >> 1), V((upEven + downEven + hereOdd + rightOfEven) >> 2));
            storeSites(R + x, V((upOdd + downOdd) >> 1), V((upOdd + upRightOfEven + downOdd + downRightOfEven) >> 2));
        }
    }
    demosaicInterior(raw, width, y, x, B, G, R);
    zeroEdges(width, B, G, R);
}

using Lanes256 = uint16_t __attribute__((vector_size(32)));
using Lanes512 = uint16_t __attribute__((vector_size(64)));

VANTACAM_AVX2 void demosaicAvx2(const uint8_t* raw, int width, int height, int y, uint8_t* B, uint8_t* G, uint8_t* R)
{
    demosaicVectors<Lanes256>(raw, width, height, y, B, G, R);
}

template <>
VANTACAM_AVX2 void colorPlanesFor<1>(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                     const ColorStep& step, uint8_t* oB, uint8_t* oG, uint8_t* oR)
{
    colorPlanesBody(width, B, G, R, step, oB, oG, oR);
}
template <>
VANTACAM_AVX2 void monoPlanesFor<1>(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R, uint8_t* Y)
{
    monoPlanesBody(width, B, G, R, Y);
}

// One output channel of 16 pixels from the three pairs of colorMatrix16: 32-bit sums, the
// shift by 14, and back to 16 bits (saturated) in pixel order.
VANTACAM_AVX2 inline __m256i colorChannel16(const __m256i (&pairs)[6], const __m256i (&k)[3])
{
    const __m256i first = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(pairs[0], k[0]), _mm256_madd_epi16(pairs[2], k[1])),
        _mm256_madd_epi16(pairs[4], k[2]));
    const __m256i second = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(pairs[1], k[0]), _mm256_madd_epi16(pairs[3], k[1])),
        _mm256_madd_epi16(pairs[5], k[2]));
    return _mm256_packs_epi32(_mm256_srai_epi32(first, 14), _mm256_srai_epi32(second, 14));
}

// Two 16-bit coefficients for one multiply-add: low half times the pair's first value.
inline int32_t coefficientPair(int32_t first, int32_t second)
{
    return int32_t(uint32_t(uint16_t(first)) | (uint32_t(uint16_t(second)) << 16));
}

// The multiply-adds' coefficient pairs of each output channel (see colorPlanesAvx2); false
// for a coefficient of 2^21 or more, which 16-bit halves cannot hold.
bool splitCoefficients(const ColorStep& step, int32_t (&pairs)[3][3])
{
    constexpr int32_t limit = 1 << 21;
    for (int32_t k : step.k)
        if (k <= -limit || k >= limit)
            return false;
    for (int out = 0; out < 3; ++out) {
        const int32_t* c = step.k + 3 * out; // red, green, blue inputs
        const auto hi = [](int32_t v) { return v >> 7; };
        const auto lo = [](int32_t v) { return v & 127; };
        pairs[out][0] = coefficientPair(hi(c[0]), hi(c[1]));
        pairs[out][1] = coefficientPair(hi(c[2]), lo(c[0]));
        pairs[out][2] = coefficientPair(lo(c[1]), lo(c[2]));
    }
    return true;
}

// The matrix as 16-bit coefficients where it can be: k = 2^t k' for the largest t (at most 14)
// that all nine share, and when every k' fits 16 bits an output channel's sum is two
// multiply-adds, (r, g) x (k0', k1') and (b, 0) x (k2', 0), shifted by 14 - t. This holds for
// the camera's matrix at its default saturation and at 128.
bool narrowCoefficients(const ColorStep& step, int32_t (&pairs)[3][3], int& shift)
{
    int t = 14;
    for (int32_t k : step.k)
        while (t > 0 && (k & ((1 << t) - 1)) != 0)
            --t;
    for (int32_t k : step.k)
        if ((k >> t) < INT16_MIN || (k >> t) > INT16_MAX)
            return false;
    for (int out = 0; out < 3; ++out) {
        const int32_t* c = step.k + 3 * out; // red, green, blue inputs
        pairs[out][0] = coefficientPair(c[0] >> t, c[1] >> t);
        pairs[out][1] = coefficientPair(c[2] >> t, 0);
        pairs[out][2] = 0;
    }
    shift = 14 - t;
    return true;
}

enum class MatrixForm
{
    Narrow, // 16-bit coefficients after a shared power of two
    Split, // coefficients split into 16-bit halves
    Wide, // only the 32-bit form holds them
};

MatrixForm matrixForm(const ColorStep& step, int32_t (&pairs)[3][3], int& shift)
{
    if (narrowCoefficients(step, pairs, shift))
        return MatrixForm::Narrow;
    shift = 14;
    return splitCoefficients(step, pairs) ? MatrixForm::Split : MatrixForm::Wide;
}

// The colour step 32 pixels at a time in 16-bit lanes, with the same integers as the plain
// form. Gains: (v << 8) x (gain << 2) >> 16 is (v x gain) >> 6 for gains up to 16383. Matrix:
// narrow coefficients where they hold, otherwise each coefficient splits into k = 128 hi + lo
// with lo in 0..127, and with v << 7 an output channel's sum k0 r + k1 g + k2 b is six 16-bit
// products added pairwise by three multiply-adds: (r << 7, g << 7) x (hi0, hi1),
// (b << 7, r) x (hi2, lo0), (g, b) x (lo1, lo2). A coefficient of 2^21 or more, which no
// saturation and colour matrix of the camera come near, leaves the frame to the 32-bit form.
struct ColorCoefficientsAvx2
{
    __m256i k[3][3];
    __m128i shift;
    __m256i gainRed, gainGreen, gainBlue;
};

// v << 8 in 16-bit lanes: pixels 0-7 and 16-23 of the 32 in low, 8-15 and 24-31 in high.
VANTACAM_AVX2 inline void gained32(const uint8_t* plane, __m256i gain, __m256i& low, __m256i& high)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plane));
    const __m256i zero = _mm256_setzero_si256(), max = _mm256_set1_epi16(255);
    low = _mm256_min_epu16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, v), gain), max);
    high = _mm256_min_epu16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, v), gain), max);
}

// The three output channels of 16 pixels in 16-bit lanes (saturated), in the order of r, g and b.
template <bool Narrow>
VANTACAM_AVX2 inline void colorMatrix16(__m256i r, __m256i g, __m256i b, const ColorCoefficientsAvx2& c,
                                        __m256i (&out)[3])
{
    // Unpacking takes lane pixels 0-3 first and 4-7 second; packing the sums back puts them
    // in order again.
    if (Narrow) {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i rg[2] = {_mm256_unpacklo_epi16(r, g), _mm256_unpackhi_epi16(r, g)};
        const __m256i b0[2] = {_mm256_unpacklo_epi16(b, zero), _mm256_unpackhi_epi16(b, zero)};
        for (int channel = 0; channel < 3; ++channel) {
            __m256i sum[2];
            for (int half = 0; half < 2; ++half)
                sum[half] = _mm256_sra_epi32(_mm256_add_epi32(_mm256_madd_epi16(rg[half], c.k[channel][0]),
                                                              _mm256_madd_epi16(b0[half], c.k[channel][1])),
                                             c.shift);
            out[channel] = _mm256_packs_epi32(sum[0], sum[1]);
        }
        return;
    }
    const __m256i r7 = _mm256_slli_epi16(r, 7), g7 = _mm256_slli_epi16(g, 7), b7 = _mm256_slli_epi16(b, 7);
    const __m256i pairs[6] = {_mm256_unpacklo_epi16(r7, g7), _mm256_unpackhi_epi16(r7, g7),
                              _mm256_unpacklo_epi16(b7, r),  _mm256_unpackhi_epi16(b7, r),
                              _mm256_unpacklo_epi16(g, b),   _mm256_unpackhi_epi16(g, b)};
    for (int channel = 0; channel < 3; ++channel)
        out[channel] = colorChannel16(pairs, c.k[channel]);
}

template <bool Narrow>
VANTACAM_AVX2 void colorPlanesAvx2For(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                      const ColorCoefficientsAvx2& c, uint8_t* oB, uint8_t* oG, uint8_t* oR)
{
    for (int x = 0; x + 32 <= width; x += 32) {
        __m256i r[2], g[2], b[2];
        gained32(R + x, c.gainRed, r[0], r[1]);
        gained32(G + x, c.gainGreen, g[0], g[1]);
        gained32(B + x, c.gainBlue, b[0], b[1]);
        __m256i low[3], high[3];
        colorMatrix16<Narrow>(r[0], g[0], b[0], c, low);
        colorMatrix16<Narrow>(r[1], g[1], b[1], c, high);
        // Saturating to bytes is the clamp to 0..255, and puts the 32 pixels back in order.
        uint8_t* const planes[3] = {oR + x, oG + x, oB + x};
        for (int channel = 0; channel < 3; ++channel)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(planes[channel]),
                                _mm256_packus_epi16(low[channel], high[channel]));
    }
}

VANTACAM_AVX2 void colorPlanesAvx2(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                   const ColorStep& step, uint8_t* oB, uint8_t* oG, uint8_t* oR)
{
    int32_t coefficients[3][3];
    int shift = 14;
    const MatrixForm form = matrixForm(step, coefficients, shift);
    if (form == MatrixForm::Wide) {
        colorPlanesFor<1>(width, B, G, R, step, oB, oG, oR);
        return;
    }
    const bool narrow = form == MatrixForm::Narrow;
    ColorCoefficientsAvx2 c;
    for (int out = 0; out < 3; ++out)
        for (int i = 0; i < 3; ++i)
            c.k[out][i] = _mm256_set1_epi32(coefficients[out][i]);
    c.shift = _mm_cvtsi32_si128(shift);
    c.gainRed = _mm256_set1_epi16(int16_t(step.gainRed << 2));
    c.gainGreen = _mm256_set1_epi16(int16_t(step.gainGreen << 2));
    c.gainBlue = _mm256_set1_epi16(int16_t(step.gainBlue << 2));
    if (narrow)
        colorPlanesAvx2For<true>(width, B, G, R, c, oB, oG, oR);
    else
        colorPlanesAvx2For<false>(width, B, G, R, c, oB, oG, oR);
    const int x = width & ~31;
    if (x < width)
        colorPlanesFor<1>(width - x, B + x, G + x, R + x, step, oB + x, oG + x, oR + x);
}

// Y 32 pixels at a time: in 16-bit lanes, (r, g) x (8432, 16425) and (b, 0) x (3176, 0) by
// two multiply-adds, the shift by 15, and 16 added once packed to bytes (Y is at most 234).
VANTACAM_AVX2 void monoAvx2(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R, uint8_t* Y)
{
    const __m256i redGreen = _mm256_set1_epi32(coefficientPair(8432, 16425));
    const __m256i blue = _mm256_set1_epi32(3176);
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const __m256i r = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(R + x));
        const __m256i g = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(G + x));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(B + x));
        // As in colorPlanesAvx2, unpacking and packing back keep the pixels in order.
        const __m256i r16[2] = {_mm256_unpacklo_epi8(r, zero), _mm256_unpackhi_epi8(r, zero)};
        const __m256i g16[2] = {_mm256_unpacklo_epi8(g, zero), _mm256_unpackhi_epi8(g, zero)};
        const __m256i b16[2] = {_mm256_unpacklo_epi8(b, zero), _mm256_unpackhi_epi8(b, zero)};
        __m256i y16[2];
        for (int half = 0; half < 2; ++half) {
            const auto sum = [&](__m256i rg, __m256i b0) VANTACAM_AVX2 {
                return _mm256_srli_epi32(
                    _mm256_add_epi32(_mm256_madd_epi16(rg, redGreen), _mm256_madd_epi16(b0, blue)), 15);
            };
            y16[half] = _mm256_packs_epi32(
                sum(_mm256_unpacklo_epi16(r16[half], g16[half]), _mm256_unpacklo_epi16(b16[half], zero)),
                sum(_mm256_unpackhi_epi16(r16[half], g16[half]), _mm256_unpackhi_epi16(b16[half], zero)));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Y + x),
                            _mm256_add_epi8(_mm256_packus_epi16(y16[0], y16[1]), _mm256_set1_epi8(16)));
    }
    if (x < width)
        monoPlanesFor<1>(width - x, B + x, G + x, R + x, Y + x);
}

// Row k of a table (entries 16k to 16k + 15) in both lanes.
VANTACAM_AVX2 inline __m256i tableRow(const uint8_t* table, int k)
{
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table + 16 * k)));
}

// 32 table lookups at once from 16-byte rows of the table. A byte shuffle reads only the low
// four bits of each index and gives 0 where its top bit is set, so row k shuffled by the index
// OR-ed with row k + 8 shuffled by the index with its top bit flipped gives row k or k + 8 as
// the top bit says. Bits 4, 5 and 6, each moved to the top of its byte by a 16-bit shift, then
// pick one of the eight by blends.
VANTACAM_AVX2 __attribute__((always_inline)) inline __m256i lookup32(__m256i x, const uint8_t* table)
{
    const __m256i flipped = _mm256_xor_si256(x, _mm256_set1_epi8(char(0x80)));
    __m256i half[8];
    for (int k = 0; k < 8; ++k)
        half[k] = _mm256_or_si256(_mm256_shuffle_epi8(tableRow(table, k), x),
                                   _mm256_shuffle_epi8(tableRow(table, k + 8), flipped));
    const __m256i bit4 = _mm256_slli_epi16(x, 3), bit5 = _mm256_slli_epi16(x, 2), bit6 = _mm256_slli_epi16(x, 1);
    __m256i quarter[4];
    for (int k = 0; k < 4; ++k)
        quarter[k] = _mm256_blendv_epi8(half[2 * k], half[2 * k + 1], bit4);
    return _mm256_blendv_epi8(_mm256_blendv_epi8(quarter[0], quarter[1], bit5),
                              _mm256_blendv_epi8(quarter[2], quarter[3], bit5), bit6);
}

// Interleaving the 16 pixels of a 128-bit lane of the blue, green and red planes into three
// 16-byte blocks: byte i of block j holds plane (j + i) mod 3, so each plane's 16 bytes fill
// each byte position once over the three blocks. One shuffle per plane (spread, the same in
// both lanes; mirrored, the 16 pixels in reverse order) puts every byte at its position, and
// blends by the masks of the green and red bytes of each block then take the blocks apart.
struct InterleaveMasks
{
    alignas(32) uint8_t spread[3][32];
    alignas(32) uint8_t green[3][32];
    alignas(32) uint8_t red[3][32];
};

constexpr InterleaveMasks interleaveMasks(bool mirror)
{
    InterleaveMasks masks{};
    for (int i = 0; i < 32; ++i) {
        const int position = i % 16;
        for (int plane = 0; plane < 3; ++plane) {
            const int block = (plane - position + 48) % 3, pixel = (16 * block + position) / 3;
            masks.spread[plane][i] = uint8_t(mirror ? 15 - pixel : pixel);
        }
        for (int block = 0; block < 3; ++block) {
            masks.green[block][i] = (block + position) % 3 == 1 ? 0x80 : 0;
            masks.red[block][i] = (block + position) % 3 == 2 ? 0x80 : 0;
        }
    }
    return masks;
}

constexpr InterleaveMasks forwardMasks = interleaveMasks(false);
constexpr InterleaveMasks mirroredMasks = interleaveMasks(true);

VANTACAM_AVX2 inline __m256i load256(const uint8_t* p)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
}

// 32 pixels of three planes as 96 bytes of blue, green, red at dst (mirrored: in reverse
// order). Each lane gives three of the six 16-byte blocks; the lane swaps put them in order.
template <bool Mirror>
VANTACAM_AVX2 inline void interleave32(__m256i b, __m256i g, __m256i r, uint8_t* dst)
{
    const InterleaveMasks& masks = Mirror ? mirroredMasks : forwardMasks;
    b = _mm256_shuffle_epi8(b, load256(masks.spread[0]));
    g = _mm256_shuffle_epi8(g, load256(masks.spread[1]));
    r = _mm256_shuffle_epi8(r, load256(masks.spread[2]));
    __m256i block[3];
    for (int k = 0; k < 3; ++k)
        block[k] = _mm256_blendv_epi8(_mm256_blendv_epi8(b, g, load256(masks.green[k])), r, load256(masks.red[k]));
    // Forward, the low lane gives blocks 0 to 2 and the high lane 3 to 5; mirrored, the high
    // lane's pixels come first.
    __m256i out[3];
    if (Mirror) {
        out[0] = _mm256_permute2x128_si256(block[0], block[1], 0x31);
        out[1] = _mm256_permute2x128_si256(block[2], block[0], 0x21);
        out[2] = _mm256_permute2x128_si256(block[1], block[2], 0x20);
    } else {
        out[0] = _mm256_permute2x128_si256(block[0], block[1], 0x20);
        out[1] = _mm256_permute2x128_si256(block[2], block[0], 0x30);
        out[2] = _mm256_permute2x128_si256(block[1], block[2], 0x31);
    }
    for (int k = 0; k < 3; ++k)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32 * k), out[k]);
}

template <bool Mirror>
VANTACAM_AVX2 void toneInterleaveAvx2For(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                         const LastTables& last, uint8_t* dst)
{
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const __m256i b = lookup32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(B + x)), last.blue);
        const __m256i g = lookup32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(G + x)), last.green);
        const __m256i r = lookup32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(R + x)), last.red);
        // Mirrored, the 32 pixels from x on end where pixel x would start.
        interleave32<Mirror>(b, g, r, dst + 3 * static_cast<size_t>(Mirror ? width - x - 32 : x));
    }
    // The last pixels one at a time; mirrored, they fill the start of the row.
    if (x < width)
        toneInterleavePlain<Mirror>(width - x, B + x, G + x, R + x, last, Mirror ? dst : dst + 3 * static_cast<size_t>(x));
}

VANTACAM_AVX2 void toneInterleaveAvx2(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                      const LastTables& last, bool mirror, uint8_t* dst)
{
    if (mirror)
        toneInterleaveAvx2For<true>(width, B, G, R, last, dst);
    else
        toneInterleaveAvx2For<false>(width, B, G, R, last, dst);
}

const RowKernels avx2Kernels{demosaicAvx2, colorPlanesAvx2, monoAvx2, toneInterleaveAvx2};

// The same steps 64 pixels at a time where the processor has 512-bit byte permutes: a
// 256-entry table is then two two-register permutes and a blend by the top bit. The grey
// conversion keeps the AVX2 kernel, which the wider one did not beat.
VANTACAM_AVX512 void demosaicAvx512(const uint8_t* raw, int width, int height, int y, uint8_t* B, uint8_t* G,
                                    uint8_t* R)
{
    demosaicVectors<Lanes512>(raw, width, height, y, B, G, R);
}
struct ColorCoefficientsAvx512
{
    __m512i k[3][3];
    __m128i shift;
    __m512i gainRed, gainGreen, gainBlue;
};

VANTACAM_AVX512 inline void gained64(const uint8_t* plane, __m512i gain, __m512i& low, __m512i& high)
{
    const __m512i v = _mm512_loadu_si512(plane);
    const __m512i zero = _mm512_setzero_si512(), max = _mm512_set1_epi16(255);
    low = _mm512_min_epu16(_mm512_mulhi_epu16(_mm512_unpacklo_epi8(zero, v), gain), max);
    high = _mm512_min_epu16(_mm512_mulhi_epu16(_mm512_unpackhi_epi8(zero, v), gain), max);
}

// colorMatrix16 over the four 128-bit lanes of 32 pixels.
template <bool Narrow>
VANTACAM_AVX512 inline void colorMatrix32(__m512i r, __m512i g, __m512i b, const ColorCoefficientsAvx512& c,
                                          __m512i (&out)[3])
{
    if (Narrow) {
        const __m512i zero = _mm512_setzero_si512();
        const __m512i rg[2] = {_mm512_unpacklo_epi16(r, g), _mm512_unpackhi_epi16(r, g)};
        const __m512i b0[2] = {_mm512_unpacklo_epi16(b, zero), _mm512_unpackhi_epi16(b, zero)};
        for (int channel = 0; channel < 3; ++channel) {
            __m512i sum[2];
            for (int half = 0; half < 2; ++half)
                sum[half] = _mm512_sra_epi32(_mm512_add_epi32(_mm512_madd_epi16(rg[half], c.k[channel][0]),
                                                              _mm512_madd_epi16(b0[half], c.k[channel][1])),
                                             c.shift);
            out[channel] = _mm512_packs_epi32(sum[0], sum[1]);
        }
        return;
    }
    const __m512i r7 = _mm512_slli_epi16(r, 7), g7 = _mm512_slli_epi16(g, 7), b7 = _mm512_slli_epi16(b, 7);
    const __m512i pairs[6] = {_mm512_unpacklo_epi16(r7, g7), _mm512_unpackhi_epi16(r7, g7),
                              _mm512_unpacklo_epi16(b7, r),  _mm512_unpackhi_epi16(b7, r),
                              _mm512_unpacklo_epi16(g, b),   _mm512_unpackhi_epi16(g, b)};
    for (int channel = 0; channel < 3; ++channel) {
        const __m512i(&k)[3] = c.k[channel];
        __m512i sum[2];
        for (int half = 0; half < 2; ++half)
            sum[half] = _mm512_srai_epi32(
                _mm512_add_epi32(_mm512_add_epi32(_mm512_madd_epi16(pairs[half], k[0]),
                                                  _mm512_madd_epi16(pairs[2 + half], k[1])),
                                 _mm512_madd_epi16(pairs[4 + half], k[2])),
                14);
        out[channel] = _mm512_packs_epi32(sum[0], sum[1]);
    }
}

template <bool Narrow>
VANTACAM_AVX512 void colorPlanesAvx512For(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                          const ColorCoefficientsAvx512& c, uint8_t* oB, uint8_t* oG, uint8_t* oR)
{
    for (int x = 0; x + 64 <= width; x += 64) {
        __m512i r[2], g[2], b[2];
        gained64(R + x, c.gainRed, r[0], r[1]);
        gained64(G + x, c.gainGreen, g[0], g[1]);
        gained64(B + x, c.gainBlue, b[0], b[1]);
        __m512i low[3], high[3];
        colorMatrix32<Narrow>(r[0], g[0], b[0], c, low);
        colorMatrix32<Narrow>(r[1], g[1], b[1], c, high);
        uint8_t* const planes[3] = {oR + x, oG + x, oB + x};
        for (int channel = 0; channel < 3; ++channel)
            _mm512_storeu_si512(planes[channel], _mm512_packus_epi16(low[channel], high[channel]));
    }
}

// colorPlanesAvx2's arithmetic 64 pixels at a time; the last pixels go to colorPlanesAvx2.
VANTACAM_AVX512 void colorPlanesAvx512(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                       const ColorStep& step, uint8_t* oB, uint8_t* oG, uint8_t* oR)
{
    int32_t coefficients[3][3];
    int shift = 14;
    const MatrixForm form = matrixForm(step, coefficients, shift);
    if (form == MatrixForm::Wide) {
        colorPlanesFor<1>(width, B, G, R, step, oB, oG, oR);
        return;
    }
    const bool narrow = form == MatrixForm::Narrow;
    ColorCoefficientsAvx512 c;
    for (int out = 0; out < 3; ++out)
        for (int i = 0; i < 3; ++i)
            c.k[out][i] = _mm512_set1_epi32(coefficients[out][i]);
    c.shift = _mm_cvtsi32_si128(shift);
    c.gainRed = _mm512_set1_epi16(int16_t(step.gainRed << 2));
    c.gainGreen = _mm512_set1_epi16(int16_t(step.gainGreen << 2));
    c.gainBlue = _mm512_set1_epi16(int16_t(step.gainBlue << 2));
    if (narrow)
        colorPlanesAvx512For<true>(width, B, G, R, c, oB, oG, oR);
    else
        colorPlanesAvx512For<false>(width, B, G, R, c, oB, oG, oR);
    const int x = width & ~63;
    if (x < width)
        colorPlanesAvx2(width - x, B + x, G + x, R + x, step, oB + x, oG + x, oR + x);
}

// A 256-entry table in four registers: entries 64k to 64k + 63 in register k.
struct Table512
{
    __m512i part[4];
};

VANTACAM_AVX512 inline Table512 loadTable512(const uint8_t* table)
{
    Table512 t;
    for (int k = 0; k < 4; ++k)
        t.part[k] = _mm512_loadu_si512(table + 64 * k);
    return t;
}

// 64 lookups: the permutes read bits 0 to 6 of each index, the top bit picks the half.
VANTACAM_AVX512 inline __m512i lookup64(__m512i x, const Table512& t)
{
    const __m512i low = _mm512_permutex2var_epi8(t.part[0], x, t.part[1]);
    const __m512i high = _mm512_permutex2var_epi8(t.part[2], x, t.part[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(x), low, high);
}

// For each 64-byte block of 64 interleaved pixels: the indexes that take blue and green
// bytes from the concatenated blue and green planes, the red indexes and the mask of the
// red bytes. The mirrored set takes the 64 pixels in reverse order.
struct InterleaveIndexes512
{
    alignas(64) uint8_t blueGreen[3][64];
    alignas(64) uint8_t red[3][64];
    uint64_t redBytes[3];
};

constexpr InterleaveIndexes512 interleaveIndexes512(bool mirror)
{
    InterleaveIndexes512 ix{};
    for (int block = 0; block < 3; ++block)
        for (int i = 0; i < 64; ++i) {
            const int n = 64 * block + i, pixel = mirror ? 63 - n / 3 : n / 3, plane = n % 3;
            ix.blueGreen[block][i] = uint8_t(plane == 1 ? 64 + pixel : pixel);
            ix.red[block][i] = uint8_t(pixel);
            if (plane == 2)
                ix.redBytes[block] |= uint64_t(1) << i;
        }
    return ix;
}

constexpr InterleaveIndexes512 forwardIndexes512 = interleaveIndexes512(false);
constexpr InterleaveIndexes512 mirroredIndexes512 = interleaveIndexes512(true);

VANTACAM_AVX512 void toneInterleaveAvx512(int width, const uint8_t* B, const uint8_t* G, const uint8_t* R,
                                          const LastTables& last, bool mirror, uint8_t* dst)
{
    const InterleaveIndexes512& ix = mirror ? mirroredIndexes512 : forwardIndexes512;
    const Table512 blue = loadTable512(last.blue), green = loadTable512(last.green), red = loadTable512(last.red);
    __m512i blueGreen[3], redIndex[3];
    for (int block = 0; block < 3; ++block) {
        blueGreen[block] = _mm512_load_si512(ix.blueGreen[block]);
        redIndex[block] = _mm512_load_si512(ix.red[block]);
    }
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        const __m512i b = lookup64(_mm512_loadu_si512(B + x), blue);
        const __m512i g = lookup64(_mm512_loadu_si512(G + x), green);
        const __m512i r = lookup64(_mm512_loadu_si512(R + x), red);
        uint8_t* q = dst + 3 * static_cast<size_t>(mirror ? width - x - 64 : x);
        for (int block = 0; block < 3; ++block) {
            const __m512i bg = _mm512_permutex2var_epi8(b, blueGreen[block], g);
            const __m512i bytes = _mm512_mask_permutexvar_epi8(bg, ix.redBytes[block], redIndex[block], r);
            _mm512_storeu_si512(q + 64 * block, bytes);
        }
    }
    if (x < width)
        toneInterleaveAvx2(width - x, B + x, G + x, R + x, last, mirror, mirror ? dst : dst + 3 * static_cast<size_t>(x));
}

const RowKernels avx512Kernels{demosaicAvx512, colorPlanesAvx512, monoAvx2, toneInterleaveAvx512};
#endif

} // namespace

const RowKernels& PlainRowKernels()
{
    return plainKernels;
}

const RowKernels* Avx2RowKernels()
{
#if VANTACAM_HAS_AVX2_PATH
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available ? &avx2Kernels : nullptr;
#else
    return nullptr;
#endif
}

const RowKernels* Avx512RowKernels()
{
#if VANTACAM_HAS_AVX2_PATH
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f")
            && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    }();
    return available ? &avx512Kernels : nullptr;
#else
    return nullptr;
#endif
}

namespace {
std::atomic<const RowKernels*> forcedKernels{nullptr};
}

void ForceRowKernels(const RowKernels* kernels)
{
    forcedKernels.store(kernels, std::memory_order_relaxed);
}

const RowKernels& CurrentRowKernels()
{
    if (const RowKernels* forced = forcedKernels.load(std::memory_order_relaxed))
        return *forced;
    if (const RowKernels* avx512 = Avx512RowKernels())
        return *avx512;
    const RowKernels* avx2 = Avx2RowKernels();
    return avx2 ? *avx2 : plainKernels;
}
