/*
 * Picks the main window's menu action for a module kind, which tests then trigger.
 */
#include "tests/app/support/ModuleEntries.h"

#include "app/ModuleType.h"
#include "app/mainwindow/MainWindow.h"

#include "ui_mainwindow.h"

QAction* moduleEntry(MainWindow& window, int kind)
{
    switch (kind) {
    case ModuleType::Capillaroscopy:
        return window.ui->actionCapillary;
    case ModuleType::Combined:
        return window.ui->actionDermatoscopy;
    case ModuleType::Industrial:
        return window.ui->actionInspection;
    // ModuleType::XYZ lands here, and so does an unknown kind.
    default:
        return window.ui->actionIndustry;
    }
}
