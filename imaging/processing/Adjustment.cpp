/*
 * Runs the dialog that changes a picture's colours, tone and flips while it is open, passing each
 * change straight to the view. Slider moves, whether by hand, by step button or from code, meet in
 * changeAll(), which sends all five values together. Grey and enhanced contrast exclude each
 * other; activeMode records which one is on and decides what a click on a mode box means. Because
 * the view follows live, cancelling has to put the earlier slider and flip values back, which
 * travel the same signal path.
 */
#include "imaging/processing/Adjustment.h"
#include "ui_Adjustment.h"

#include "framework/ui/FitSize.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QIcon>

#include <cmath>

namespace {
// Integer division would round towards zero, which is wrong for negative values: -4 / 26 gives 0,
// while the floor is -1.
int floorDiv(int a, int b)
{
    return int(std::floor(double(a) / double(b)));
}
int ceilDiv(int a, int b)
{
    return int(std::ceil(double(a) / double(b)));
}
}

Adjustment::Adjustment(GraphicsView* v, QWidget* parent)
    : QDialog(parent)
    , view(v)
    , ui(new Ui::adjustmentForm)
{
    CV_TRACE();
    setWindowModality(Qt::WindowModal);
    // A dialog, so that the window manager knows the window it belongs to and keeps it above.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    setWindowTitle(tr("Adjust Image"));
    // The widest value a label shows, so that moving a slider never cuts it.
    for (QLabel* value : {ui->rValue, ui->gValue, ui->bValue, ui->brValue, ui->cValue})
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-100 %")));
    fixSizeToContents(this);

    connectSliders();
    // Cleared before the flip slots are connected, so opening the dialog sends no flip to the
    // view.
    ui->horizontal->setChecked(false);
    ui->vertical->setChecked(false);
    ui->BW->setChecked(false);
    connect(ui->horizontal, &QCheckBox::stateChanged, this, &Adjustment::horizontalFlip);
    connect(ui->vertical, &QCheckBox::stateChanged, this, &Adjustment::verticalFlip);

    // An exclusive group won't let its checked button be unchecked directly. This hidden box
    // stands for "no mode": checking it is what clears the two visible ones.
    noModeBox = new QCheckBox(this);
    noModeBox->hide();
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    // idReleased comes from a click, not from setChecked(), so code can move the check mark
    // without running the slot.
    connect(modeGroup, &QButtonGroup::idReleased, this, &Adjustment::blackAndWhiteClicked);
    // The ids are the values activeMode takes and the cases blackAndWhiteClicked() switches on.
    modeGroup->addButton(ui->BW, 1);
    modeGroup->addButton(ui->clahe, 2);
    modeGroup->addButton(noModeBox, 0);
    noModeBox->setChecked(true);

    connect(ui->reset, &QPushButton::released, this, &Adjustment::reset);
    connect(ui->incrRedButton, &QPushButton::pressed, this, &Adjustment::increaseRed);
    connect(ui->decrRedButton, &QPushButton::pressed, this, &Adjustment::decreaseRed);
    connect(ui->incrGreenButton, &QPushButton::pressed, this, &Adjustment::increaseGreen);
    connect(ui->decrGreenButton, &QPushButton::pressed, this, &Adjustment::decreaseGreen);
    connect(ui->incrBlueButton, &QPushButton::pressed, this, &Adjustment::increaseBlue);
    connect(ui->decrBlueButton, &QPushButton::pressed, this, &Adjustment::decreaseBlue);
    connect(ui->incrBrightButton, &QPushButton::pressed, this, &Adjustment::increaseBrightness);
    connect(ui->decrBrightButton, &QPushButton::pressed, this, &Adjustment::decreaseBrightness);
    connect(ui->incrContrastButton, &QPushButton::pressed, this, &Adjustment::increaseContrast);
    connect(ui->decrContrastButton, &QPushButton::pressed, this, &Adjustment::decreaseContrast);
}

Adjustment::~Adjustment()
{
    CV_TRACE();
    // Closed while the form pointers still exist, since closing can run event handlers. Deleting
    // ui frees only the struct of pointers; the widgets are children of the dialog and go with it.
    close();
    delete ui;
}

QList<QSlider*> Adjustment::sliders() const
{
    return {ui->rslider, ui->gslider, ui->bslider, ui->brightness, ui->contrast};
}

void Adjustment::connectSliders()
{
    for (QSlider* slider : sliders())
        connect(slider, &QSlider::valueChanged, this, &Adjustment::changeAll);
}

void Adjustment::disconnectSliders()
{
    for (QSlider* slider : sliders())
        disconnect(slider, &QSlider::valueChanged, this, &Adjustment::changeAll);
}

void Adjustment::updateLabels()
{
    // Integer arithmetic, cut towards zero: red 26 shows 2600 / 255 = 10 %, brightness 5 shows 10
    // %, and contrast, whose neutral value is 100, shows (120 - 100) / 2 = 10 % at 120.
    const QString percent = QStringLiteral("%1 %");
    ui->rValue->setText(percent.arg(ui->rslider->value() * 100 / 255));
    ui->gValue->setText(percent.arg(ui->gslider->value() * 100 / 255));
    ui->bValue->setText(percent.arg(ui->bslider->value() * 100 / 255));
    ui->brValue->setText(percent.arg(ui->brightness->value() * 2));
    ui->cValue->setText(percent.arg((ui->contrast->value() - 100) / 2));
}

// The argument is ignored because the view takes the whole set of values, not the one that moved.
// Without a view the labels still follow.
void Adjustment::changeAll(int)
{
    CV_TRACE();
    updateLabels();
    if (view)
        view->changeRGB(ui->rslider->value(), ui->gslider->value(), ui->bslider->value(),
            ui->brightness->value(), ui->contrast->value());
}

void Adjustment::horizontalFlip(int state)
{
    CV_TRACE() << state;
    if (view)
        view->flipH(state == Qt::Checked ? 1 : 0);
}

void Adjustment::verticalFlip(int state)
{
    CV_TRACE() << state;
    if (view)
        view->flipV(state == Qt::Checked ? 1 : 0);
}

void Adjustment::setColourControlsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->rslider, ui->gslider, ui->bslider,
             ui->incrRedButton, ui->decrRedButton, ui->incrGreenButton, ui->decrGreenButton,
             ui->incrBlueButton, ui->decrBlueButton})
        w->setEnabled(on);
}

void Adjustment::setToneControlsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->brightness, ui->contrast,
             ui->incrBrightButton, ui->decrBrightButton, ui->incrContrastButton,
             ui->decrContrastButton})
        w->setEnabled(on);
}

// The common way out of either mode: frees all the controls the modes disable. It doesn't touch
// the mode boxes, so callers set the check mark themselves.
void Adjustment::resetBlackAndWhite(int)
{
    CV_TRACE();
    setColourControlsEnabled(true);
    setToneControlsEnabled(true);
    // Shows the unprocessed picture again, which also ends an enhanced-contrast picture.
    if (view)
        view->BW(0);
    // Cleared before the view announces the state, so a setClahe(false) made in answer finds
    // nothing to change and returns.
    activeMode = 0;
    if (view)
        view->emitClaheChecked(false);
}

// The clicked box is already checked when this runs, so activeMode is the only record of the mode
// before. Clicking enhanced contrast twice gives 0 to 2, then id 2 equals activeMode and the mode
// is switched off.
void Adjustment::blackAndWhiteClicked(int id)
{
    CV_TRACE() << id;
    if (id == activeMode) {
        noModeBox->setChecked(true);
        resetBlackAndWhite(0);
        return;
    }
    // Leaving grey passes through the unprocessed picture, which also frees the controls again.
    // Leaving enhanced contrast for grey goes directly.
    if (activeMode == 1)
        resetBlackAndWhite(0);
    switch (id) {
    case 0:
        resetBlackAndWhite(0);
        break;
    case 1:
        blackWhite();
        break;
    case 2:
        enhancedContrast();
        break;
    default:
        break;
    }
}

void Adjustment::blackWhite()
{
    CV_TRACE();
    activeMode = 1;
    neutralizeSliders();
    // Brightness and contrast act on the grey picture, also when coming straight from
    // enhanced contrast, which had disabled them.
    setToneControlsEnabled(true);
    if (view) {
        view->BW(1);
        view->emitClaheChecked(false);
    }
}

void Adjustment::enhancedContrast()
{
    CV_TRACE();
    // Set before the view is told, so that a setClahe(true) coming back from emitClaheChecked()
    // returns at once.
    activeMode = 2;
    neutralizeSliders();
    setToneControlsEnabled(false);
    if (view) {
        view->clahe(1);
        view->emitClaheChecked(true);
    }
}

// Each value that really changes emits valueChanged, so the view gets the neutral values before
// the caller asks it for the mode. The colour controls then stay disabled until
// resetBlackAndWhite().
void Adjustment::neutralizeSliders()
{
    CV_TRACE();
    ui->brightness->setValue(0);
    ui->contrast->setValue(100);
    ui->rslider->setValue(0);
    ui->gslider->setValue(0);
    ui->bslider->setValue(0);
    setColourControlsEnabled(false);
}

void Adjustment::setClahe(bool state)
{
    CV_TRACE() << state;
    // Only a real change switches: repeated requests for the current state would
    // otherwise put the dialog and the main window's contrast action out of step.
    if (state == (activeMode == 2))
        return;
    // setChecked() doesn't trigger the group's slot, hence the direct call below. For false, id 2
    // equals activeMode there, and the hidden box takes the check mark.
    ui->clahe->setChecked(state);
    blackAndWhiteClicked(2);
}

void Adjustment::reset()
{
    CV_TRACE();
    // Keeps the slider changes below from reaching changeAll() one by one; the labels are
    // therefore refreshed by hand before reconnecting. The flip boxes stay connected, so
    // unchecking them does flip the picture back.
    disconnectSliders();
    ui->horizontal->setChecked(false);
    ui->vertical->setChecked(false);
    noModeBox->setChecked(true);
    resetBlackAndWhite(0);
    ui->rslider->setValue(0);
    ui->gslider->setValue(0);
    ui->bslider->setValue(0);
    ui->brightness->setValue(0);
    ui->contrast->setValue(100);
    updateLabels();
    connectSliders();
}

void Adjustment::showDialog()
{
    CV_TRACE();
    // Window-modal blocks the window the dialog belongs to: without one the window that shows
    // the picture would still take clicks, and raise boxes, behind it.
    QWidget* pictureWindow = view ? view->window() : nullptr;
    // The flags must be passed along: setParent() without them would turn the dialog into a plain
    // child widget inside the picture's window.
    if (pictureWindow && parentWidget() != pictureWindow)
        setParent(pictureWindow, windowFlags());
    const bool horizontal = ui->horizontal->isChecked();
    const bool vertical = ui->vertical->isChecked();
    // In the order of sliders(), because the restoring loop pairs the two lists by index.
    const QList<int> values{ui->rslider->value(), ui->gslider->value(), ui->bslider->value(),
        ui->brightness->value(), ui->contrast->value()};

    if (Prompts::instance().execDialog(this) == QDialog::Accepted)
        return;

    // Signals are connected here, so putting the boxes and sliders back also puts the view back.
    ui->horizontal->setChecked(horizontal);
    ui->vertical->setChecked(vertical);
    // The mode stays as it is now, and the mode boxes keep showing it.
    const QList<QSlider*> all = sliders();
    for (int i = 0; i < all.size(); ++i)
        all[i]->setValue(values[i]);
}

// With step 26, a value of 30 gives floor(56 / 26) = 2 and so 52, and -30 gives floor(-4 / 26) =
// -1 and so -26. A value between steps lands on the grid first.
void Adjustment::stepUp(QSlider* slider, int step)
{
    // The next multiple of the step above the value; the slider limits it to its range.
    slider->setValue(floorDiv(slider->value() + step, step) * step);
}

// The mirror of stepUp(): with step 26, 30 gives ceil(4 / 26) = 1 and so 26, and a value already
// on the grid, such as 52, drops a full step to 26.
void Adjustment::stepDown(QSlider* slider, int step)
{
    slider->setValue(ceilDiv(slider->value() - step, step) * step);
}

void Adjustment::increaseBrightness()
{
    CV_TRACE();
    stepUp(ui->brightness, 5);
}

void Adjustment::decreaseBrightness()
{
    CV_TRACE();
    stepDown(ui->brightness, 5);
}

// A step of 20 is 10 points on the label, as it halves the distance from 100; 100 itself is a
// multiple of 20, so stepping can return to neutral.
void Adjustment::increaseContrast()
{
    CV_TRACE();
    stepUp(ui->contrast, 20);
}

void Adjustment::decreaseContrast()
{
    CV_TRACE();
    stepDown(ui->contrast, 20);
}

// For the three colours a step of 26 is just over a tenth of 255, so that cutting the percentage
// still shows 10 and 20; 25 would show 9.
void Adjustment::increaseRed()
{
    CV_TRACE();
    stepUp(ui->rslider, 26);
}

void Adjustment::decreaseRed()
{
    CV_TRACE();
    stepDown(ui->rslider, 26);
}

void Adjustment::increaseGreen()
{
    CV_TRACE();
    stepUp(ui->gslider, 26);
}

void Adjustment::decreaseGreen()
{
    CV_TRACE();
    stepDown(ui->gslider, 26);
}

void Adjustment::increaseBlue()
{
    CV_TRACE();
    stepUp(ui->bslider, 26);
}

void Adjustment::decreaseBlue()
{
    CV_TRACE();
    stepDown(ui->bslider, 26);
}
