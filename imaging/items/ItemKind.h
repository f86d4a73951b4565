#pragma once

// Kind of an item drawn over an image (SceneItemBase::getKind). For the tools that
// make items while the user draws, the kind equals the tool mode's number.
namespace ItemKind {
enum : int {
    Calibration = 1,        // Calibrate
    Line = 2,               // LineMeasurement, SmartLineMeasurement
    Circle = 4,             // finished circle
    Circle3PClicking = 5,   // three-point circle while its points are clicked
    Angle = 7,              // finished angle
    Angle2LDrawing = 8,     // two-line angle while its arms are drawn
    Angle3PClicking = 9,    // three-point angle while its points are clicked
    Curve = 10,
    FreeForm = 11,
    Polygon = 12,
    Rectangle = 13,         // rectangle overlay
    Count = 14,             // counting tool
    LineAnnotation = 16,
    Ruler = 17              // ruler overlay
};
}
