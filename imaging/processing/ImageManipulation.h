#pragma once
#include <QImage>
#include <opencv2/core.hpp>

// Stateless moves between QImage and OpenCV matrices, and CLAHE contrast enhancement.
namespace ImageManipulation {

// 3-channel 8-bit blue-green-red matrix -> RGB888 image that owns its pixels.
QImage Mat2QImage(const cv::Mat& mat);

// Without convert: a CV_8UC4 header (blue, green, red, alpha) over the picture's own
// pixels, valid only while the picture lives unchanged; empty for a picture that is not
// 32-bit in that byte order. With convert: an owning 3-channel red-green-blue matrix
// (other formats go through RGB32 first).
cv::Mat QImage2Mat(const QImage& picture, bool convert);

// CLAHE (clip limit 4, 8 x 8 tiles) on the Lab lightness; RGB888 of the input's size.
QImage contrastWithClahe(const QImage& picture);

} // namespace ImageManipulation
