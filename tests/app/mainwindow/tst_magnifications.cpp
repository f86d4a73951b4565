/*
 * Checks that the magnifications stay in step with their calibrations and units while they are
 * added, removed, chosen, stored and read back. The action group, calibrationList and unitList are
 * parallel: position i in one belongs to position i in the others, and each action carries its
 * position as data. Fourteen presets come first, so the first magnification a test adds gets index
 * 14. start() builds the window on a simulated camera or on a plain still picture. Dialogs are
 * answered by functions queued on the prompts, which has to happen before the call that opens the
 * dialog.
 */
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "framework/settings/AppSettings.h"
#include "imaging/items/Calibrate.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_editMagForm.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMouseEvent>

// Also notes where a shown menu has its separators.
QList<int> menuSeparators;
// The positions go to a variable outside the class, because the tests hold their prompts through a
// FakePrompts pointer, which would not reach a member added here.
class SeparatorPrompts : public FakePrompts
{
public:
    QAction* execMenu(QMenu* menu, const QPoint& at) override
    {
        // Emptied first, so that the positions are those of the latest menu. They count the
        // separators too: behind 14 presets the separator is at 14 and the first user entry at 15.
        menuSeparators.clear();
        const QList<QAction*> all = menu->actions();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i)->isSeparator())
                menuSeparators << i;
        return FakePrompts::execMenu(menu, at);
    }
};

class TestMagnifications : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    // A member rather than a local, so cleanup has to destroy it, also when a test ends early at a
    // failed check.
    std::unique_ptr<MainWindow> window;

    // With a device the window runs live. Without one it gets a gray still picture of 1000x800 to
    // calibrate and measure on, and viewMode is set to 1 by hand because nothing was frozen.
    void start(const std::string& devices = "")
    {
        simdevices::setDescription(devices);
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        if (!devices.empty()) {
            window->deviceIndex = 0;
            window->restartCamera();
        } else {
            QImage picture(1000, 800, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            window->changeLabel(picture);
            window->viewMode = 1;
        }
    }

    // Gives the list as it is now. After an addition or a removal it has to be fetched again,
    // since positions behind the change have moved.
    QList<QAction*> actions() const { return window->magnificationGroup->actions(); }

    // Answers the calibration dialog: the line made 500 pixels long, the distance in mm.
    void calibrateTo(double distance)
    {
        MeasurementsScene* scene = window->measurementsScene;
        // The function runs later, when the dialog opens. It therefore captures scene and distance
        // by value and looks up the calibration line only then.
        prompts->onDialog([scene, distance](QDialog* d) {
            Calibrate* line = scene->calibrationLine;
            // The ends are dragged to x = 200 and x = 700, each at its own height, which makes the
            // 500 pixels. A distance of 1.0 mm thus gives 1.0 / 500 = 0.002 mm per pixel.
            SceneEvents::drag(scene, line->getStart(), QPointF(200, line->getStart().y()));
            SceneEvents::drag(scene, line->getEnd(), QPointF(700, line->getEnd().y()));
            d->findChild<QDoubleSpinBox*>("doubleSpinBox")->setValue(distance);
            QComboBox* units = d->findChild<QComboBox*>("unitBox");
            units->setCurrentIndex(units->findText("mm"));
            return int(QDialog::Accepted);
        });
    }

    void add(const QString& name, bool calibrate = false)
    {
        // addNewMag asks for the name and then opens the calibration dialog, so both answers are
        // queued up front. A rejected dialog still leaves the new magnification in the list,
        // uncalibrated.
        prompts->answer(name);
        if (calibrate)
            calibrateTo(1.0);
        else
            prompts->onDialog([](QDialog*) { return int(QDialog::Rejected); });
        window->addNewMag();
    }

    void removeRow(int row)
    {
        // Rows count the user's own magnifications alone, so row 0 is index 14 in the action
        // group.
        window->editMagForm->listWidget->setCurrentRow(row);
        window->removeMag();
    }

    void checkInvariant()
    {
        // After a removal the actions behind it must be renumbered, or their data would lead to a
        // neighbour's calibration. A failed QCOMPARE returns from this helper only; the calling
        // test is marked as failed but runs on.
        const QList<QAction*> all = actions();
        QCOMPARE(window->calibrationList->size(), all.size());
        QCOMPARE(window->unitList->size(), all.size());
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i)->data().toInt(), i);
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<SeparatorPrompts>();
    }

    void cleanup()
    {
        // The window goes first, because it may still use the prompts and the settings while it is
        // being destroyed.
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void listStaysAligned()
    {
        start();
        // A, B and C get 14, 15 and 16. Removing row 1 takes B and moves C to 15, D is added at
        // 16, and removing row 0 takes A. That leaves C at 14 and D at 15.
        add("A", true);
        add("B");
        add("C", true);
        removeRow(1);
        add("D");
        removeRow(0);
        checkInvariant();
        QCOMPARE(actions().at(14)->text(), QStringLiteral("C"));
        QCOMPARE(window->calibrationList->at(14), 0.002);
        QCOMPARE(actions().at(15)->text(), QStringLiteral("D"));
        QCOMPARE(window->unitList->at(15), QStringLiteral("pixels"));
    }

    void removeBeforeTheCurrent()
    {
        start();
        add("A", true);
        add("B", true);
        window->setMag(actions().at(15));
        QCOMPARE(window->measureData.magIndex, 15);
        // Taking out A in front of the current B must move magIndex along from 15 to 14, or it
        // would point past the end of the lists.
        removeRow(0);
        QCOMPARE(window->measureData.magIndex, 14);
        QCOMPARE(actions().at(14)->text(), QStringLiteral("B"));
        // Choosing B at its new position shows that its data was renumbered as well.
        window->setMag(actions().at(14));
        QCOMPARE(window->magnificationLabel->text(), QStringLiteral("Magnification: B"));
        QCOMPARE(window->measureData.calibration, 0.002);
    }

    void removeTheCurrent()
    {
        start();
        add("A", true);
        // A magnification calibrated on being added becomes the current one.
        QCOMPARE(window->measureData.magIndex, 14);
        removeRow(0);
        // With the current one gone, the first preset takes over, with its check mark, name and
        // unit.
        QCOMPARE(window->measureData.magIndex, 0);
        QVERIFY(actions().at(0)->isChecked());
        QCOMPARE(window->currentMagName, QStringLiteral("Predefined 300x"));
        QCOMPARE(window->measureData.unit, window->unitList->at(0));
        // Row -1 is no selection. Removing must then do nothing, and in particular leave the 14
        // presets alone.
        window->editMagForm->listWidget->setCurrentRow(-1);
        window->removeMag();
        QCOMPARE(actions().size(), 14);
    }

    void addNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("added");
        // Names are compared with their case, so a name differing from a preset only in case is a
        // new one.
        QTest::newRow("a preset's exact name") << "Predefined 100x" << false;
        QTest::newRow("the same in other case") << "predefined 100X" << true;
        QTest::newRow("empty") << "" << true;
    }

    void addNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, added);
        start();
        add(name);
        QCOMPARE(actions().size(), added ? 15 : 14);
        if (!added)
            QCOMPARE(prompts->last("information")->text,
                QStringLiteral("A magnification with that name already exists, choose a different name."));
        else
            QCOMPARE(window->editMagForm->listWidget->item(0)->text(), name);
    }

    // A cancelled calibration changes nothing.
    void addThenCancel()
    {
        start();
        // Set to true beforehand, so that the check below shows a cancelled calibration does not
        // mark anything as unsaved.
        window->measureData.saveFlag = true;
        add("M");
        // A calibration of 1.0 with the unit "pixels" is how an uncalibrated magnification is kept
        // in the lists.
        QCOMPARE(window->calibrationList->at(14), 1.0);
        QCOMPARE(window->unitList->at(14), QStringLiteral("pixels"));
        QVERIFY(!window->measureData.calibrated);
        QCOMPARE(window->ratioLabel->text(), QStringLiteral("Calibration ratio: Uncalibrated"));
        QVERIFY(window->measureData.saveFlag);
        QVERIFY(window->ui->actionSelect->isChecked());
        QVERIFY(window->ui->actionLine->isEnabled());
    }

    void addThenOk()
    {
        start();
        add("M", true);
        QCOMPARE(window->calibrationList->at(14), 0.002);
        QCOMPARE(window->unitList->at(14), QStringLiteral("mm"));
        QVERIFY(window->measureData.calibrated);
        QCOMPARE(window->ratioLabel->text(), QStringLiteral("Calibration ratio: 0.002 mm/pixels"));
        QVERIFY(!window->ui->actionCalibrate->isChecked());
    }

    void cancelWithUnsavedItemsKeepsTheStillPicture()
    {
        start("Generic Webcam");
        window->pauseVideo();
        // Setting the mode directly chooses the line tool. The drag then leaves one item, which
        // turns saveFlag to false.
        window->measureData.mode = MeasurementType::Line;
        SceneEvents::drag(window->measurementsScene, QPointF(10, 10), QPointF(100, 10));
        QVERIFY(!window->measureData.saveFlag);
        prompts->onDialog([](QDialog*) { return int(QDialog::Rejected); });
        window->caliFunc();
        // Going back to live video would lose the unsaved line, so the still picture stays after
        // the cancel.
        QCOMPARE(window->viewMode, 1);
        QCOMPARE(window->measurementsScene->items.size(), 1);
        QVERIFY(window->ui->actionSelect->isChecked());
        QVERIFY(window->ui->actionLine->isEnabled());
    }

    void cancelWithNothingUnsavedResumes()
    {
        start("Generic Webcam");
        // Nothing would be lost here, so the cancel ends in live video, unlike in the test above.
        window->measureData.saveFlag = true;
        prompts->onDialog([](QDialog*) { return int(QDialog::Rejected); });
        window->caliFunc();
        QCOMPARE(window->viewMode, 0);
    }

    void defaultCalibrationLeavesTheCurrentOne()
    {
        start();
        window->measureData.calibration = 0.123;
        // This sets the calibrations of the presets for a width. The value in use changes only
        // when a magnification is chosen.
        window->setDefCalibration(1600);
        QCOMPARE(window->measureData.calibration, 0.123);
    }

    void editorMakesTheChoiceCurrent()
    {
        start();
        add("A", true);
        add("B", true);
        // Adding B made index 15 current, so accepting with row 0, which is A, has to bring it to
        // 14.
        prompts->onDialog([this](QDialog*) {
            window->editMagForm->listWidget->setCurrentRow(0);
            return int(QDialog::Accepted);
        });
        window->magEdit();
        QCOMPARE(window->measureData.magIndex, 14);
        QVERIFY(actions().at(14)->isChecked());

        prompts->onDialog([this](QDialog*) {
            window->editMagForm->listWidget->clearSelection();
            return int(QDialog::Accepted);
        });
        window->magEdit();
        QCOMPARE(prompts->last("information")->text, QStringLiteral("You have to select a magnification."));
    }

    void onlyShow_data()
    {
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("current");
        // The columns are the presets left visible, the index to use when no usable one is stored,
        // the stored index and the expected one. With two user magnifications the indices end at
        // 15: a stored 15 is still valid, while 40 is out of range.
        QTest::newRow("capillaroscopy") << QList<int> { 0, 1, 2 } << 1 << QVariant() << 1;
        QTest::newRow("industrial") << QList<int> { 6, 7, 8, 9, 10, 11, 12, 13 } << 13 << QVariant() << 13;
        QTest::newRow("stored 15 of 16") << QList<int> { 0, 1, 2 } << 1 << QVariant(15) << 15;
        QTest::newRow("stored 40: the default") << QList<int> { 0, 1, 2 } << 1 << QVariant(40) << 1;
    }

    void onlyShow()
    {
        QFETCH(QList<int>, shown);
        QFETCH(int, fallback);
        QFETCH(QVariant, stored);
        QFETCH(int, current);
        start();
        add("A");
        add("B");
        // Written before the call that reads it; rows without a value leave the key absent.
        if (stored.isValid())
            AppSettings().setValue("Corvane/Current Mag", stored);
        window->onlyShowCalibrations(shown, fallback);
        // The list decides about the 14 presets; the user's own magnifications stay visible
        // although it does not name them.
        for (int i = 0; i < 14; ++i)
            QCOMPARE(actions().at(i)->isVisible(), shown.contains(i));
        QVERIFY(actions().at(14)->isVisible());
        QCOMPARE(window->measureData.magIndex, current);
        QVERIFY(actions().at(current)->isChecked());
        // What is stored is the position in the full list, not among the visible entries: 13 in
        // the industrial row, although only eight presets are shown.
        window->saveMagSettings();
        QCOMPARE(AppSettings().value("Corvane/Current Mag").toInt(), current);
    }

    void restartKeepsTheMagnification_data()
    {
        QTest::addColumn<bool>("userMagnification");
        QTest::newRow("a preset") << false;
        QTest::newRow("a user magnification") << true;
    }

    // After a restart the stored magnification is the one in force, checked in the menu and
    // named over the live picture.
    void restartKeepsTheMagnification()
    {
        QFETCH(bool, userMagnification);
        start("Telvaro 2.0MP Camera");
        if (userMagnification)
            add("A", true);
        else
            actions().at(3)->trigger();
        // Copied now, because the window they come from is destroyed before the comparison.
        const int index = window->measureData.magIndex;
        const QString name = actions().at(index)->text();
        const double calibration = window->measureData.calibration;
        QCOMPARE(index, userMagnification ? 14 : 3);
        // Has to come before the window is destroyed, as the second window knows the choice from
        // the settings alone.
        QVERIFY(window->saveProgState());
        window.reset();

        // The program's start: the camera starts within AppInit, then the deferred start.
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // Called by hand, so the test does not depend on the event loop getting round to it.
        window->windowsDidLoad();
        QCOMPARE(window->viewMode, 0);
        QCOMPARE(window->measureData.magIndex, index);
        QVERIFY(actions().at(index)->isChecked());
        QCOMPARE(window->currentMagnificationName(), name);
        QCOMPARE(window->magnificationLabel->text(), "Magnification: " + name);
        QCOMPARE(window->measureData.calibration, calibration);
    }

    // An earlier run in German stored its uncalibrated magnification with "Pixel": in English
    // it is uncalibrated still, and it is stored untranslated from now on.
    void uncalibratedStoredInAnotherLanguage()
    {
        {
            AppSettings s;
            s.setValue("MagNames/0", "Kapillaren");
            s.setValue("Calibrations/0", 1.0);
            s.setValue("Units/0", "Pixel");
        }
        start();
        QCOMPARE(actions().size(), 15);
        // The stored entry with key 0 comes after the 14 presets, hence index 14. Saving turns
        // that back into key 0.
        actions().at(14)->trigger();
        QVERIFY(!window->measureData.calibrated);
        QCOMPARE(window->unitList->at(14), QStringLiteral("pixels"));
        QCOMPARE(window->ratioLabel->text(), QStringLiteral("Calibration ratio: Uncalibrated"));
        QVERIFY(window->saveProgState());
        QCOMPARE(AppSettings().value("Units/0").toString(), QStringLiteral("pixels"));
    }

    // The status bar's magnification menu: every magnification, a separator before the user's own;
    // a choice makes it current, a dismissed menu changes nothing.
    void statusBarMenu()
    {
        start();
        add("A", true);
        // Adding A made it current. Going to preset 0 first lets the later choice of A show as a
        // change.
        actions().at(0)->trigger();
        QCOMPARE(window->measureData.magIndex, 0);
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), Qt::RightButton, Qt::RightButton, Qt::NoModifier);

        window->rightClickMag(&click);   // dismissed
        QCOMPARE(window->measureData.magIndex, 0);
        QStringList names;
        for (QAction* a : actions())
            names << a->text();
        // The recorded text joins the entries with a bar and leaves the separator out; its
        // position is noted by SeparatorPrompts.
        QCOMPARE(prompts->last("menu")->text, names.join(QLatin1Char('|')));
        QCOMPARE(menuSeparators, QList<int> { 14 });

        prompts->answer(QStringLiteral("A"));
        window->rightClickMag(&click);
        QCOMPARE(window->measureData.magIndex, 14);
        QVERIFY(actions().at(14)->isChecked());
        QCOMPARE(window->measureData.calibration, 0.002);
        QCOMPARE(window->magnificationLabel->text(), QStringLiteral("Magnification: A"));
    }
};

CORVANE_TEST_MAIN(TestMagnifications)
#include "tst_magnifications.moc"
