/*
 * Runs the main window against a sandboxed settings store, fake prompts and simulated devices, and
 * checks what it does by the names of the window methods entered. The usual path is to build a
 * window, clear the trace so start-up calls drop out, cause one action, signal or event, then
 * compare the recorded names or counts. The fixture objects are rebuilt around every test row, so
 * rows share no state through them. Tests that need a running program enter the real event loop
 * and carry a timer that ends it with a non-zero code if nothing else does.
 */
#include "app/mainwindow/MainScrollArea.h"
#include "app/mainwindow/MainWindow.h"
#include "app/startup/CloseSignals.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/app/support/TraceRecorder.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QInputDialog>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include <csignal>

namespace {
// A window as main() leaves it before the event loop.
std::unique_ptr<MainWindow> fullWindow()
{
    // Tests that check only what the constructor sets up create a plain MainWindow instead; this
    // helper adds the two start-up steps, settings first and then AppInit().
    auto window = std::make_unique<MainWindow>();
    window->readSettings();
    window->AppInit();
    return window;
}
}

// Qt Test calls the private slots by name: init() and cleanup() surround every row, and a slot
// ending in _data supplies the rows for the slot of the same name without that ending. Renaming
// one of such a pair without the other breaks the link.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can create them afresh and cleanup() can destroy them in a
    // chosen order, although Qt Test uses one TestMainWindow object for all rows.
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    std::unique_ptr<TraceRecorder> trace;

private slots:
    // The sandbox, prompts and device description are in place before a test body builds its
    // window, because fullWindow() already reads settings and can raise device questions.
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        simdevices::setDescription("");
        trace = std::make_unique<TraceRecorder>();
    }

    void cleanup()
    {
        // Read while the recorder still exists. A connect warning collected during the test fails
        // the row here, even when the checks in its body passed.
        QVERIFY2(trace->connectWarnings().isEmpty(), qPrintable(trace->connectWarnings().join('\n')));
        // Released in the reverse order of init(). The windows are locals of the test bodies, so
        // they are gone before the recorder, the prompts and the sandbox go.
        trace.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void actionWiring_data()
    {
        // A slot entry may hold two names joined by a comma: the first must be the first method
        // entered, the second must turn up somewhere in the trace. "countToggled,countFunc"
        // describes a checkable action, where the change of check state is signalled before the
        // trigger.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QString>("slot");   // empty: connected to nothing
        const QList<QStringList> rows {
            { "actionOpen", "openFunc" }, { "actionSave", "saveFunc" }, { "actionSaveAs", "saveAsFunc" },
            { "actionPrint", "printFunc" }, { "actionPreview", "previewFunc" }, { "actionBrowse", "browseFunc" },
            { "actionHideFolder", "hideDestFolder" }, { "actionPreferences", "openPreferences" },
            { "actionClose", "closeEvent" }, { "actionDetectDevice", "automaticallyDetectDevice" },
            { "actionInput_Device", "selectDevice" }, { "actionCamera_Pin", "videoPin" },
            { "actionCamera_Properties", "videoProperties" }, { "actionPlay", "playPauseVideoSwitch" },
            { "actionPanning", "panFunc" }, { "actionCompare_Image", "showCompareWindow" },
            { "actionLiveCompare", "showCompareLiveWindow" }, { "actionZoom_Out", "zoomOut" },
            { "actionZoom_In", "zoomIn" }, { "actionZoom_Fit", "zoomFit" }, { "actionFullSize", "fullView" },
            { "actionFull_Screen", "fullScreen" }, { "actionAdjustment", "openAdjust" },
            { "actionInfo", "infoFunc" }, { "actionExportTable", "saveThisTable" }, { "actionClear", "clearFunc" },
            { "actionLine", "lineFunc" }, { "actionSmartLine", "smartLineFunc" },
            { "actionAngle3Points", "angle3PFunc" }, { "actionAngle2Lines", "angle2LFunc" },
            { "actionCircle3Points", "circle3PFunc" }, { "actionCircleByRad", "circleBRFunc" },
            { "actionCurve", "curveFunc" }, { "actionFreeForm", "freeFormFunc" }, { "actionPolygon", "polygonFunc" },
            { "actionCount", "countToggled,countFunc" }, { "actionSelect", "changeCursor,selectFunc" }, { "actionUndo", "undoFunc" },
            { "actionRedo", "redoFunc" }, { "actionRectangle", "rectangleFunc" }, { "actionGrid", "gridFunc" },
            { "actionRuler", "rulerFunc" }, { "actionCross", "crossFunc" }, { "actionGraticule", "graticuleFunc" },
            { "actionAnnotationLine", "annotationLineFunc" }, { "actionFontColor", "openColorDialogFont" },
            { "actionItemColor", "openColorDialogItem" }, { "actionShowHideDatabase", "showHideDatabaseFunc" },
            { "actionNewCase", "newCaseFunc" }, { "actionCaseManager", "caseManagerFunc" },
            { "actionQuick_Help", "helpFunc" }, { "actionAbout", "aboutFunc" },
            { "actionEditMagnification", "magEdit" }, { "actionNewFolder", "newFolder" },
            { "actionSetRoot", "setRoot" }, { "actionSetDefRoot", "setDefRoot" },
            { "actionRefreshTree", "refreshFolder" }, { "actionCopFolder", "copyFolder" },
            { "actionCutFolder", "cutFolder" }, { "actionPasFolder", "pasteFolder" },
            { "actionDelFolder", "deleteFolder" }, { "actionReFolder", "renameFolder" },
            { "actionHideTree", "toggleTree" }, { "actionCalibrate", "caliFunc" }, { "actionSnap", "snapFunc" },
            { "actionRecord", "openRecord" }, { "actionStop", "stopVideo" }, { "actionPause", "pauseVideo" },
            { "actionText", "textFunc" }, { "actionOtsu", "colorMap" }, { "actionLanguage", "setLanguage" },
            { "actionCapillary", "initCapilaryModule" }, { "actionIndustry", "XYZModuleFunc" },
            { "actionDermatoscopy", "dermatoscopyFunc" }, { "actionFlipHorizontal", "" },
            { "actionFlipVertical", "" }, { "actionRender_Properties", "" }, { "actionFontSize", "" },
            { "actionCapilary", "" }, { "actionCapilary_2", "" }, { "actionTransimage", "" },
        };
        // The action name doubles as the row name, so a single action can be run from the command
        // line.
        for (const QStringList& row : rows)
            QTest::newRow(qPrintable(row.at(0))) << row.at(0) << false << row.at(1);
        // These rows drive the toggled signal by itself. actionCount and actionSelect also have a
        // trigger row above, hence the suffix that keeps the row names distinct.
        QTest::newRow("actionTable toggled") << "actionTable" << true << "tableFunc";
        QTest::newRow("actionCount toggled") << "actionCount" << true << "countToggled";
        QTest::newRow("actionSelect toggled") << "actionSelect" << true << "changeCursor";
    }

    // Each action reaches exactly its slot (the first window method entered; a checkable
    // action with a toggled slot runs that one first).
    void actionWiring()
    {
        QFETCH(QString, action);
        QFETCH(bool, toggle);
        QFETCH(QString, slot);
        auto window = fullWindow();
        // Looked up by object name, so an action renamed in the form fails here instead of being
        // skipped.
        QAction* a = window->findChild<QAction*>(action);
        QVERIFY(a);
        if (toggle) {
            // An action that isn't checkable emits no toggled signal.
            a->setCheckable(true);
            const bool was = a->isChecked();
            // Flips the state silently, then lets toggle() flip it back with signals on. An action
            // that began unchecked goes to checked unseen, and its slot then receives false; the
            // action ends as it started, with one toggled signal sent.
            QSignalBlocker blocker(a);
            a->setChecked(!was);
            blocker.unblock();
            trace->clear();
            a->toggle();
        } else {
            // Keeps the row independent of whether start-up left the action disabled.
            a->setEnabled(true);
            // Triggering the checked action of an exclusive group leaves it checked and sends no
            // toggled signal. actionSelect would then never enter changeCursor, which its row
            // expects first.
            if (a->isChecked() && a->actionGroup()) {
                // Live video checked Select: another tool takes the check first.
                window->ui->actionPanning->setChecked(true);
            }
            trace->clear();
            a->trigger();
        }
        // Names come in order of entry. For actionLine a trace of changeCursor, lineFunc is cut to
        // lineFunc before the comparison, while rows that start with changeCursor keep it.
        QStringList entered = trace->windowMethods();
        // Live video checked Select: a tool of the exclusive group unchecks it first.
        if (!slot.startsWith("changeCursor") && !entered.isEmpty() && entered.first() == "MainWindow::changeCursor")
            entered.removeFirst();
        if (slot.isEmpty()) {
            QVERIFY2(entered.isEmpty(), qPrintable(entered.join(',')));
        } else {
            QVERIFY2(!entered.isEmpty(), "no slot ran");
            // Later entries are tolerated because a slot may call further window methods.
            // "changeCursor,selectFunc" needs changeCursor at the front and selectFunc anywhere in
            // the list.
            const QStringList expected = slot.split(',');
            QCOMPARE(entered.first(), "MainWindow::" + expected.first());
            if (expected.size() > 1)
                QVERIFY2(entered.contains("MainWindow::" + expected.last()), qPrintable(entered.join(',')));
        }
    }

    // Emits the signals directly, without user input, so a count shows both that a connection
    // exists and that it was made once; a doubled connection would double the count.
    void constructorConnections()
    {
        MainWindow window;
        // Delivers whatever the constructor posted, so that it can't be counted as a result of the
        // signals below.
        QCoreApplication::processEvents();
        trace->clear();
        emit window.measurementsScene->moveScroll(QPointF(1, 1));
        QCOMPARE(trace->count("MainWindow::panning"), 1);
        emit window.videoScene->moveScroll(QPointF(1, 1));
        // Two, because the trace wasn't cleared after the first scene's signal.
        QCOMPARE(trace->count("MainWindow::panning"), 2);
        emit window.graphicsView->zoomWheel(QPoint(), QPoint(), 120);
        emit window.videoView->zoomWheel(QPoint(), QPoint(), 120);
        emit window.graphicsView->claheCheckedChanged(true);
        // Still zero straight after the emits: these connections must be queued, so their slots
        // run only when events are processed. A direct connection would already show 2 and 1 here.
        QCOMPARE(trace->count("MainWindow::zoomWheel"), 0);
        QCOMPARE(trace->count("MainWindow::claheFuncTriggeredFromAdjustment"), 0);
        QCoreApplication::processEvents();
        // One call from each of the two views.
        QCOMPARE(trace->count("MainWindow::zoomWheel"), 2);
        QCOMPARE(trace->count("MainWindow::claheFuncTriggeredFromAdjustment"), 1);

        trace->clear();
        emit window.measurementsScene->scrollingUp();
        emit window.measurementsScene->scrollingDown();
        emit window.imageScrollArea->scrollUp();
        emit window.imageScrollArea->scrollDown();
        emit window.measurementsScene->fullScreenClick(QPointF());
        emit window.notesDock->closing();
        emit window.databaseDock->closing();
        // Counted without processing events, so these connections must deliver directly. Each
        // scroll method is reached once from the scene and once from the scroll area.
        QCOMPARE(trace->count("MainWindow::scrollUp"), 2);
        QCOMPARE(trace->count("MainWindow::scrollDown"), 2);
        QCOMPARE(trace->count("MainWindow::fullScreenClick"), 1);
        // Both docks report to the same method.
        QCOMPARE(trace->count("MainWindow::closingDatabaseWidget"), 2);
    }

    // Describes the window after construction alone, before settings are read or anything is
    // shown.
    void initialState()
    {
        MainWindow window;
        QVERIFY(!window.isVisible());
        QCOMPARE(window.moduleGroup, QStringLiteral("Corvane"));
        QCOMPARE(window.frameWidth, -1);
        QCOMPARE(window.frameHeight, -1);
        // isHidden() tells whether a widget was hidden explicitly. isVisible() would be false for
        // every child here, since the window itself isn't shown.
        QVERIFY(window.imageScrollArea->isHidden());
        QVERIFY(window.videoScrollArea->isHidden());
        QVERIFY(!window.ui->dockWidget_6->isHidden());
        QVERIFY(!window.ui->dockWidgetTable->isHidden());
        // tabifiedDockWidgets() leaves out the dock it is asked about, so a list of one means the
        // two docks share a tab group with no third.
        QCOMPARE(window.tabifiedDockWidgets(window.ui->dockWidget_6),
            QList<QDockWidget*> { window.ui->dockWidgetTable });
        QVERIFY(window.databaseDock->isHidden());
        QVERIFY(!window.ui->actionShowHideDatabase->isVisible());
        // With no popup menu, QMainWindow offers no context menu for switching docks and toolbars.
        QCOMPARE(window.createPopupMenu(), nullptr);
        // The cast gives both sides the same pointer type and selects the MeasurementHost part of
        // the window, whose address may differ from that of the window.
        QCOMPARE(window.measurementsScene->host(), static_cast<MeasurementHost*>(&window));
        QCOMPARE(window.videoScene->host(), static_cast<MeasurementHost*>(&window));
        QCOMPARE(window.resultsTable(), nullptr);
        QCOMPARE(window.resolutionLabelText(), QString());
        QCOMPARE(window.ui->dockWidgetTable->windowTitle(), QStringLiteral("  Measurement results  "));
        QCOMPARE(window.ui->actionZoom_In->shortcut(), QKeySequence(Qt::Key_F4));
    }

    void close_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("accepted");
        // The answer 0 is a filler: close() queues an answer only in rows where a question is
        // expected.
        QTest::newRow("nothing unsaved") << true << 0 << false << true;
        QTest::newRow("unsaved, Cancel") << false << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("unsaved, Ok") << false << int(QMessageBox::Ok) << true << true;
    }

    void close()
    {
        QFETCH(bool, saved);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, accepted);
        auto window = fullWindow();
        window->measureData.saveFlag = saved;
        // Queued beforehand, because the question is asked and answered while the close event is
        // being handled.
        if (asked)
            prompts->answer(answer);
        trace->clear();
        // Sent directly so that the verdict can be read from the event. A QCloseEvent starts out
        // accepted, so the Cancel row passes only if the window ignores it.
        QCloseEvent event;
        QCoreApplication::sendEvent(window.get(), &event);
        QCOMPARE(event.isAccepted(), accepted);
        QCOMPARE(prompts->count("warning"), asked ? 1 : 0);
        if (asked)
            QCOMPARE(prompts->last("warning")->title, QStringLiteral("Exit Corvane"));
        // Settings are written when the close goes through, and not when it is cancelled.
        QCOMPARE(trace->count("MainWindow::saveProgState"), accepted ? 1 : 0);
    }

    // The close of a logout asks nothing, with measurements unsaved too, and writes the
    // settings as Exit does.
    void closeWithoutAsking()
    {
        auto window = fullWindow();
        // Shown first, so that the later visibility check proves the window was really closed.
        window->show();
        window->measureData.saveFlag = false;
        prompts->asked.clear();   // start-up's device questions
        trace->clear();
        QVERIFY(window->closeWithoutAsking());
        QVERIFY(!window->isVisible());
        QCOMPARE(prompts->asked.size(), 0);
        QCOMPARE(trace->count("MainWindow::saveProgState"), 1);
    }

    // Exit ends the program whatever other windows are open: none holds it running.
    void exitEndsTheProgramWithTheAboutBoxOpen()
    {
        // The window is shown because the end of the program depends on visible windows; the About
        // box stays open beside it while Exit is triggered.
        auto window = fullWindow();
        window->show();
        window->aboutFunc();
        QVERIFY(window->aboutWindow->isVisible());
        // Context object for both timers. When the test returns, its destruction cancels the
        // five-second timer, which could otherwise end the event loop of a later test with -1.
        QObject guard;
        // Deferred until exec() is running, as a request to quit made before the loop starts is
        // lost.
        QTimer::singleShot(0, &guard, [&] {
            window->ui->actionClose->trigger();
            QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(-1); });
        });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(trace->count("MainWindow::saveProgState"), 1);
    }

    // SIGTERM (a logout) ends the program whatever is open: the box, menu or dialog ends
    // unanswered and returns to the code that opened it before anything is torn down; the
    // settings are written and the event loop ends with 0, also while the unsaved-measurements
    // question or the restart a language change asks for is under way.
    void signalEndsWhateverIsOpen_data()
    {
        // The text selects the branch to run; "restart question" matches no comparison and takes
        // the final else.
        QTest::addColumn<QString>("open");
        QTest::newRow("message box") << "message box";
        QTest::newRow("menu") << "menu";
        QTest::newRow("dialog") << "dialog";
        QTest::newRow("About box") << "About box";
        QTest::newRow("Exit question") << "Exit question";
        QTest::newRow("restart question") << "restart question";
    }
    // Three timers work together inside exec(): one opens the chosen box, a repeating one waits
    // until it is visible and raises the signal, and a last one ends a stuck run.
    void signalEndsWhateverIsOpen()
    {
        QFETCH(QString, open);
        auto window = fullWindow();
        window->show();
        // Dropped only after fullWindow(), so the questions of start-up still meet the fakes.
        prompts.reset();   // the real boxes, run in loops of their own
        CloseSignals closeSignals;
        QObject::connect(&closeSignals, &CloseSignals::closeRequested, window.get(), [&window] {
            // As the program's start-up does.
            if (window->closeWithoutAsking())
                QCoreApplication::exit(0);
        });
        QMenu menu;
        menu.addAction("Copy Folder");
        // Child of the window, yet on the stack: being declared later it is destroyed first and
        // removes itself from the window, which therefore doesn't delete it again.
        QDialog dialog(window.get());
        QString answered;   // what the opener got back, and whether the teardown had begun
        // Records the order of events as well as the answer. A dialog that returns 0 in time gives
        // "0"; if the settings were already saved it gives "0 after the teardown", which fails the
        // comparison at the end.
        const auto returned = [&](const QString& answer) {
            answered = answer + (trace->count("MainWindow::saveProgState") > 0 ? " after the teardown" : "");
        };
        // The signal once the box, menu or dialog is up.
        QTimer raiser;
        // Keeps firing in the nested loops that boxes and menus run, which is how it can act while
        // the opener is still blocked.
        QObject::connect(&raiser, &QTimer::timeout, [&] {
            QWidget* shown = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                : QApplication::activePopupWidget();
            // The About box is asked for directly, without relying on its being modal or a popup.
            if (open == "About box")
                shown = window->aboutWindow->isVisible() ? window->aboutWindow : nullptr;
            if (!shown || !shown->isVisible())
                return;
            // The restart's language question is answered; its close then asks.
            if (auto* language = qobject_cast<QInputDialog*>(shown)) {
                // Takes the second language in the list. The early return leaves the timer
                // running, so a later tick finds the unsaved-measurements question and raises the
                // signal on that.
                language->setTextValue(language->comboBoxItems().value(1));
                language->accept();
                return;
            }
            // Stopped first, so that the signal is raised once.
            raiser.stop();
            raise(SIGTERM);
        });
        raiser.start(20);
        // Opened from within the event loop, because the box, menu and dialog calls return only
        // after they have been closed.
        QTimer::singleShot(0, window.get(), [&] {
            if (open == "message box")
                returned(QString::number(Prompts::instance().information(window.get(), "Saved", "The picture is saved.")));
            else if (open == "menu")
                returned(Prompts::instance().execMenu(&menu, window->mapToGlobal(QPoint(50, 50))) ? "an entry" : "none");
            else if (open == "dialog")
                returned(QString::number(Prompts::instance().execDialog(&dialog)));
            else if (open == "About box")
                window->aboutFunc();
            else if (open == "Exit question") {
                // Marks measurements as unsaved, without which Exit would close at once and there
                // would be no question to interrupt.
                window->measureData.saveFlag = false;
                window->ui->actionClose->trigger();
            } else {
                window->measureData.saveFlag = false;
                window->ui->actionLanguage->trigger();
            }
        });
        // Code 99 tells a run that hung from a proper end with 0. The window is the context, so
        // the timer dies with it.
        QTimer::singleShot(20000, window.get(), [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isVisible());
        // Exactly one, also in the rows where a close was already under way when the signal asked
        // for another.
        QCOMPARE(trace->count("MainWindow::saveProgState"), 1);
        // The remaining rows never call returned(), so they have no answer to compare.
        if (open == "message box" || open == "dialog")
            QCOMPARE(answered, QStringLiteral("0"));
        else if (open == "menu")
            QCOMPARE(answered, QStringLiteral("none"));
    }

    void exitOkAsksOnlyWhileUnsaved()
    {
        MainWindow window;
        window.measureData.saveFlag = true;
        QVERIFY(window.exitOk());
        QCOMPARE(prompts->count("warning"), 0);
        window.measureData.saveFlag = false;
        // No answer has been queued yet; the fake's reply in that case must count as a refusal.
        QVERIFY(!window.exitOk());
        QCOMPARE(prompts->last("warning")->title, QStringLiteral("Corvane"));
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("Measurements' datas will be deleted.\nAre you sure you want to continue?"));
        prompts->answer(int(QMessageBox::Ok));
        QVERIFY(window.exitOk());
        // Agreeing sets the flag again, so a following exitOk() would pass without a second
        // question, as in the first check.
        QVERIFY(window.measureData.saveFlag);
    }

    // An empty slot means that the key release must enter no traced window method.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("slot");
        QTest::newRow("F11 release") << int(Qt::Key_F11) << 0 << false << false << "snapFunc";
        QTest::newRow("F11 auto-repeat") << int(Qt::Key_F11) << 0 << true << false << "";
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << false << false << "playPauseVideoSwitch";
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << false << false << "restartCamera";
        QTest::newRow("Save in full screen") << int(Qt::Key_S) << int(Qt::ControlModifier) << false << true
                                             << "saveFunc";
        QTest::newRow("Save outside full screen") << int(Qt::Key_S) << int(Qt::ControlModifier) << false << false
                                                  << "";
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, repeat);
        QFETCH(bool, fullScreen);
        QFETCH(QString, slot);
        auto window = fullWindow();
        window->fullScreenOn = fullScreen;
        // sendEvent() hands the event straight to the window and bypasses shortcut handling, so an
        // action's shortcut can't produce the result.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), repeat);
        QCoreApplication::sendEvent(window.get(), &press);
        // Cleared between press and release, so only what the release causes is judged.
        trace->clear();
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), QString(), repeat);
        QCoreApplication::sendEvent(window.get(), &release);
        const QStringList entered = trace->windowMethods();
        if (slot.isEmpty())
            QVERIFY2(entered.isEmpty(), qPrintable(entered.join(',')));
        else
            QVERIFY2(entered.contains("MainWindow::" + slot), qPrintable(entered.join(',')));
    }

    void arrowsStepThroughPicturesOnlyInFullScreen_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("full screen") << true;
        QTest::newRow("window") << false;
    }

    void arrowsStepThroughPicturesOnlyInFullScreen()
    {
        QFETCH(bool, fullScreen);
        auto window = fullWindow();
        window->fullScreenOn = fullScreen;
        trace->clear();
        // Presses alone are sent here, unlike in keys(), where the release counts. Over the two
        // presses each scroll method must run once in full screen and not at all in a window.
        QTest::keyPress(window.get(), Qt::Key_Left);
        QTest::keyPress(window.get(), Qt::Key_Down);
        QCOMPARE(trace->count("MainWindow::scrollDown"), fullScreen ? 1 : 0);
        QCOMPARE(trace->count("MainWindow::scrollUp"), fullScreen ? 1 : 0);
    }

    void teardown()
    {
        // Builds and destroys five shown windows in turn under one sandbox and one set of prompts,
        // so a later window meets whatever state an earlier one left behind.
        for (int i = 0; i < 5; ++i) {
            auto window = fullWindow();
            window->show();
            QCoreApplication::processEvents();
        }
        // A live view lent elsewhere (as the live compare window borrows it) goes once.
        auto window = fullWindow();
        QWidget elsewhere;
        // takeWidget() gives up the scroll area's ownership; the new parent then takes the view
        // out of the window's own widget tree, so destroying the children no longer covers it.
        window->videoScrollArea->takeWidget();
        window->videoView->setParent(&elsewhere);
        // Kept outside the window, whose members can't be read after the reset. The pointer turns
        // null when the view is deleted; as elsewhere is still alive at the check, the deletion
        // must have come from the window.
        QPointer<VideoView> view = window->videoView;
        window.reset();
        QVERIFY(view.isNull());
    }
};

// The class is declared in a .cpp file, so the moc output included below must follow its
// definition.
CORVANE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
