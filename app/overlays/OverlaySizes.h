#pragma once
#include <QRectF>
#include <QString>

#include <optional>

// Sizes of the overlays the main window asks for in lengths: the grid step and the
// centred rectangle, in scene pixels. Nothing comes out of a calibration that is 0 or
// not finite, so no overlay is ever drawn from a division by zero.
class OverlaySizes
{
public:
    // The grid step for a length in the dialogs' unit: at least one pixel.
    static std::optional<double> gridStep(double length, double calibration, const QString& unit);
    // The same, truncated to whole pixels (as the overlays are re-applied).
    static std::optional<int> wholeGridStep(double length, double calibration, const QString& unit);

    // A rectangle of the given physical size centred on a scene of sceneWidth x sceneHeight
    // (whole pixels): corners at (w div 2 - rw / 2, h div 2 - rh / 2) and the opposite.
    static std::optional<QRectF> centredRectangle(int sceneWidth, int sceneHeight, double width, double height,
        double calibration, const QString& unit);

    // The combined module's grid step in whole pixels, always at least 1: 1 mm (0.0393700787
    // inch, 39.3700787 mil) over the calibration when calibrated, 10 for an uncalibrated
    // picture in pixels, 100 over the calibration otherwise; 10 when the calibration
    // cannot be divided by.
    static int moduleGridStep(const QString& unit, double calibration, bool calibrated, const QString& pixels);
};
