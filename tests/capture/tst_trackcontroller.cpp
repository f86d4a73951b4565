/*
 * Checks how TrackController manages its capture thread, its record and adjustment windows and its
 * camera settings. A typical test calls initCamera(), then startTracking(), and observes the
 * result through signal spies or direct connections to the controller and its thread. Because
 * frames come from another thread and windows are deleted later by the event loop, the tests poll
 * with QTRY macros, lock shared lists and flush deferred deletes by hand. Settings go to a sandbox
 * that is renewed for each test.
 */
#include "camerasdk/vantacam.h"
#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/controller/TrackController.h"
#include "capture/recording/RecordWindow.h"
#include "capture/thread/CaptureThread.h"
#include "tests/capture/CaptureTestSupport.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

using namespace capturetest;

namespace {

// Notes the order in which a thread finishes and is destroyed.
struct EndWatch {
    // No receiver object is given, so both lambdas run directly on whichever thread emits;
    // finished comes from the ending thread itself. They capture this, so the watch has to outlive
    // the watched thread, and events should be read only once that thread is gone.
    explicit EndWatch(QThread* thread)
    {
        QObject::connect(thread, &QThread::finished, [this] { events << "finished"; });
        QObject::connect(thread, &QObject::destroyed, [this] { events << "destroyed"; });
    }
    QStringList events;
};

// Sees whether capture was still running when a record window was shown.
class ShowWatch : public QObject
{
public:
    // Installed on the application, the filter sees a Show event before the window handles it,
    // which is the moment of interest.
    explicit ShowWatch(TrackController* controller) : m_controller(controller) { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    // The controller is touched only when a RecordWindow is shown, so the watch may outlive the
    // controller as long as no such window appears afterwards. Returning false lets the event go
    // on to its window.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<RecordWindow*>(watched))
            capturingAtShow << m_controller->isCapturing();
        return false;
    }
    QList<bool> capturingAtShow;

private:
    TrackController* m_controller;
};

} // namespace

class TestTrackController : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;

private slots:
    void init()
    {
        m_sandbox = std::make_unique<SettingsSandbox>();
        // A semicolon separates the devices, so index 1 in initCamera() is the webcam. Its small
        // pictures and high frame rate keep the waits for frames short.
        describeDevices("Telvaro 2.0MP Camera;Generic Webcam|size=160x120|fps=100");
    }
    void cleanup() { m_sandbox.reset(); }

    void destructorEndsTheThread_data()
    {
        // The destructor has to end the thread from three starting points: before any start, in
        // the middle of capturing and after a regular stop.
        QTest::addColumn<QString>("state");
        QTest::newRow("never given a device or started") << "new";
        QTest::newRow("capturing a webcam") << "capturing";
        QTest::newRow("after stopTracking") << "stopped";
    }
    void destructorEndsTheThread()
    {
        QFETCH(QString, state);
        // Created on the heap so that the test decides when the destructor runs, while the watch
        // is still there to record it.
        auto* controller = new TrackController;
        EndWatch watch(controller->getCaptureThread());
        if (state != "new") {
            controller->initCamera(1);
            controller->startTracking();
            QTRY_VERIFY(controller->isCapturing());
        }
        if (state == "stopped")
            controller->stopTracking();
        delete controller;
        // Comparing the whole list demands that the thread finishes before its object is
        // destroyed, and that each happens once.
        QCOMPARE(watch.events, (QStringList{ "finished", "destroyed" }));
    }

    void startTrackingTwiceStartsTheThreadOnce()
    {
        TrackController controller;
        QSignalSpy started(controller.getCaptureThread(), &QThread::started);
        controller.initCamera(1);
        controller.startTracking();
        QVERIFY(controller.isCapturing());
        // A second start while capturing has to leave the running thread as it is.
        controller.startTracking();
        QVERIFY(controller.isCapturing());
        QTRY_COMPARE(started.count(), 1);
        // started is emitted from the new thread and may come late. The extra 20 ms give a wrong
        // second start time to show up before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(started.count(), 1);
        controller.stopTracking();   // the adjustment window was never shown
        QVERIFY(!controller.isCapturing());
        QVERIFY(controller.getAdjustmentWindow()->isHidden());
    }

    void framesLeaveOnTheCaptureThread()
    {
        QMutex lock;
        QList<QImage*> forwarded;
        QList<QThread*> threads;
        QList<QImage*> announced;
        TrackController controller;   // goes first, with its thread
        // The direct connection runs the lambda on the emitting thread. With the default type it
        // would be queued to this object's thread, and the thread recorded below would say nothing
        // about where the frame left.
        connect(controller.getCaptureThread(), &CaptureThread::captureDone, this, [&](QImage* image) {
            QMutexLocker l(&lock);
            announced << image;
        }, Qt::DirectConnection);
        connect(&controller, &TrackController::updateVideoSignal, this, [&](QImage* image) {
            QMutexLocker l(&lock);
            forwarded << image;
            threads << QThread::currentThread();
        }, Qt::DirectConnection);
        controller.initCamera(1);
        controller.startTracking();
        // The lambda is called on the spot and takes the lock for one look only, so the capture
        // thread can add frames between the polls.
        QTRY_VERIFY([&] { QMutexLocker l(&lock); return forwarded.size() >= 2; }());
        // Declared after the controller, this locker releases the mutex before the controller's
        // destructor ends the thread. Were it held longer, a frame waiting for the lock could keep
        // the thread from finishing.
        QMutexLocker l(&lock);
        // The same pointer on both sides: the frame is passed on, not copied.
        QCOMPARE(forwarded.first(), announced.first());
        QCOMPARE(threads.first(), static_cast<QThread*>(controller.getCaptureThread()));
    }

    void snapshotReachesTheGuiThread()
    {
        TrackController controller;
        QThread* receivedOn = nullptr;
        // Uses the default connection type on purpose, since the queued delivery to this object's
        // thread is what the test is about.
        connect(&controller, &TrackController::snapImage, this, [&] { receivedOn = QThread::currentThread(); });
        std::thread other([&] { emit controller.getCaptureThread()->snapImage(); });
        // The emitting thread is already gone when the wait begins. The signal then arrives
        // through the event loop that QTRY_VERIFY runs.
        other.join();
        QTRY_VERIFY(receivedOn);
        QCOMPARE(receivedOn, QThread::currentThread());
    }

    void recordWindowLifeCycle()
    {
        FakePrompts prompts;
        auto* controller = new TrackController;
        QSignalSpy destroyed(controller, &TrackController::destroyRecording);
        QSignalSpy done(controller, &TrackController::recordingDoneS);
        ShowWatch shows(controller);
        controller->initCamera(1);
        controller->startTracking();
        // Capture was started just before, yet the watch must see it stopped at the moment the
        // window is shown.
        controller->showRecordWindow(QDir::tempPath(), false);
        QPointer<RecordWindow> first = controller->getRecordWindow();
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QString("Record Video"));
        QCOMPARE(shows.capturingAtShow, QList<bool>{ false });
        QCOMPARE(first->folder(), QDir::tempPath());
        emit first->recordingDone("a", "b");
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first(), (QList<QVariant>{ "a", "b" }));

        // Rejecting announces the end and clears the controller's pointer at once, while the
        // window object itself is only scheduled for deletion. No event loop runs here, so
        // sendPostedEvents carries the deletion out.
        first->reject();
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(!controller->getRecordWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);

        controller->showRecordWindow("/tmp", false);
        QPointer<RecordWindow> second = controller->getRecordWindow();
        // Asking again while a window is open gives a new window instead of reusing the old one.
        // The count of 1 further down shows that this replacement is not announced.
        controller->showRecordWindow("/tmp", false);
        QVERIFY(controller->getRecordWindow() != second);
        // Neither the controller's destructor nor the end of its window may emit destroyRecording
        // again; the 1 is still from the reject above.
        delete controller;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(destroyed.count(), 1);
        // If the second window is still alive, its destruction must not reach the deleted
        // controller. If it is already gone, the QPointer is null and deleting null does nothing.
        delete second.data();
        QCOMPARE(destroyed.count(), 1);
    }

    void removeRecordAnnouncesOnce()
    {
        FakePrompts prompts;
        TrackController controller;
        QSignalSpy destroyed(&controller, &TrackController::destroyRecording);
        controller.showRecordWindow("/tmp", false);
        QPointer<RecordWindow> window = controller.getRecordWindow();
        // Removing the window from the controller's side announces it just as a reject does, once,
        // and deletes it the same deferred way.
        controller.removeRecord();
        QCOMPARE(destroyed.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    void frameSizeWithoutTheCrop()
    {
        setCurrentTeam(2);
        TrackController controller;
        // Before a camera is set up both sizes are 0; afterwards they are the ones passed to
        // initCamera().
        QCOMPARE(controller.getFrameWidth(), 0);
        QCOMPARE(controller.getFrameHeight(), 0);
        controller.initCamera(0, 1280, 960);
        QCOMPARE(controller.getFrameWidth(), 1280);
        QCOMPARE(controller.getFrameHeight(), 960);
        controller.killCamera();
    }

    void cameraSettingsLeaveTheRk410Alone()
    {
        TrackController controller;
        controller.initCamera(0);
        // One slot each for exposure state, exposure target, exposure time and white balance
        // state, in the same order in both arrays so that they can be compared as lists.
        int before[4] = {}, after[4] = {};
        // The target is delivered as a single byte, so it goes through this variable instead of
        // straight into an int slot.
        unsigned char target = 0;
        CameraGetAeState(&before[0]);
        CameraGetAeTarget(&target);
        before[1] = target;
        CameraGetExposureTime(&before[2]);
        CameraGetAWBState(&before[3]);
        controller.setCameraSettings({ true, false, false, 12, 100, 70 });
        CameraGetAeState(&after[0]);
        CameraGetAeTarget(&target);
        after[1] = target;
        CameraGetExposureTime(&after[2]);
        CameraGetAWBState(&after[3]);
        QCOMPARE(QList<int>(after, after + 4), QList<int>(before, before + 4));
        controller.killCamera();
    }

    void adjustmentWindowIsDriven()
    {
        FakePrompts prompts;
        // Has to exist before showAdjustment(), which runs a dialog; the fake answers and counts
        // it, so the test does not stop there.
        TrackController controller;
        AdjustmentVideo* window = controller.getAdjustmentWindow();
        QCOMPARE(window->windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
        controller.showAdjustment("Capillaroscopy");   // loads the group, then runs the dialog
        QCOMPARE(prompts.count("dialog"), 1);
        // The contrast and the mirroring come from the settings group that was just loaded and
        // have to arrive in the capture thread.
        QCOMPARE(controller.getCaptureThread()->getContrast(), 160);
        QVERIFY(controller.getCaptureThread()->isMirroredHorizontally());
        // A change goes two ways: to the capture thread at once and into the settings under the
        // group loaded above.
        controller.setVideoContrast(140);
        QCOMPARE(controller.getCaptureThread()->getContrast(), 140);
        QCOMPARE(AppSettings().value("Capillaroscopy/adjustmentVideo/contrast").toInt(), 140);
        controller.clearFlips();
        QVERIFY(!controller.getCaptureThread()->isMirroredHorizontally());
        QVERIFY(!controller.getCaptureThread()->isMirroredVertically());
        // The controller forgets the window immediately but the object lives until the deferred
        // delete, so a separate guarded pointer is needed to see it go.
        QPointer<AdjustmentVideo> guard = window;
        controller.deleteAdjustmentVideo();
        QVERIFY(!controller.getAdjustmentWindow());
        // Stopping has to work without an adjustment window too.
        controller.stopTracking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }
};

CORVANE_TEST_MAIN(TestTrackController)
#include "tst_trackcontroller.moc"
