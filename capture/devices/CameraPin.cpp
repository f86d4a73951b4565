#include "capture/devices/CameraPin.h"

#include <QRadioButton>

#include "camerasdk/vantacam.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/Trace.h"
#include "ui_CameraPin.h"
#include "ui_CameraPin5MP.h"

namespace {

const QString Rk410 = QStringLiteral("Telvaro 2.0MP Camera");

struct Choice {
    QRadioButton* button;
    int width;
    int height;
};

// Checks the button of the current width; when that one is disabled or there is none, the
// first enabled size in the order OK reads them.
void checkCurrent(const QList<Choice>& choices, int width)
{
    for (const Choice& c : choices)
        if (c.width == width && c.button->isEnabled()) {
            c.button->setChecked(true);
            return;
        }
    for (const Choice& c : choices)
        if (c.button->isEnabled()) {
            c.button->setChecked(true);
            return;
        }
}

void writeDevice(const QString& name, int width, int height)
{
    AppSettings settings;
    settings.beginGroup(QStringLiteral("Device"));
    settings.setValue(QStringLiteral("Device Name"), name);
    settings.setValue(QStringLiteral("Frame_Width"), width);
    settings.setValue(QStringLiteral("Frame_Height"), height);
}

} // namespace

CameraPin::CameraPin(QWidget* parent, QString deviceName, QString moduleGroup)
    : QDialog(parent)
    , moduleGroup(moduleGroup)
    , deviceName(deviceName)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    if (deviceName == Rk410)
        setUpRk410();
    else if (deviceName == QLatin1String("5MP Camera") || deviceName == QLatin1String("Telvaro 5MP Cam"))
        setUp5MP();
}

CameraPin::CameraPin(QString deviceName, QString moduleGroup)
    : CameraPin(nullptr, deviceName, moduleGroup)
{
}

CameraPin::~CameraPin()
{
    delete pinForm;
    delete pin5MPForm;
}

void CameraPin::setUpRk410()
{
    int width = 0;
    int height = 0;
    AppSettings settings;
    if (settings.contains(QStringLiteral("Device/Frame_Width"))) {
        width = settings.value(QStringLiteral("Device/Frame_Width")).toInt();
        height = settings.value(QStringLiteral("Device/Frame_Height")).toInt();
    } else {
        CameraGetImageSize(&width, &height);
    }
    CV_TRACE() << deviceName << "Frame Width from the Video Pin: " << width;
    pinForm = new Ui::cameraPinForm;
    pinForm->setupUi(this);
    fixSizeToContents(this);
    unsigned char team = 3;
    CameraGetCurrentParameterTeam(&team);
    pinForm->res1600->setEnabled(team != 0);
    pinForm->res800->setEnabled(team != 0);
    pinForm->res1280->setEnabled(team != 1);
    pinForm->res640->setEnabled(team != 1);
    checkCurrent({ { pinForm->res1600, 1600, 1200 }, { pinForm->res1280, 1280, 960 }, { pinForm->res800, 800, 600 },
                     { pinForm->res640, 640, 480 } },
        width);
}

void CameraPin::setUp5MP()
{
    AppSettings settings;
    const int width = settings.contains(QStringLiteral("Device/Frame_Width"))
        ? settings.value(QStringLiteral("Device/Frame_Width")).toInt()
        : 2592;
    pin5MPForm = new Ui::camera5MPPinForm;
    pin5MPForm->setupUi(this);
    fixSizeToContents(this);
    CV_TRACE() << width;
    const bool all = moduleGroup != QLatin1String("Capillaroscopy Perlan");
    for (QWidget* w : { static_cast<QWidget*>(pin5MPForm->res2592), static_cast<QWidget*>(pin5MPForm->res2592O),
             static_cast<QWidget*>(pin5MPForm->res2592F), static_cast<QWidget*>(pin5MPForm->res1920),
             static_cast<QWidget*>(pin5MPForm->res1920O), static_cast<QWidget*>(pin5MPForm->res1920F) })
        w->setEnabled(all);
    checkCurrent({ { pin5MPForm->res2592, 2592, 1944 }, { pin5MPForm->res2000, 2000, 1500 },
                     { pin5MPForm->res1920, 1920, 1080 } },
        width);
}

void CameraPin::accept()
{
    CV_TRACE();
    if (pinForm) {
        const QList<Choice> sizes{ { pinForm->res1600, 1600, 1200 }, { pinForm->res1280, 1280, 960 },
            { pinForm->res800, 800, 600 }, { pinForm->res640, 640, 480 } };
        for (const Choice& c : sizes)
            if (c.button->isChecked()) {
                writeDevice(Rk410, c.width, c.height);
                break;
            }
    } else if (pin5MPForm) {
        int width = 2592, height = 1944;
        if (pin5MPForm->res2000->isChecked() && !pin5MPForm->res2592->isChecked()) {
            width = 2000;
            height = 1500;
        } else if (pin5MPForm->res1920->isChecked() && !pin5MPForm->res2592->isChecked()) {
            width = 1920;
            height = 1080;
        }
        writeDevice(deviceName, width, height);
    }
    QDialog::accept();
}
