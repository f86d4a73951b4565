#pragma once
// Still-image writers. Every writer takes a frame as the pipeline leaves it (BGR24, rows
// bottom-up) and never changes the caller's buffer. Results: 1 written, 0 failed; failures
// of the JPEG and TIFF paths are also reported through MessageSink.

#include <cstddef>
#include <cstdint>

// Caption of the writers' messages.
extern const char* const kWriterCaption;

// JPEG at quality 80.
int SaveJpeg(const char* path, const uint8_t* rgb24, int width, int height);
// Upright JPEG of a bottom-up BGR frame; quality 0 becomes 1, 100 and above become 100.
int SaveJpegFile(const char* path, const uint8_t* rgb24, int width, int height, int quality);
// JPEG of a top-down RGB frame; color is 1 (three components).
int RgbToJpegFile(const char* path, const uint8_t* rgb, int width, int height, int color, int quality);

// Reverses the row order in place; 0 for a null buffer.
int VertFlipBuffer(uint8_t* buffer, int rowBytes, int rows);
// Exchanges the first and third byte of every pixel; 0 for a null buffer.
int SwapRedBlue(uint8_t* buffer, int width, int height);

// Windows bitmap, 24 bits, rows padded to a multiple of 4 bytes.
int SaveBmpFile(const char* path, const uint8_t* rgb24, int width, int height);
// The bytes as they are.
int SaveRawFile(const char* path, const uint8_t* bytes, size_t count);

// Appends the frame as an upright RGB page.
int SaveTiffFile(const char* path, const uint8_t* rgb24, int width, int height);

// WriteTiffImage: image type, compression and results.
enum : int {
    kTiffImageRgb = 2,
    kTiffCompressionNone = 1,
};
enum : int {
    kTiffWritten = 0,
    kTiffNotWritten = 1, // unsupported form or no memory for the copy
    kTiffCannotOpen = 2,
    kTiffWriteError = 3, // a row or the page directory could not be written
};
// Appends one page of bottom-up BGR pixels. Only the form the library writes is supported:
// kTiffImageRgb, 24 bits, kTiffCompressionNone, no palette.
int WriteTiffImage(const char* path, int width, int height, int imageType, int bitsPerPixel, int compression,
                   int byteOrderMode, const uint8_t* palette, int paletteSize, const uint8_t* pixels);

// Reverses the order of rows of width x bits / 8 bytes; -1 for other depths than
// 1, 2, 4, 8, 16, 24 and 48.
int FlipRows(int width, int height, int bitsPerPixel, uint8_t* pixels);
