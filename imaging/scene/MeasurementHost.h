#pragma once
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

class QActionGroup;
class QButtonGroup;
class QTableWidget;

// What the scenes use of the main window: its services and the state they read.
// The main window implements it; a scene reaches it as its parent (dynamic_cast) and
// skips what needs it when the parent is no host. Signal links (scrolling, panning,
// full-screen click, zoom wheel, contrast state) stay ordinary connections the main
// window makes.
class MeasurementHost
{
public:
    virtual ~MeasurementHost() = default;

    // Services.
    virtual void calibrateDone() = 0;
    virtual void clearFunc() = 0;
    virtual void saveFunc() = 0;
    virtual void snapFunc() = 0;
    virtual void fullScreen() = 0;

    // State.
    // Results table: columns "Tool", "Physical quantity", "Value", "Unit".
    virtual QTableWidget* resultsTable() const = 0;
    virtual int shownPictureWidth() const = 0;
    virtual QString resolutionLabelText() const = 0;
    virtual QString deviceLabelText() const = 0;
    // Action n names magnification n; the checked one is the current magnification.
    virtual QActionGroup* magnificationActions() const = 0;
    virtual bool isInFullScreen() const = 0;
    // Six count-category radio buttons, ids 0 to 5, one checked.
    virtual QButtonGroup* countCategoryButtons() const = 0;
    // "Corvane" without a module, else the open module's settings group.
    virtual QString currentSettingsGroup() const = 0;
    // Per-magnification calibrations (units per pixel) and unit texts, by magIndex;
    // writable, may be null before the main window reads its settings.
    virtual QList<double>* magnificationCalibrations() = 0;
    virtual QStringList* magnificationUnits() = 0;
    virtual QIcon hostWindowIcon() const = 0;

    // Name of the checked magnification action; empty until one is chosen.
    QString currentMagnificationName() const;
};
