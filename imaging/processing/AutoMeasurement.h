#pragma once
#include "imaging/processing/AutoMeasurementExport.h"
#include "imaging/processing/MeasurePoint.h"

#include <opencv2/core.hpp>

#include <vector>

// Finds, along a line over a picture, the strong brightness edges nearest its two ends.
// A plain value type; its trace lines go to standard output.
class CORVANE_AUTOMEASUREMENT_EXPORT AutoMeasurement
{
public:
    AutoMeasurement();
    AutoMeasurement(const AutoMeasurement&) = default;
    AutoMeasurement& operator=(const AutoMeasurement& other);

    // image: 3-channel red-green-blue; writes the snapped ends to outStart and outStop.
    void measure(const cv::Mat& image, cv::Point_<float> start, cv::Point_<float> stop,
                 cv::Point_<float>& outStart, cv::Point_<float>& outStop, bool debug);

    bool setThickness(int thickness);
    bool setBlur(double blur);
    bool setThreshold(double threshold);
    bool setEdgeDetectorWidth(int width);

    int getThickness() const { return thickness; }
    double getBlur() const { return blur; }
    double getThreshold() const { return threshold; }
    int getEdgeDetectorWidth() const { return edgeDetectorWidth; }

private:
    void buildROI(const cv::Mat& image, cv::Mat& roi, cv::Point_<float> start,
                  cv::Point_<float> stop);
    void findExtremePoints(const cv::Mat& gradient, std::vector<MeasurePoint>& points);

    int thickness;
    double blur;
    double threshold;
    int edgeDetectorWidth;
};
