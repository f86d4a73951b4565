/*
 * Exercises a single calibration run on a plain QGraphicsScene: the form it builds, the units it
 * offers, and the loop that shows the dialog until the input is usable and the caller's callback
 * agrees, or the user cancels. Each handler queued in FakePrompts plays the user for one showing
 * of the dialog, changing the form or the line before it returns Accepted or Rejected. Once run()
 * has returned true, scale() is the entered distance divided by the line's length in pixels and
 * unit() is the chosen entry.
 */
#include "framework/settings/AppSettings.h"
#include "imaging/items/Calibrate.h"
#include "imaging/scene/CalibrationRun.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QLabel>

// Drags the line's ends to (x1, y) and (x2, y) as a user would in select mode.
static void dragEnds(Calibrate* line, double x1, double x2, double y)
{
    // The press decides which end follows: pressed exactly at an end's position, the line moves
    // that end to the point given to selectMove(). The two ends therefore need a press each.
    line->selectPress(line->getStart());
    line->selectMove(QPointF(x1, y));
    line->selectPress(line->getEnd());
    line->selectMove(QPointF(x2, y));
}

class TestCalibrationRun : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QGraphicsScene* m_scene = nullptr;

    // The caller owns the result. The tests keep it in a QScopedPointer, so it is gone when the
    // test function returns, before cleanup() deletes the scene it was given.
    CalibrationRun* newRun() { return new CalibrationRun(m_scene, QPen(Qt::red), QFont(), QBrush(Qt::black), 1); }

private slots:
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        // The line's place follows from this rectangle: from 10 to 90 per cent of the width at
        // half the height, (100, 300) to (900, 300). A line left untouched is thus 800 pixels
        // long.
        m_scene = new QGraphicsScene(0, 0, 1000, 600);
    }
    void cleanup()
    {
        delete m_scene;
        delete m_prompts;
        delete m_sandbox;
    }

    void form()
    {
        CalibrationRun run(m_scene, QPen(Qt::red), QFont(), QBrush(Qt::black), 1);
        QDialog* d = run.dialog();
        QCOMPARE(d->objectName(), QStringLiteral("calibrationForm"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Calibration"));
        // Fixed, at least its designed size, as tall as its wrapped sentence needs.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QVERIFY(d->width() >= 228 && d->height() >= 100);
        QCOMPARE(d->windowModality(), Qt::WindowModal);
        QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!d->parent());
        auto* label = d->findChild<QLabel*>("label");
        QCOMPARE(label->text(), QStringLiteral("Draw a line and enter the corresponding \ndistance and current unit:"));
        auto* distance = d->findChild<QDoubleSpinBox*>("doubleSpinBox");
        QCOMPARE(distance->value(), 1.0);
        QCOMPARE(distance->decimals(), 3);
        QCOMPARE(distance->maximum(), 1000000000.0);
        QCOMPARE(distance->singleStep(), 0.1);
        QCOMPARE(distance->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(d->findChild<QComboBox*>("unitBox")->width(), 70);
        QVERIFY(d->findChild<QDialogButtonBox*>("buttonBox"));
        QVERIFY(d->findChild<QWidget*>("verticalLayoutWidget"));
        // The line runs across the middle, 80 per cent of the width, and measures in pixels.
        QCOMPARE(run.line()->getStart(), QPointF(100, 300));
        QCOMPARE(run.line()->getEnd(), QPointF(900, 300));
        QCOMPARE(run.line()->getUnit(), QStringLiteral("pixels"));
        QCOMPARE(run.line()->getKind(), int(ItemKind::Calibration));
        QCOMPARE(run.line()->scene(), m_scene);
    }

    void units_data()
    {
        QTest::addColumn<QVariant>("unitType");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("missing") << QVariant() << QStringList{"mm", "\u00B5m"};
        QTest::newRow("0") << QVariant(0) << QStringList{"mm", "\u00B5m"};
        QTest::newRow("1") << QVariant(1) << QStringList{"inch", "mil"};
    }
    void units()
    {
        QFETCH(QVariant, unitType);
        QFETCH(QStringList, units);
        // The setting has to be there before the run is constructed, because the form already
        // holds its units when the constructor returns. Without the key the list must be the same
        // as for 0.
        if (unitType.isValid())
            AppSettings().setValue("Unit Type", unitType);
        CalibrationRun run(m_scene, QPen(Qt::red), QFont(), QBrush(Qt::black), 1);
        auto* box = run.form().unitBox;
        QStringList offered;
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        QCOMPARE(offered, units);
        QCOMPARE(box->currentText(), units.first());
    }

    void okStoresScale()
    {
        QScopedPointer<CalibrationRun> run(newRun());
        m_prompts->onDialog([&](QDialog*) {
            dragEnds(run->line(), 200, 700, 300); // 500 pixels
            return int(QDialog::Accepted);
        });
        // With no callback given, a usable distance and line are enough for run() to succeed. The
        // preset distance of 1 over 500 pixels gives 0.002.
        QVERIFY(run->run(nullptr));
        QCOMPARE(run->scale(), 0.002);
        QCOMPARE(run->unit(), QStringLiteral("mm"));
        QCOMPARE(m_prompts->count("information"), 0);
    }

    void zeroDistanceAsksAgain()
    {
        QScopedPointer<CalibrationRun> run(newRun());
        m_prompts->onDialog([&](QDialog*) {
            run->form().doubleSpinBox->setValue(0);
            run->form().unitBox->setCurrentIndex(1);
            return int(QDialog::Accepted);
        });
        // Reopened as left: distance 0 and the second unit still there.
        m_prompts->onDialog([&](QDialog*) {
            // A value that was lost on reopening is reported as Rejected: run() then returns false
            // and the QVERIFY below fails.
            if (run->form().doubleSpinBox->value() != 0 || run->form().unitBox->currentIndex() != 1)
                return int(QDialog::Rejected);
            run->form().doubleSpinBox->setValue(8);
            return int(QDialog::Accepted);
        });
        QVERIFY(run->run(nullptr));
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->last("information")->text, QStringLiteral("You have to enter a distance above zero."));
        QCOMPARE(m_prompts->last("information")->title, QString());
        // The second try enters 8 over the untouched 800 pixels, 8 / 800 = 0.01.
        QCOMPARE(run->scale(), 0.01);
        QCOMPARE(run->unit(), QStringLiteral("\u00B5m"));
    }

    // The line's length is the divisor of the scale, so with both ends at x = 400 no distance can
    // be used. The message appears and the dialog opens again, and as only one handler was queued
    // the second showing counts as cancelled: one message, two dialogs.
    void zeroLengthLineAsksAgain()
    {
        QScopedPointer<CalibrationRun> run(newRun());
        m_prompts->onDialog([&](QDialog*) {
            dragEnds(run->line(), 400, 400, 300);
            return int(QDialog::Accepted);
        });
        QVERIFY(!run->run(nullptr)); // then cancelled: the queue is empty
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->count("dialog"), 2);
    }

    // The callback is asked after each accepted dialog, and its false opens the dialog again
    // instead of ending the run. Here asked becomes 1, which is refused, then 2, which is taken,
    // so the dialog is shown twice.
    void refusedStoreRunsAgain()
    {
        QScopedPointer<CalibrationRun> run(newRun());
        int asked = 0;
        m_prompts->answer(int(QDialog::Accepted));
        m_prompts->answer(int(QDialog::Accepted));
        QVERIFY(run->run([&] { return ++asked == 2; }));
        QCOMPARE(asked, 2);
        QCOMPARE(m_prompts->count("dialog"), 2);
        QCOMPARE(run->scale(), 1.0 / 800);
    }
};

CORVANE_TEST_MAIN(TestCalibrationRun)
#include "tst_calibrationrun.moc"
