#pragma once
#include "modules/industry/measurement/XYZMeasurement.h"

#include <QElapsedTimer>

class QDoubleSpinBox;
class QLabel;
class QLCDNumber;
class QProxyStyle;

// The Z view of the XYZ module: the gauge's newest reading relative to a start point,
// corrected by a refractive index, on a seven-segment display; one button takes the start
// point, the stop point and starts over. Readings arrive from the module; the button's
// text is also the connection state ("Connect to device", "Connecting..."); otherwise it
// names what the next press does. A point is taken only from a reading that arrived
// within the last FreshReadingMs.
class ZMeasurement : public XYZMeasurement
{
    Q_OBJECT

public:
    ZMeasurement(QWidget* parent, GraphicsScene** sceneSlot, measureData* state);
    ~ZMeasurement() override;

    // What "Unit Type" selects: 0 millimetres, anything else inches.
    struct Unit {
        QString text;
        double factor;
        double multiplier;   // the shown precision: 1000 or 10000
    };
    static Unit unitFor(int unitType);
    // value x factor, cut towards zero to the multiplier's precision.
    static double cut(double value, const Unit& unit);
    // As shown in captions: QString::number(v, 'g', 6).
    static QString shown(double value);
    // The thumbnail text and the picture caption of a point, readings in millimetres.
    struct PointTexts {
        QString thumbnail;
        QString caption;
    };
    static PointTexts startTexts(double start, const Unit& unit);
    static PointTexts stopTexts(double stop, double height, const Unit& unit);

    void updateUnitType();
    void reset();
    // The module is connecting: the button reads "Connecting..." and ignores presses
    // until a reading arrives.
    void setConnecting();

    // Three requests' time: a reading older than that is not the instrument as it is now.
    static constexpr int FreshReadingMs = 1200;

    QList<double> points;
    QLCDNumber* display;
    QLabel* zLabel;
    QDoubleSpinBox* indexBox;
    QLabel* indexLabel;

signals:
    // A point was pressed for while the last reading is not fresh; nothing was taken.
    void noFreshReading();

public slots:
    double calcDistance();
    void changeCurrentCoordinates(QList<double> values) override;
    void getValues() override;
    void takePicture(int index, QString text) override;
    double getZValue();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static Unit currentUnit();
    bool isConnectionText() const;
    // The button's text and icon for what a press does at the present step.
    void showNextStep();

    QProxyStyle* m_displayStyle;
    QList<double> m_recent;
    // Started at every reading; invalid until the first.
    QElapsedTimer m_lastReading;
};
