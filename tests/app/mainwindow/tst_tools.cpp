/*
 * Drives the main window's tool actions and checks what they leave behind: view mode, measuring
 * mode, hint text, cursor and the category picker. A test first brings the window up with
 * startLive, which runs a simulated camera, or startStill, which shows a plain picture; it then
 * triggers actions or calls window methods and reads the window's members back. Settings go
 * through a sandbox and dialogs through fake prompts, both created before a window exists and
 * released after it. Where a call is judged by what it reaches in the scene, a TraceRecorder
 * counts or filters the traced calls.
 */
#include "app/mainwindow/MainScrollArea.h"
#include "app/mainwindow/MainWindow.h"
#include "capture/live/VideoView.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/GraphicsView.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_categoryForm.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>

// Window, prompts and sandbox are rebuilt for each data row, so a mode, a stored category name or
// a prepared answer does not carry over to the next one.
class TestTools : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<MainWindow> window;

    void startLive()
    {
        // The simulated device is described before the window is built, so it is in place for
        // everything the window does from its construction on.
        simdevices::setDescription("Generic Webcam");
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        // The device index is chosen by hand and the camera restarted, which leaves viewMode at 0,
        // the live view. The tests that expect a freeze depend on that starting value.
        window->deviceIndex = 0;
        window->restartCamera();
        QVERIFY(window->viewMode == 0);
    }

    void startStill()
    {
        simdevices::setDescription("");
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // changeLabel takes the 800 x 600 picture as the current still, so a test can measure,
        // save or clear without a file on disk.
        window->changeLabel(picture);
    }

private slots:
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
    }

    void cleanup()
    {
        // The window goes first because it was built on top of the prompts and the sandbox and may
        // still use them while it is destroyed. The device description is cleared last, when no
        // window is left.
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    // The columns are the action's object name, the measuring mode it sets, the hint shown and
    // whether a second trigger returns to Select. Text and Annotation line are the two rows that
    // keep their mode.
    void tools_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("togglesBack");
        QTest::newRow("Distance") << "actionLine" << 2 << "Draw a line by dragging it." << true;
        QTest::newRow("SmartLine") << "actionSmartLine" << 3 << "Draw a line by dragging it." << true;
        QTest::newRow("Radius 3 Points") << "actionCircle3Points" << 5
                                         << "Draw a circle by marking three points on the periphery." << true;
        QTest::newRow("Radius By Radius") << "actionCircleByRad" << 6 << "Draw a circle by dragging its radius." << true;
        QTest::newRow("Angle 2 Lines") << "actionAngle2Lines" << 8 << "Draw an angle by dragging two lines." << true;
        QTest::newRow("Angle 3 Points") << "actionAngle3Points" << 9 << "Draw an angle by marking three points." << true;
        QTest::newRow("Curve") << "actionCurve" << 10 << "Draw a path to create a curve." << true;
        QTest::newRow("Free Form") << "actionFreeForm" << 11 << "Draw a path to create a free form area." << true;
        QTest::newRow("Polygon") << "actionPolygon" << 12
                                 << "Draw a polygon by clicking its corners. Double click to close the polygon." << true;
        QTest::newRow("Count") << "actionCount" << 14 << "Count objects by pressing them." << true;
        QTest::newRow("Text") << "actionText" << 15 << "Press a point where you want to write a text." << false;
        QTest::newRow("Annotation line") << "actionAnnotationLine" << 16
                                         << "Draw a line from the object you want to annotate and write the annotation."
                                         << false;
    }

    // Chosen from live video the picture freezes and the tool's state holds; chosen again
    // a drawing tool goes back to Select.
    void tools()
    {
        QFETCH(QString, action);
        QFETCH(int, mode);
        QFETCH(QString, hint);
        QFETCH(bool, togglesBack);
        startLive();
        // The action is looked up by object name, so the first column of a row has to match the
        // name in the form exactly.
        QAction* a = window->findChild<QAction*>(action);
        a->trigger();
        // The live view was 0 before the trigger; 1 is the frozen picture.
        QCOMPARE(window->viewMode, 1);
        QCOMPARE(window->measureData.mode, mode);
        QCOMPARE(window->instructionsLabel->text(), hint);
        if (togglesBack) {
            QCOMPARE(window->measureData.lastMode, mode);
            QCOMPARE(window->graphicsView->cursor().shape(), Qt::CrossCursor);
        }
        // The second trigger separates the two kinds of tool: Distance goes from mode 2 to 0 and
        // checks Select, while Text stays at 15.
        a->trigger();
        if (togglesBack) {
            QVERIFY(window->ui->actionSelect->isChecked());
            QCOMPARE(window->measureData.mode, 0);
            QCOMPARE(window->instructionsLabel->text(), QStringLiteral("Select an item by left mouse button."));
        } else {
            QCOMPARE(window->measureData.mode, mode);
        }
    }

    // Panning is the exception among the tools started from live video: it sets its own mode, 20,
    // but viewMode stays 0, so the video is not frozen.
    void panKeepsLiveVideo()
    {
        startLive();
        window->ui->actionPanning->trigger();
        QCOMPARE(window->viewMode, 0);
        QCOMPARE(window->measureData.mode, 20);
        QCOMPARE(window->instructionsLabel->text(), QStringLiteral("Pan the image with the left mouse button."));
    }

    void countWindow()
    {
        startStill();
        {
            // The names are written after the window has started, so finding them in the picker
            // shows that they are read when Count is triggered or later, not just at start. The
            // inner block ends the settings object before that trigger.
            AppSettings settings;
            for (int i = 0; i < 6; ++i)
                settings.setValue(QString("Corvane/Category/%1").arg(i), QString("Kind%1").arg(i));
        }
        window->ui->actionCount->trigger();
        QVERIFY(window->categoryWindow->isVisible());
        QCOMPARE(window->categoryWindow->pos(), QPoint(1000, 100));
        // Stored names count from 0 and the buttons from a, so index 2 lands on the c button. Its
        // label then reads k for the name Kind2.
        QCOMPARE(window->categoryForm->catcButton->text(), QStringLiteral("Kind2"));
        QCOMPARE(window->categoryForm->catcLabel->text(), QStringLiteral("k"));
        // Count works as a switch for the picker: one trigger shows it, the next hides it, a third
        // shows it again. Choosing another tool must also hide it and uncheck Count.
        window->ui->actionCount->trigger();
        QVERIFY(!window->categoryWindow->isVisible());
        window->ui->actionCount->trigger();
        QVERIFY(window->categoryWindow->isVisible());
        window->ui->actionLine->trigger();
        QVERIFY(!window->ui->actionCount->isChecked());
        QVERIFY(!window->categoryWindow->isVisible());
    }

    void leavingCountPutsThePickerAway_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Save Image") << true;
        QTest::newRow("opening a picture") << false;
    }

    // Saving and opening switch to Select: the tool bar shows it and the category picker goes.
    void leavingCountPutsThePickerAway()
    {
        QFETCH(bool, save);
        startStill();
        window->ui->actionCount->trigger();
        QVERIFY(window->categoryWindow->isVisible());
        if (save) {
            window->ui->actionSave->trigger();
            // Saving asks for a text exactly once, through the fake prompt, so the test runs on
            // without a dialog waiting for input.
            QCOMPARE(prompts->count("getText"), 1);
        } else {
            QImage picture(80, 60, QImage::Format_RGB32);
            picture.fill(Qt::white);
            const QString path = sandbox->path() + "/other.png";
            QVERIFY(picture.save(path));
            // Opening needs a real file, so a small picture is first written below the sandbox
            // path. A picture opened this way gives viewMode 2, unlike the 1 of a frozen video.
            window->changeImage(path);
            QCOMPARE(window->viewMode, 2);
        }
        // Both ways of leaving Count meet here and must end in the same state.
        QCOMPARE(window->measureData.mode, 0);
        QVERIFY(window->ui->actionSelect->isChecked());
        QVERIFY(!window->ui->actionCount->isChecked());
        QVERIFY(!window->categoryWindow->isVisible());
    }

    void categoriesWithoutNames()
    {
        startStill();
        // Only the first category key is written, and later removed. The b label is checked in the
        // first state and the f button in the second, though neither has a stored key of its own;
        // updateCategories runs after each change so that the form shows the new settings.
        AppSettings().setValue("Corvane/Category/0", "");
        window->updateCategories();
        QCOMPARE(window->categoryForm->cataButton->text(), QString());
        QCOMPARE(window->categoryForm->cataLabel->text(), QString());
        QCOMPARE(window->categoryForm->catbLabel->text(), QString());
        AppSettings().remove("Corvane/Category/0");
        window->updateCategories();
        QCOMPARE(window->categoryForm->catfButton->text(), QStringLiteral("f"));
    }

    // A name longer than its button is cut with "…" and whole in the tip; an "&" stays.
    void longCategoryNames()
    {
        startStill();
        // The name is 68 characters long, which is too wide for the button, and holds markup to
        // test the tip as well.
        const QString longName = "Giant capillary <b>with</b> " + QString(40, 'W');
        AppSettings().setValue("Corvane/Category/0", longName);
        AppSettings().setValue("Corvane/Category/1", "R&D");
        window->updateCategories();
        QRadioButton* cut = window->categoryForm->cataButton;
        QVERIFY(cut->text().endsWith(QChar(0x2026)));
        QVERIFY(cut->sizeHint().width() <= cut->maximumWidth());
        QTextDocument tip;
        // A tip is read as rich text. Rendering it and taking the plain text gives back the tags
        // only if they were escaped; otherwise the bold tags would vanish and the comparison would
        // fail.
        tip.setHtml(cut->toolTip());
        QCOMPARE(tip.toPlainText(), longName);
        // A single ampersand in button text marks a shortcut letter, so it is doubled to be shown
        // as one. This name fits its button and therefore gets no tip.
        QCOMPARE(window->categoryForm->catbButton->text(), QString("R&&D"));
        QVERIFY(window->categoryForm->catbButton->toolTip().isEmpty());
    }

    // A question is expected only for a still with unsaved work. Live video and a saved still are
    // left alone without one, and Cancel keeps the items.
    void clearAll_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("live view") << true << false << 0 << false << false;
        QTest::newRow("still, saved") << false << true << 0 << false << false;
        QTest::newRow("still, unsaved, Cancel") << false << false << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("still, unsaved, Ok") << false << false << int(QMessageBox::Ok) << true << true;
    }

    void clearAll()
    {
        QFETCH(bool, live);
        QFETCH(bool, saved);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, cleared);
        live ? startLive() : startStill();
        // The flag is set after the window has started, so the row's value is the one clearFunc
        // sees.
        window->measureData.saveFlag = saved;
        // The answer has to be prepared before clearFunc runs, since the warning is raised inside
        // that call.
        if (asked)
            prompts->answer(answer);
        TraceRecorder trace;
        window->clearFunc();
        QCOMPARE(prompts->count("warning"), asked ? 1 : 0);
        if (asked)
            QCOMPARE(prompts->last("warning")->title, QStringLiteral("Clear all"));
        // The trace lines are matched by their beginning, so whatever follows the method name on a
        // line does not matter.
        QCOMPARE(!trace.lines().filter(QRegularExpression("^GraphicsScene::clearAllItems")).isEmpty(), cleared);
        if (cleared) {
            QCOMPARE(window->instructionsLabel->text(), QStringLiteral("All items deleted."));
            // The one row that clears starts with the flag at false, so true here was set by
            // clearing: an emptied picture counts as saved.
            QVERIFY(window->measureData.saveFlag);
        }
    }

    void panningScrollsWholeSteps()
    {
        startStill();
        window->resize(400, 300);
        window->show();
        QImage picture(3000, 3000, QImage::Format_RGB32);
        window->changeLabel(picture);
        window->fullView();
        // The picture is far larger than the window, but the scroll bars get their range only once
        // pending layout events have run. Without this, setValue(100) could be clamped to a
        // smaller maximum.
        QCoreApplication::processEvents();
        QScrollBar* h = window->imageScrollArea->horizontalScrollBar();
        QScrollBar* v = window->imageScrollArea->verticalScrollBar();
        h->setValue(100);
        v->setValue(100);
        // The step is cut to whole pixels before it is subtracted: 3.7 becomes 3 and gives 97,
        // where cutting the result 96.3 would give 96. Likewise -2.2 becomes -2 and gives 102.
        window->panning(QPointF(3.7, -2.2));
        QCOMPARE(h->value(), 97);
        QCOMPARE(v->value(), 102);
    }

    void undoAndRedoOnlyInTheStillViews()
    {
        startLive();
        TraceRecorder trace;
        window->undoFunc();
        window->redoFunc();
        // Undo may be traced under either scene class, so both counts are added.
        QCOMPARE(trace.count("MeasurementsScene::undo") + trace.count("GraphicsScene::undo"), 0);
        window->pauseVideo();
        // Clearing the trace makes the second half count only what happens after the pause.
        trace.clear();
        window->undoFunc();
        window->redoFunc();
        QVERIFY(trace.count("MeasurementsScene::undo") + trace.count("GraphicsScene::undo") > 0);
        QVERIFY(trace.count("MeasurementsScene::redo") + trace.count("GraphicsScene::redo") > 0);
    }

    void selectCursorAndModules()
    {
        startStill();
        // True selects the arrow used for picking items, false the cross used for drawing.
        window->changeCursor(true);
        QCOMPARE(window->graphicsView->cursor().shape(), Qt::ArrowCursor);
        window->changeCursor(false);
        QCOMPARE(window->graphicsView->cursor().shape(), Qt::CrossCursor);
        window->disableModules();
        QVERIFY(!window->ui->actionCapillary->isEnabled());
        QVERIFY(!window->ui->actionDermatoscopy->isEnabled());
        QVERIFY(!window->ui->actionIndustry->isEnabled());
    }
};

CORVANE_TEST_MAIN(TestTools)
#include "tst_tools.moc"
