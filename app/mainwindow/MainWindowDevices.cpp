/*
 * Chooses the capture device, restarts live video on it and opens the windows for its settings.
 * The device comes from detection, from a list or from a popup menu; each way has exitOk agree
 * before deviceIndex changes, and sets the index before calling restartCamera. A device picked by
 * hand is also stored by name, and detection reads that name back for one group of devices.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/ModuleType.h"
#include "app/devices/CaptureDevices.h"
#include "capture/categories/CategoryPresets.h"
#include "capture/categories/ProductCategories.h"
#include "capture/controller/TrackController.h"
#include "capture/devices/CameraPin.h"
#include "capture/devices/CameraProperties.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "framework/ui/WindowPlacement.h"

#include "ui_mainwindow.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace {
// Written by selectDevice and rightClickCamera, read by automaticallyDetectDevice.
const char* const StoredDeviceKey = "deviceName";

}

// A device change restarts live video, which empties the results table and replaces the
// still picture: unsaved measurements are asked about first, and a "no" changes nothing.
void MainWindow::automaticallyDetectDevice()
{
    CV_TRACE();
    if (!exitOk())
        return;
    const QStringList names = CaptureDevices::names();
    deviceCount = names.size();
    const ProductCategory category = ProductCategories::loadProductCategory(names, moduleGroup);
    if (category.deviceGroup == 6) {
        // Looked up by name, since a position in the list can shift as devices come and go. With
        // "B" stored and the list "A", "B" the index is 1; if "B" is absent it is -1, and the user
        // is asked to choose.
        const int stored = names.indexOf(AppSettings().value(QLatin1String(StoredDeviceKey)).toString());
        if (stored >= 0) {
            deviceIndex = stored;
            CV_TRACE() << "find previous stored device";
            restartCamera();
            return;
        }
        Prompts::instance().information(nullptr, QStringLiteral("Corvane"),
            tr("Sorry, no Telvaro video capture hardware found. Please select Input device."), QMessageBox::Ok);
        // selectDevice asks exitOk again and restarts the camera itself, so nothing may follow it
        // here.
        selectDevice();
        return;
    }
    deviceIndex = category.detectedIndex;
    restartCamera();
    CV_TRACE();
    // Reached only with a detected index: both ways through group 6 return before any preset is
    // applied.
    CategoryPresets::apply(category, moduleGroup, trackController, ui->actionCamera_Pin, ui->actionCamera_Properties);
}

void MainWindow::selectDevice()
{
    CV_TRACE();
    if (!exitOk())
        return;
    const QStringList names = CaptureDevices::names();
    deviceCount = names.size();
    const QStringList offered = names.isEmpty() ? QStringList{ tr("No video capture hardware.") } : names;
    bool ok = false;
    const QString chosen = Prompts::instance().getItem(this, tr("Input Device"), tr("Device:"), offered, 0, false, &ok);
    if (ok && !chosen.isEmpty()) {
        const int index = names.indexOf(chosen);
        // The no-hardware entry is not in names and gives -1, which leaves deviceIndex as it was.
        if (index >= 0)
            deviceIndex = index;
        // Choosing the no-hardware entry keeps the stored name of the device last used.
        const QString name = CaptureDevices::nameAt(deviceIndex);
        if (!name.isEmpty()) {
            deviceName = name;
            AppSettings().setValue(QLatin1String(StoredDeviceKey), deviceName);
        }
    }
    // Also reached after a cancel: live video then restarts with deviceIndex unchanged.
    restartCamera();
}

void MainWindow::rightClickCamera(QMouseEvent* event)
{
    CV_TRACE();
    const QStringList names = CaptureDevices::names();
    deviceCount = names.size();
    QMenu menu;
    for (const QString& name : names)
        menu.addAction(name);
    // Called without a mouse event, the menu opens at the pointer.
    QAction* chosen = Prompts::instance().execMenu(&menu, event ? event->globalPos() : QCursor::pos());
    if (!chosen)
        return;
    // Asked only for a real choice: a dismissed menu must leave the measurements as they were.
    if (!exitOk())
        return;
    // The entries were added in the order of names, so the second action is device 1. Going by the
    // action and not by its text keeps two devices of the same name apart.
    deviceIndex = menu.actions().indexOf(chosen);
    deviceName = CaptureDevices::nameAt(deviceIndex);
    AppSettings().setValue(QLatin1String(StoredDeviceKey), deviceName);
    restartCamera();
}

void MainWindow::videoPin()
{
    CV_TRACE();
    // Devices without a resolution dialog of their own are left to the track controller, if there
    // is one.
    if (!CaptureDevices::hasResolutionDialog(deviceName)) {
        if (trackController)
            trackController->videoPin();
        return;
    }
    cameraPin = new CameraPin(deviceName, moduleGroup);
    const int result = Prompts::instance().execDialog(cameraPin);
    delete cameraPin;
    cameraPin = nullptr;
    // Only an accepted dialog restarts live video; a cancel leaves the picture running untouched.
    if (result == QDialog::Accepted)
        restartCamera();
    else
        CV_TRACE() << "Goes here? Canceled";
}

void MainWindow::videoProperties()
{
    CV_TRACE();
    // Disabled while the window is being made, so that the action cannot be triggered again
    // meanwhile; both branches reach the line that enables it.
    ui->actionCamera_Properties->setEnabled(false);
    if (CaptureDevices::nameAt(deviceIndex) == QLatin1String("Telvaro 2.0MP Camera")) {
        // One window at a time: an earlier one (closing only hides it) is replaced.
        delete cameraProperties;
        cameraProperties = new CameraProperties;
        connect(cameraProperties, &CameraProperties::changeResolution, this, &MainWindow::changeResoulution);
        const int type = getModuleType();
        if (type == ModuleType::Industrial || type == ModuleType::XYZ)
            cameraProperties->selectTarnoviewPreset();
        cameraProperties->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
        WindowPlacement::centreOver(cameraProperties, this);
        cameraProperties->show();
    } else if (trackController) {
        trackController->videoProperties();
    }
    ui->actionCamera_Properties->setEnabled(true);
}
