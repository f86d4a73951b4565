/*
 * Keeps the magnification menu, the calibrations behind it and the measurement record in step. A
 * magnification is one position shared by the actions of magnificationGroup, calibrationList and
 * unitList; the presets fill the first MagnificationPresets::Count positions and the user's own
 * follow. The edit dialog's methods set measureData.magIndex and then hand the action to setMag. A
 * calibration runs from caliFunc, which notes the values in force, to calibrateDone, which
 * compares them and writes an accepted result back at magIndex. The position is stored per module
 * group, and a whole choice can be copied and put back.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/magnification/MagnificationPresets.h"
#include "app/mainwindow/Label.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/FitSize.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_editMagForm.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>

void MainWindow::showRatio()
{
    // The caption gives way first, as for a calibrated value.
    if (measureData.unit == tr("pixels")) {
        ratioLabel->setCaptionedText(tr("Calibration ratio: "), tr("Uncalibrated"));
        return;
    }
    ratioLabel->setCaptionedText(tr("Calibration ratio: "),
        QString::number(measureData.calibration, 'g', 6) + QLatin1Char(' ') + measureData.unit + tr("/pixels"));
}

void MainWindow::showZoom()
{
    // None before AppInit.
    if (zoomLabel)
        zoomLabel->setCaptionedText(tr("Digital Zoom: "), QString::number(digitalZoom) + QLatin1Char('%'));
}

// Made when first wanted: its standard buttons' icons cost the start-up several ms.
Ui_editMagForm* MainWindow::magnificationEditor()
{
    // Dialog and form are made together and once, so a caller may use editMagDialog right after
    // this call. Before the first call it is null, which caliFunc has to test.
    if (editMagForm)
        return editMagForm;
    editMagDialog = new QDialog;
    editMagForm = new Ui_editMagForm;
    editMagForm->setupUi(editMagDialog);
    editMagDialog->setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    // Wide enough for the window manager to show its title whole in every language, and
    // never below what its buttons need (a minimum of its own replaces the layout's).
    editMagDialog->setMinimumWidth(qMax(editMagDialog->minimumSizeHint().width(), titleRoom(editMagDialog)));
    connect(editMagForm->addButton, &QPushButton::clicked, this, &MainWindow::addNewMag);
    connect(editMagForm->removeButton, &QPushButton::clicked, this, &MainWindow::removeMag);
    connect(editMagForm->calibrateButton, &QPushButton::clicked, this, &MainWindow::calibratedSelectedMagnification);
    return editMagForm;
}

// Refills the list from the menu at each opening, with the user's magnifications only. The
// dialog's buttons work while it runs; once addNewMag or calibratedSelectedMagnification starts a
// calibration, caliFunc rejects the dialog and nothing after the dialog run is carried out here.
void MainWindow::magEdit()
{
    CV_TRACE();
    const QList<QAction*> magnifications = magnificationGroup->actions();
    QListWidget* list = magnificationEditor()->listWidget;
    list->clear();
    for (int i = MagnificationPresets::Count; i < magnifications.size(); ++i) {
        if (magnifications.at(i)->text() == tr("Empty"))
            continue;
        list->addItem(magnifications.at(i)->text());
        if (i == measureData.magIndex)
            list->setCurrentRow(list->count() - 1);
    }
    if (Prompts::instance().execDialog(editMagDialog) != QDialog::Accepted)
        return;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (!selected.isEmpty()) {
        const int position = list->row(selected.first()) + MagnificationPresets::Count;
        if (position < magnifications.size() && position < calibrationList->size()) {
            measureData.magIndex = position;
            magnifications.at(position)->setChecked(true);
            setMag(magnifications.at(position));
        }
    } else if (list->count() > 0) {
        // Accepted without a selection: the dialog opens afresh after the message. With an empty
        // list it just ends, since there would be nothing to select and the question would come
        // back without end.
        Prompts::instance().information(this, QString(), tr("You have to select a magnification."));
        magEdit();
    }
}

void MainWindow::addNewMag()
{
    CV_TRACE();
    bool ok = false;
    const QString name = Prompts::instance().getText(this, tr("Magnification"), tr("Enter magnification"),
        QLineEdit::Normal, QStringLiteral("x"), &ok);
    if (!ok)
        return;
    // The names of the presets count as well. The comparison is exact, so "10x" and "10X" are two
    // names.
    for (QAction* action : magnificationGroup->actions())
        if (action->text() == name) {
            Prompts::instance().information(this, QString(),
                tr("A magnification with that name already exists, choose a different name."));
            return;
        }
    auto* action = new QAction(name, this);
    action->setCheckable(true);
    // The data is the action's position. The group's size before the action joins it is the next
    // free one: with 16 actions at 0 to 15, the new one gets 16.
    action->setData(magnificationGroup->actions().size());
    magnificationGroup->addAction(action);
    ui->menuMagnifications->addAction(action);
    magnificationEditor()->listWidget->addItem(name);
    // Both lists grow by one entry along with the group, or the positions would no longer match.
    // The entry starts uncalibrated and stays so if the calibration started below is cancelled.
    calibrationList->append(1.0);
    unitList->append(tr("pixels"));
    // In force before the calibration starts, because calibrateDone writes its result to the entry
    // at magIndex.
    measureData.magIndex = action->data().toInt();
    action->setChecked(true);
    setMag(action);
    caliFunc();
}

// Takes the current row's magnification out of the menu, the group and both lists at the same
// position, then closes the gap in the numbering.
void MainWindow::removeMag()
{
    CV_TRACE();
    QListWidgetItem* row = magnificationEditor()->listWidget->currentItem();
    if (!row)
        return;
    const QList<QAction*> magnifications = magnificationGroup->actions();
    int position = -1;
    // The search starts behind the presets, so a preset is not removed even if a row bears its
    // name.
    for (int i = MagnificationPresets::Count; i < magnifications.size(); ++i)
        if (magnifications.at(i)->text() == row->text()) {
            position = i;
            break;
        }
    if (position >= 0) {
        calibrationList->removeAt(position);
        unitList->removeAt(position);
        QAction* removed = magnifications.at(position);
        ui->menuMagnifications->removeAction(removed);
        magnificationGroup->removeAction(removed);
        delete removed;
        const QList<QAction*> remaining = magnificationGroup->actions();
        // The actions behind the gap move down by one: after position 15 of 0 to 17 is removed,
        // those that held 16 and 17 now hold 15 and 16, as in the two lists.
        for (int i = position; i < remaining.size(); ++i)
            remaining.at(i)->setData(i);
        if (measureData.magIndex == position) {
            // The first preset takes over, checked, so the menu shows what is in force.
            measureData.magIndex = 0;
            remaining.first()->setChecked(true);
            setMag(remaining.first());
        } else if (measureData.magIndex > position) {
            // The same magnification stays in force under its new number, so its calibration need
            // not be set again.
            --measureData.magIndex;
        }
    }
    // Deleting the item also takes it out of the list widget.
    delete row;
}

void MainWindow::calibratedSelectedMagnification()
{
    CV_TRACE();
    QListWidget* list = magnificationEditor()->listWidget;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const int position = list->row(selected.first()) + MagnificationPresets::Count;
    const QList<QAction*> magnifications = magnificationGroup->actions();
    // The row is turned into a position by adding the presets' count; one beyond the menu or the
    // calibrations is dropped before it is used as an index.
    if (position >= magnifications.size() || position >= calibrationList->size())
        return;
    measureData.magIndex = position;
    setMag(magnifications.at(position));
    caliFunc();
}

// The menu shows the very actions of the menu bar, so check marks and handlers are shared. Adding
// an action to a menu does not hand over its ownership, so they outlive this local one.
void MainWindow::rightClickMag(QMouseEvent* event)
{
    CV_TRACE();
    QMenu menu;
    const QList<QAction*> magnifications = magnificationGroup->actions();
    for (int i = 0; i < magnifications.size(); ++i) {
        // The separator stands between the presets and the user's own, and is left out when there
        // are only presets.
        if (i == MagnificationPresets::Count && magnifications.size() > MagnificationPresets::Count)
            menu.addSeparator();
        menu.addAction(magnifications.at(i));
    }
    Prompts::instance().execMenu(&menu, event->globalPos());
}

// Clears the view for drawing the calibration line and notes the state that calibrateDone needs to
// tell an accepted run from a cancelled one.
void MainWindow::caliFunc()
{
    CV_TRACE();
    pauseVideo();
    if (editMagDialog && editMagDialog->isVisible())
        editMagDialog->reject();
    // setChecked does not emit triggered, so the matching function is called by hand. Each of
    // these toggles on what the scene shows, and thereby removes the overlay.
    for (QAction* overlay : { ui->actionRuler, ui->actionRectangle, ui->actionGrid, ui->actionCross })
        if (overlay->isChecked()) {
            overlay->setChecked(false);
            if (overlay == ui->actionRuler)
                rulerFunc();
            else if (overlay == ui->actionRectangle)
                rectangleFunc();
            else if (overlay == ui->actionGrid)
                gridFunc();
            else
                crossFunc();
        }
    for (QAction* tool : toolGroup->actions())
        tool->setEnabled(false);
    // Taken before the dialog runs: afterwards measureData may already hold the new values.
    calibrationBeforeRun = measureData.calibration;
    unitBeforeRun = measureData.unit;
    savedBeforeRun = measureData.saveFlag;
    // The dialog run returns only when it is closed.
    instructionsLabel->setText(tr("Draw a line and enter the actual distance to calibrate."));
    measurementsScene->showCalibrationDialog();
}

// Ends the run begun by caliFunc. Entering the same distance and unit again counts as cancelled,
// which loses nothing, since the values in force are already the same.
void MainWindow::calibrateDone()
{
    CV_TRACE();
    // An accepted run always sets a real unit, so a cancelled one changed neither value.
    const bool accepted = measureData.calibration != calibrationBeforeRun || measureData.unit != unitBeforeRun;
    if (accepted) {
        measureData.calibrated = measureData.unit != tr("pixels");
        stillMagnification.reset();
        // A magIndex outside either list leaves the lists alone; the new calibration then lives in
        // measureData only.
        if (measureData.magIndex >= 0 && measureData.magIndex < calibrationList->size()
            && measureData.magIndex < unitList->size()) {
            (*calibrationList)[measureData.magIndex] = measureData.calibration;
            (*unitList)[measureData.magIndex] = measureData.unit;
        }
        showRatio();
    }
    for (QAction* tool : toolGroup->actions())
        tool->setEnabled(true);
    ui->actionCalibrate->setChecked(false);
    ui->actionSelect->setChecked(true);
    // The live picture comes back after an accepted run. After a cancelled one it does so only if
    // saveFlag was set when the run began.
    if (accepted) {
        measureData.saveFlag = true;
        playVideo();
    } else if (savedBeforeRun) {
        playVideo();
    }
}

// Needs moduleGroup set beforehand, because the stored position is read from that group. Only
// presets are shown or hidden here; the user's own magnifications keep their visibility.
void MainWindow::onlyShowCalibrations(const QList<int>& shown, int defaultIndex)
{
    CV_TRACE();
    const QList<QAction*> magnifications = magnificationGroup->actions();
    for (int i = 0; i < MagnificationPresets::Count && i < magnifications.size(); ++i)
        magnifications.at(i)->setVisible(shown.contains(i));
    const AppSettings settings;
    const QString key = moduleGroup + QStringLiteral("/Current Mag");
    bool ok = false;
    const int stored = settings.value(key).toInt(&ok);
    // A missing, unreadable or outdated position gives way to the default: 20 stored with 16
    // magnifications left selects defaultIndex.
    const int position = settings.contains(key) && ok && stored >= 0 && stored < magnifications.size()
        ? stored
        : defaultIndex;
    if (position < 0 || position >= magnifications.size())
        return;
    magnifications.at(position)->setChecked(true);
    setMag(magnifications.at(position));
}

// Copies what an opening module may change, so that restoreMagnificationChoice can undo it. The
// checked action is held by pointer and must still exist at that time.
MainWindow::MagnificationChoice MainWindow::magnificationChoice() const
{
    MagnificationChoice choice;
    choice.checked = magnificationGroup->checkedAction();
    choice.magIndex = measureData.magIndex;
    choice.calibration = measureData.calibration;
    choice.previousCalibration = measureData.previousCalibration;
    choice.unit = measureData.unit;
    choice.calibrated = measureData.calibrated;
    choice.name = currentMagName;
    choice.stillMagnification = stillMagnification;
    const QList<QAction*> magnifications = magnificationGroup->actions();
    for (int i = 0; i < MagnificationPresets::Count && i < magnifications.size(); ++i)
        choice.presetsShown << magnifications.at(i)->isVisible();
    return choice;
}

// Exactly the values of before, not those of the list: the calibration in force may be
// a picture's own.
void MainWindow::restoreMagnificationChoice(const MagnificationChoice& choice)
{
    const QList<QAction*> magnifications = magnificationGroup->actions();
    for (int i = 0; i < choice.presetsShown.size() && i < magnifications.size(); ++i)
        magnifications.at(i)->setVisible(choice.presetsShown.at(i));
    if (choice.checked)
        choice.checked->setChecked(true);
    measureData.magIndex = choice.magIndex;
    measureData.calibration = choice.calibration;
    measureData.previousCalibration = choice.previousCalibration;
    measureData.unit = choice.unit;
    measureData.calibrated = choice.calibrated;
    currentMagName = choice.name;
    stillMagnification = choice.stillMagnification;
    // The labels and the overlays depend on the calibration, so they are renewed once the values
    // are back.
    showRatio();
    magnificationLabel->setCaptionedText(tr("Magnification: "), currentMagName);
    foregroundFunctions();
}

// Writes under the current moduleGroup, where onlyShowCalibrations reads it again. It must
// therefore run before a closing module's group is replaced.
void MainWindow::saveMagSettings()
{
    CV_TRACE();
    AppSettings().setValue(moduleGroup + QStringLiteral("/Current Mag"), measureData.magIndex);
}
