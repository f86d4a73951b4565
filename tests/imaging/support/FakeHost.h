#pragma once
#include "imaging/scene/MeasureData.h"
#include "imaging/scene/MeasurementHost.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QStringList>

class QAction;

// Stand-in main window for scene tests: a 4-column results table, label texts, a
// magnification action group, six count-category radio buttons (id 0 checked), a
// full-screen flag, a settings group and the per-magnification lists. Records every
// service call and mimics the side effects scenes rely on. Make it the scene's parent.
class FakeHost : public QObject, public MeasurementHost
{
    Q_OBJECT
public:
    // data: the record calibrateDone and fullScreen write to (may be null).
    explicit FakeHost(::measureData* data = nullptr, QObject* parent = nullptr);
    ~FakeHost() override;

    // Services: recorded in `calls`.
    void calibrateDone() override;   // sets saveFlag
    void clearFunc() override;
    void saveFunc() override;
    void snapFunc() override;
    void fullScreen() override;      // toggles the flag; entering sets mode 18 unless it is 20

    QTableWidget* resultsTable() const override { return table; }
    int shownPictureWidth() const override { return pictureWidth; }
    QString resolutionLabelText() const override { return resolutionText; }
    QString deviceLabelText() const override { return deviceText; }
    QActionGroup* magnificationActions() const override { return magnifications; }
    bool isInFullScreen() const override { return fullScreenFlag; }
    QButtonGroup* countCategoryButtons() const override { return categories; }
    QString currentSettingsGroup() const override { return settingsGroup; }
    QList<double>* magnificationCalibrations() override { return &calibrations; }
    QStringList* magnificationUnits() override { return &units; }
    QIcon hostWindowIcon() const override { return icon; }

    // Adds a checkable magnification action named `name`; `check` makes it current.
    QAction* addMagnification(const QString& name, bool check = false);
    int count(const QString& call) const { return calls.count(call); }

    ::measureData* data = nullptr;
    QTableWidget* table = nullptr;          // owned
    QActionGroup* magnifications = nullptr; // child
    QButtonGroup* categories = nullptr;     // child
    QWidget* categoryPanel = nullptr;       // owns the radio buttons
    int pictureWidth = 0;
    QString resolutionText;
    QString deviceText;
    bool fullScreenFlag = false;
    QString settingsGroup = QStringLiteral("Corvane");
    QList<double> calibrations;
    QStringList units;
    QIcon icon;

    QStringList calls;   // "calibrateDone", "clearFunc", ..., and the recording slots' names
    QList<QPointF> pans;
    QList<QPointF> fullScreenClicks;
    struct Wheel { QPoint viewPos; QPoint parentPos; int delta; };
    QList<Wheel> wheels;
    QList<bool> claheStates;

public slots:
    void scrollUp() { calls << QStringLiteral("scrollUp"); }
    void scrollDown() { calls << QStringLiteral("scrollDown"); }
    void panning(QPointF step) { calls << QStringLiteral("panning"); pans << step; }
    void fullScreenClick(QPointF pos) { calls << QStringLiteral("fullScreenClick"); fullScreenClicks << pos; }
    void zoomWheel(QPoint viewPos, QPoint parentPos, int delta)
    {
        calls << QStringLiteral("zoomWheel");
        wheels << Wheel{ viewPos, parentPos, delta };
    }
    void claheFuncTriggeredFromAdjustment(bool on)
    {
        calls << QStringLiteral("claheFuncTriggeredFromAdjustment");
        claheStates << on;
    }
};
