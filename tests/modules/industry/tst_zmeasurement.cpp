/*
 * Drives a ZMeasurement widget from outside: readings go in through changeCurrentCoordinates,
 * presses through the space key or the button, and the results are read from the display, the
 * button text, the thumbnails, the points and the signals. init builds a fresh widget on a live
 * scene that already shows a red frame, and cleanup takes it down again. One measurement takes
 * three presses, start, stop and new measure, while getStep goes from -1 to 0, to 1 and back to
 * -1. A press without a usable reading waits for the next one, which then completes it. The timing
 * rules and the caption texts are also checked on their own, without the widget.
 */
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "imaging/scene/MeasureData.h"
#include "modules/industry/measurement/ZMeasurement.h"
#include "tests/modules/industry/support/IndustryFixture.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QDoubleSpinBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLCDNumber>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <cmath>

namespace {
// A still scene, as the main window shows a frozen or opened picture.
class StillScene : public GraphicsScene
{
public:
    // The scene has no parent, so the test's stack frame owns it.
    explicit StillScene(::measureData* record)
        : GraphicsScene(nullptr, record)
    {
    }
    // The empty overrides here and below leave a GraphicsScene that is no VideoScene, takes no
    // mouse input and offers no live frame.
    void clear() override {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) override {}
};

// Returns the first text item that items() lists, skipping items of other types by the cast.
// Without one the result is a null string, which compares equal to an empty one.
QString thumbnailText(QGraphicsScene* scene)
{
    for (QGraphicsItem* item : scene->items()) {
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            return text->text();
    }
    return QString();
}

// Space sent straight to the widget does what a click on its action button does.
void press(ZMeasurement& view)
{
    QTest::keyClick(&view, Qt::Key_Space);
}
}

class TestZMeasurement : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    // Stands in for message boxes; noLivePicture counts the recorded warnings here.
    FakePrompts* m_prompts = nullptr;
    measureData m_record;
    VideoScene* m_liveScene = nullptr;
    VideoView* m_liveView = nullptr;
    // The widget is given the address of this pointer, so assigning another scene here changes
    // what the existing widget captures from.
    GraphicsScene* m_current = nullptr;
    ZMeasurement* m_view = nullptr;
    // setFrame receives the address of this image, so it is a member that outlives showFrame.
    QImage m_frame;

    // A frame of one plain colour lets a test tell later which frame a saved picture was made
    // from.
    void showFrame(QColor colour)
    {
        m_frame = QImage(640, 480, QImage::Format_RGB32);
        m_frame.fill(colour);
        m_liveView->setFrame(&m_frame);
        m_liveView->doUpdate();
    }
    // The list has a single entry because this widget measures one axis.
    void reading(double value) { m_view->changeCurrentCoordinates({value}); }

private slots:
    // The sandbox comes first and goes last, so it is in place for the widget's whole life, and a
    // frame is shown before the widget exists, so a press has a live picture to capture.
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_record.textFont = QFont("Verdana", 18);
        m_record.textBrush = QBrush(Qt::yellow);
        m_liveScene = new VideoScene(nullptr, &m_record);
        m_liveView = new VideoView(m_liveScene);
        m_current = m_liveScene;
        showFrame(Qt::red);
        m_view = new ZMeasurement(nullptr, &m_current, &m_record);
        // A fixed clock makes the saved file's name predictable: 2:35:00 and 123 ms become the
        // T023500123 part that sequence() compares.
        m_view->setClock([] { return QDateTime(QDate(2026, 12, 15), QTime(2, 35, 0, 123)); });
    }
    // Reverse order of init: the widget refers to the scene through m_current, and the view shows
    // the scene, so both go before it.
    void cleanup()
    {
        delete m_view;
        delete m_liveView;
        delete m_liveScene;
        delete m_prompts;
        delete m_sandbox;
    }

    void form()
    {
        QCOMPARE(m_view->height(), 210);
        QCOMPARE(m_view->actionButton->text(), QString("  Set START Point"));
        QCOMPARE(m_view->actionButton->height(), 31);
        QVERIFY(m_view->actionButton->width() >= 140);
        QCOMPARE(m_view->tabs->tabText(0), QString("Start Frame"));
        QCOMPARE(m_view->tabs->tabText(1), QString("Stop Frame"));
        QCOMPARE(m_view->display->digitCount(), 6);
        QCOMPARE(m_view->indexBox->value(), 1.0);
        QCOMPARE(m_view->indexBox->maximum(), 99.99);
        QCOMPARE(m_view->indexBox->singleStep(), 0.01);
        QCOMPARE(m_view->zLabel->text(), QString("<b>Z</b> mm from start:"));
        // The setting is written before updateUnitType, which takes no argument and so has to find
        // the unit there.
        setSetting("Unit Type", 1);
        m_view->updateUnitType();
        QCOMPARE(m_view->zLabel->text(), QString("<b>Z</b> inch from start:"));
    }

    // Millimetres are rounded to three decimals, so 1.23456 gives 1.235. Inches are the reading
    // divided by 25.4, and trailing zeros are dropped, so 25.4 gives 1 and not 1.000.
    void units_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("thumbnail");
        QTest::addColumn<QString>("caption");
        QTest::newRow("mm, rounded") << 0 << 1.23456 << "Start z:1.235 [mm]" << "Z-Measurment: Start z:1.235 [mm]";
        QTest::newRow("an exact inch") << 1 << 25.4 << "Start z:1 [inch]" << "Z-Measurment: Start z:1 [inch]";
        // Type 0 is millimetres; 2 has to behave as 1 does.
        QTest::newRow("other unit types are inches") << 2 << 25.4 << "Start z:1 [inch]"
                                                    << "Z-Measurment: Start z:1 [inch]";
        QTest::newRow("negative") << 0 << -1.23456 << "Start z:-1.235 [mm]"
                                                      << "Z-Measurment: Start z:-1.235 [mm]";
    }
    void units()
    {
        QFETCH(int, unitType);
        QFETCH(double, start);
        QFETCH(QString, thumbnail);
        QFETCH(QString, caption);
        // The caption is checked on the text function alone, then the thumbnail through a real
        // press, as the two texts differ by the prefix.
        const ZMeasurement::PointTexts texts = ZMeasurement::startTexts(start, HeightUnit(unitType));
        QCOMPARE(texts.caption, caption);
        // The setting changes after the widget was built and no updateUnitType follows, yet the
        // thumbnail has to show the new unit.
        setSetting("Unit Type", unitType);
        reading(start);
        press(*m_view);
        QCOMPARE(thumbnailText(m_view->startScene), thumbnail);
    }

    void heights()
    {
        // Decimal readings whose difference has no exact binary form keep their last digit.
        QCOMPARE(ZMeasurement::stopTexts(12.345, 12.345 - 10.123, HeightUnit(0)).caption,
            QString("Z-Measurment: Stop z:12.345 [mm]\nZ-Measurment: From Start:2.222 [mm]"));
        // The second argument is the height itself, not the start reading. Here 50.8 / 25.4 = 2
        // and 25.4 / 25.4 = 1.
        QCOMPARE(ZMeasurement::stopTexts(50.8, 25.4, HeightUnit(1)).caption,
            QString("Z-Measurment: Stop z:2 [inch]\nZ-Measurment: From Start:1 [inch]"));

        // The index multiplies the height, not the readings: from 10.0 to 12.0 the display shows 2
        // * 1.33 = 2.66, and at the stop point 2.5 * 1.33 = 3.325.
        m_view->indexBox->setValue(1.33);
        reading(10.0);
        press(*m_view);
        reading(12.0);
        // No press came before this check: between start and stop each of these readings refreshes
        // the display by itself.
        QCOMPARE(m_view->display->value(), 2.66);
        reading(12.5);
        press(*m_view);
        QCOMPARE(m_view->display->value(), 1.33 * 2.5);
        QCOMPARE(m_view->getZValue(), 1.33 * 2.5);
        // The thumbnail keeps the plain reading, without the index. Its text has a blank after the
        // colon, which the start text has not.
        QCOMPARE(thumbnailText(m_view->stopScene), QString("Stop z: 12.5 [mm]"));
    }

    // The display shows the height as the values file holds it, every digit and the sign.
    void displayedHeights_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");
        QTest::addColumn<QString>("shown");
        // The height is stop minus start, -37.699 mm, and -37.699 / 25.4 = -1.48421..., cut to
        // four decimals for inches where millimetres have three.
        QTest::newRow("negative inches") << 1 << 50.0 << 50.0 - 37.699 << "-1.4842";
        QTest::newRow("negative millimetres") << 0 << 123.456 << 0.0 << "-123.456";
        QTest::newRow("short") << 0 << 1.0 << 3.5 << "2.5";
    }
    void displayedHeights()
    {
        QFETCH(int, unitType);
        QFETCH(double, start);
        QFETCH(double, stop);
        QFETCH(QString, shown);
        setSetting("Unit Type", unitType);
        // The text is checked first, then the display must equal its number, so the display
        // carries the rounded height and not the raw difference.
        QCOMPARE(HeightUnit(unitType).shown(stop - start), shown);
        reading(start);
        press(*m_view);
        // The first round only sends the reading, the second sends it again and sets the stop
        // point. The display must show the same in both.
        for (bool stopped : {false, true}) {
            // While measuring, then at the stop point.
            reading(stop);
            if (stopped)
                press(*m_view);
            QCOMPARE(m_view->display->value(), shown.toDouble());
            // The display widens for long values and does not go below six places: "-123.456" has
            // eight characters and needs at least eight.
            QVERIFY(m_view->display->digitCount() >= qMax(6, shown.size()));
        }
        // The third press starts a new measure, which clears the display and brings it back to six
        // places.
        press(*m_view);
        QCOMPARE(m_view->display->value(), 0.0);
        QCOMPARE(m_view->display->digitCount(), 6);
    }

    void sequence()
    {
        QSignalSpy played(m_view, &XYZMeasurement::playVideoSignal);
        QSignalSpy saved(m_view, &XYZMeasurement::saveImageSignal);
        reading(1.0);
        // The first point is set with the button and the later ones with the key, so both ways
        // have to lead through the same steps.
        m_view->actionButton->click();
        QCOMPARE(m_view->actionButton->text(), QString("  Set STOP Point"));
        QCOMPARE(m_view->getStep(), 0);
        QCOMPARE(saved.size(), 0);

        // The live frame changes between the points, so the halves of the saved picture can be
        // told apart.
        showFrame(Qt::blue);
        reading(3.0);
        press(*m_view);
        QCOMPARE(m_view->actionButton->text(), QString("  New measure"));
        // The start point saves nothing; the picture goes out once, at the stop point.
        QCOMPARE(saved.size(), 1);
        const QImage picture = saved.first().at(0).value<QImage>();
        QCOMPARE(saved.first().at(1).toString(), QString("ZMeasurement-15-12-2026-T023500123.jpg"));
        // Two 640 x 480 frames side by side give 1280 x 480.
        QCOMPARE(picture.size(), QSize(1280, 480));
        // The stop frame is on the left and the start frame on the right: x = 1240 is 640 + 600,
        // the same spot in the other half.
        QCOMPARE(QColor(picture.pixel(600, 460)), QColor(Qt::blue));
        QCOMPARE(QColor(picture.pixel(1240, 460)), QColor(Qt::red));

        press(*m_view);
        QCOMPARE(m_view->actionButton->text(), QString("  Set START Point"));
        QCOMPARE(m_view->getStep(), -1);
        QVERIFY(m_view->points.isEmpty());
        // One play signal for each of the three presses, while the press for a new measure saves
        // no second picture.
        QCOMPARE(played.size(), 3);
        QCOMPARE(saved.size(), 1);

        // Keys: the function keys are passed on as signals, none reaches the parent.
        QSignalSpy snap(m_view, &XYZMeasurement::snapSignal);
        QSignalSpy escape(m_view, &XYZMeasurement::fullEscapeSignal);
        QTest::keyClick(m_view, Qt::Key_F11);
        QTest::keyClick(m_view, Qt::Key_Escape);
        QCOMPARE(snap.size(), 1);
        QCOMPARE(escape.size(), 1);
    }

    void connectionStates()
    {
        QSignalSpy connect(m_view, &XYZMeasurement::connectSignal);
        QSignalSpy played(m_view, &XYZMeasurement::playVideoSignal);
        // While connecting, a press is ignored: no play signal and no step.
        m_view->setConnecting();
        press(*m_view);
        QCOMPARE(played.size(), 0);
        QCOMPARE(m_view->getStep(), -1);
        m_view->noConnection();
        QCOMPARE(m_view->actionButton->text(), QString("Connect to device"));
        press(*m_view);
        QCOMPARE(connect.size(), 1);
        // After a lost connection the press asks for a connection, with false as the signal's
        // first argument, instead of setting a point.
        QCOMPARE(connect.first().first().toBool(), false);
        QCOMPARE(played.size(), 0);

        // A reading is enough to leave the unconnected state. It takes no point, because the press
        // before it asked for a connection and did not start a wait.
        reading(4.0);
        QCOMPARE(m_view->actionButton->text(), QString("  Set START Point"));
        QCOMPARE(m_view->getStep(), -1);
        press(*m_view);
        QCOMPARE(m_view->getStep(), 0);
        // Losing the connection between the points keeps the start point, so the measurement can
        // go on at the next reading.
        m_view->noConnection();
        reading(5.0);
        QCOMPARE(m_view->getStep(), 0);
        QCOMPARE(m_view->points, QList<double> {4.0});

        // Neither reset nor close may offer the start point while there is no connection; the
        // button keeps asking to connect.
        m_view->noConnection();
        m_view->reset();
        QCOMPARE(m_view->actionButton->text(), QString("Connect to device"));
        m_view->close();
        QCOMPARE(m_view->actionButton->text(), QString("Connect to device"));
    }

    // A point takes a reading no older than PointReading::FreshMs; otherwise the press waits
    // and takes the next one. Presses while it waits change nothing.
    void pressWaitsForAFreshReading_data()
    {
        QTest::addColumn<int>("ageMs");   // of the last reading at the press; -1 none yet
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("no reading yet") << -1 << false;
        // The limit itself still counts as fresh; one millisecond more does not.
        QTest::newRow("fresh") << int(PointReading::FreshMs) << true;
        QTest::newRow("too old") << int(PointReading::FreshMs) + 1 << false;
    }
    void pressWaitsForAFreshReading()
    {
        QFETCH(int, ageMs);
        QFETCH(bool, atOnce);
        qint64 now = 0;
        // The clock returns the local variable, so adding to it ages the last reading without any
        // sleep.
        m_view->setReadingClock([&now] { return now; });
        QSignalSpy played(m_view, &XYZMeasurement::playVideoSignal);
        QSignalSpy given(m_view, &ZMeasurement::noFreshReading);
        if (ageMs >= 0) {
            reading(1.0);
            now += ageMs;
        }
        press(*m_view);
        QCOMPARE(played.size(), 1);
        if (!atOnce) {
            // Waiting shows as an unchanged step and an empty start thumbnail. The second press
            // sends no further play signal, and the reading 2.0 then completes the first one.
            QCOMPARE(m_view->getStep(), -1);
            press(*m_view);
            QCOMPARE(played.size(), 1);
            QVERIFY(m_view->startScene->items().isEmpty());
            reading(2.0);
        }
        QCOMPARE(m_view->getStep(), 0);
        // After a wait the point is the new reading, not the old 1.0.
        QCOMPARE(m_view->points, QList<double> {atOnce ? 1.0 : 2.0});
        QCOMPARE(thumbnailText(m_view->startScene), QString(atOnce ? "Start z:1 [mm]" : "Start z:2 [mm]"));
        // The signal must stay silent here, as a reading ended the wait.
        QCOMPARE(given.size(), 0);
    }

    // A waiting press ends with the connection or a reset: a reading after it takes no point.
    void waitEnds_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("connection lost") << 0;
        QTest::newRow("connecting again") << 1;
        QTest::newRow("view reset") << 2;
    }
    void waitEnds()
    {
        QFETCH(int, how);
        // No reading has come yet, so this press starts a wait, which the chosen event has to end.
        press(*m_view);
        if (how == 0)
            m_view->noConnection();
        else if (how == 1)
            m_view->setConnecting();
        else
            m_view->reset();
        reading(2.0);
        QCOMPARE(m_view->getStep(), -1);
        QVERIFY(m_view->points.isEmpty());
    }

    void pointReading()
    {
        qint64 now = 0;
        // Runs on a hand-moved clock, so ages and waits are exact.
        PointReading timing([&now] { return now; });
        QCOMPARE(timing.fresh(), std::optional<double>());
        // arrived returns the value only when a press is waiting for it; otherwise it returns
        // nothing and keeps the value as the latest reading.
        QCOMPARE(timing.arrived(3.0), std::optional<double>());
        now = PointReading::FreshMs;
        QCOMPARE(timing.fresh(), std::optional<double>(3.0));
        now += 1;
        QCOMPARE(timing.fresh(), std::optional<double>());

        timing.startWaiting();
        QCOMPARE(timing.waitLeft(), PointReading::WaitMs);
        now += 3000;
        timing.startWaiting();   // a second press does not lengthen the wait
        QCOMPARE(timing.waitLeft(), PointReading::WaitMs - 3000);
        // The clock is now 3000 ms past the end of the wait, and waitLeft stops at 0 instead of
        // going negative.
        now += PointReading::WaitMs;
        QCOMPARE(timing.waitLeft(), 0);
        // Running out of time does not end the wait by itself, so the late reading 4.0 still
        // answers it.
        QVERIFY(timing.isWaiting());
        QCOMPARE(timing.arrived(4.0), std::optional<double>(4.0));
        QVERIFY(!timing.isWaiting());
        // One wait takes one reading; the next finds nobody waiting.
        QCOMPARE(timing.arrived(5.0), std::optional<double>());

        timing.arrived(6.0);
        // refused drops the latest reading, so 6.0 is not offered although its age is zero.
        timing.refused();
        QCOMPARE(timing.fresh(), std::optional<double>());
        timing.startWaiting();
        // forget ends a wait that no reading has answered.
        timing.forget();
        QVERIFY(!timing.isWaiting());
        QCOMPARE(timing.fresh(), std::optional<double>());
    }

    // Readings so near the double range that a caption or the height is not a finite number
    // in the unit are no readings: the press waits for a usable one.
    void nonFiniteTexts_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<double>("index");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stop");   // NaN: the start reading is refused
        const double none = qQNaN();
        // A double reaches about 1.8e308, so 1e306 is itself a finite reading; it is refused for
        // its text in the unit.
        QTest::newRow("start caption, mm") << 0 << 1.0 << 1e306 << none;
        QTest::newRow("start caption, inch") << 1 << 1.0 << 1e306 << none;
        QTest::newRow("negative start caption") << 0 << 1.0 << -1e306 << none;
        // Here the start reading of 1e305 is accepted, and the height of -2e305 is what cannot be
        // used.
        QTest::newRow("height") << 0 << 1.0 << 1e305 << -1e305;
        // The height of -2e303 alone would do; times 99.99 it is about -2e305, the size of the row
        // above.
        QTest::newRow("height by the index") << 0 << 99.99 << 1e303 << -1e303;
    }
    void nonFiniteTexts()
    {
        QFETCH(int, unitType);
        QFETCH(double, index);
        QFETCH(double, start);
        QFETCH(double, stop);
        setSetting("Unit Type", unitType);
        m_view->indexBox->setValue(index);
        QSignalSpy saved(m_view, &XYZMeasurement::saveImageSignal);
        reading(start);
        press(*m_view);
        // NaN is unequal even to itself, so the marker needs qIsNaN rather than a comparison.
        if (qIsNaN(stop)) {
            QCOMPARE(m_view->getStep(), -1);
            QVERIFY(m_view->startScene->items().isEmpty());
            // The refused press is still waiting, so this reading sets the point without another
            // press.
            reading(2.0);
            QCOMPARE(m_view->points, QList<double> {2.0});
            return;
        }
        QCOMPARE(m_view->getStep(), 0);
        reading(stop);
        // A height that cannot be shown leaves the display at zero.
        QCOMPARE(m_view->display->value(), 0.0);
        press(*m_view);
        QCOMPARE(m_view->getStep(), 0);
        QCOMPARE(saved.size(), 0);
        // Doubles near 1e305 lie about 2e289 apart, so adding 1e290 does change the start value,
        // yet the height stays small enough to use. The waiting press takes this reading as the
        // stop point.
        reading(start + 1e290);
        QCOMPARE(m_view->getStep(), 1);
        QCOMPARE(saved.size(), 1);
        QVERIFY(std::isfinite(m_view->getZValue()));
    }

    // Connected again after a lost connection, the button names what the press does, and
    // the press does only that.
    void reconnection_data()
    {
        QTest::addColumn<int>("pointsBefore");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<int>("savedAfter");
        QTest::newRow("before the start point") << 0 << "  Set START Point" << 0 << 0;
        QTest::newRow("after the start point") << 1 << "  Set STOP Point" << 1 << 1;
        // The picture was already saved at the stop point, so the count stays 1 while the step
        // returns to -1.
        QTest::newRow("after the stop point") << 2 << "  New measure" << -1 << 1;
    }
    void reconnection()
    {
        QFETCH(int, pointsBefore);
        QFETCH(QString, offered);
        QFETCH(int, stepAfter);
        QFETCH(int, savedAfter);
        QSignalSpy saved(m_view, &XYZMeasurement::saveImageSignal);
        QSignalSpy connect(m_view, &XYZMeasurement::connectSignal);
        reading(1.0);
        for (int i = 0; i < pointsBefore; ++i)
            press(*m_view);
        const QString before = m_view->actionButton->text();
        // This turns the next press into a connection request. It must not set a point, or the
        // step checked at the end would be one too far.
        m_view->noConnection();
        press(*m_view);
        QCOMPARE(connect.size(), 1);
        m_view->setConnecting();
        // The first reading after connecting brings back the text the button had before the loss.
        reading(2.0);
        QCOMPARE(m_view->actionButton->text(), offered);
        QCOMPARE(before, offered);
        press(*m_view);
        QCOMPARE(m_view->getStep(), stepAfter);
        QCOMPARE(saved.size(), savedAfter);
    }

    void noLivePicture_data()
    {
        QTest::addColumn<bool>("withView");
        QTest::newRow("still scene with a plain view") << true;
        QTest::newRow("still scene without a view") << false;
    }
    void noLivePicture()
    {
        QFETCH(bool, withView);
        // Declared before the view, so the view is destroyed first and does not outlive the scene
        // it shows.
        StillScene still(&m_record);
        QGraphicsView plain;
        if (withView)
            plain.setScene(&still);
        // The widget reads its scene through the address of m_current, so this puts the still
        // scene under it.
        m_current = &still;
        QSignalSpy saved(m_view, &XYZMeasurement::saveImageSignal);
        reading(1.0);
        press(*m_view);
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->text, QString("There is no live image to capture!"));
        // The refused capture must leave no trace: no step, no point, no thumbnail and no saved
        // picture.
        QCOMPARE(m_view->getStep(), -1);
        QVERIFY(m_view->points.isEmpty());
        QVERIFY(m_view->startScene->items().isEmpty());
        QCOMPARE(saved.size(), 0);
        // The still scene ends with this function while the widget lives on until cleanup, so the
        // pointer goes back to the live scene.
        m_current = m_liveScene;
    }

    void newStartClearsTheStopThumbnailAndCloseEmpties()
    {
        reading(1.0);
        press(*m_view);
        press(*m_view);
        QVERIFY(!m_view->stopScene->items().isEmpty());
        // This press ends the old measurement and the next sets a new start point, after which the
        // old stop thumbnail must be gone.
        press(*m_view);
        press(*m_view);
        QVERIFY(m_view->stopScene->items().isEmpty());
        QVERIFY(!m_view->startScene->items().isEmpty());
        QCOMPARE(m_view->tabs->currentIndex(), 0);

        // Closed while connected, the widget is empty and offers the start point again, unlike the
        // unconnected case in connectionStates().
        m_view->close();
        QVERIFY(m_view->points.isEmpty());
        QVERIFY(m_view->startScene->items().isEmpty());
        QCOMPARE(m_view->display->value(), 0.0);
        QCOMPARE(m_view->actionButton->text(), QString("  Set START Point"));
        QCOMPARE(m_view->getZValue(), 0.0);
        QCOMPARE(m_view->calcDistance(), 0.0);
    }
};

// The test class is declared in this .cpp, so its moc output has to be included here to supply the
// meta-object that finds the test slots.
CORVANE_TEST_MAIN(TestZMeasurement)
#include "tst_zmeasurement.moc"
