/*
 * Turns one camera frame, either packed YUYV or a motion-JPEG image, into tightly packed RGB24 in
 * a buffer the caller has sized. The YUYV path is integer arithmetic and cannot fail. The JPEG
 * path runs libjpeg with its own error handlers, so that a fatal error jumps back into mjpegToRgb
 * and a warning is counted, and both end as a false result.
 */
#include "platform/videoinput/PixelConversion.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace videoinput {
namespace {

inline uint8_t clamp8(int v)
{
    return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to base, and the handlers cast it
    // to JpegError.
    jpeg_error_mgr base;
    jmp_buf jump;
    int warnings = 0;
};

// libjpeg requires that this handler never returns, and the default one exits the process; the
// jump lands in mjpegToRgb's setjmp branch instead.
void errorExit(j_common_ptr cinfo)
{
    longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// A warning (premature end, corrupt data) marks the frame as unusable; nothing is printed.
void emitMessage(j_common_ptr cinfo, int level)
{
    // Negative levels are warnings; zero and above are trace messages, which do not count.
    if (level < 0)
        ++reinterpret_cast<JpegError*>(cinfo->err)->warnings;
}

} // namespace

void yuyvToRgb(const uint8_t* src, int width, int height, int srcBytesPerLine, uint8_t* dst, bool bottomUp)
{
    const size_t dstLine = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = src + size_t(y) * size_t(srcBytesPerLine);
        uint8_t* out = dst + size_t(bottomUp ? height - 1 - y : y) * dstLine;
        for (int x = 0; x + 1 < width; x += 2, in += 4, out += 6) {
            // Two neighbouring pixels share one Cb and one Cr, so their colour terms are computed
            // once per four source bytes.
            const int d = in[1] - 128;
            const int e = in[3] - 128;
            const int rAdd = 409 * e + 128;
            const int gAdd = -100 * d - 208 * e + 128;
            const int bAdd = 516 * d + 128;
            // Coefficients are scaled by 256, and the 128 in each sum rounds the shift. White, Y
            // 235 with neutral colour, gives 298 * 219 + 128 = 65390, and 65390 >> 8 = 255.
            const int c0 = 298 * (in[0] - 16);
            const int c1 = 298 * (in[2] - 16);
            out[0] = clamp8((c0 + rAdd) >> 8);
            out[1] = clamp8((c0 + gAdd) >> 8);
            out[2] = clamp8((c0 + bAdd) >> 8);
            out[3] = clamp8((c1 + rAdd) >> 8);
            out[4] = clamp8((c1 + gAdd) >> 8);
            out[5] = clamp8((c1 + bAdd) >> 8);
        }
    }
}

bool mjpegToRgb(const uint8_t* src, size_t size, int width, int height, uint8_t* dst, bool bottomUp)
{
    if (!src || size < 4 || width <= 0 || height <= 0)
        return false;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = errorExit;
    err.base.emit_message = emitMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // libjpeg-turbo fills in the standard Huffman tables when a motion-JPEG frame has none.
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(src), static_cast<unsigned long>(size));
    // The size is checked before any row is written, because dst only has room for width × height
    // pixels.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || int(cinfo.image_width) != width
        || int(cinfo.image_height) != height) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const size_t line = size_t(width) * 3;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW row = dst + size_t(bottomUp ? height - 1 - y : y) * line;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // libjpeg fills in missing data and carries on after a warning, so reaching the end does not
    // prove the frame whole.
    return err.warnings == 0;
}

} // namespace videoinput
