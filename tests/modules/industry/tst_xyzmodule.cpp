/*
 * Drives the XYZ measuring module against a simulated gauge and checks button texts, prompts,
 * request times and stored file names. Every test row gets a new fixture, database, temporary
 * folder, port lister, simulator and live scene. A test that needs a gauge calls useSimulator
 * before it makes the module, because the module searches the ports while it is being constructed.
 * After that readings arrive through the event loop, so a test waits until the button offers "Set
 * START Point" before it expects a press to take a point. A test that has opened a case flushes
 * the pending writes before it deletes the module. The last two tests check the preferences pages
 * and the module factories without a gauge.
 */
#include "app/ModuleRegistry.h"
#include "app/results/ResultsFile.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/files/WholeFileWriter.h"
#include "imaging/scene/MeasureData.h"
#include "modules/industry/cases/IndustryGUI.h"
#include "modules/industry/data/IndustryModuleData.h"
#include "modules/industry/database/XYZDatabase.h"
#include "modules/industry/measurement/ZMeasurement.h"
#include "modules/industry/module/IndustryModuleIndustry.h"
#include "modules/industry/module/IndustryRegistration.h"
#include "modules/industry/module/XYZModuleBase.h"
#include "modules/industry/preferences/XYZPreferences.h"
#include "modules/industry/serial/SerialCom.h"
#include "modules/industry/window/XYZModuleGUI.h"
#include "platform/serial/SerialPortLister.h"
#include "tests/modules/industry/support/IndustryFixture.h"
#include "tests/support/InstrumentSimulator.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {
// Installs itself on construction and uninstalls itself on destruction, so in between a search for
// ports finds just what a test put into entries. An empty list stands for a computer with no
// instrument.
class TestLister : public SerialPortLister
{
public:
    TestLister() { install(this); }
    ~TestLister() override { install(nullptr); }
    QList<SerialPortEntry> availablePorts() override
    {
        ++calls;
        return entries;
    }
    QList<SerialPortEntry> entries;
    // Counts the searches. If it is still 1 after a pause, sampling went on over the same link
    // without looking for the port again.
    int calls = 0;
};

// Prompts whose directory dialog takes its time, as a user does.
class SlowDirectoryPrompts : public FakePrompts
{
public:
    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) override
    {
        // qWait keeps the event loop running, so a sampling timer that was not paused would still
        // fire here. A plain sleep would hold the timers back and hide a missing pause.
        QTest::qWait(1200);
        return FakePrompts::getExistingDirectory(parent, caption, dir);
    }
};

// NoInstrument is expected when no port is listed, Silent when a port is there but gives no usable
// reading. Both are compared as whole strings, so a changed word or line break in the module must
// be repeated here.
const QString NoInstrument = "No measuring instrument could be found.\nConnect your instrument and restart Corvane "
                             "Industrial Module\nto enable XYZ-measurments.";
const QString Silent = "No value could be read from the Measuring Instrument.\nMake sure you have connected it "
                       "properly and press 'Connect to device'.";
const QString Date = "02-03-2026 10.15";

// Gives 0, 1 or 2: a scene counts once however many items it holds, so the result can be compared
// with the number of points taken.
int thumbnailCount(ZMeasurement* view)
{
    return int(!view->startScene->items().isEmpty()) + int(!view->stopScene->items().isEmpty());
}

// A press of the mouse on a button as the window system delivers it: queued, handled when
// the event loop comes to it.
void queuePress(QPushButton* button)
{
    const QPointF centre = QRectF(button->rect()).center();
    // Press and release both lie inside the button, which makes them a click. The release reports
    // no button as held, since that argument describes the state after the event. The event queue
    // owns and deletes both events.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(button, new QMouseEvent(type, centre, Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}
}

class TestXYZModule : public QObject
{
    Q_OBJECT
    IndustryFixture* m_fx = nullptr;
    // Owned here and used by the modules through a plain pointer. The registration test deletes it
    // early and sets it to null so that cleanup does not delete it a second time.
    XYZDatabase* m_db = nullptr;
    QTemporaryDir* m_folder = nullptr;
    TestLister* m_lister = nullptr;
    InstrumentSimulator* m_sim = nullptr;
    // Handed by address to the scene and the modules. As a value member it outlives them, and it
    // is not rebuilt between tests; init sets only its font.
    measureData m_record;
    VideoScene* m_liveScene = nullptr;
    VideoView* m_liveView = nullptr;
    // A module gets the address of this pointer, not the scene itself, so the pointer has to live
    // as long as the module.
    GraphicsScene* m_current = nullptr;
    // Passed to the view by address, which is why it is a member and not a local variable of init.
    QImage m_frame;

    // Ends in a slash because file names are appended to it directly.
    QString folder() const { return m_folder->path() + "/"; }
    // The module has no parent, so the caller must delete it, and must do so before cleanup takes
    // away the database and scenes it points to.
    XYZModuleBase* makeModule()
    {
        auto* module = new XYZModuleBase(nullptr, m_db, folder(), &m_current, &m_record);
        // Quicker than the link's own rhythm of 400, 20 and 5000, so that many requests fit into a
        // short wait. The last value is the link's time-out in milliseconds.
        module->link()->setIntervals(40, 5, 5000);
        return module;
    }
    // As the main window answers saveXYZValuesSignal: the values file written beside the
    // picture and handed back to the module, which stores it with its picture.
    static void answerAsTheMainWindow(XYZModuleBase* module)
    {
        // The slot runs directly inside the emit, so the values are handed over before the STOP
        // press returns. With the module as context the connection ends with it. A failing QVERIFY
        // leaves only the lambda, but still marks the test as failed.
        connect(module, &XYZModuleBase::saveXYZValuesSignal, module, [module](const QString& path) {
            const QString text = ResultsFile::textPathFor(path);
            // With START and STOP both read at 1.5 the height is 0 and the text becomes
            // "ZMeasurement", "Height", "0" and "mm", separated by tabs.
            const QByteArray values = "ZMeasurement\tHeight\t" + QByteArray::number(module->getZValue()) + "\tmm";
            // If the write fails, the module is not called back and must find out by itself that
            // no values were handed over.
            if (WholeFileWriter::save(text, values))
                QVERIFY(module->saveFile(QFileInfo(text).fileName(), values));
        });
    }
    // Call this before makeModule: with no port listed at that moment the module warns and offers
    // "Connect to device" instead of connecting.
    void useSimulator()
    {
        QVERIFY2(m_sim->start(), qPrintable(m_sim->errorString()));
        m_lister->entries.append({m_sim->host(), "Mitutoyo Digimatic", ""});
        // The value stays at 1.5 until a test changes it, so START and STOP normally give the same
        // reading and a height of 0.
        m_sim->setValue(1.5);
    }

private slots:
    void initTestCase()
    {
        // The driver has to be known before init opens the first database.
        registerSqlCipherDriver();
        // Lets a signal spy record the lists of readings that the link sends out.
        qRegisterMetaType<QList<double>>();
    }
    void init()
    {
        m_fx = new IndustryFixture;
        m_db = new XYZDatabase;
        QVERIFY(m_db->open());
        m_folder = new QTemporaryDir;
        m_lister = new TestLister;
        m_sim = new InstrumentSimulator;
        m_record.textFont = QFont("Verdana", 18);
        // The order matters from here on: the scene needs the record, the view needs the scene,
        // and the frame is filled before the view is told to draw it.
        m_liveScene = new VideoScene(nullptr, &m_record);
        m_liveView = new VideoView(m_liveScene);
        m_frame = QImage(320, 240, QImage::Format_RGB32);
        m_frame.fill(Qt::red);
        m_liveView->setFrame(&m_frame);
        m_liveView->doUpdate();
        m_current = m_liveScene;
    }
    // Undoes init in reverse, so the view goes before the scene it shows. Any module a test made
    // must be gone by now.
    void cleanup()
    {
        delete m_liveView;
        delete m_liveScene;
        delete m_sim;
        delete m_lister;
        delete m_folder;
        delete m_db;
        delete m_fx;
    }

    void windowAndInterface()
    {
        XYZModuleBase* module = makeModule();
        QCOMPARE(module->getType(), 4);
        QCOMPARE(module->getName(), QString("XYZMeasurements"));
        QCOMPARE(module->getHelpFileName(), QString("CorvaneXYZMeasurementHelp.chm"));
        XYZModuleGUI* window = module->xyzWindow();
        // The Z view is the third entry of the main layout, counted from 0 as index 2.
        QCOMPARE(window->mainLayout->itemAt(2)->widget(), static_cast<QWidget*>(window->zView));
        const QList<QAction*> tools = window->toolBar->actions();
        QCOMPARE(tools.last(), window->zAction);
        // The spacer sits directly before the Z action, at index n - 2 of n actions, and so keeps
        // that action at the far end of the tool bar.
        QCOMPARE(window->toolBar->widgetForAction(tools.at(tools.size() - 2)), window->spacer);
        QCOMPARE(window->zAction->text(), QString("Hide Z Measurement"));
        QVERIFY(!QPixmap(":/Corvane/images/xyzmeasurement/xy-measurement.png").isNull());
        QVERIFY(!QPixmap(":/Corvane/images/xyzmeasurement/z-measurement.png").isNull());
        // The cast to ModuleBase comes first so that the check starts from the general pointer
        // type, from which the interface must be reachable at run time.
        QVERIFY(dynamic_cast<XYZModuleInterface*>(static_cast<ModuleBase*>(module)));

        QSignalSpy circle(module, &XYZModuleBase::circleSignal);
        module->videoPaused();
        window->zAction->trigger();
        QCOMPARE(window->zAction->text(), QString("Show Z Measurement"));
        // isHidden is true only after an explicit hide. isVisible would be false here in any case,
        // because the window is never shown.
        QVERIFY(window->zView->isHidden());
        module->videoPlayed();
        // Three signals in this order: pausing the video gives true, hiding the Z view gives
        // false, and playing the video gives false again.
        QCOMPARE(circle.size(), 3);
        QCOMPARE(circle.at(0).first().toBool(), true);
        QCOMPARE(circle.at(1).first().toBool(), false);
        QCOMPARE(circle.at(2).first().toBool(), false);
        delete module;
    }

    void noInstrument()
    {
        XYZModuleBase* module = makeModule();
        // No port was listed, so the constructor has already warned once. The press further down
        // searches again, warns a second time and leaves the button as it was.
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        QCOMPARE(m_fx->prompts.last("warning")->title, QString("Corvane"));
        QCOMPARE(m_fx->prompts.last("warning")->text, NoInstrument);
        ZMeasurement* view = module->xyzWindow()->zView;
        QCOMPARE(view->actionButton->text(), QString("Connect to device"));
        view->actionButton->click();
        QCOMPARE(m_fx->prompts.count("warning"), 2);
        QCOMPARE(view->actionButton->text(), QString("Connect to device"));
        delete module;
    }

    void samplingFollowsTheView()
    {
        useSimulator();
        XYZModuleBase* module = makeModule();
        QCOMPARE(m_fx->prompts.count("warning"), 0);
        ZMeasurement* view = module->xyzWindow()->zView;
        // No event has been handled since the constructor returned, so the first reading cannot
        // have arrived yet.
        QCOMPARE(view->actionButton->text(), QString("Connecting..."));
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));

        QSignalSpy circle(module, &XYZModuleBase::circleSignal);
        module->xyzWindow()->zAction->trigger();
        QCOMPARE(circle.last().first().toBool(), false);
        // A request sent just before the view was hidden may still be on its way. It is given 50
        // ms to arrive before the count is taken as the mark.
        QTest::qWait(50);
        const int requests = m_sim->requests.size();
        // Far longer than the shortened sampling rhythm, so a link that was still asking would
        // raise the count.
        QTest::qWait(1200);
        QCOMPARE(m_sim->requests.size(), requests);
        module->xyzWindow()->zAction->trigger();
        QCOMPARE(circle.last().first().toBool(), true);
        QTRY_VERIFY(m_sim->requests.size() > requests);
        // Hiding and showing the view kept the port: the single search is the one made at
        // construction.
        QCOMPARE(m_lister->calls, 1);

        // An export pauses sampling while its dialogs are open, then goes on without reconnecting.
        const int id = m_db->addCase({"Pump", "P-7", "A", "B"});
        // addExamination runs first, as an argument, and passes its result on to the write. The
        // case then has one picture to export.
        QVERIFY(m_db->writeFileToDatabase(id, {"p.jpg"}, "jpeg", m_db->addExamination(id)));
        module->openCase(id);
        QTemporaryDir target;
        {
            SlowDirectoryPrompts slow;
            // The answers are used up in this order: first the folder, then the OK of a message
            // box.
            slow.answer(target.path());
            slow.answer(int(QMessageBox::Ok));
            // Both marks come from the simulator's clock, the one its requests are stamped with,
            // so the times can be compared directly.
            const qint64 start = m_sim->elapsed();
            module->exportCaseTriggered();
            const qint64 end = m_sim->elapsed();
            // A request sent just before the pause may still arrive at its start.
            for (const InstrumentSimulator::Request& request : qAsConst(m_sim->requests))
                QVERIFY(request.msecs < start + 100 || request.msecs > end);
            // The second information box may come after exportCaseTriggered has returned, so it is
            // waited for while these prompts still exist.
            QTRY_VERIFY(slow.count("information") == 2);
        }
        // The slow prompts were destroyed at the end of the block, so the fixture's own must be
        // put back before the module asks anything again.
        Prompts::install(&m_fx->prompts);
        const int after = m_sim->requests.size();
        QTRY_VERIFY(m_sim->requests.size() > after);
        QCOMPARE(m_lister->calls, 1);
        module->flushPendingWrites();
        delete module;
    }

    void stopPointStoresThePicture_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("file written") << false;
        QTest::newRow("a folder in the file's place") << true;
    }
    void stopPointStoresThePicture()
    {
        QFETCH(bool, blocked);
        useSimulator();
        XYZModuleBase* module = makeModule();
        ZMeasurement* view = module->xyzWindow()->zView;
        // A fixed clock makes the file name predictable: 15 December 2026, 02:35:00.123 becomes
        // "15-12-2026-T023500123", with the day first and the milliseconds last.
        view->setClock([] { return QDateTime(QDate(2026, 12, 15), QTime(2, 35, 0, 123)); });
        const QString name = "ZMeasurement-15-12-2026-T023500123.jpg";
        // A folder of the same name makes it impossible to write the picture to disk. The database
        // must still receive both the picture and the results.
        if (blocked)
            QVERIFY(QDir().mkpath(folder() + name));
        const int id = m_db->addCase({"Pump", "P-7", "A", "B"});
        QVERIFY(!m_db->addExamination(id).isEmpty());
        module->openCase(id);
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));

        QSignalSpy values(module, &XYZModuleBase::saveXYZValuesSignal);
        QSignalSpy played(module, &XYZModuleBase::playVideoSignal);
        // As the main window: the results file written and handed to the module, which
        // stores it only together with its picture.
        const QString results = QFileInfo(name).completeBaseName() + ".txt";
        // Filled while the signal is being handled, after saveFile has accepted the results. It
        // must stay empty, which shows that the results are held back until their picture is
        // stored.
        QStringList rowsAtSignal;
        connect(module, &XYZModuleBase::saveXYZValuesSignal, this, [&] {
            QVERIFY(module->saveFile(results, "height"));
            rowsAtSignal = m_db->getFileNames(id, module->data()->getCurrentExamination());
        });
        // The first press takes START, the second takes STOP. Both run to the end inside click,
        // because a fresh reading is at hand.
        view->actionButton->click();
        view->actionButton->click();
        // Each of the two points asks for the video to play again, but only STOP yields values.
        QCOMPARE(played.size(), 2);
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.first().first().toString(), folder() + name);
        QCOMPARE(rowsAtSignal, QStringList());
        QCOMPARE(QFileInfo(folder() + name).isFile(), !blocked);
        // The picture comes first and its results second, in both rows, whether or not the file
        // reached the disk.
        QCOMPARE(m_db->getFileNames(id, module->data()->getCurrentExamination()), (QStringList {name, results}));
        // Both points were read at 1.5, so the height is 1.5 - 1.5 = 0.
        QCOMPARE(module->getZValue(), 0.0);
        module->flushPendingWrites();
        delete module;
    }

    // With the module's folder full (the case database elsewhere), the values file cannot be
    // written beside the height picture: neither is stored, and one box says why.
    void heightWithoutItsValuesFile()
    {
        TmpfsMount disk(512 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        useSimulator();
        // Not made with makeModule, because this module's folder has to be the small disk and not
        // the temporary folder.
        auto* module = new XYZModuleBase(nullptr, m_db, disk.path() + "/", &m_current, &m_record);
        module->link()->setIntervals(40, 5, 5000);
        answerAsTheMainWindow(module);
        ZMeasurement* view = module->xyzWindow()->zView;
        const int id = m_db->addCase({"Pump", "P-7", "A", "B"});
        QVERIFY(!m_db->addExamination(id).isEmpty());
        module->openCase(id);
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));
        // Filled only once the gauge is ready, so that the writes after STOP are the ones that
        // meet a full disk.
        QVERIFY(disk.fill());
        view->actionButton->click();
        view->actionButton->click();
        // The step is -1 before any point, 0 after START and 1 after STOP. The measurement itself
        // is completed even though nothing could be stored.
        QCOMPARE(view->getStep(), 1);
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        const QString told = m_fx->prompts.last("warning")->text;
        // Only the beginning and the end are compared: what was lost and in which folder, then the
        // cause. The text between them is left open.
        QVERIFY2(told.startsWith("The height was not stored in the case: its values file could not be written to "
                                 "the module's folder \"" + QDir::toNativeSeparators(disk.path() + "/") + "\".")
                && told.endsWith("The disk that holds it is full."),
            qPrintable(told));
        QCOMPARE(m_db->getFileNames(id, module->data()->getCurrentExamination()), QStringList());
        // The picture must not be left behind in the folder either, since it has no values to go
        // with it.
        QCOMPARE(QDir(disk.path()).entryList({"ZMeasurement*"}, QDir::Files), QStringList());
        module->flushPendingWrites();
        delete module;
    }

    // A START point belongs to the object it was taken on: another case or inspection starts
    // the view afresh, so no STOP press measures across them.
    void startPointStaysWithItsInspection_data()
    {
        QTest::addColumn<bool>("otherCase");
        QTest::newRow("another case opened") << true;
        QTest::newRow("a new inspection") << false;
    }
    void startPointStaysWithItsInspection()
    {
        QFETCH(bool, otherCase);
        useSimulator();
        XYZModuleBase* module = makeModule();
        ZMeasurement* view = module->xyzWindow()->zView;
        // Both cases get an inspection before either is opened, so that opening the second one
        // later changes nothing but the current case.
        const int beta = m_db->addCase({"Beta", "B-1", "A", "B"});
        QVERIFY(!m_db->addExamination(beta).isEmpty());
        const int alpha = m_db->addCase({"Alpha", "A-1", "A", "B"});
        QVERIFY(!m_db->addExamination(alpha).isEmpty());
        module->openCase(beta);
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));
        view->actionButton->click();
        QCOMPARE(view->actionButton->text(), QString("  Set STOP Point"));

        if (otherCase)
            module->openCase(alpha);
        else
            module->newExaminationTriggered();
        // Back to the state before any point. The button offers START at once, without
        // "Connecting...", because the link and its last reading are kept.
        QCOMPARE(view->getStep(), -1);
        QVERIFY(view->points.isEmpty());
        QCOMPARE(view->actionButton->text(), QString("  Set START Point"));
        QSignalSpy values(module, &XYZModuleBase::saveXYZValuesSignal);
        // If the old START point had survived, this press would count as STOP, give step 1 and
        // send out values. It must give step 0 and send none.
        view->actionButton->click();
        QCOMPARE(view->getStep(), 0);
        QCOMPARE(values.size(), 0);
        // The case and inspection are read from the module because they differ by row: Alpha in
        // the first, a new inspection of Beta in the second.
        QCOMPARE(m_db->getFileNames(module->data()->getCaseId(), module->data()->getCurrentExamination()),
            QStringList());
        module->flushPendingWrites();
        delete module;
    }

    // However the docks come back (the tool bar, Open Case), the gauge is asked again; until
    // its first new reading a press waits instead of failing.
    void samplingComesBackWithTheDocks()
    {
        useSimulator();
        XYZModuleBase* module = makeModule();
        ZMeasurement* view = module->xyzWindow()->zView;
        module->show();
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));
        // The dock's close button: the main window pauses the gauge and hides the docks.
        module->pauseSerial();
        module->hide();
        // Waits until the last reading is older than FreshMs, with 300 ms to spare. With a reading
        // that still counted as fresh, START could be offered straight away.
        QTest::qWait(PointReading::FreshMs + 300);
        const int requests = m_sim->requests.size();
        module->show();
        QCOMPARE(view->actionButton->text(), QString("Connecting..."));
        // A press in this state takes no point: the step stays at -1 and the user gets an
        // information box, not a warning.
        view->actionButton->click();
        QCOMPARE(view->getStep(), -1);
        QCOMPARE(m_fx->prompts.count("information"), 1);
        QCOMPARE(m_fx->prompts.last("information")->text,
            QString("Waiting for the gauge: a point can be taken once it answers again."));
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));
        QVERIFY(m_sim->requests.size() > requests);
        view->actionButton->click();
        QCOMPARE(view->getStep(), 0);

        // The Z view hidden and shown again: the same wait, no false failure.
        module->xyzWindow()->zAction->trigger();
        module->xyzWindow()->zAction->trigger();
        // Pressed straight after hiding and showing, before the event loop has run, so no new
        // reading can be there. It must not lead to a warning.
        view->actionButton->click();
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));
        view->actionButton->click();
        QCOMPARE(view->getStep(), 0);
        QCOMPARE(m_fx->prompts.count("warning"), 0);
        delete module;
    }

    // A gauge that answers only every 7th request, later than half its time-out: after Hide
    // and Show Z Measurement a press says it waits until the answers to earlier requests are
    // in, and the START point then takes the reading as it is now.
    void sparseLateGaugeAfterShow()
    {
        useSimulator();
        m_sim->setLag(600);
        m_sim->setAnswerEvery(7);
        // The gauge reads 40 before the view is hidden and 50 afterwards, so the value of the
        // point tells which side of the pause its reading came from.
        m_sim->setValue(40);
        XYZModuleBase* module = makeModule();
        // Replaces the time-out of 5000 set by makeModule. The lag of 600 ms is now more than half
        // of the 1000 ms allowed.
        module->link()->setIntervals(40, 5, 1000);
        ZMeasurement* view = module->xyzWindow()->zView;
        QTRY_COMPARE_WITH_TIMEOUT(view->actionButton->text(), QString("  Set START Point"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->answers.size() >= 3, 5000);

        module->xyzWindow()->zAction->trigger();
        // Changed while the view is hidden. Answers to requests sent before this still carry 40
        // and arrive after the view is back.
        m_sim->setValue(50);
        module->xyzWindow()->zAction->trigger();
        QCOMPARE(view->actionButton->text(), QString("Connecting..."));
        view->actionButton->click();
        QCOMPARE(m_fx->prompts.last("information")->text,
            QString("Waiting for the gauge: a point can be taken once it answers again."));
        QTRY_COMPARE_WITH_TIMEOUT(view->actionButton->text(), QString("  Set START Point"), 8000);
        view->actionButton->click();
        // The press may have to wait for the next reading, so the step is polled rather than
        // checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(view->getStep(), 0, 3000);
        QCOMPARE(view->points, QList<double> {50});
        QCOMPARE(m_fx->prompts.count("warning"), 0);
        delete module;
    }

    // A gauge that sends each reply twice and answers every 7th request 3 s late, at the
    // link's own rhythm, hidden and shown again while a late reply is on its way: none of them
    // is taken, the link asks again only once the last has come, and the START point takes
    // the reading as it is now.
    void doubledAndLateRepliesAfterShow()
    {
        useSimulator();
        m_sim->setMode(InstrumentSimulator::Mode::Twice);
        m_sim->setLateEvery(7, 3000);
        m_sim->setValue(40);
        // Held by a smart pointer, so the module is also deleted when a check returns early, and
        // in either case before cleanup runs.
        const std::unique_ptr<XYZModuleBase> module(makeModule());
        module->link()->setIntervals(400, 20, 5000);
        ZMeasurement* view = module->xyzWindow()->zView;
        QTRY_COMPARE_WITH_TIMEOUT(view->actionButton->text(), QString("  Set START Point"), 5000);
        // Sampled long enough for the link to have seen a late reply come, and another is on
        // its way.
        const auto lateReplySeen = [this] {
            // A late reply is one sent at least 3000 ms after its request. Another 200 ms are
            // allowed for it to get from the simulator into the link.
            for (const InstrumentSimulator::Answer& answer : qAsConst(m_sim->answers))
                if (answer.sentMsecs - answer.requestMsecs >= 3000 && m_sim->elapsed() > answer.sentMsecs + 200)
                    return true;
            return false;
        };
        const auto lateOnItsWay = [this] {
            // Finds the newest request that is answered late. After 16 requests it is (16 / 7) * 7
            // - 1 = 13, counted from 0, the 14th request. If it was sent less than 2000 ms ago,
            // its reply is still more than a second away. With fewer than 7 requests the index is
            // -1 and there is none.
            const int last = (m_sim->requests.size() / 7) * 7 - 1;
            return last >= 0 && m_sim->elapsed() < m_sim->requests.at(last).msecs + 2000;
        };
        QTRY_VERIFY_WITH_TIMEOUT(lateReplySeen() && lateOnItsWay(), 20000);

        module->xyzWindow()->zAction->trigger();
        m_sim->setValue(50);
        const qint64 hidden = m_sim->elapsed();
        // Set up after hiding and before showing, so it records each reading the link passes on
        // from the moment sampling resumes.
        QSignalSpy received(module->link(), &SerialCom::msgReceivedSignal);
        module->xyzWindow()->zAction->trigger();
        // Replies to requests from before the pause are at most about 3000 ms late, so after 3100
        // ms the last of them has been sent.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->elapsed() > hidden + 3100, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(view->actionButton->text(), QString("  Set START Point"), 10000);
        view->actionButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(view->getStep(), 0, 3000);
        QCOMPARE(view->points, QList<double> {50});
        // Every reading passed on must be the single value 50. A late 40, or a doubled reply taken
        // as two values, would fail here.
        for (const QList<QVariant>& call : qAsConst(received))
            QCOMPARE(call.first().value<QList<double>>(), QList<double> {50});
        // Nothing was asked before the last late reply from before had come.
        qint64 lastOld = 0;
        // Finds when the last answer to a request from before the pause was sent. Later requests
        // must all be newer than that.
        for (const InstrumentSimulator::Answer& answer : qAsConst(m_sim->answers))
            if (answer.requestMsecs < hidden)
                lastOld = qMax(lastOld, answer.sentMsecs);
        for (const InstrumentSimulator::Request& request : qAsConst(m_sim->requests))
            QVERIFY(request.msecs < hidden || request.msecs > lastOld);
    }

    void silentInstrument()
    {
        useSimulator();
        m_sim->setMode(InstrumentSimulator::Mode::Silent);
        XYZModuleBase* module = makeModule();
        // The limit of 8000 ms leaves room for the link's time-out of 5000 ms to run out first.
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->prompts.count("warning"), 1, 8000);
        QCOMPARE(m_fx->prompts.last("warning")->text, Silent);
        QCOMPARE(module->xyzWindow()->zView->actionButton->text(), QString("Connect to device"));
        // Waits a little longer to show that the failure is reported once and not again on each
        // further attempt.
        QTest::qWait(300);
        QCOMPARE(m_fx->prompts.count("warning"), 1);
        // Shown again, a gauge that failed waits for "Connect to device".
        module->show();
        QCOMPARE(module->xyzWindow()->zView->actionButton->text(), QString("Connect to device"));
        QVERIFY(!module->link()->isSampling());
        delete module;
    }

    // The gauge still answers, but nothing usable: a press waits for a reading, then says the
    // instrument is silent (at the link's time-out, or its own after PointReading::WaitMs
    // when readings keep the link alive), stores nothing, and the link is given up once.
    void pressWithoutUsableReading_data()
    {
        QTest::addColumn<int>("pointsBefore");
        // The gauge's raw reply. "xyz" is no number at all. The 306 nines are still a valid
        // double, close to 1e306, but counting thousandths multiplies by 1000 to about 1e309,
        // beyond the largest double of about 1.8e308.
        QTest::addColumn<QByteArray>("reply");
        // With 3000 the link's own time-out ends the wait. With 20000 it stays out of the way, so
        // that the limit of the press itself is tested.
        QTest::addColumn<int>("linkTimeoutMs");
        QTest::newRow("start point, no reading") << 0 << QByteArray("xyz\r") << 3000;
        QTest::newRow("stop point, no reading") << 1 << QByteArray("xyz\r") << 3000;
        // Whole replies too large to be rounded to thousandths of a millimetre.
        QTest::newRow("start point, readings out of range")
            << 0 << "01A+" + QByteArray(306, '9') + ".0\r" << 20000;
    }
    void pressWithoutUsableReading()
    {
        QFETCH(int, pointsBefore);
        QFETCH(QByteArray, reply);
        QFETCH(int, linkTimeoutMs);
        useSimulator();
        XYZModuleBase* module = makeModule();
        module->link()->setIntervals(40, 5, linkTimeoutMs);
        ZMeasurement* view = module->xyzWindow()->zView;
        const int id = m_db->addCase({"Pump", "P-7", "A", "B"});
        QVERIFY(!m_db->addExamination(id).isEmpty());
        module->openCase(id);
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));
        // Takes START first in the row that tests STOP, while the gauge still answers properly.
        for (int i = 0; i < pointsBefore; ++i)
            view->actionButton->click();
        const QString offered = view->actionButton->text();

        m_sim->setMode(InstrumentSimulator::Mode::Raw);
        m_sim->setRaw(reply);
        // Long enough for the last good reading to go out of date, yet shorter than the link's
        // time-out of 3000, so the button still offers the point.
        QTest::qWait(2000);
        QCOMPARE(view->actionButton->text(), offered);
        QSignalSpy values(module, &XYZModuleBase::saveXYZValuesSignal);
        QElapsedTimer pressed;
        pressed.start();
        view->actionButton->click();
        // The press must not fail at once: it first waits for a reading that could still come.
        QCOMPARE(m_fx->prompts.count("warning"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->prompts.count("warning"), 1, PointReading::WaitMs + 3000);
        // Checked only where the link outlasts the press. The 100 ms allow for timers that fire
        // slightly early.
        if (linkTimeoutMs > PointReading::WaitMs)
            QVERIFY(pressed.elapsed() >= PointReading::WaitMs - 100);
        QCOMPARE(m_fx->prompts.last("warning")->text, Silent);
        QCOMPARE(view->actionButton->text(), QString("Connect to device"));
        // With 0 points before, the step stays at -1; with 1 it stays at 0. The failed press
        // neither adds a point nor drops the START already taken.
        QCOMPARE(view->getStep(), pointsBefore - 1);
        QCOMPARE(values.size(), 0);
        QCOMPARE(thumbnailCount(view), pointsBefore);
        QCOMPARE(m_db->getFileNames(id, module->data()->getCurrentExamination()), QStringList());
        QVERIFY(!module->link()->isConnected());
        // Both the waiting press and the link could report the silence. After another 1.5 s there
        // must still be only one box.
        QTest::qWait(1500);
        QCOMPARE(m_fx->prompts.count("warning"), 1);

        // Connected again, the measurement goes on from where it was, once the port has been
        // quiet for as long as the longest delay seen: a reply that answered no request (a slow
        // build lets one come) makes that the link's whole time-out.
        m_sim->setMode(InstrumentSimulator::Mode::Value);
        view->actionButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(view->actionButton->text(), offered, linkTimeoutMs + 5000);
        module->flushPendingWrites();
        delete module;
    }

    // A working gauge that answers only every 1.6 s: every press takes its point, some after
    // a short wait, and none is refused.
    void slowGaugeGivesNoFailure()
    {
        useSimulator();
        m_sim->setLag(1600);
        // With one answer at a time the readings come about 1.6 s apart. Otherwise overlapping
        // requests would yield late but frequent readings.
        m_sim->setOneAtATime(true);
        XYZModuleBase* module = makeModule();
        answerAsTheMainWindow(module);
        ZMeasurement* view = module->xyzWindow()->zView;
        const int id = m_db->addCase({"Pump", "P-7", "A", "B"});
        QVERIFY(!m_db->addExamination(id).isEmpty());
        module->openCase(id);
        QTRY_COMPARE_WITH_TIMEOUT(view->actionButton->text(), QString("  Set START Point"), 5000);
        // Two full rounds of START (0), STOP (1) and "New measure" (-1).
        const QList<int> steps {0, 1, -1, 0, 1, -1};
        for (int i = 0; i < steps.size(); ++i) {
            // 700 ms does not fit evenly into the 1.6 s between readings, so the presses meet
            // readings of different ages and some have to wait.
            QTest::qWait(700);
            view->actionButton->click();
            QTRY_COMPARE_WITH_TIMEOUT(view->getStep(), steps.at(i), 3000);
        }
        QCOMPARE(m_fx->prompts.count("warning"), 0);
        QVERIFY(module->link()->isConnected());
        // Two heights were stored, each with a picture and a values file, which makes 4 names.
        QCOMPARE(m_db->getFileNames(id, module->data()->getCurrentExamination()).size(), 4);
        module->flushPendingWrites();
        delete module;
    }

    // The user presses "New measure" and "Set START Point" while the height is being stored
    // and the GUI is held: the presses come after it and take the next reading.
    void pressesQueuedWhileStoring()
    {
        useSimulator();
        XYZModuleBase* module = makeModule();
        ZMeasurement* view = module->xyzWindow()->zView;
        const int id = m_db->addCase({"Pump", "P-7", "A", "B"});
        QVERIFY(!m_db->addExamination(id).isEmpty());
        module->openCase(id);
        QTRY_COMPARE(view->actionButton->text(), QString("  Set START Point"));
        // Connected before the slot below. Slots run in the order they were connected, so the
        // values are handed over before the GUI is held up.
        answerAsTheMainWindow(module);
        // Queues two presses and then blocks the thread for 2 s. No reading can be handled in that
        // time, so the last one grows old before the presses are delivered.
        connect(module, &XYZModuleBase::saveXYZValuesSignal, this, [view] {
            queuePress(view->actionButton);
            queuePress(view->actionButton);
            QThread::msleep(2000);
        });
        view->actionButton->click();
        view->actionButton->click();
        // The two clicks bring the step to 0 and 1. The queued presses then bring it to -1 for
        // "New measure" and to 0 for the new START.
        QTRY_COMPARE(view->getStep(), 0);
        QCOMPARE(view->actionButton->text(), QString("  Set STOP Point"));
        QCOMPARE(m_fx->prompts.count("warning"), 0);
        QVERIFY(module->link()->isConnected());
        module->flushPendingWrites();
        delete module;
    }

    void preferences_data()
    {
        QTest::addColumn<bool>("xyz");
        QTest::newRow("industrial") << false;
        QTest::newRow("XYZ") << true;
    }
    void preferences()
    {
        QFETCH(bool, xyz);
        const QString own = xyz ? "XYZMeasurements" : "Industry";
        const QString other = xyz ? "Industry" : "XYZMeasurements";
        {
            // The block ends the life of this settings object, so its changes are in place before
            // the page reads them.
            QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
            s.remove("Industry/databaseDir");
            s.remove("XYZMeasurements/databaseDir");
            // Only the text is written, not the tick box that belongs to it. The page must leave
            // field 3 empty; further down, saved together with its tick, the text does come back.
            s.setValue(own + "/additionalFields/fields/3", "stale, not shown");
        }
        std::unique_ptr<IndustryPreferences> page(xyz ? new XYZPreferences : new IndustryPreferences);
        QCOMPARE(page->group(), own);
        QCOMPARE(page->titleModel()->item(2)->text(), QString(xyz ? "XYZ Preferences" : "Industry Preferences"));
        QCOMPARE(page->page->title(), QString(xyz ? "XYZ Database Preferences" : "Industry Database Preferences"));
        QCOMPARE(page->fieldEdits.at(3)->text(), QString());

        QList<QList<bool>> flags;
        // Both signals carry a list with one flag, so one recorder serves either kind of page.
        auto record = [&flags](QList<bool> changed) { flags << changed; };
        if (xyz)
            connect(static_cast<XYZPreferences*>(page.get()), &XYZPreferences::applyXYZPreferences, record);
        else
            connect(page.get(), &IndustryPreferences::applyIndustryPreferences, record);
        QSignalSpy general(page.get(), &Preferences::applyPreferences);

        page->fieldEdits.at(3)->setText("Serial");
        page->addBoxes.at(3)->setChecked(true);
        page->savePreferences();
        // The second save changes nothing, so its flag is false. The general signal is still sent
        // both times.
        page->savePreferences();
        QCOMPARE(flags, (QList<QList<bool>> {{true}, {false}}));
        QCOMPARE(general.size(), 2);
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
        s.beginGroup(own);
        QCOMPARE(s.value("databaseDir").toString(), QString());
        // All seven fields are stored, the empty ones as empty text with an unticked box.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(s.value(QString("additionalFields/fields/%1").arg(i)).toString(), QString(i == 3 ? "Serial" : ""));
            QCOMPARE(s.value(QString("additionalFields/checkbox/%1").arg(i)).toBool(), i == 3);
        }
        s.endGroup();
        QVERIFY(!s.contains(other + "/additionalFields/fields/0"));
        QVERIFY(!s.contains(other + "/databaseDir"));

        // A single answer is prepared. The first call uses it and adds the closing slash; the
        // second finds none left, which counts as a cancelled dialog and keeps the path.
        m_fx->prompts.answer("/data");
        page->chooseFolder();
        QCOMPARE(page->pathEdit->text(), QString("/data/"));
        page->chooseFolder();   // cancelled
        QCOMPARE(page->pathEdit->text(), QString("/data/"));
        page->pathEdit->setText("/typed");
        // A typed path gets its closing slash when it is saved, so "/typed" is stored as
        // "/typed/".
        page->savePreferences();
        QCOMPARE(s.value(own + "/databaseDir").toString(), QString("/typed/"));
        page->savePreferences();
        // The first two flags belong to the saves above. Here a changed folder gives true and the
        // repeated save gives false.
        QCOMPARE(flags.mid(2), (QList<QList<bool>> {{true}, {false}}));

        // A second page shows what was really stored, not what the first page still holds in its
        // widgets.
        std::unique_ptr<IndustryPreferences> again(xyz ? new XYZPreferences : new IndustryPreferences);
        QCOMPARE(again->fieldEdits.at(3)->text(), QString("Serial"));
        QVERIFY(again->addBoxes.at(3)->isChecked());
        QVERIFY(!again->addBoxes.at(2)->isChecked());
        QCOMPARE(again->pathEdit->text(), QString("/typed/"));
    }

    void registration_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("group");
        QTest::newRow("industrial") << int(ModuleType::Industrial) << "Industry";
        QTest::newRow("XYZ") << int(ModuleType::XYZ) << "XYZMeasurements";
    }
    void registration()
    {
        QFETCH(int, kind);
        QFETCH(QString, group);
        // One database of each kind at a time: they hold their connections by name.
        delete m_fx->db;
        // Set to null so that the fixture's own clean-up does not delete the database again.
        m_fx->db = nullptr;
        delete m_db;
        m_db = nullptr;
        // Both kinds are registered in each row, so the lookup by kind has to pick the right one.
        registerIndustryModule();
        registerXYZModule();
        ModuleFactory* factory = ModuleRegistry::instance().factory(kind);
        QVERIFY(factory);
        QWidget mainWindow;
        ModuleContext context {&mainWindow, group, folder(), &m_current, &m_record};
        std::unique_ptr<PatientDatabase> db(factory->createDatabase());
        QCOMPARE(db->name, QString(kind == ModuleType::XYZ ? "XYZDatabase" : "industryDatabase"));
        std::unique_ptr<PatientGUI> manager(factory->createCaseManager(db.get(), context));
        auto* cases = dynamic_cast<IndustryGUI*>(manager.get());
        QVERIFY(cases);
        QCOMPARE(cases->group(), group);
        QCOMPARE(cases->parentWidget(), &mainWindow);
        // The model is checked after the case manager has been created on this database, since the
        // manager needs it to list cases.
        QVERIFY(db->model);
        std::unique_ptr<ModuleBase> module(factory->createModule(db.get(), context));
        QCOMPARE(module->getType(), kind);
        // Although the context names a main window, the module gets no parent, so the smart
        // pointer is its only owner.
        QCOMPARE(module->parentWidget(), static_cast<QWidget*>(nullptr));
        QCOMPARE(static_cast<IndustryModuleBase*>(module.get())->data()->getTempFolder(), folder());
        QCOMPARE(bool(dynamic_cast<XYZModuleInterface*>(module.get())), kind == ModuleType::XYZ);
        std::unique_ptr<Preferences> preferences(factory->createPreferences());
        QCOMPARE(bool(dynamic_cast<XYZPreferences*>(preferences.get())), kind == ModuleType::XYZ);
        QCOMPARE(static_cast<IndustryPreferences*>(preferences.get())->group(), group);
        // The case manager goes first because it works on the database. Pending writes are flushed
        // while the database still exists, and the module is deleted last, when the database is
        // already gone.
        manager.reset();
        module->flushPendingWrites();
        db.reset();
        module.reset();
        // The registry is one shared object for the whole program, so both entries are removed to
        // let the next row register them anew.
        ModuleRegistry::instance().remove(ModuleType::Industrial);
        ModuleRegistry::instance().remove(ModuleType::XYZ);
    }
};

CORVANE_TEST_MAIN(TestXYZModule)
#include "tst_xyzmodule.moc"
