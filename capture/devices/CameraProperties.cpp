#include "capture/devices/CameraProperties.h"

#include <cstdint>

#include <QIcon>
#include <QSignalBlocker>

#include "camerasdk/vantacam.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/Trace.h"
#include "ui_CameraProperties.h"

namespace {

// The values last read from the camera, for the whole program.
struct CameraCache {
    int autoExposure = 0;
    unsigned char exposureTarget = 0;
    int exposureRows = 0;
    unsigned short analogGain = 0;
    unsigned char gamma = 0;
    unsigned char contrast = 0;
    unsigned char saturation = 0;
    unsigned char frameSpeed = 0;
    int red = 64;
    int green = 64;
    int blue = 64;
};

CameraCache& cache()
{
    static CameraCache values;
    return values;
}


} // namespace

CameraProperties::CameraProperties(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::cameraProperitesForm)
{
    CV_TRACE();
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    ui->setupUi(this);
    fixSizeToContents(this);
    unsigned char team = 3;
    CameraGetCurrentParameterTeam(&team);
    if (team <= 2) {
        CameraSaveParameter(3);
        static const char* const traces[] = { "Definition", "Tarno", "User" };
        (team == 0 ? ui->radioButton : team == 1 ? ui->radioButton_2 : ui->radioButton_3)->setChecked(true);
        CameraSaveParameter(team);
        CV_TRACE() << traces[team];
    }
    refreshControls();
    int rows = 0;
    unsigned short analogGain = 0;
    if (CameraGetExposureTime(&rows) == 1)
        openingRows = rows;
    if (CameraGetAnalogGain(&analogGain) == 1)
        openingAnalogGain = analogGain;
    connect(ui->normalSpeed, SIGNAL(clicked()), this, SLOT(changeSpeed()));
    connect(ui->highSpeed, SIGNAL(clicked()), this, SLOT(changeSpeed()));
    connect(ui->oneWb, SIGNAL(clicked()), this, SLOT(doWB()));
    connect(ui->rGainS, SIGNAL(valueChanged(int)), this, SLOT(changeRGain(int)));
    connect(ui->bGainS, SIGNAL(valueChanged(int)), this, SLOT(changeBGain(int)));
    connect(ui->contrastS, SIGNAL(valueChanged(int)), this, SLOT(changeContrast(int)));
    connect(ui->gammaS, SIGNAL(valueChanged(int)), this, SLOT(changeGamma(int)));
    connect(ui->saturationS, SIGNAL(valueChanged(int)), this, SLOT(changeSaturation(int)));
    connect(ui->autoExposure, SIGNAL(stateChanged(int)), this, SLOT(changeAutoExposure(int)));
    connect(ui->AETargetS, SIGNAL(valueChanged(int)), this, SLOT(changeAETarget(int)));
    connect(ui->gainS, SIGNAL(valueChanged(int)), this, SLOT(changeAnalogGain(int)));
    connect(ui->timeS, SIGNAL(valueChanged(int)), this, SLOT(changeTime(int)));
    connect(ui->exit, SIGNAL(clicked()), this, SLOT(closeForm()));
    connect(ui->radioButton, SIGNAL(clicked()), this, SLOT(loadParameter()));
    connect(ui->radioButton_2, SIGNAL(clicked()), this, SLOT(loadParameter()));
    connect(ui->radioButton_3, SIGNAL(clicked()), this, SLOT(loadParameter()));
    connect(ui->definitionDefault, SIGNAL(clicked()), this, SLOT(defaultMarlow()));
    connect(ui->tarnoviewDefault, SIGNAL(clicked()), this, SLOT(defaultTarnoview()));
    connect(ui->ok, SIGNAL(clicked()), this, SLOT(ok()));
}

CameraProperties::~CameraProperties()
{
    delete ui;
}

QString CameraProperties::gainText(int value)
{
    return QString::number(value / 64.0, 'f', 2);
}

QString CameraProperties::gammaText(int value)
{
    return QString::number(value / 100.0, 'g', 6);
}

QString CameraProperties::timeText(int rows, int rowMicroseconds)
{
    const auto product = static_cast<uint32_t>(rows) * static_cast<uint32_t>(rowMicroseconds);
    return QString::number(double(static_cast<float>(product) / 1000.0f), 'g', 6) + QStringLiteral("ms");
}

int CameraProperties::selectedTeam() const
{
    if (ui->radioButton->isChecked())
        return 0;
    if (ui->radioButton_2->isChecked())
        return 1;
    if (ui->radioButton_3->isChecked())
        return 2;
    return -1;
}

void CameraProperties::setExposureEnabled(bool automatic)
{
    ui->gainS->setEnabled(!automatic);
    ui->timeS->setEnabled(!automatic);
    ui->gainL->setEnabled(!automatic);
    ui->timeL->setEnabled(!automatic);
    ui->AETargetS->setEnabled(automatic);
    ui->AETargetL->setEnabled(automatic);
}

// Steps 2 to 6 of the refresh: target, analog gain, time range and position, time label.
void CameraProperties::refreshExposure()
{
    const QSignalBlocker target(ui->AETargetS), gain(ui->gainS), time(ui->timeS);
    if (CameraGetAeTarget(&cache().exposureTarget) == 1) {
        ui->AETargerVL->setText(QString::number(cache().exposureTarget));
        ui->AETargetS->setValue(cache().exposureTarget);
    }
    if (CameraGetAnalogGain(&cache().analogGain) == 1) {
        ui->gainS->setValue(cache().analogGain);
        ui->gainVL->setText(QString::number(cache().analogGain));
    }
    int maxRows = 1000;
    if (CameraGetMaxExposureTime(&maxRows) != 1)
        maxRows = 1000;
    ui->timeS->setMaximum(maxRows);
    if (CameraGetExposureTime(&cache().exposureRows) == 1)
        ui->timeS->setValue(cache().exposureRows);
    int rowTime = 0;
    if (CameraGetRowTime(&rowTime) != 1)
        rowTime = 0;
    ui->timeVL->setText(timeText(cache().exposureRows, rowTime));
}

void CameraProperties::refreshControls()
{
    CV_TRACE();
    // Filling the controls writes nothing back to the camera.
    const QSignalBlocker autoExposure(ui->autoExposure), red(ui->rGainS), blue(ui->bGainS), contrast(ui->contrastS),
        gamma(ui->gammaS), saturation(ui->saturationS);
    if (CameraGetAeState(&cache().autoExposure) == 1) {
        ui->autoExposure->setChecked(cache().autoExposure != 0);
        setExposureEnabled(cache().autoExposure != 0);
    }
    refreshExposure();
    if (CameraGetGain(&cache().red, &cache().green, &cache().blue) == 1) {
        ui->rGainVL->setText(gainText(cache().red));
        ui->rGainS->setValue(cache().red);
        ui->bGainVL->setText(gainText(cache().blue));
        ui->bGainS->setValue(cache().blue);
    }
    if (CameraGetContrast(&cache().contrast) == 1) {
        ui->contrastVL->setText(QString::number(cache().contrast));
        ui->contrastS->setValue(cache().contrast);
    }
    if (CameraGetGamma(&cache().gamma) == 1) {
        ui->gammVL->setText(gammaText(cache().gamma));
        ui->gammaS->setValue(cache().gamma);
    }
    if (CameraGetSaturation(&cache().saturation) == 1) {
        ui->saturationVL->setText(QString::number(cache().saturation));
        ui->saturationS->setValue(cache().saturation);
    }
    if (CameraGetFrameSpeed(&cache().frameSpeed) == 1) {
        ui->highSpeed->setChecked(cache().frameSpeed != 0);
        ui->normalSpeed->setChecked(cache().frameSpeed == 0);
    }
}

void CameraProperties::applyLibraryValues()
{
    // Every value is read before any is set: setting one may make the library read another
    // back from the sensor. The automatic exposure goes last, over its own values.
    int aeState = 0;
    unsigned char target = 0;
    unsigned short analogGain = 0;
    int rows = 0;
    int r = 0, g = 0, b = 0;
    unsigned char contrast = 0, gamma = 0, saturation = 0;
    const bool haveAe = CameraGetAeState(&aeState) == 1;
    const bool haveTarget = CameraGetAeTarget(&target) == 1;
    const bool haveAnalog = CameraGetAnalogGain(&analogGain) == 1;
    const bool haveRows = CameraGetExposureTime(&rows) == 1;
    const bool haveGains = CameraGetGain(&r, &g, &b) == 1;
    const bool haveContrast = CameraGetContrast(&contrast) == 1;
    const bool haveGamma = CameraGetGamma(&gamma) == 1;
    const bool haveSaturation = CameraGetSaturation(&saturation) == 1;
    if (haveTarget)
        CameraSetAeTarget(target);
    if (haveAnalog)
        CameraSetAnalogGain(analogGain);
    if (haveRows)
        CameraSetExposureTime(rows);
    if (haveGains)
        CameraSetGain(r & 0xFFFF, g & 0xFFFF, b & 0xFFFF);
    if (haveContrast)
        CameraSetContrast(contrast);
    if (haveGamma)
        CameraSetGamma(gamma);
    if (haveSaturation)
        CameraSetSaturation(saturation);
    if (haveAe)
        CameraSetAeState(aeState);
}

void CameraProperties::changeAETarget(int)
{
    CV_TRACE() << "value Changed";
    if (CameraSetAeTarget(ui->AETargetS->value()) == 1)
        ui->AETargerVL->setText(QString::number(ui->AETargetS->value()));
}

void CameraProperties::changeAnalogGain(int)
{
    CV_TRACE() << "value Changed";
    if (CameraSetAnalogGain(ui->gainS->value()) == 1)
        ui->gainVL->setText(QString::number(ui->gainS->value()));
}

void CameraProperties::changeTime(int)
{
    CV_TRACE() << "value Changed";
    if (CameraSetExposureTime(ui->timeS->value()) != 1)
        return;
    int rowTime = 0;
    if (CameraGetRowTime(&rowTime) != 1)
        rowTime = 0;
    ui->timeVL->setText(timeText(ui->timeS->value(), rowTime));
}

void CameraProperties::changeRGain(int)
{
    const int red = ui->rGainS->value();
    if (CameraSetGain(red & 0xFFFF, cache().green & 0xFFFF, cache().blue & 0xFFFF) != 1)
        return;
    cache().red = red;
    ui->rGainVL->setText(gainText(red));
}

void CameraProperties::changeBGain(int)
{
    const int blue = ui->bGainS->value();
    if (CameraSetGain(cache().red & 0xFFFF, cache().green & 0xFFFF, blue & 0xFFFF) != 1)
        return;
    cache().blue = blue;
    ui->bGainVL->setText(gainText(blue));
}

void CameraProperties::changeContrast(int)
{
    CV_TRACE() << "value Changed";
    if (CameraSetContrast(ui->contrastS->value()) == 1)
        ui->contrastVL->setText(QString::number(ui->contrastS->value()));
}

void CameraProperties::changeGamma(int)
{
    CV_TRACE() << "value Changed";
    if (CameraSetGamma(ui->gammaS->value()) == 1)
        ui->gammVL->setText(gammaText(ui->gammaS->value()));
}

void CameraProperties::changeSaturation(int)
{
    CV_TRACE() << "value Changed";
    if (CameraSetSaturation(ui->saturationS->value()) == 1)
        ui->saturationVL->setText(QString::number(ui->saturationS->value()));
}

void CameraProperties::changeAutoExposure(int state)
{
    CV_TRACE() << "Auto Exposure Changed";
    const bool automatic = state == Qt::Checked;
    setExposureEnabled(automatic);
    CameraSetAeState(automatic ? 1 : 0);
    refreshExposure();
}

void CameraProperties::changeSpeed()
{
    const bool normal = ui->normalSpeed->isChecked();
    ui->normalSpeed->setChecked(normal);
    ui->highSpeed->setChecked(!normal);
    CameraSetFrameSpeed(normal ? 0 : 1);
    refreshExposure();   // the row time changes with the clock
}

void CameraProperties::doWB()
{
    CV_TRACE();
    CameraSetAWBState(1);
    if (CameraGetGain(&cache().red, &cache().green, &cache().blue) != 1)
        return;
    const QSignalBlocker red(ui->rGainS), blue(ui->bGainS);
    ui->rGainVL->setText(gainText(cache().red));
    ui->rGainS->setValue(cache().red);
    ui->bGainVL->setText(gainText(cache().blue));
    ui->bGainS->setValue(cache().blue);
}

void CameraProperties::loadParameter()
{
    CV_TRACE();
    const int team = selectedTeam();
    if (team < 0)
        return;
    CameraReadParameter(team);
    applyLibraryValues();
    refreshControls();
    if (team == 0)
        emit changeResolution(1280, 960);
    else if (team == 1)
        emit changeResolution(1600, 1200);
}

void CameraProperties::defaultMarlow()
{
    CV_TRACE();
    CameraSetFrameSpeed(0);
    CameraSetAeState(1);
    CameraSetAeTarget(40);
    CameraSetGain(51, 64, 61);
    CameraSetSaturation(120);
    CameraSetGamma(70);
    CameraSetContrast(40);
    CameraSaveParameter(0);
    ui->radioButton->setChecked(true);
    refreshControls();
    emit changeResolution(1280, 960);
}

void CameraProperties::defaultTarnoview()
{
    CV_TRACE();
    ui->radioButton_2->setChecked(true);
    CameraSetFrameSpeed(0);
    CameraSetAeState(1);
    CameraSetAeTarget(100);
    CameraSetGain(56, 64, 56);
    CameraSetSaturation(128);
    CameraSetGamma(70);
    CameraSetContrast(60);
    CameraSaveParameter(1);
    refreshControls();
    emit changeResolution(1600, 1200);
}

void CameraProperties::save()
{
    CV_TRACE();
    const int team = selectedTeam();
    if (team >= 0)
        CameraSaveParameter(team);
}

void CameraProperties::ok()
{
    CV_TRACE();
    save();
    close();
}

void CameraProperties::closeForm()
{
    CV_TRACE();
    CameraReadParameter(3);
    applyLibraryValues();
    if (openingRows >= 0)
        CameraSetExposureTime(openingRows);
    if (openingAnalogGain >= 0)
        CameraSetAnalogGain(openingAnalogGain);
    refreshControls();
    const int team = selectedTeam();
    if (team >= 0)
        CameraSaveParameter(team);
    close();
}

void CameraProperties::selectTarnoviewPreset()
{
    CV_TRACE();
    ui->radioButton_2->setChecked(true);
    ui->radioButton->setEnabled(false);
    ui->definitionDefault->setEnabled(false);
}
