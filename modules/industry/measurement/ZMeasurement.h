#pragma once
#include "app/results/HeightUnit.h"
#include "modules/industry/measurement/PointReading.h"
#include "modules/industry/measurement/XYZMeasurement.h"

class QDoubleSpinBox;
class QLabel;
class QLCDNumber;
class QProxyStyle;
class QTimer;

// The Z view of the XYZ module: the gauge's newest reading relative to a start point,
// corrected by a refractive index, on a seven-segment display; one button takes the start
// point, the stop point and starts over. Readings arrive from the module; the button's
// text is also the connection state ("Connect to device", "Connecting..."); otherwise it
// names what the next press does. A point takes a fresh reading (PointReading) whose
// captions and height are finite numbers; without one the press waits for the next.
class ZMeasurement : public XYZMeasurement
{
    Q_OBJECT

public:
    ZMeasurement(QWidget* parent, GraphicsScene** sceneSlot, measureData* state);
    ~ZMeasurement() override;

    // The thumbnail text and the picture caption of a point, readings in millimetres.
    struct PointTexts {
        QString thumbnail;
        QString caption;
    };
    static PointTexts startTexts(double start, const HeightUnit& unit);
    static PointTexts stopTexts(double stop, double height, const HeightUnit& unit);

    void updateUnitType();
    void reset();
    // The module is connecting: the button reads "Connecting..." and ignores presses
    // until a reading arrives.
    void setConnecting();
    // The readings so far no longer count (the gauge was paused); a waiting press ends.
    void forgetReadings();
    // Replaceable for tests.
    void setReadingClock(PointReading::Clock clock) { m_reading = PointReading(std::move(clock)); }

    QList<double> points;
    QLCDNumber* display;
    QLabel* zLabel;
    QDoubleSpinBox* indexBox;
    QLabel* indexLabel;

signals:
    // A press waited PointReading::WaitMs for a usable reading in vain; nothing was taken.
    void noFreshReading();

public slots:
    double calcDistance();
    void changeCurrentCoordinates(QList<double> values) override;
    void getValues() override;
    void takePicture(int index, QString text) override;
    double getZValue();
    void noConnection() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static HeightUnit currentUnit();
    bool isConnectionText() const;
    // The button's text and icon for what a press does at the present step.
    void showNextStep();
    // A reading far enough inside the double range that its caption and, from the start
    // point, its height stay finite in the unit.
    bool givesFiniteTexts(double reading, const HeightUnit& unit) const;
    // A height in the unit on the display, as the captions and the values file give it.
    void showHeight(double millimetres, const HeightUnit& unit);
    // The start or the stop point from this reading.
    void takePoint(double reading);
    void waitForReading();
    void waitOver();
    void stopWaiting();

    QProxyStyle* m_displayStyle;
    PointReading m_reading;
    QTimer* m_waitTimer;
};
