/*
 * Moves the two ends of a line onto strong brightness edges found beneath it. The measurement
 * first resamples the picture into an upright strip along the line, then reduces that strip to one
 * averaged brightness value per column, smooths it and differentiates it. Columns with a strong
 * enough slope become candidates, and the outermost two are turned back into picture coordinates.
 * The four settings steer these steps; their setters refuse values the steps can't work with, so
 * the measurement doesn't check them again.
 */
#include "imaging/processing/AutoMeasurement.h"

#include <opencv2/imgproc.hpp>
#ifdef CORVANE_AUTOMEASUREMENT_DEBUG_WINDOWS
#include <opencv2/highgui.hpp>
#include <string>
#endif

#include <algorithm>
#include <cmath>
#include <iostream>

// Trace lines of this class go to standard output: outside callers of the exported
// class read them there.

AutoMeasurement::AutoMeasurement()
    : thickness(1), blur(2.0), threshold(0.5), edgeDetectorWidth(1)
{
}

// A field added to the class must be copied here by hand, whereas the defaulted copy constructor
// picks it up by itself.
AutoMeasurement& AutoMeasurement::operator=(const AutoMeasurement& other)
{
    thickness = other.thickness;
    blur = other.blur;
    threshold = other.threshold;
    edgeDetectorWidth = other.edgeDetectorWidth;
    return *this;
}

// The thickness is the strip's row count and so the divisor of the column average, hence at least
// 1. A refused value leaves the old one in place, as in the other setters.
bool AutoMeasurement::setThickness(int value)
{
    if (value < 1)
        return false;
    thickness = value;
    return true;
}

// The blur is a Gaussian sigma in strip columns; 0 is accepted and makes measure skip the
// smoothing.
bool AutoMeasurement::setBlur(double value)
{
    if (!(value >= 0.0)) // also refuses NaN
        return false;
    blur = value;
    return true;
}

// A fraction of the strongest slope. 0 is refused because every column would then pass the test in
// findExtremePoints; 1 keeps just the columns that equal an extreme.
bool AutoMeasurement::setThreshold(double value)
{
    if (!(value > 0.0 && value <= 1.0))
        return false;
    threshold = value;
    return true;
}

// This goes to cv::Sobel as its aperture, which has to be odd and no larger than 7.
bool AutoMeasurement::setEdgeDetectorWidth(int value)
{
    if (value != 1 && value != 3 && value != 5 && value != 7)
        return false;
    edgeDetectorWidth = value;
    return true;
}

void AutoMeasurement::measure(const cv::Mat& image, cv::Point_<float> start,
                              cv::Point_<float> stop, cv::Point_<float>& outStart,
                              cv::Point_<float>& outStop, bool debug)
{
    // Set before anything can return early, so a line that can't be measured comes back with its
    // ends unmoved.
    outStart = start;
    outStop = stop;
    if (start.x == stop.x && start.y == stop.y)
        return;

    const double dx = double(stop.x) - double(start.x);
    const double dy = double(stop.y) - double(start.y);
    // Picture y grows downwards, so a line running straight down has an angle of +90 degrees.
    const double theta = std::atan2(dy, dx);
    std::cout << "AutoMeasurement::measure" << " Angle: " << theta * 180.0 / CV_PI << std::endl;

    cv::Mat roi;
    buildROI(image, roi, start, stop);
    // A line shorter than one pixel gives a strip without columns: nothing to snap to.
    if (roi.empty())
        return;

    cv::Mat grey;
    cv::cvtColor(roi, grey, cv::COLOR_RGB2GRAY);

    // Averaging across the line damps noise while edges that cross it stay sharp. The division
    // truncates: rows of 10, 11 and 13 give 34 / 3 = 11.
    cv::Mat profile(1, grey.cols, CV_8UC1);
    for (int x = 0; x < grey.cols; ++x) {
        int sum = 0;
        for (int y = 0; y < grey.rows; ++y)
            sum += grey.at<uchar>(y, x);
        profile.at<uchar>(0, x) = static_cast<uchar>(sum / grey.rows);
    }

    // The zero size lets OpenCV derive the kernel from sigma, which must then be above 0.
    // Replicating the border keeps the strip's ends from looking like edges.
    if (blur > 0.0)
        cv::GaussianBlur(profile, profile, cv::Size(0, 0), blur, 0, cv::BORDER_REPLICATE);

    cv::Mat gradient;
    // Falling edges have negative slopes, which an 8-bit result would cut to 0. findExtremePoints
    // also reads the elements as double, so the depth must stay CV_64F.
    cv::Sobel(profile, gradient, CV_64F, 1, 0, edgeDetectorWidth, 1, 0, cv::BORDER_REPLICATE);

    std::vector<MeasurePoint> points;
    findExtremePoints(gradient, points);
    for (const MeasurePoint& p : points)
        std::cout << "x: " << p.x << " v: " << p.value << std::endl;
    if (points.empty())
        return;

    // The points are sorted by column, so front and back are the outermost edges. A single
    // candidate serves as both, and the two ends then coincide.
    const int first = points.front().x;
    const int last = points.back().x;
    const int t = thickness;
    const int rows = roi.rows;
    // Rows are counted from the line itself: a thickness of 5 gives offsets -2 and 5 - 2 - 1 = 2.
    const int topOffset = -(t / 2);
    const int bottomOffset = rows - t / 2 - 1;
    std::cout << "[" << first << ", " << topOffset << "]" << std::endl;

    const float c = static_cast<float>(std::cos(theta));
    const float s = static_cast<float>(std::sin(theta));
    // Undoes the rotation of buildROI: u runs along the line and v across it. For a line straight
    // down, c is 0 and s is 1, so (10, 0) lands 10 pixels below start.
    auto toImage = [&](int u, int v) {
        return cv::Point_<float>(start.x + float(u) * c - float(v) * s,
                                 start.y + float(u) * s + float(v) * c);
    };
    const cv::Point_<float> firstTop = toImage(first, topOffset);
    const cv::Point_<float> firstBottom = toImage(first, bottomOffset);
    const cv::Point_<float> lastTop = toImage(last, topOffset);
    const cv::Point_<float> lastBottom = toImage(last, bottomOffset);
    outStart = (firstTop + firstBottom) * 0.5f;
    outStop = (lastTop + lastBottom) * 0.5f;

#ifdef CORVANE_AUTOMEASUREMENT_DEBUG_WINDOWS
    if (debug) {
        // The running number gives each call its own window titles, so earlier results stay open
        // for comparison.
        static int calls = 1;
        const std::string suffix = std::to_string(calls++);
        cv::Mat marked = image.clone();
        cv::line(marked, firstTop, firstBottom, cv::Scalar(128, 0, 0), 3);
        cv::line(marked, lastTop, lastBottom, cv::Scalar(128, 0, 0), 3);
        cv::line(marked, start, start, cv::Scalar(0), 10);
        cv::line(marked, stop, stop, cv::Scalar(0), 10);
        cv::Mat strip = roi.clone();
        cv::line(strip, cv::Point(first, 0), cv::Point(first, strip.rows - 1), cv::Scalar(0));
        cv::line(strip, cv::Point(last, 0), cv::Point(last, strip.rows - 1), cv::Scalar(0));
        // Floating-point images are shown with 0 as black and 1 as white. Dividing by four times
        // the larger edge puts that edge at 0.75 or 0.25 and a flat area at mid-grey.
        const double scale = 4.0 * std::max(std::abs(points.front().value),
                                            std::abs(points.back().value));
        cv::Mat shownGradient = gradient / (scale > 0.0 ? scale : 1.0) + 0.5;
        const std::string names[] = {"Measurement points window", "Gradient window", "ROI window"};
        const cv::Mat shown[] = {marked, shownGradient, strip};
        for (int i = 0; i < 3; ++i) {
            const std::string title = names[i] + suffix;
            cv::namedWindow(title, cv::WINDOW_NORMAL);
            cv::imshow(title, shown[i]);
        }
    }
#else
    (void)debug; // the debug windows need highgui, which this build leaves out
#endif
}

void AutoMeasurement::buildROI(const cv::Mat& image, cv::Mat& roi, cv::Point_<float> start,
                               cv::Point_<float> stop)
{
    const double dx = double(stop.x) - double(start.x);
    const double dy = double(stop.y) - double(start.y);
    const double theta = std::atan2(dy, dx);
    const double length = std::sqrt(dx * dx + dy * dy);

    // Turns the line onto the horizontal ray to the right of its start.
    cv::Mat rotation = cv::getRotationMatrix2D(start, theta * 180.0 / CV_PI, 1.0);

    std::cout << "AutoMeasurement::buildROI" << " Search Start x:" << start.x << " y: " << start.y
              << ", Search End x:" << stop.x << " y: " << stop.y << std::endl;

    // Truncated to whole columns: a length of 10.8 gives 10, and anything below 1 leaves roi
    // empty, which measure takes as nothing to do.
    const int width = static_cast<int>(length);
    roi.release();
    if (width <= 0 || image.empty())
        return;

    // Sample the strip straight from the picture rather than rotating the whole picture
    // into a canvas and cutting the strip from it: destination pixel (u, v) is the rotated
    // position a sub-pixel cut of width trunc(length) and height `thickness`, centred at
    // (start.x + length / 2, start.y), would read.
    const double originX = double(start.x) + length / 2.0 - (width - 1) * 0.5;
    // With start (100, 50), length 10.8 and thickness 5, the origin is (100 + 5.4 - 4.5, 50 - 2) =
    // (100.9, 48).
    const double originY = double(start.y) - (thickness - 1) * 0.5;
    // Changing the translation column shifts the result after the rotation, so strip pixel (0, 0)
    // reads the origin. Parts of the strip outside the picture come out black.
    rotation.at<double>(0, 2) -= originX;
    rotation.at<double>(1, 2) -= originY;
    cv::warpAffine(image, roi, rotation, cv::Size(width, thickness), cv::INTER_LINEAR,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
}

// Rising and falling edges are measured against their own extreme: with a maximum of 40, a minimum
// of -60 and a threshold of 0.5, slopes from 20 up or from -30 down are kept. The test for v <= 0
// keeps weak rising slopes out when the minimum is positive. Points are appended, so the caller
// passes an empty vector.
void AutoMeasurement::findExtremePoints(const cv::Mat& gradient, std::vector<MeasurePoint>& points)
{
    double minimum = 0.0, maximum = 0.0;
    cv::minMaxLoc(gradient, &minimum, &maximum);
    for (int x = 0; x < gradient.cols; ++x) {
        for (int y = 0; y < gradient.rows; ++y) {
            const double v = gradient.at<double>(y, x);
            if (v >= threshold * maximum || (v <= 0.0 && v <= threshold * minimum))
                points.push_back(MeasurePoint{x, y, v});
        }
    }
    std::sort(points.begin(), points.end(),
              [](const MeasurePoint& a, const MeasurePoint& b) { return a.x < b.x; });
}
