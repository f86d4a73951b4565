/*
 * Carries pictures between Qt and OpenCV and uses both directions to strengthen local contrast.
 * The enhancement views the picture's memory as a matrix, equalises the lightness alone, and
 * converts back into an image with its own pixels. Matrices that merely view a QImage depend on
 * that image staying alive, which decides where local copies are kept.
 */
#include "imaging/processing/ImageManipulation.h"

#include "framework/ui/Trace.h"

#include <opencv2/imgproc.hpp>

namespace ImageManipulation {

namespace {
// Formats whose bytes lie blue, green, red, alpha in memory on little-endian machines.
bool isWrappable(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}
}

QImage Mat2QImage(const cv::Mat& mat)
{
    CV_TRACE();
    if (mat.empty() || mat.type() != CV_8UC3)
        return QImage();
    cv::Mat rgb;
    cv::cvtColor(mat, rgb, cv::COLOR_BGR2RGB);
    // The row step is passed because QImage would otherwise assume rows padded to 4 bytes: 5
    // pixels take 15 bytes here, not 16.
    const QImage wrapped(rgb.data, rgb.cols, rgb.rows, static_cast<int>(rgb.step),
                         QImage::Format_RGB888);
    // The wrapper points into rgb, which is freed on return, so a deep copy is needed.
    return wrapped.copy();
}

cv::Mat QImage2Mat(const QImage& picture, bool convert)
{
    CV_TRACE();
    if (picture.isNull())
        return cv::Mat();
    if (!convert) {
        if (!isWrappable(picture.format()))
            return cv::Mat();
        // constBits() does not detach, so the header sees the caller's pixels.
        return cv::Mat(picture.height(), picture.width(), CV_8UC4,
                       const_cast<uchar*>(picture.constBits()),
                       static_cast<size_t>(picture.bytesPerLine()));
    }
    const QImage source = isWrappable(picture.format())
        ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const cv::Mat header(source.height(), source.width(), CV_8UC4,
                         const_cast<uchar*>(source.constBits()),
                         static_cast<size_t>(source.bytesPerLine()));
    cv::Mat rgb;
    cv::cvtColor(header, rgb, cv::COLOR_BGRA2RGB);
    return rgb;
}

QImage contrastWithClahe(const QImage& picture)
{
    CV_TRACE();
    if (picture.isNull())
        return QImage();
    // Held in a local because bgra below points into its pixels.
    const QImage source = isWrappable(picture.format())
        ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const cv::Mat bgra = QImage2Mat(source, false);

    // Straight from the picture's memory; the fourth channel is ignored.
    cv::Mat lab;
    cv::cvtColor(bgra, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);

    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
    // Replaces the limit of 40 given at creation before anything is processed.
    clahe->setClipLimit(4.0);
    cv::Mat lightness;
    // Equalising lightness alone leaves the two colour planes as they were, so hues don't drift.
    clahe->apply(planes[0], lightness);
    lightness.copyTo(planes[0]);

    cv::merge(planes, lab);
    cv::Mat bgr;
    cv::cvtColor(lab, bgr, cv::COLOR_Lab2BGR);
    return Mat2QImage(bgr);
}

} // namespace ImageManipulation
