#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

// The main window's measurement record, shared by pointer with every scene; the
// scenes read and write it and never own it. The main window fills it at start-up.
// Inside scene classes the field `measureData` hides this type: write `::measureData`.
struct measureData
{
    QString imageName;              // "Untitled" for a frozen live picture, else its path
    int mode = 0;                   // current tool mode (MeasurementType)
    int lastMode = 0;               // tool last chosen by its action
    int previousMode = 0;           // mode in force at the last release; mode 19 restores it
    int magIndex = 0;               // current magnification, -1 for none
    int unitType = 0;               // 0 metric ("mm", "µm"), else imperial ("inch", "mil")
    double gridSize = 0;            // grid spacing in scene pixels
    double calibration = 0;         // units per pixel
    double previousCalibration = 0;
    double penWidth = 0;            // pen width of overlays and new items
    QColor overlayColor;            // grid, crosshair, circle, ruler and rectangle
    bool calibrated = false;
    bool saveFlag = false;          // true while nothing is unsaved
    QString unit;                   // "mm", "µm", "inch", "mil" or "pixels"
    QFont textFont;                 // label font of items and of the live caption
    QBrush textBrush;               // label brush of items and of the live caption
    QColor itemColor;               // pen colour of new items
};
