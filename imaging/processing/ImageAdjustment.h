#pragma once
#include <QImage>

// Pixel passes of the still-image adjustments. Pictures are 32-bit (blue, green, red,
// alpha bytes); results are new images with alpha 255 and the source is never changed.
namespace ImageAdjustment {

// The picture in a 32-bit format these passes read; grey and indexed pictures are converted.
QImage toPipelineFormat(const QImage& picture);

// Every pixel's red, green and blue become (red + green + blue) / 3.
QImage blackAndWhite(const QImage& source);

// Per channel C[B[clamp(value + offset)]], with the brightness table
// B[i] = clamp(i + brightness * 255 / 100) and the contrast table
// C[i] = clamp((i - 127) * contrast / 100 + 127), divisions truncating toward zero.
QImage changeRGB(const QImage& source, int red, int green, int blue, int brightness, int contrast);

} // namespace ImageAdjustment
