/*
 * Puts the main window into one measuring or annotating mode at a time and handles the scene edits
 * and panning around it. The drawing actions hand a MeasurementType and a hint to drawingTool,
 * which pauses the video, records the mode in measureData and shows the hint in instructionsLabel.
 * measureData.lastMode lets a second press of the same tool fall back to selecting. Undo, redo and
 * clearing act on currentScene and do nothing in the live view, where viewMode is 0.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/MainScrollArea.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/ElidedButtonText.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_categoryForm.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QScrollBar>

// The hint arrives untranslated: callers wrap it in QT_TR_NOOP so that the translation tools find
// the literal, and tr() looks it up here when the tool is picked.
void MainWindow::drawingTool(int mode, const char* hint)
{
    pauseVideo();
    graphicsView->setCursor(Qt::CrossCursor);
    measureData.mode = mode;
    // lastMode still holds the previous pick here, so it has to be compared before it is
    // overwritten below. Line after Line ends in selectFunc(), while Circle3P after Line goes on
    // to set up the new tool.
    if (measureData.lastMode == mode) {
        ui->actionSelect->setChecked(true);
        selectFunc();
        if (mode == MeasurementType::Count)
            categoryWindow->hide();
        return;
    }
    instructionsLabel->setText(tr(hint));
    measureData.lastMode = mode;
    if (mode == MeasurementType::Count) {
        // The names are reread before the window appears, so categories changed since the last
        // count show up.
        updateCategories();
        categoryWindow->show();
        categoryWindow->move(1000, 100);
    }
}

void MainWindow::lineFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::Line, QT_TR_NOOP("Draw a line by dragging it."));
}

void MainWindow::smartLineFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::SmartLine, QT_TR_NOOP("Draw a line by dragging it."));
}

void MainWindow::circle3PFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::Circle3P, QT_TR_NOOP("Draw a circle by marking three points on the periphery."));
}

void MainWindow::circleBRFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::CircleBR, QT_TR_NOOP("Draw a circle by dragging its radius."));
}

void MainWindow::angle2LFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::Angle2L, QT_TR_NOOP("Draw an angle by dragging two lines."));
}

void MainWindow::angle3PFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::Angle3P, QT_TR_NOOP("Draw an angle by marking three points."));
}

void MainWindow::curveFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::Curve, QT_TR_NOOP("Draw a path to create a curve."));
}

void MainWindow::freeFormFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::FreeForm, QT_TR_NOOP("Draw a path to create a free form area."));
}

void MainWindow::polygonFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::Polygon,
        QT_TR_NOOP("Draw a polygon by clicking its corners. Double click to close the polygon."));
}

void MainWindow::countFunc()
{
    CV_TRACE();
    drawingTool(MeasurementType::Count, QT_TR_NOOP("Count objects by pressing them."));
}

// Unlike drawingTool, this leaves lastMode and the cursor alone, so a second press stays in
// annotation mode instead of returning to selection.
void MainWindow::annotationLineFunc()
{
    CV_TRACE();
    pauseVideo();
    instructionsLabel->setText(tr("Draw a line from the object you want to annotate and write the annotation."));
    measureData.mode = MeasurementType::LineAnnotation;
}

void MainWindow::textFunc()
{
    CV_TRACE();
    pauseVideo();
    instructionsLabel->setText(tr("Press a point where you want to write a text."));
    measureData.mode = MeasurementType::Text;
}

void MainWindow::changedMeasurementType(QAction*)
{
    CV_TRACE();
    currentScene->clearSelection();
}

void MainWindow::changeCursor(bool on)
{
    CV_TRACE();
    if (viewMode == 0)
        return;
    graphicsView->setCursor(on ? Qt::ArrowCursor : Qt::CrossCursor);
}

// Only hides the window; showing it is left to drawingTool, which fills in the names first.
void MainWindow::countToggled(bool on)
{
    CV_TRACE();
    if (!on && categoryWindow)
        categoryWindow->hide();
}

void MainWindow::redoFunc()
{
    CV_TRACE();
    if (viewMode != 0)
        currentScene->redo();
}

void MainWindow::undoFunc()
{
    CV_TRACE();
    if (viewMode != 0)
        currentScene->undo();
}

void MainWindow::clearFunc()
{
    CV_TRACE();
    // A completed clear sets saveFlag, so another call stops here without asking again unless the
    // flag has been reset in between.
    if (viewMode == 0 || measureData.saveFlag)
        return;
    const QMessageBox::StandardButton answer = Prompts::instance().warning(this, tr("Clear all"),
        tr("Measurements' datas will be deleted.\nAre you sure you want to continue?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    currentScene->clearAllItems();
    instructionsLabel->setText(tr("All items deleted."));
    measureData.saveFlag = true;
}

// The delta is subtracted so that the picture follows the drag: a bar at 100 with delta.y() of
// 12.7 goes to 88. The dropped fraction is not carried into the next call, and the scroll bar
// clamps the result to its own range.
void MainWindow::panning(QPointF delta)
{
    CV_TRACE();
    MainScrollArea* area = nullptr;
    if (imageScrollArea->isVisible())
        area = imageScrollArea;
    else if (videoScrollArea->isVisible())
        area = videoScrollArea;
    if (!area)
        return;
    // Whole steps, truncated toward zero.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - int(delta.y()));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - int(delta.x()));
}

void MainWindow::disableModules()
{
    CV_TRACE();
    ui->actionCapillary->setEnabled(false);
    ui->actionDermatoscopy->setEnabled(false);
    ui->actionIndustry->setEnabled(false);
    ui->actionInspection->setEnabled(false);
}

void MainWindow::updateCategories()
{
    CV_TRACE();
    // These defaults stay in place when the module has no stored categories.
    QStringList names { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
        QStringLiteral("e"), QStringLiteral("f") };
    {
        AppSettings settings;
        settings.beginGroup(moduleGroup);
        // Category/0 alone decides for the whole set: if it exists, all six names are replaced by
        // the stored ones, otherwise none is.
        if (settings.contains(QStringLiteral("Category/0")))
            for (int i = 0; i < names.size(); ++i)
                names[i] = settings.value(QStringLiteral("Category/%1").arg(i)).toString();
        settings.endGroup();
    }
    // Position ties everything together: index 2 is the key Category/2, catcButton and catcLabel.
    // Both lists need at least as many entries as names, in the same order.
    const QList<QRadioButton*> buttons { categoryForm->cataButton, categoryForm->catbButton,
        categoryForm->catcButton, categoryForm->catdButton, categoryForm->cateButton, categoryForm->catfButton };
    const QList<QLabel*> labels { categoryForm->cataLabel, categoryForm->catbLabel, categoryForm->catcLabel,
        categoryForm->catdLabel, categoryForm->cateLabel, categoryForm->catfLabel };
    for (int i = 0; i < names.size(); ++i) {
        setElidedButtonText(buttons.at(i), names.at(i));
        // An empty name gives an empty label, never a NUL character.
        labels.at(i)->setText(names.at(i).left(1).toLower());
    }
}
