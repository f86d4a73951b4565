/*
 * Turns physical lengths into scene pixels, through UnitSystem or, for the module's grid, by
 * arithmetic of its own. A calibration that is zero, negative or not finite gives nullopt from the
 * optional results and 10 from moduleGridStep.
 */
#include "app/overlays/OverlaySizes.h"

#include "app/magnification/UnitSystem.h"

#include <algorithm>
#include <cmath>

namespace {
bool usable(double calibration)
{
    return std::isfinite(calibration) && calibration > 0;
}
}

std::optional<double> OverlaySizes::gridStep(double length, double calibration, const QString& unit)
{
    if (!usable(calibration))
        return std::nullopt;
    return std::max(1.0, UnitSystem::lengthToPixels(length, calibration, unit));
}

std::optional<int> OverlaySizes::wholeGridStep(double length, double calibration, const QString& unit)
{
    if (!usable(calibration))
        return std::nullopt;
    const double pixels = UnitSystem::lengthToPixels(length, calibration, unit);
    // Bounded before the cast, since converting a double beyond int's range is undefined: 7.9
    // gives 7, 0.4 and infinity give 1, 3e9 gives 2147483647.
    return pixels >= 1 && std::isfinite(pixels) ? int(std::min(pixels, 2147483647.0)) : 1;
}

std::optional<QRectF> OverlaySizes::centredRectangle(int sceneWidth, int sceneHeight, double width, double height,
    double calibration, const QString& unit)
{
    if (!usable(calibration))
        return std::nullopt;
    const double rw = UnitSystem::lengthToPixels(width, calibration, unit);
    const double rh = UnitSystem::lengthToPixels(height, calibration, unit);
    // The halving of the scene is an integer division: a width of 641 with rw 100 gives 320 - 50 =
    // 270.
    const double left = sceneWidth / 2 - rw * 0.5;
    const double top = sceneHeight / 2 - rh * 0.5;
    return QRectF(QPointF(left, top), QPointF(left + rw, top + rh));
}

int OverlaySizes::moduleGridStep(const QString& unit, double calibration, bool calibrated, const QString& pixels)
{
    if (!calibrated && unit == pixels)
        return 10;
    if (!usable(calibration))
        return 10;
    double step = 0;
    if (calibrated) {
        double base = 1.0;
        if (unit == QLatin1String("inch"))
            base = 0.0393700787;
        else if (unit == QLatin1String("mil"))
            base = 39.3700787;
        // The base is already in mils for "mil"; only a micrometre calibration needs the
        // thousand of a millimetre.
        step = base / calibration;
        if (unit == QStringLiteral("µm"))
            step *= 1000;
    } else {
        step = 100 / calibration;
    }
    if (!std::isfinite(step) || step >= 2147483647.0)
        return 2147483647;
    // Truncated, but at least 1: a calibrated "mil" at 0.5 gives 78.74, so 78; an uncalibrated
    // length at 300 gives 0.33, so 1.
    return std::max(1, int(step));
}
