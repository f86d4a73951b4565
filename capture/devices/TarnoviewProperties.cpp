/*
 * Ties a window of sliders and check boxes to a camera through the capture kit. A user's change
 * reaches a slot that writes it to the device; updateForm goes the other way, reading the device
 * into the controls and the saved fields, which closeForm writes out again. The updating flag
 * keeps the two apart, since setting a slider from code fires the same signal as dragging it. The
 * constructor looks up the kit interfaces once, and a null one leaves its control disabled. Value
 * reads and writes run inside guarded, so a kit error in one does not stop the next.
 */
#include "capture/devices/TarnoviewProperties.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QSlider>

#include "capture/thread/CaptureWait.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/Trace.h"
#include "platform/capkit/Kit.h"
#include "ui_TarnoviewProperties.h"

using namespace capkit;

TarnoviewProperties::TarnoviewProperties(SimplePropertyAccess access, const PropertyItemsPtr& items, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::tarnoviewProperitesForm)
{
    CV_TRACE();
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    propertyAccess = std::move(access);
    propertyItems = items;
    ui->setupUi(this);
    fixSizeToContents(this);
    // Without items the interfaces stay null, and the later null tests keep the exposure target,
    // exposure time and green controls disabled.
    if (propertyItems) {
        exposureItem = propertyItems->findItem(VCDID_Exposure);
        whiteBalanceItem = propertyItems->findItem(VCDID_WhiteBalance);
    }
    if (exposureItem) {
        // The target element is found by its name and not by an id, so the string must match
        // exactly; if several match, the last one wins. Green below works alike.
        for (const auto& element : exposureItem->getElements())
            if (element->getName() == "Auto Reference") {
                autoReferenceElement = element;
                exposureTargetRange = element->getRangeInterface();
            }
        if (auto value = exposureItem->findElement(VCDElement_Value))
            exposureValue = value->getAbsoluteValueInterface();
    }
    if (whiteBalanceItem)
        for (const auto& element : whiteBalanceItem->getElements())
            if (element->getName() == "White Balance Green") {
                greenElement = element;
                greenRange = element->getRangeInterface();
            }
    updating = false;
    // Runs before updateForm, so that the restore point taken there already includes this change
    // of the gain mode.
    guarded("gain follows automatic exposure", [this] {
        if (exposureItem && propertyAccess.getAuto(VCDID_Exposure))
            propertyAccess.setAuto(VCDID_Gain, true);
    });
    updateForm();
    // The slider connections must stay synchronous: a queued slot would run after updating had
    // been cleared and would write values that were only just read back to the device.
    connect(ui->AETargetS, SIGNAL(valueChanged(int)), this, SLOT(changeAETarget(int)), Qt::DirectConnection);
    connect(ui->autoExposure, SIGNAL(stateChanged(int)), this, SLOT(changeAutoExposure(int)), Qt::DirectConnection);
    connect(ui->gainS, SIGNAL(valueChanged(int)), this, SLOT(changeAnalogGain(int)), Qt::DirectConnection);
    connect(ui->timeS, SIGNAL(valueChanged(int)), this, SLOT(changeTime(int)), Qt::DirectConnection);
    connect(ui->oneWb, SIGNAL(clicked()), this, SLOT(doWB()));
    connect(ui->rGainS, SIGNAL(valueChanged(int)), this, SLOT(changeRGain(int)), Qt::DirectConnection);
    connect(ui->bGainS, SIGNAL(valueChanged(int)), this, SLOT(changeBGain(int)), Qt::DirectConnection);
    connect(ui->gGainS, SIGNAL(valueChanged(int)), this, SLOT(changeGGain(int)), Qt::DirectConnection);
    connect(ui->defaultButton, SIGNAL(clicked()), this, SLOT(doDefault()));
    connect(ui->applyButton, SIGNAL(clicked()), this, SLOT(updateForm()));
    connect(ui->autoWB, SIGNAL(stateChanged(int)), this, SLOT(doWBAuto(int)), Qt::DirectConnection);
    connect(ui->exit, SIGNAL(clicked()), this, SLOT(closeForm()), Qt::DirectConnection);
    connect(ui->ok, SIGNAL(clicked()), this, SLOT(ok()));
}

TarnoviewProperties::~TarnoviewProperties()
{
    // This frees only the struct of pointers; the widgets are children of the window and go with
    // it. The kit references are then dropped from the inside out: interfaces, elements, items,
    // and last the collection.
    delete ui;
    exposureTargetRange.reset();
    exposureValue.reset();
    greenRange.reset();
    greenElement.reset();
    autoReferenceElement.reset();
    whiteBalanceItem.reset();
    exposureItem.reset();
    propertyItems.reset();
}

QString TarnoviewProperties::gainText(int value)
{
    // Dividing by 64.0 keeps the fraction: 64 gives "1.00", and 83 gives 1.296875, shown as
    // "1.30".
    return QString::number(value / 64.0, 'f', 2);
}

bool TarnoviewProperties::guarded(const char* step, const std::function<void()>& access)
{
    // Only the kit's Error is caught; any other exception passes through. The result lets doWBAuto
    // and doDefault show a value only after its write succeeded.
    try {
        access();
        return true;
    } catch (const Error& error) {
        CV_TRACE() << step << "failed:" << error.what();
        return false;
    }
}

void TarnoviewProperties::readSlider(QSlider* slider, QLabel* label, int value, const QString& text)
{
    // A slider clamps a device value outside its range; the label shows the device's value.
    slider->setValue(value);
    // Set after the slider, because moving the slider may run a change slot that puts its own text
    // in this label.
    label->setText(text);
}

void TarnoviewProperties::setExposureControls(bool automatic)
{
    // The target is usable only in automatic mode, time and gain only in manual mode. Target and
    // time also need their interface; gain is reached by its id and depends on the mode alone.
    const bool target = automatic && exposureTargetRange;
    ui->AETargetL->setEnabled(target);
    ui->AETargetS->setEnabled(target);
    ui->AETargerVL->setEnabled(target);
    const bool time = !automatic && exposureValue;
    ui->timeL->setEnabled(time);
    ui->timeS->setEnabled(time);
    ui->timeVL->setEnabled(time);
    ui->gainL->setEnabled(!automatic);
    ui->gainS->setEnabled(!automatic);
    ui->gainVL->setEnabled(!automatic);
}

void TarnoviewProperties::setColourControls(bool automatic)
{
    // Automatic mode disables all three colours and the one-push button. The labels rGainL and
    // bGainL are not touched here; updateForm and doWB set them by availability alone.
    const bool manual = !automatic;
    const bool red = manual && propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed);
    const bool blue = manual && propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue);
    const bool green = manual && greenRange;
    ui->oneWb->setEnabled(manual && propertyAccess.isOnePushAvailable(VCDID_WhiteBalance));
    for (QWidget* w : { static_cast<QWidget*>(ui->rGainS), static_cast<QWidget*>(ui->rGainVL) })
        w->setEnabled(red);
    for (QWidget* w : { static_cast<QWidget*>(ui->bGainS), static_cast<QWidget*>(ui->bGainVL) })
        w->setEnabled(blue);
    for (QWidget* w : { static_cast<QWidget*>(ui->gGainS), static_cast<QWidget*>(ui->gGainVL) })
        w->setEnabled(green);
}

void TarnoviewProperties::showExposureTime(double seconds)
{
    // The cast cuts off the fraction: 0.0125 s gives 12 ms, and 0.0005 s gives 0 ms.
    const int ms = int(seconds * 1000);
    readSlider(ui->timeS, ui->timeVL, ms, QString::number(ms) + tr(" ms"));
}

void TarnoviewProperties::changeAETarget(int)
{
    CV_TRACE();
    // Filling the controls also lands here; writing then would send back a value that was only
    // just read, perhaps clamped by the slider's range.
    if (updating || !exposureTargetRange)
        return;
    const int value = ui->AETargetS->value();
    guarded("exposure target", [&] { exposureTargetRange->setValue(value); });
    ui->AETargerVL->setText(QString::number(value));
}

void TarnoviewProperties::changeAnalogGain(int)
{
    CV_TRACE();
    if (updating)
        return;
    const int value = ui->gainS->value();
    guarded("gain", [&] { propertyAccess.setValue(VCDID_Gain, value); });
    ui->gainVL->setText(QString::number(value));
}

void TarnoviewProperties::changeTime(int)
{
    CV_TRACE();
    if (updating || !exposureValue)
        return;
    const int value = ui->timeS->value();
    // The slider counts whole milliseconds and the interface takes seconds, so 50 becomes 0.05; an
    // integer division would give 0.
    guarded("exposure time", [&] { exposureValue->setValue(value / 1000.0); });
    ui->timeVL->setText(QString::number(value) + tr(" ms"));
}

void TarnoviewProperties::writeGain(QSlider* slider, QLabel* label, const char* step,
    const std::function<void(int)>& write)
{
    if (updating)
        return;
    const int value = slider->value();
    guarded(step, [&] { write(value); });
    label->setText(gainText(value));
}

void TarnoviewProperties::changeRGain(int)
{
    CV_TRACE();
    writeGain(ui->rGainS, ui->rGainVL, "red",
        [this](int v) { propertyAccess.setValue(VCDID_WhiteBalance, v, VCDElement_WhiteBalanceRed); });
}

void TarnoviewProperties::changeBGain(int)
{
    CV_TRACE();
    writeGain(ui->bGainS, ui->bGainVL, "blue",
        [this](int v) { propertyAccess.setValue(VCDID_WhiteBalance, v, VCDElement_WhiteBalanceBlue); });
}

void TarnoviewProperties::changeGGain(int)
{
    CV_TRACE();
    // Tested first because the lambda dereferences greenRange, and guarded does not catch a null
    // pointer.
    if (greenRange)
        writeGain(ui->gGainS, ui->gGainVL, "green", [this](int v) { greenRange->setValue(v); });
}

void TarnoviewProperties::changeAutoExposure(int state)
{
    CV_TRACE() << state;
    if (updating)
        return;
    // Gain mode is switched along with exposure mode, so the two stay paired unless an access
    // fails. A partially checked box counts as off.
    if (state == Qt::Checked) {
        guarded("automatic exposure on", [this] { propertyAccess.setAuto(VCDID_Exposure, true); });
        guarded("automatic gain on", [this] { propertyAccess.setAuto(VCDID_Gain, true); });
        setExposureControls(true);
    } else {
        guarded("automatic exposure off", [this] { propertyAccess.setAuto(VCDID_Exposure, false); });
        setExposureControls(false);
        // The gain is read while automatic gain is still on, so the slider takes over the value in
        // use at the switch. Since updating is false here, a slider that moves also runs
        // changeAnalogGain, which writes its value to the device.
        guarded("gain", [this] {
            const int gain = propertyAccess.getValue(VCDID_Gain);
            readSlider(ui->gainS, ui->gainVL, gain, QString::number(gain));
        });
        guarded("automatic gain off", [this] { propertyAccess.setAuto(VCDID_Gain, false); });
    }
    if (exposureValue)
        guarded("exposure time", [this] { showExposureTime(exposureValue->getValue()); });
}

void TarnoviewProperties::doWBAuto(int state)
{
    CV_TRACE() << state;
    if (updating)
        return;
    const bool automatic = state == Qt::Checked;
    guarded("automatic white balance", [&] { propertyAccess.setAuto(VCDID_WhiteBalance, automatic); });
    setColourControls(automatic);
    // Automatic mode writes no gains. Manual mode starts from fixed ones: blue 83, shown as 1.30,
    // and red and green 64, shown as 1.00.
    if (automatic)
        return;
    // Written once each, in this order; the sliders follow without writing again.
    const bool wasUpdating = updating;
    updating = true;
    if (guarded("blue", [this] { propertyAccess.setValue(VCDID_WhiteBalance, 83, VCDElement_WhiteBalanceBlue); }))
        readSlider(ui->bGainS, ui->bGainVL, 83, gainText(83));
    if (guarded("red", [this] { propertyAccess.setValue(VCDID_WhiteBalance, 64, VCDElement_WhiteBalanceRed); }))
        readSlider(ui->rGainS, ui->rGainVL, 64, gainText(64));
    if (greenRange && guarded("green", [this] { greenRange->setValue(64); }))
        readSlider(ui->gGainS, ui->gGainVL, 64, gainText(64));
    updating = wasUpdating;
}

void TarnoviewProperties::doWB()
{
    CV_TRACE();
    if (updating)
        return;
    // The gains are read back only after a 500 ms wait, which gives the device time to finish
    // balancing.
    guarded("one push", [this] { propertyAccess.push(VCDID_WhiteBalance); });
    CaptureWait::sleepMs(500);
    // Showing the new gains must not write them back. A colour whose read fails keeps its old
    // slider position and text.
    updating = true;
    const bool blue = propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue);
    for (QWidget* w : { static_cast<QWidget*>(ui->bGainL), static_cast<QWidget*>(ui->bGainS),
             static_cast<QWidget*>(ui->bGainVL) })
        w->setEnabled(blue);
    if (blue)
        guarded("blue", [this] {
            const int v = propertyAccess.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue);
            readSlider(ui->bGainS, ui->bGainVL, v, gainText(v));
        });
    const bool red = propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed);
    for (QWidget* w : { static_cast<QWidget*>(ui->rGainL), static_cast<QWidget*>(ui->rGainS),
             static_cast<QWidget*>(ui->rGainVL) })
        w->setEnabled(red);
    if (red)
        guarded("red", [this] {
            const int v = propertyAccess.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed);
            readSlider(ui->rGainS, ui->rGainVL, v, gainText(v));
        });
    if (greenRange)
        guarded("green", [this] {
            const int v = greenRange->getValue();
            readSlider(ui->gGainS, ui->gGainVL, v, gainText(v));
        });
    updating = false;
}

void TarnoviewProperties::doDefault()
{
    CV_TRACE();
    guarded("automatic white balance on", [this] { propertyAccess.setAuto(VCDID_WhiteBalance, true); });
    // setChecked emits only if the box changes, and then doWBAuto repeats the mode write. A box
    // already checked emits nothing, which is why the mode and the controls are also set directly.
    ui->autoWB->setChecked(true);
    setColourControls(true);
    if (defaultAutoExposure) {
        guarded("automatic exposure on", [this] { propertyAccess.setAuto(VCDID_Exposure, true); });
        guarded("automatic gain on", [this] { propertyAccess.setAuto(VCDID_Gain, true); });
        ui->autoExposure->setChecked(true);
        setExposureControls(true);
        CaptureWait::sleepMs(250);
        if (exposureTargetRange && guarded("exposure target", [this] { exposureTargetRange->setValue(defaultExposureTarget); })) {
            ui->AETargetS->setValue(defaultExposureTarget);
            ui->AETargerVL->setText(QString::number(defaultExposureTarget));
        }
    } else {
        guarded("automatic exposure off", [this] { propertyAccess.setAuto(VCDID_Exposure, false); });
        guarded("automatic gain off", [this] { propertyAccess.setAuto(VCDID_Gain, false); });
        ui->autoExposure->setChecked(false);
        setExposureControls(false);
        // Both automatic modes are switched off before the manual values go out. The default time
        // of 50 ms is written as 50 / 1000.0 = 0.05 s.
        if (guarded("gain", [this] { propertyAccess.setValue(VCDID_Gain, defaultGain); }))
            readSlider(ui->gainS, ui->gainVL, defaultGain, QString::number(defaultGain));
        if (exposureValue && guarded("exposure time", [this] { exposureValue->setValue(defaultExposureMs / 1000.0); }))
            readSlider(ui->timeS, ui->timeVL, defaultExposureMs, QString::number(defaultExposureMs) + tr(" ms"));
    }
    // Shows what the device now reports. It also replaces the saved fields, so a later closeForm
    // returns to these settings and not to those at opening.
    updateForm();
}

void TarnoviewProperties::updateForm()
{
    CV_TRACE();
    updating = true;
    // Tracking affects only a user's drag: while it is off, valueChanged waits for the release. It
    // does not silence setValue; the updating flag makes the slots ignore that.
    ui->timeS->setTracking(false);
    ui->AETargetS->setTracking(false);
    if (exposureTargetRange)
        guarded("exposure target", [this] {
            // The field is assigned only if the read succeeds, so a failed read leaves the earlier
            // restore value and the slider as they were. The other reads below work alike.
            savedExposureTarget = exposureTargetRange->getValue();
            readSlider(ui->AETargetS, ui->AETargerVL, savedExposureTarget, QString::number(savedExposureTarget));
        });
    guarded("automatic exposure", [this] {
        savedAutoExposure = propertyAccess.getAuto(VCDID_Exposure);
        ui->autoExposure->setChecked(savedAutoExposure);
        setExposureControls(savedAutoExposure);
    });
    guarded("gain", [this] {
        savedGain = propertyAccess.getValue(VCDID_Gain);
        readSlider(ui->gainS, ui->gainVL, savedGain, QString::number(savedGain));
    });
    if (exposureValue)
        guarded("exposure time", [this] {
            // The unrounded seconds are kept: for 0.0125 s the slider shows 12 ms, but closeForm
            // writes back 0.0125.
            savedExposureSeconds = exposureValue->getValue();
            showExposureTime(savedExposureSeconds);
        });
    ui->oneWb->setEnabled(propertyAccess.isOnePushAvailable(VCDID_WhiteBalance));
    const bool blue = propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue);
    for (QWidget* w : { static_cast<QWidget*>(ui->bGainL), static_cast<QWidget*>(ui->bGainS),
             static_cast<QWidget*>(ui->bGainVL) })
        w->setEnabled(blue);
    if (blue) {
        guarded("blue", [this] {
            savedBlue = propertyAccess.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue);
            readSlider(ui->bGainS, ui->bGainVL, savedBlue, gainText(savedBlue));
        });
        // Green is saved only when blue is available, and closeForm restores it under the same
        // test. Change both together, or a savedGreen that was never read could be written.
        if (greenRange)
            guarded("green", [this] {
                savedGreen = greenRange->getValue();
                readSlider(ui->gGainS, ui->gGainVL, savedGreen, gainText(savedGreen));
            });
    }
    const bool red = propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed);
    for (QWidget* w : { static_cast<QWidget*>(ui->rGainL), static_cast<QWidget*>(ui->rGainS),
             static_cast<QWidget*>(ui->rGainVL) })
        w->setEnabled(red);
    if (red)
        guarded("red", [this] {
            savedRed = propertyAccess.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed);
            readSlider(ui->rGainS, ui->rGainVL, savedRed, gainText(savedRed));
        });
    // Must follow the colour blocks above: they enable the sliders by availability alone, and
    // setColourControls disables them again if white balance is automatic.
    guarded("automatic white balance", [this] {
        savedAutoWhiteBalance = propertyAccess.getAuto(VCDID_WhiteBalance);
        ui->autoWB->setChecked(savedAutoWhiteBalance);
        setColourControls(savedAutoWhiteBalance);
    });
    guarded("automatic gain", [this] { savedAutoGain = propertyAccess.getAuto(VCDID_Gain); });
    // If the mode read above fails, setColourControls does not run, so a missing green range is
    // handled here as well.
    if (!greenRange) {
        ui->gGainS->setEnabled(false);
        ui->gGainVL->setEnabled(false);
    }
    ui->timeS->setTracking(true);
    ui->AETargetS->setTracking(true);
    updating = false;
}

void TarnoviewProperties::ok()
{
    CV_TRACE();
    close();
}

void TarnoviewProperties::closeForm()
{
    CV_TRACE();
    updating = true;
    // The saved fields hold the last readings of updateForm, or values that a remember call has
    // stored since.
    if (savedAutoExposure) {
        if (exposureTargetRange)
            guarded("exposure target", [this] { exposureTargetRange->setValue(savedExposureTarget); });
        guarded("automatic exposure", [this] { propertyAccess.setAuto(VCDID_Exposure, true); });
    } else {
        // Automatic exposure goes off before the time is written, so that it cannot replace the
        // restored value.
        guarded("automatic exposure", [this] { propertyAccess.setAuto(VCDID_Exposure, false); });
        if (exposureValue)
            guarded("exposure time", [this] { exposureValue->setValue(savedExposureSeconds); });
    }
    guarded("automatic gain", [this] { propertyAccess.setAuto(VCDID_Gain, savedAutoGain); });
    guarded("gain", [this] { propertyAccess.setValue(VCDID_Gain, savedGain); });
    if (savedAutoWhiteBalance) {
        guarded("automatic white balance", [this] { propertyAccess.setAuto(VCDID_WhiteBalance, true); });
    } else {
        // The colour gains are restored only in manual mode, and only after the automatic is off,
        // for the same reason as the exposure time.
        guarded("automatic white balance", [this] { propertyAccess.setAuto(VCDID_WhiteBalance, false); });
        if (propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue)) {
            guarded("blue", [this] {
                propertyAccess.setValue(VCDID_WhiteBalance, savedBlue, VCDElement_WhiteBalanceBlue);
            });
        }
        if (propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed))
            guarded("red", [this] { propertyAccess.setValue(VCDID_WhiteBalance, savedRed, VCDElement_WhiteBalanceRed); });
        if (greenRange && propertyAccess.isAvailable(VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue))
            guarded("green", [this] { greenRange->setValue(savedGreen); });
    }
    updating = false;
    close();
}

void TarnoviewProperties::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    // Both ok and closeForm end here through close(). The signal goes out before the window is
    // hidden, so a directly connected slot runs first.
    emit destroySignal();
    event->accept();
}
