/*
 * Opens the measuring scene's calibration dialog and checks what it leaves behind, then checks the
 * results table and the info overlay. init() builds a fresh scene, host and shared measureData for
 * each test, and the tests steer the scene by setting that struct's mode and sending mouse events.
 * A dialog blocks its caller, so the user's part is queued beforehand as an onDialog handler,
 * which runs inside showCalibrationDialog() and returns the dialog's result. The outcome is read
 * afterwards from measureData, the table and the calls recorded by the host and the prompts.
 */
#include "framework/settings/AppSettings.h"
#include "imaging/items/Calibrate.h"
#include "imaging/scene/CalibrationRun.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/FakeHost.h"
#include "tests/imaging/support/SceneEvents.h"
#include "tests/imaging/support/SceneFixture.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QTableWidget>

// The scene's calibration dialog, results table and info overlay, driven as a user would.
class TestCalibrationDialog : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    measureData* m_data = nullptr;
    FakeHost* m_host = nullptr;
    MeasurementsScene* m_scene = nullptr;

    // The scene was given the same struct, so writing the mode here picks the tool for the drag
    // that follows.
    void draw(int mode, QPointF from, QPointF to)
    {
        m_data->mode = mode;
        SceneEvents::drag(m_scene, from, to);
    }
    // One freehand stroke that is released at the fourth corner. The closing side is never drawn,
    // yet it counts: table() expects a perimeter of 4 mm, which at 0.01 mm per pixel is 400
    // pixels, four sides of 100.
    void drawSquare(QPointF at)
    {
        m_data->mode = MeasurementType::FreeForm;
        SceneEvents::press(m_scene, at);
        SceneEvents::move(m_scene, at + QPointF(100, 0));
        SceneEvents::move(m_scene, at + QPointF(100, 100));
        SceneEvents::move(m_scene, at + QPointF(0, 100));
        SceneEvents::release(m_scene, at + QPointF(0, 100));
    }
    // Drags the calibration line's ends in the picture (select mode), as the user does
    // while the dialog is open.
    void dragLineEnds(double x1, double x2)
    {
        // The pointer is null again once the calibration has ended, so this has to be called from
        // inside an onDialog handler.
        Calibrate* line = m_scene->calibrationLine;
        // Each end is dragged at its own height, so a level line stays level and its new length is
        // x2 - x1.
        SceneEvents::drag(m_scene, line->getStart(), QPointF(x1, line->getStart().y()));
        SceneEvents::drag(m_scene, line->getEnd(), QPointF(x2, line->getEnd().y()));
    }
    // Every one of the four cells must hold an item, since item() returns null for an empty one.
    // Numbers come back as plain text, 2.0 as "2".
    QStringList row(int r) const
    {
        QStringList l;
        for (int c = 0; c < 4; ++c)
            l << m_host->table->item(r, c)->data(Qt::DisplayRole).toString();
        return l;
    }
    static QDoubleSpinBox* distanceBox(QDialog* d) { return d->findChild<QDoubleSpinBox*>("doubleSpinBox"); }
    static QComboBox* units(QDialog* d) { return d->findChild<QComboBox*>("unitBox"); }

private slots:
    // The scene is built from the host and the struct, and the host from the struct, which fixes
    // the order here. The calibration of 0.01 mm per pixel is what the table's lengths are worked
    // out with, and the value a cancelled calibration must leave in place.
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_data = new measureData;
        m_data->itemColor = Qt::red;
        m_data->penWidth = 2;
        m_data->unit = "mm";
        m_data->calibration = 0.01;
        m_data->textBrush = QBrush(Qt::green);
        m_data->magIndex = -1;
        m_data->saveFlag = true;
        m_host = new FakeHost(m_data);
        m_scene = new MeasurementsScene(m_host, m_data);
        addBackdrop(m_scene);
    }
    void cleanup()
    {
        // The reverse of init(): the scene was handed the host and the struct, so it goes before
        // them.
        delete m_scene;
        delete m_host;
        delete m_data;
        delete m_prompts;
        delete m_sandbox;
    }

    void calibrationOk_data()
    {
        QTest::addColumn<QVariant>("unitType");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("calibration");
        QTest::newRow("mm, setting absent") << QVariant() << QStringList{"mm", "\u00B5m"} << 0 << 1.0 << 0.002;
        QTest::newRow("\u00B5m") << QVariant(0) << QStringList{"mm", "\u00B5m"} << 1 << 250.0 << 0.5;
        QTest::newRow("inch") << QVariant(1) << QStringList{"inch", "mil"} << 0 << 2.0 << 0.004;
    }
    void calibrationOk()
    {
        QFETCH(QVariant, unitType);
        QFETCH(QStringList, offered);
        QFETCH(int, chosen);
        QFETCH(double, distance);
        QFETCH(double, calibration);
        // An invalid QVariant leaves the key unwritten, which is how the first row tests the
        // fallback to mm and µm.
        if (unitType.isValid())
            AppSettings().setValue("Unit Type", unitType);
        draw(MeasurementType::Line, {100, 100}, {300, 100});
        m_data->saveFlag = true; // saved: no question
        m_data->mode = MeasurementType::Line;

        QStringList shown;
        QString selected;
        int modeInside = -1;
        QLineF lineAtStart;
        // The mode, the units and the line are copied to locals here and checked after the dialog
        // has closed. QCOMPARE and QVERIFY leave the enclosing function with a plain return, which
        // a handler that returns an int cannot do.
        m_prompts->onDialog([&](QDialog* d) {
            modeInside = m_data->mode;
            for (int i = 0; i < units(d)->count(); ++i)
                shown << units(d)->itemText(i);
            selected = units(d)->currentText();
            lineAtStart = QLineF(m_scene->calibrationLine->getStart(), m_scene->calibrationLine->getEnd());
            dragLineEnds(200, 700); // 500 pixels
            distanceBox(d)->setValue(distance);
            units(d)->setCurrentIndex(chosen);
            return int(QDialog::Accepted);
        });
        m_scene->showCalibrationDialog();

        // The test had set Line just before, so opening the dialog is what switched to Select. In
        // Line mode the handler's drags would draw measurements instead of moving the ends of the
        // calibration line.
        QCOMPARE(modeInside, int(MeasurementType::Select));
        // The line spanned 80 per cent of the picture across its middle.
        QCOMPARE(lineAtStart, QLineF(100, 400, 900, 400));
        QCOMPARE(shown, offered);
        QCOMPARE(selected, offered.first());
        QCOMPARE(m_data->calibration, calibration);
        QCOMPARE(m_data->unit, offered.at(chosen));
        QCOMPARE(m_host->count("calibrateDone"), 1);
        QCOMPARE(m_prompts->count("warning"), 0);
        QVERIFY(m_scene->items.isEmpty());
        QVERIFY(!m_scene->isCalibrating());
        QVERIFY(!m_scene->calibrationLine);
        QCOMPARE(m_host->table->rowCount(), 0);
        // Only the picture is left in the scene.
        QCOMPARE(m_scene->QGraphicsScene::items().size(), 1);
    }

    // Two dialogs are queued for one call: the first is accepted with a distance of 0, which
    // brings a message and the dialog again, and the second is cancelled. The calibration is still
    // going on between the two.
    void zeroDistanceThenCancel()
    {
        draw(MeasurementType::Line, {100, 100}, {300, 100});
        draw(MeasurementType::Line, {100, 200}, {300, 200});
        QVERIFY(!m_data->saveFlag);
        m_prompts->onDialog([&](QDialog* d) {
            distanceBox(d)->setValue(0);
            return int(QDialog::Accepted);
        });
        bool calibratingInside = false;
        m_prompts->onDialog([&](QDialog*) {
            calibratingInside = m_scene->isCalibrating();
            // The user picks the calibration line in the picture, then cancels.
            SceneEvents::click(m_scene, m_scene->calibrationLine->getStart() + QPointF(50, 0));
            return int(QDialog::Rejected);
        });
        m_scene->showCalibrationDialog();
        QVERIFY(calibratingInside);
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->last("information")->text, QStringLiteral("You have to enter a distance above zero."));
        QCOMPARE(m_prompts->count("dialog"), 2);
        // Nothing stored, the measurements and their unsaved state kept.
        QCOMPARE(m_data->calibration, 0.01);
        QCOMPARE(m_data->unit, QStringLiteral("mm"));
        QCOMPARE(m_scene->items.size(), 2);
        QVERIFY(!m_data->saveFlag);
        // The host is told after a cancel as well, once for the whole call and not once for each
        // dialog.
        QCOMPARE(m_host->count("calibrateDone"), 1);
        QVERIFY(!m_scene->isCalibrating());
        QVERIFY(m_scene->selectedItems.isEmpty());
        QVERIFY(!m_scene->currentItem);
        m_scene->clearSelection(); // nothing deleted left to unhighlight
        QCOMPARE(m_host->table->rowCount(), 2);
    }

    // The question comes after the dialog is accepted. Cancel leads back to the dialog with the
    // measurement still there, so the second handler counts 1 item; Ok deletes it and stores the
    // scale. Hence two dialogs and two warnings, but a single calibrateDone.
    void unsavedItemsAskFirst()
    {
        draw(MeasurementType::Line, {100, 100}, {300, 100});
        QVERIFY(!m_data->saveFlag);
        m_prompts->onDialog([](QDialog*) { return int(QDialog::Accepted); });
        int itemsOnSecondRun = -1;
        m_prompts->onDialog([&](QDialog*) {
            itemsOnSecondRun = m_scene->items.size();
            return int(QDialog::Accepted);
        });
        m_prompts->answer(int(QMessageBox::Cancel));
        m_prompts->answer(int(QMessageBox::Ok));
        m_scene->showCalibrationDialog();
        QCOMPARE(m_prompts->count("warning"), 2);
        QCOMPARE(m_prompts->last("warning")->text,
            QStringLiteral("Measurements' datas will be deleted.\nAre you sure you want to continue?"));
        QCOMPARE(itemsOnSecondRun, 1);
        // Neither handler touches the form or the line, so the preset distance of 1 is divided by
        // the line's initial 800 pixels, which gives 0.00125.
        QCOMPARE(m_data->calibration, 1.0 / 800);
        QVERIFY(m_scene->items.isEmpty());
        QCOMPARE(m_host->count("calibrateDone"), 1);
    }

    // An unsaved state alone does not raise the question: with no items there is nothing to lose,
    // and the accepted dialog stores its scale at once.
    void noQuestionWithoutItems()
    {
        m_data->saveFlag = false;
        m_prompts->answer(int(QDialog::Accepted));
        m_scene->showCalibrationDialog();
        QCOMPARE(m_prompts->count("warning"), 0);
        QCOMPARE(m_data->calibration, 1.0 / 800);
    }

    void calibrationLineIsNoItem()
    {
        draw(MeasurementType::Line, {100, 100}, {300, 100});
        m_data->mode = MeasurementType::Line;
        int next = 0;
        m_prompts->onDialog([&](QDialog*) {
            // One line has been drawn, so the next is number 2. A calibration line counted among
            // the measurements would make it 3 and give the table a second row.
            next = m_scene->nextNumber(ItemKind::Line);
            m_scene->updateTable();
            return int(QDialog::Rejected);
        });
        m_scene->showCalibrationDialog();
        QCOMPARE(next, 2);
        QCOMPARE(m_host->table->rowCount(), 1);
    }

    void table()
    {
        for (int r = 0; r < 3; ++r)
            m_scene->writeToTable(r, r + 0.5, QString("file %1").arg(r), "Length", "mm");
        // The scene's own rows now start at row 3, below the three written above. At 0.01 mm per
        // pixel the lines of 200 and 300 pixels read 2 and 3. The square takes two rows, 400 *
        // 0.01 = 4 for its outline and 10,000 * 0.01 * 0.01 = 1 for its area, which makes 3 + 1 +
        // 1 + 2 = 7 rows.
        m_scene->setIndexValue(3);
        draw(MeasurementType::Line, {100, 100}, {300, 100});
        draw(MeasurementType::Line, {100, 200}, {400, 200});
        drawSquare({500, 500});
        QCOMPARE(m_host->table->rowCount(), 7);
        QCOMPARE(row(2), (QStringList{"file 2", "Length", "2.5", "mm"}));
        QCOMPARE(row(3), (QStringList{"Distance 1", "Length", "2", "mm"}));
        QCOMPARE(row(4), (QStringList{"Distance 2", "Length", "3", "mm"}));
        QCOMPARE(row(5), (QStringList{"Area 1", "Perimiter", "4", "mm"}));
        QCOMPARE(row(6), (QStringList{"", "Area", "1", "mm\u00B2"}));
        // row() compares text and cannot tell a number from a string, so the type is checked by
        // itself. Table items holding doubles sort by value, where text would put "10" before "2".
        QCOMPARE(m_host->table->item(3, 2)->data(Qt::DisplayRole).userType(), int(QMetaType::Double));
        QCOMPARE(m_host->table->item(6, 0)->flags(), Qt::ItemFlags(Qt::ItemIsSelectable));

        // Undoing the square takes both of its rows away, 7 - 2 = 5, and redo brings both back.
        // clearMeasure() removes the scene's rows but not the three written through
        // writeToTable().
        m_scene->undo();
        QCOMPARE(m_host->table->rowCount(), 5);
        m_scene->redo();
        QCOMPARE(m_host->table->rowCount(), 7);
        QCOMPARE(row(6), (QStringList{"", "Area", "1", "mm\u00B2"}));
        m_scene->clearMeasure();
        QCOMPARE(m_host->table->rowCount(), 3);
    }

    void info_data()
    {
        // The index counts from 0 in the order of the addMagnification() calls, so 1 picks "50x";
        // -1 means that none is set.
        QTest::addColumn<int>("magIndex");
        QTest::addColumn<QString>("magnification");
        QTest::newRow("none") << -1 << "Magnification: \t No magnification";
        QTest::newRow("second") << 1 << "Magnification: \t50x ";
    }
    void info()
    {
        QFETCH(int, magIndex);
        QFETCH(QString, magnification);
        m_host->pictureWidth = 1000;
        m_host->resolutionText = "1600 x 1200";
        m_host->deviceText = "Cam";
        m_host->addMagnification("10x");
        m_host->addMagnification("50x");
        m_data->magIndex = magIndex;
        m_data->imageName = "finger 3";
        // The scene's own items member hides QGraphicsScene::items(), hence the qualified call. It
        // counts every graphics item, so a part of the overlay left behind by hideInfo() would
        // show in the last comparison.
        const int before = m_scene->QGraphicsScene::items().size();
        m_scene->showInfo();
        QVERIFY(m_scene->infoGroup);
        const QList<QGraphicsItem*> parts = m_scene->infoGroup->childItems();
        QCOMPARE(parts.size(), 5);
        // At least 200 x 43 at the top right, grown so that every line lies inside it
        // and no line overlaps the next.
        auto* box = qgraphicsitem_cast<QGraphicsRectItem*>(parts.at(0));
        // This rectangle is in the box's own coordinates while the texts are measured in scene
        // coordinates. Comparing the two works as long as the box and its group stay unmoved at
        // the origin.
        const QRectF rect = box->rect();
        QCOMPARE(rect.right(), 1000.0);
        QCOMPARE(rect.top(), 3.0);
        QVERIFY(rect.width() >= 200 && rect.height() >= 43);
        const QStringList expected{"Title: \tfinger 3 ", "Resolution: \t1600 x 1200 ", "Device: \tCam ", magnification};
        // Holds the bottom of the line before, starting from the box's top edge at 3. The box is
        // child 0, so text i is child i + 1.
        double below = 3;
        for (int i = 0; i < 4; ++i) {
            auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(parts.at(i + 1));
            QCOMPARE(text->text(), expected.at(i));
            const QRectF drawn = text->sceneBoundingRect();
            QCOMPARE(drawn.left(), rect.left());
            QVERIFY(drawn.top() >= below);
            QVERIFY(rect.contains(drawn));
            below = drawn.bottom();
        }
        QVERIFY(m_scene->items.isEmpty());
        m_scene->hideInfo();
        QVERIFY(!m_scene->infoGroup);
        QCOMPARE(m_scene->QGraphicsScene::items().size(), before);
    }
};

CORVANE_TEST_MAIN(TestCalibrationDialog)
#include "tst_calibrationdialog.moc"
