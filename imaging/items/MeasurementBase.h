#pragma once
#include "imaging/items/SceneItemBase.h"

#include <QList>
#include <QPointF>
#include <QString>

class QGraphicsLineItem;
class SceneTextItem;

// Unit texts shown by items. The micro sign is U+00B5: unit tests search for it as a substring.
namespace Units {
inline QString mm() { return QStringLiteral("mm"); }
inline QString um() { return QStringLiteral("\u00B5m"); }
inline QString inch() { return QStringLiteral("inch"); }
inline QString mil() { return QStringLiteral("mil"); }
inline QString pixels() { return QStringLiteral("pixels"); }
inline QString squared() { return QStringLiteral("\u00B2"); }
}

// v rounded to single precision. Kept out of line: GCC 12 at -O2 drops a plain
// double-to-float-to-double round trip when it vectorises the caller.
double toSinglePrecision(double v);

// v rounded to three significant digits, as QString::number(v, 'g', 3).toDouble() rounds
// it: the nearest double to the nearest three-digit decimal. Without the text, but for
// the rare value that lies too near a halfway point to tell, which goes through the text.
double toThreeDigits(double v);

// Base of every item that measures: calibration, running number, value label and
// the cross markers of click-based tools.
class MeasurementBase : public SceneItemBase
{
public:
    MeasurementBase(const QPen& pen, const QFont& font, const QBrush& textBrush, int number,
        QGraphicsScene* scene);
    ~MeasurementBase() override;

    // Measurements hide on undo and stay in the scene until the scene drops them.
    void undo() override;
    void redo() override;
    bool isUndone() override;

    virtual void setCalibration(QString unit, double unitsPerPixel);
    virtual void setNumber(int number);
    virtual void decreaseNumber();

    // Pixel value times units per pixel; an area goes through twice.
    double calibratedValue(double pixels) const { return pixels * scale; }
    double calibratedArea(double pixels) const { return pixels * scale * scale; }
    // Value and unit as labels, the results table and results files show them
    // (dimension 1 length, 2 area), from the item's calibration unit.
    void convertUnit(double value, int dimension, double& outValue, QString& outUnit) const;
    static void convertUnit(double value, int dimension, const QString& unit, double& outValue,
        QString& outUnit);

    void addCrossLines(QPointF point);
    bool crossLinesFinished();
    void clearCrossLines();

    int getNumber() const { return number; }
    double getScale() const { return scale; }
    QString getUnit() const { return unit; }
    SceneTextItem* getLabel() const { return label; }
    QList<QPointF> getClickedPoints() const { return clickedPoints; }
    int crossLineCount() const { return crossCount; }

protected:
    int number = 0;
    int crossCount = 0;
    // Units per pixel; 0 until the scene calibrates the item, so values read 0.
    double scale = 0;
    QString unit;
    SceneTextItem* label = nullptr;   // child, created by the concrete class
    QList<QGraphicsLineItem*> crossLines;       // children
    QList<QPointF> clickedPoints;
};
