#pragma once
#include "platform/capkit/Properties.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QSlider;
namespace Ui { class tarnoviewProperitesForm; }

// The portable device's properties window: exposure, gain and white balance, each control
// acting on the device at once; Cancel returns the device to the restore point that the last
// updateForm (opening or Apply) took, OK keeps the current values. Closing by any route
// emits destroySignal() and only hides the window; the capture thread owns and releases it.
// Controls whose item or element the device lacks are disabled and never accessed; a failing
// kit access is traced and skipped. GUI thread only.
class TarnoviewProperties : public QWidget
{
    Q_OBJECT
public:
    TarnoviewProperties(capkit::SimplePropertyAccess propertyAccess, const capkit::PropertyItemsPtr& propertyItems,
        QWidget* parent);
    ~TarnoviewProperties() override;

    // The values the capture thread's property setters wrote, shown when next refreshed.
    void rememberAutoExposure(bool on) { savedAutoExposure = on; }
    void rememberExposureTarget(int target) { savedExposureTarget = target; }
    void rememberGain(int gain) { savedGain = gain; }
    void rememberExposureSeconds(double seconds) { savedExposureSeconds = seconds; }
    void rememberAutoGain(bool on) { savedAutoGain = on; }

    // "83 / 64" as shown: two decimals.
    static QString gainText(int value);

signals:
    void destroySignal();

public slots:
    void changeAETarget(int value);
    void changeAutoExposure(int state);
    void changeAnalogGain(int value);
    void changeTime(int value);
    void changeRGain(int value);
    void changeBGain(int value);
    void changeGGain(int value);
    void ok();
    void closeForm();
    void doWB();
    void doWBAuto(int state);
    void doDefault();
    void updateForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one kit access; a failure is traced with the step and skipped.
    bool guarded(const char* step, const std::function<void()>& access);
    void setExposureControls(bool automatic);
    void setColourControls(bool automatic);
    void showExposureTime(double seconds);
    void readSlider(QSlider* slider, QLabel* label, int value, const QString& text);
    // A colour slot: nothing while updating; the slider's value written, then shown.
    void writeGain(QSlider* slider, QLabel* label, const char* step, const std::function<void(int)>& write);

    bool defaultAutoExposure = true;
    int defaultGain = 6;
    int defaultExposureMs = 50;
    int defaultExposureTarget = 160;
    capkit::SimplePropertyAccess propertyAccess;
    capkit::PropertyItemsPtr propertyItems;
    std::shared_ptr<capkit::PropertyItem> exposureItem;
    std::shared_ptr<capkit::PropertyItem> whiteBalanceItem;
    std::shared_ptr<capkit::PropertyElement> autoReferenceElement;
    std::shared_ptr<capkit::PropertyElement> greenElement;
    std::shared_ptr<capkit::RangeInterface> greenRange;
    std::shared_ptr<capkit::AbsoluteValueInterface> exposureValue;
    std::shared_ptr<capkit::RangeInterface> exposureTargetRange;
    int savedRed = 64;
    int savedBlue = 64;
    int savedGreen = 64;
    int savedGain = 0;
    int savedExposureTarget = 0;
    double savedExposureSeconds = 0;
    bool savedAutoExposure = false;
    bool savedAutoWhiteBalance = false;
    bool savedAutoGain = false;
    bool updating = false;
    Ui::tarnoviewProperitesForm* ui = nullptr;   // owned
};
