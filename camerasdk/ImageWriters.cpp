/*
 * Saves BGR24 frames with bottom-up rows as JPEG, BMP, TIFF or raw bytes. The JPEG and TIFF paths
 * work on a private copy, which they flip upright and turn into RGB; the BMP path writes the
 * caller's rows directly, because that format already stores them bottom-up in blue, green, red
 * order. Each writer creates a ReplacingFile, writes to its temporary path, closes its own handle
 * and only then commits. A return before the commit leaves the old target in place, and the
 * ReplacingFile destructor removes the temporary.
 */
#include "camerasdk/ImageWriters.h"

#include "camerasdk/ReplacingFile.h"
#include "camerasdk/platform/MessageSink.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <tiffio.h>

// A const object at namespace scope would be private to this file; the extern declaration in the
// included header gives it external linkage.
const char* const kWriterCaption = "Vantacam";

namespace {

// Widens before multiplying, so 40000 x 30000 x 3 = 3,600,000,000 does not overflow an int. An
// empty or negative size gives 0, which turns the copies and loops built on it into no-ops.
size_t frameBytes(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
}

// A copy that reports a failed allocation instead of throwing through the C interface.
bool copyOf(const uint8_t* data, size_t bytes, std::vector<uint8_t>& copy)
{
    try {
        copy.assign(data, data + bytes);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void message(const std::string& text)
{
    MessageSink::post(kWriterCaption, text.c_str());
}

// libjpeg's default error exit ends the process; this one jumps back into the writer.
struct JpegErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr cinfo)
{
    // The cast holds only while pub is the first member of JpegErrorManager: cinfo->err points at
    // pub, and so also at the whole struct.
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->text);
    std::longjmp(err->jump, 1);
}

// Stores the low byte first whatever the host's byte order, as the BMP header needs: 0x1234
// becomes 34 12.
void putLe16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void putLe32(uint8_t* p, uint32_t v)
{
    putLe16(p, v);
    putLe16(p + 2, v >> 16);
}

} // namespace

// Swaps rows from both ends towards the middle. With 5 rows, 0 and 4 then 1 and 3 change places
// and row 2 stays. An empty size counts as success, with nothing touched.
int VertFlipBuffer(uint8_t* buffer, int rowBytes, int rows)
{
    if (!buffer)
        return 0;
    if (rowBytes <= 0 || rows <= 0)
        return 1;
    const size_t len = static_cast<size_t>(rowBytes);
    for (int i = 0; i < rows / 2; ++i) {
        uint8_t* a = buffer + i * len;
        uint8_t* b = buffer + (rows - 1 - i) * len;
        std::swap_ranges(a, a + len, b);
    }
    return 1;
}

// Applying it twice restores the buffer, so the same function serves BGR to RGB and back. The byte
// count is a multiple of 3, which keeps i + 2 inside the buffer.
int SwapRedBlue(uint8_t* buffer, int width, int height)
{
    if (!buffer)
        return 0;
    const size_t bytes = frameBytes(width, height);
    for (size_t i = 0; i < bytes; i += 3)
        std::swap(buffer[i], buffer[i + 2]);
    return 1;
}

int RgbToJpegFile(const char* path, const uint8_t* rgb, int width, int height, int color, int quality)
{
    if (!rgb || !path || width <= 0 || height <= 0)
        return 0;

    jpeg_compress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo); // so an early error destroys nothing half-made
    JpegErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegErrorExit;
    err.text[0] = '\0';
    // Constructed before setjmp, so that a return after a jump still runs its destructor and
    // removes the temporary file.
    ReplacingFile target(path);
    // Changed between setjmp and longjmp, so it must not live in a register.
    std::FILE* volatile file = nullptr;

    // The first pass returns 0 and carries on; an error inside libjpeg comes back here with 1. No
    // object with a destructor may be alive between a libjpeg call and this frame, since longjmp
    // would skip it.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        if (file)
            std::fclose(file);
        return 0;
    }
    jpeg_create_compress(&cinfo);

    file = target.create() ? std::fopen(target.path().c_str(), "wb") : nullptr;
    if (!file) {
        message(std::string("JpegFile :\nCan't open ") + path + "\n");
        jpeg_destroy_compress(&cinfo);
        return 0;
    }
    jpeg_stdio_dest(&cinfo, file);

    const int components = color ? 3 : 1;
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    // Must be set before jpeg_set_defaults, which derives the colour space of the file from it.
    // The quality follows the defaults because they install quantization tables of their own.
    cinfo.in_color_space = color ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    const size_t rowBytes = static_cast<size_t>(width) * components;
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the next
    // source row.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    // A full disk can show only when the last buffer is flushed.
    std::FILE* f = file;
    file = nullptr;
    // The error flag is read before fclose, after which the stream is gone. The close comes first
    // in the condition below, so it happens even when the flag was set, and the commit runs only
    // if both succeeded.
    const bool ok = !std::ferror(f);
    return (std::fclose(f) == 0 && ok && target.commit()) ? 1 : 0;
}

int SaveJpegFile(const char* path, const uint8_t* rgb24, int width, int height, int quality)
{
    if (!rgb24) {
        message("No Image!");
        return 0;
    }
    // For an empty size the copy stays empty and RgbToJpegFile refuses the dimensions, so the call
    // ends in the write error message.
    std::vector<uint8_t> copy;
    if (!copyOf(rgb24, frameBytes(width, height), copy)) {
        message("memory is over!");
        return 0;
    }
    VertFlipBuffer(copy.data(), width * 3, height);
    SwapRedBlue(copy.data(), width, height);

    int q = static_cast<uint8_t>(quality);
    if (q == 0)
        q = 1;
    if (q >= 100)
        q = 100;

    if (!RgbToJpegFile(path, copy.data(), width, height, 1, q)) {
        message("Write Error");
        return 0;
    }
    return 1;
}

int SaveJpeg(const char* path, const uint8_t* rgb24, int width, int height)
{
    return SaveJpegFile(path, rgb24, width, height, 80);
}

int SaveBmpFile(const char* path, const uint8_t* rgb24, int width, int height)
{
    if (!path || !rgb24 || width <= 0 || height <= 0)
        return 0;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // Rounds up to a multiple of 4: width 5 gives 15 bytes and a padded row of 16, while width 640
    // gives 1920 and needs no padding.
    const size_t paddedRow = (rowBytes + 3) & ~size_t(3);
    const uint64_t fileSize = 54 + static_cast<uint64_t>(paddedRow) * height;
    // The header holds the file size in 32 bits, so a larger image is refused before any file is
    // created.
    if (fileSize > 0xFFFFFFFFu)
        return 0;

    ReplacingFile target(path);
    std::FILE* file = target.create() ? std::fopen(target.path().c_str(), "wb") : nullptr;
    if (!file)
        return 0;

    // A 14-byte file header followed by the 40-byte info header, hence pixel data at offset 54.
    // Fields not set below stay zero, which among others means no compression.
    uint8_t header[54] = {};
    header[0] = 'B';
    header[1] = 'M';
    putLe32(header + 2, static_cast<uint32_t>(fileSize));
    putLe32(header + 10, 54);
    putLe32(header + 14, 40);
    putLe32(header + 18, static_cast<uint32_t>(width));
    putLe32(header + 22, static_cast<uint32_t>(height)); // positive: bottom-up, as the frame is
    putLe16(header + 26, 1);
    putLe16(header + 28, 24);

    bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
    const uint8_t pad[3] = {0, 0, 0};
    for (int y = 0; ok && y < height; ++y) {
        ok = std::fwrite(rgb24 + y * rowBytes, 1, rowBytes, file) == rowBytes;
        if (ok && paddedRow != rowBytes)
            ok = std::fwrite(pad, 1, paddedRow - rowBytes, file) == paddedRow - rowBytes;
    }
    if (std::fclose(file) != 0)
        ok = false;
    return ok && target.commit() ? 1 : 0;
}

int SaveRawFile(const char* path, const uint8_t* bytes, size_t count)
{
    // A null pointer is accepted with a count of 0, which produces an empty file.
    if (!path || (!bytes && count > 0))
        return 0;
    ReplacingFile target(path);
    std::FILE* file = target.create() ? std::fopen(target.path().c_str(), "wb") : nullptr;
    if (!file)
        return 0;
    bool ok = count == 0 || std::fwrite(bytes, 1, count, file) == count;
    if (std::fclose(file) != 0)
        ok = false;
    return ok && target.commit() ? 1 : 0;
}

int FlipRows(int width, int height, int bitsPerPixel, uint8_t* pixels)
{
    switch (bitsPerPixel) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 48:
        break;
    default:
        return -1;
    }
    if (!pixels)
        return -1;
    if (width <= 0 || height <= 0)
        return 0;
    // The product is formed in 64 bits because width x bits can pass the int range although the
    // byte count fits. 640 pixels of 24 bits make 1920 bytes.
    const int rowBytes = static_cast<int>(static_cast<int64_t>(width) * bitsPerPixel / 8);
    VertFlipBuffer(pixels, rowBytes, height);
    return 0;
}

int WriteTiffImage(const char* path, int width, int height, int imageType, int bitsPerPixel, int compression,
                   int byteOrderMode, const uint8_t* palette, int paletteSize, const uint8_t* pixels)
{
    (void)byteOrderMode; // mode 1 keeps the samples as they are: 8-bit samples have no byte order
    (void)palette;
    if (imageType != kTiffImageRgb || bitsPerPixel != 24 || compression != kTiffCompressionNone ||
        paletteSize != 0 || !pixels || !path || width <= 0 || height <= 0)
        return kTiffNotWritten;

    std::vector<uint8_t> copy;
    if (!copyOf(pixels, frameBytes(width, height), copy))
        return kTiffNotWritten;
    SwapRedBlue(copy.data(), width, height);

    // The page is added to a copy, so a failed write leaves the pages before it readable.
    ReplacingFile target(path);
    // create(true) first copies the existing target into the temporary, so opening it for append
    // finds the earlier pages; without a target it starts as an empty file.
    TIFF* tif = target.create(true) ? TIFFOpen(target.path().c_str(), "a") : nullptr;
    if (!tif) {
        message("Cannot open file for output.\n");
        return kTiffCannotOpen;
    }
    // Opened for appending, libtiff starts a fresh directory that TIFFWriteDirectory links
    // after the last page of an existing file, so earlier pages stay untouched.

    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // Unsigned samples: readers that honour a signed tag show wrong colours.
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    // Asked for after the size and sample tags, because libtiff works out the default strip from
    // the length of a row.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));

    // Turns the bottom-up rows top-down to match the ORIENTATION_TOPLEFT tag. Only the copy
    // changes.
    FlipRows(width, height, 24, copy.data());

    int result = kTiffWritten;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int row = 0; row < height; ++row) {
        if (TIFFWriteScanline(tif, copy.data() + row * rowBytes, static_cast<uint32_t>(row), 0) < 0) {
            message("scanline " + std::to_string(row) + ": Write error.\n");
            result = kTiffWriteError;
            break;
        }
    }
    if (!TIFFWriteDirectory(tif) && result == kTiffWritten)
        result = kTiffWriteError;
    // Closed before the commit so that libtiff has let go of the temporary file before it is
    // synced and renamed.
    TIFFClose(tif);
    if (result == kTiffWritten && !target.commit())
        result = kTiffWriteError;
    return result;
}

int SaveTiffFile(const char* path, const uint8_t* rgb24, int width, int height)
{
    // Folds the four result codes into 1 or 0; a null path or frame comes back as kTiffNotWritten
    // and so gives 0.
    const int r = WriteTiffImage(path, width, height, kTiffImageRgb, 24, kTiffCompressionNone, 1, nullptr, 0, rgb24);
    return r == kTiffWritten ? 1 : 0;
}
