#pragma once
#include <QImage>

#include <array>
#include <cstdint>

// The live contrast: out(v) = (c × (v − 127)) / 100 + 127, truncated toward zero and
// clamped to 0..255. c = 100 leaves v, 0 gives 127, negative c inverts around 127.
std::array<uint8_t, 256> contrastTable(int contrast);

// A 32-bit RGB copy of image (alpha 255) with the contrast applied to red, green and blue.
QImage adjustContrast(QImage image, int contrast);
