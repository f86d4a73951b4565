/*
 * Lets the user mirror the live video and change its contrast. The widgets hold the current state:
 * loading, presets, step buttons and Cancel all just set a widget, and its change signal runs the
 * slot that updates the capture thread and the settings. The slots store under moduleGroup, so a
 * group has to be loaded before changes are made.
 */
#include "capture/adjustment/AdjustmentVideo.h"

#include <QIcon>

#include "capture/thread/CaptureThread.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/Trace.h"
#include "ui_AdjustmentVideo.h"

namespace {

const QString ContrastKey = QStringLiteral("adjustmentVideo/contrast");
const QString FlipHKey = QStringLiteral("flipVideo/flipH");
const QString FlipVKey = QStringLiteral("flipVideo/flipV");

bool isCapillaroscopy(const QString& group)
{
    return group == QLatin1String("Capillaroscopy");
}

// Floor and ceiling of a / 20 for negative values too.
int floorDiv20(int a)
{
    // Integer division rounds toward zero, so negatives are handled by magnitude: -5 gives -(24 /
    // 20) = -1, where plain division would give 0.
    return a >= 0 ? a / 20 : -((-a + 19) / 20);
}

int ceilDiv20(int a)
{
    // Adding 19 rounds positives up, 85 giving 104 / 20 = 5; for negatives truncation is already
    // the ceiling, -25 giving -1.
    return a >= 0 ? (a + 19) / 20 : -(-a / 20);
}

} // namespace

AdjustmentVideo::AdjustmentVideo(CaptureThread* captureThread, QWidget* parent)
    : QDialog(parent)
    , captureThread(captureThread)
    , ui(new Ui::adjustmentVideoForm)
{
    CV_TRACE();
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    fixSizeToContents(this);
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    setWindowTitle(tr("Adjust Image Video"));
    connect(ui->horizontal, SIGNAL(stateChanged(int)), this, SLOT(horizontalFlip(int)));
    connect(ui->vertical, SIGNAL(stateChanged(int)), this, SLOT(verticalFlip(int)));
    connect(ui->contrast, SIGNAL(valueChanged(int)), this, SLOT(updateContrastValue(int)));
    connect(ui->incrContrastButton, SIGNAL(pressed()), this, SLOT(increaseContrast()));
    connect(ui->decrContrastButton, SIGNAL(pressed()), this, SLOT(decreaseContrast()));
}

AdjustmentVideo::~AdjustmentVideo()
{
    close();
    delete ui;
}

int AdjustmentVideo::storedOrDefault(QSettings& settings, const QString& key, int defaultValue)
{
    bool whole = false;
    // A missing key reads as an empty string, which fails the conversion just as other non-numeric
    // text does, so both lead to the default.
    const int stored = settings.value(key).toString().toInt(&whole);
    if (whole)
        return stored;
    settings.setValue(key, defaultValue);
    return defaultValue;
}

void AdjustmentVideo::store(const QString& key, int value) const
{
    AppSettings settings;
    settings.beginGroup(moduleGroup);
    // Filling the dialog from the settings sets each value again: a write of the same value
    // would only cost the start a sync of the whole file.
    if (settings.value(key).toString() == QString::number(value))
        return;
    settings.setValue(key, value);
}

void AdjustmentVideo::setContrast(QString group)
{
    CV_TRACE() << group;
    // Must be set before the slider moves, because the slot that move triggers stores the value
    // under this group.
    moduleGroup = group;
    int contrast = 0;
    {
        AppSettings settings;
        settings.beginGroup(moduleGroup);
        contrast = storedOrDefault(settings, ContrastKey, isCapillaroscopy(group) ? 160 : 120);
    }
    // The slider signals only a real change. If it already stands at this value,
    // updateContrastValue does not run.
    ui->contrast->setValue(contrast);
}

void AdjustmentVideo::setContrast(int value)
{
    CV_TRACE() << value;
    ui->contrast->setValue(value);
}

void AdjustmentVideo::setFlip(QString group)
{
    CV_TRACE() << group;
    moduleGroup = group;
    const int defaultFlip = isCapillaroscopy(group) ? 1 : 0;
    int flipH = 0;
    int flipV = 0;
    {
        // Both defaults of a new group in one write.
        AppSettings settings;
        settings.beginGroup(moduleGroup);
        // Both values are read before either box is touched, since setting a box runs a slot that
        // writes to the settings itself.
        flipH = storedOrDefault(settings, FlipHKey, defaultFlip);
        flipV = storedOrDefault(settings, FlipVKey, defaultFlip);
    }
    ui->horizontal->setChecked(flipH != 0);
    ui->vertical->setChecked(flipV != 0);
}

void AdjustmentVideo::showDialog()
{
    CV_TRACE();
    const bool horizontal = ui->horizontal->isChecked();
    const bool vertical = ui->vertical->isChecked();
    // The boxes act while the dialog is open, so a rejected dialog has already changed the video
    // and the settings. Setting the boxes back runs the flip slots again, which undoes both.
    if (Prompts::instance().execDialog(this) == QDialog::Rejected) {
        ui->horizontal->setChecked(horizontal);
        ui->vertical->setChecked(vertical);
    }
}

void AdjustmentVideo::clearFlips()
{
    CV_TRACE();
    // Clearing a checked box also stores 0 for the current group, so the flip stays off at the
    // next load.
    ui->horizontal->setChecked(false);
    ui->vertical->setChecked(false);
}

int AdjustmentVideo::nextContrastStepUp(int value)
{
    // Adding 20 before the floor makes the step strict: 105 gives floor(125 / 20) * 20 = 120, and
    // 120 gives 140.
    return floorDiv20(value + 20) * 20;
}

int AdjustmentVideo::nextContrastStepDown(int value)
{
    // The mirror image of the step up: 105 gives ceil(85 / 20) * 20 = 100, and 120 gives 100 too.
    return ceilDiv20(value - 20) * 20;
}

QString AdjustmentVideo::contrastLabel(int value)
{
    // 100 is the neutral point: 160 shows "30 %", 80 shows "-10 %", and 99 shows "0 %".
    return QString::number((value - 100) / 2) + QStringLiteral(" %");
}

void AdjustmentVideo::horizontalFlip(int state)
{
    CV_TRACE() << state;
    const bool on = state == Qt::Checked;
    if (captureThread)
        captureThread->setFlipHorizontal(on);
    store(FlipHKey, on ? 1 : 0);
}

void AdjustmentVideo::verticalFlip(int state)
{
    CV_TRACE() << state;
    const bool on = state == Qt::Checked;
    if (captureThread)
        captureThread->setFlipVertical(on);
    store(FlipVKey, on ? 1 : 0);
}

void AdjustmentVideo::updateContrastValue(int)
{
    // Every contrast change arrives here, whether from the user, a preset or a loaded group, which
    // keeps label, video and settings in step.
    const int value = ui->contrast->value();
    CV_TRACE() << value;
    ui->cValue->setText(contrastLabel(value));
    if (captureThread)
        captureThread->setContrast(value);
    store(ContrastKey, value);
}

void AdjustmentVideo::increaseContrast()
{
    CV_TRACE();
    // Going through the slider keeps the result within its range and leaves the rest to
    // updateContrastValue.
    ui->contrast->setValue(nextContrastStepUp(ui->contrast->value()));
}

void AdjustmentVideo::decreaseContrast()
{
    CV_TRACE();
    ui->contrast->setValue(nextContrastStepDown(ui->contrast->value()));
}
