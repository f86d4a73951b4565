#include "app/mainwindow/MainWindow.h"

#include "app/ModuleType.h"
#include "app/XYZModuleInterface.h"
#include "app/startup/Startup.h"
#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/controller/TrackController.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/settings/Preferences.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>

namespace {
const char* const CombinedGroup = "Capillaroscopy Perlan";
}

void MainWindow::openPreferences()
{
    CV_TRACE();
    preferencesPage()->showHideCategories(true);
    preferences->update();
    // The dialog may be replaced while it runs (a module closed by its own change).
    Prompts::instance().execDialog(preferences);
}

void MainWindow::applyPreferences(QList<bool> changed)
{
    CV_TRACE();
    const auto entry = [&changed](int index) { return index < changed.size() && changed.at(index); };
    const AppSettings settings;
    if (entry(0)) {
        measureData.penWidth = settings.value(QStringLiteral("Font&Color/Item Thickness")).toDouble();
        currentScene->setItemsPenWidth(float(measureData.penWidth));
    }
    if (entry(1)) {
        const double before = measureData.calibration;
        const int unitTypeBefore = measureData.unitType;
        // The menu is offered as before: a unit says nothing about the picture shown.
        const bool magnificationsOffered = ui->menuMagnifications->isEnabled();
        measureData.unitType = settings.value(QStringLiteral("Unit Type")).toInt();
        convertOverlaySizes(unitTypeBefore, measureData.unitType);
        setDefCalibration(defaultCalibrationWidth);
        convertDefinedMag();
        if (viewMode != 2)
            setMag(magnificationGroup->checkedAction());
        checkUnitType(&measureData.unit, &measureData.calibration);
        showRatio();
        measureData.previousCalibration = before;
        currentScene->calibrateValues();
        ui->menuMagnifications->setEnabled(magnificationsOffered);
        magnificationGroup->setEnabled(magnificationsOffered);
        CV_TRACE() << measureData.calibration << measureData.previousCalibration;
        foregroundFunctions();
    }
    if (entry(2)) {
        if (databaseWindowShown())
            module->reloadPicFolder();
        else
            showDestination();
    }
    if (entry(3) && preferences)
        currentScene->updateColorsForOverlayPatterns(preferences->getOverlayPatternsColor());
    if (entry(4)) {
        if (auto* scene = dynamic_cast<MeasurementsScene*>(currentScene))
            scene->updateCategoryNames();
        if (categoryWindow && categoryWindow->isVisible())
            updateCategories();
    }
    measureData.previousCalibration = measureData.calibration;
    if (getModuleType() == ModuleType::XYZ)
        if (auto* xyz = dynamic_cast<XYZModuleInterface*>(module))
            xyz->updateUnitType();
    updateEnabledFunctions();
    // After the dialog that asked has finished its own work: closing the window may
    // replace it.
    if (entry(5))
        QMetaObject::invokeMethod(this, &MainWindow::restartProgram, Qt::QueuedConnection);
}

void MainWindow::applyDermoPreferences(QList<bool> changed)
{
    CV_TRACE();
    if (!module || moduleGroup != QLatin1String(CombinedGroup))
        return;
    const auto entry = [&changed](int index) { return index < changed.size() && changed.at(index); };
    if (entry(0)) {
        AppSettings settings;
        settings.beginGroup(QLatin1String(CombinedGroup));
        module->setFilter(2, settings.value(QStringLiteral("genitals")).toBool());
        settings.endGroup();
    }
    // Leaving module mode deletes the module's preferences dialog, which is still sending:
    // the module is reopened once that dialog is done.
    if (entry(1))
        QMetaObject::invokeMethod(this, &MainWindow::reopenCombinedModule, Qt::QueuedConnection);
}

void MainWindow::reopenCombinedModule()
{
    CV_TRACE();
    checkDatabase();
    dermatoscopyFunc();
}

void MainWindow::setLanguage()
{
    CV_TRACE();
    bool ok = false;
    const QStringList languages = Common::getLanguages();
    const int current = AppSettings().value(QStringLiteral("Language/Select Language"), languageIndex).toInt();
    const QString chosen = Prompts::instance().getItem(this, tr("Language"),
        tr("Select Language (Requires Restart to Apply Changes):"), languages,
        qBound(0, current, languages.size() - 1), false, &ok);
    const int index = languages.lastIndexOf(chosen);
    if (!ok || index < 0)
        return;
    languageIndex = index;
    AppSettings settings;
    settings.setValue(QStringLiteral("Language/Select Language"), index);
    settings.sync();
    restartProgram();
}

void MainWindow::restartProgram()
{
    CV_TRACE();
    // The normal close: the unsaved-measurements question, a shown module closed, this
    // run's settings written. Closing the last window must not end the loop with 0.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const bool closed = close();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    if (!closed) {
        CV_TRACE() << "close cancelled";
        return;
    }
    // A logout came while it asked: the program ends, and does not start again.
    if (closing.asksNothing())
        return;
    if (cameraConnected) {
        stopVideo();
        if (trackController && trackController->getAdjustmentWindow())
            trackController->getAdjustmentWindow()->hide();
        killCamera();
    }
    QCoreApplication::exit(Startup::RestartCode);
}
