#pragma once
#include <cstddef>
#include <cstdint>

// Pure conversions of camera frames to RGB24 (red, green, blue), rows bottom-up when asked.
namespace videoinput {

// YUYV 4:2:2, BT.601 limited range (Y 16..235, Cb/Cr 16..240).
void yuyvToRgb(const uint8_t* src, int width, int height, int srcBytesPerLine, uint8_t* dst, bool bottomUp);

// One motion-JPEG frame of exactly width × height; frames without Huffman tables use the
// standard ones. False for a frame that is corrupt, truncated or of another size: dst may
// then hold part of it and must not be published.
bool mjpegToRgb(const uint8_t* src, size_t size, int width, int height, uint8_t* dst, bool bottomUp);

} // namespace videoinput
