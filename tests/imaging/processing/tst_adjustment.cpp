/*
 * Operates the image adjustment dialog and records what it asks of its view. Sliders and boxes
 * lead to virtual calls on the view, which RecordingView turns into strings in `calls`; in the
 * other direction the view opens, resets, replaces or removes the dialog and reports contrast
 * enhancement through claheCheckedChanged. The dialog has three modes: 0 for none, 1 for black and
 * white, 2 for enhanced contrast. Tests usually clear `calls` just before the step they look at,
 * because setting up already records calls. The last test runs the real modal dialog inside
 * windows that are shown.
 */
#include "imaging/processing/Adjustment.h"
#include "imaging/scene/GraphicsView.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TestMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Records what the dialog asks of its view.
class RecordingView : public GraphicsView
{
public:
    explicit RecordingView(QGraphicsScene* scene) : GraphicsView(scene) {}
    // Requests in the order they came, with their arguments, so tests can check both the order and
    // the number of calls.
    QStringList calls;

    // The overrides do not pass the call on to GraphicsView, so no picture is needed and only the
    // request counts.
    void flipH(int s) override { calls << QStringLiteral("flipH %1").arg(s); }
    void flipV(int s) override { calls << QStringLiteral("flipV %1").arg(s); }
    void BW(int on) override { calls << QStringLiteral("BW %1").arg(on); }
    void clahe(int on) override { calls << QStringLiteral("clahe %1").arg(on); }
    // The order in the string is red, green, blue, brightness, contrast. Neutral is "0 0 0 0 100",
    // as contrast rests at 100.
    void changeRGB(int r, int g, int b, int br, int c) override
    {
        calls << QStringLiteral("changeRGB %1 %2 %3 %4 %5").arg(r).arg(g).arg(b).arg(br).arg(c);
    }
};

// A release on a mode box, as the user's click gives it.
void release(QAbstractButton* box)
{
    // click() emits pressed, released and clicked as a user would; setChecked() emits only toggled
    // and would not count as a release.
    box->click();
}
}

class TestAdjustment : public QObject
{
    Q_OBJECT
    QGraphicsScene* m_scene = nullptr;
    RecordingView* m_view = nullptr;
    Adjustment* m_dialog = nullptr;

    // Looks the slider up by object name in m_dialog. A wrong name gives null, and after the view
    // has replaced its dialog m_dialog itself no longer serves.
    QSlider* slider(const QString& name) { return m_dialog->findChild<QSlider*>(name); }
    QCheckBox* box(const QString& name) { return m_dialog->findChild<QCheckBox*>(name); }

private slots:
    void init()
    {
        m_scene = new QGraphicsScene;
        m_view = new RecordingView(m_scene);
        m_dialog = m_view->getAdjustment();
        // Drops whatever creating the dialog may have recorded.
        m_view->calls.clear();
    }
    void cleanup()
    {
        // The dialog belongs to the view and goes with it, so m_dialog needs no delete of its own.
        delete m_view;
        delete m_scene;
    }

    void form()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Adjust Image"));
        // Its designed size at least, grown to its texts.
        QVERIFY(m_dialog->width() >= 304 && m_dialog->height() >= 465);
        // Equal minimum and maximum mean that the user can't resize the dialog.
        QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
        QVERIFY(m_dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m_dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(box("BW")->text(), QStringLiteral("Black and White"));
        QCOMPARE(box("clahe")->text(), QStringLiteral("Enhanced Contrast"));
        QCOMPARE(slider("contrast")->value(), 100);
        QCOMPARE(slider("contrast")->minimum(), -100);
        QCOMPARE(slider("contrast")->maximum(), 300);
        QCOMPARE(slider("brightness")->minimum(), -50);
        QCOMPARE(slider("rslider")->minimum(), -255);
        // Contrast rests at 100 in the middle of -100 to 300, and the label shows that middle as 0
        // %.
        QCOMPARE(m_dialog->findChild<QLabel*>("cValue")->text(), QStringLiteral("0 %"));
        QVERIFY(m_dialog->findChild<QPushButton*>("incrRedButton")->maximumWidth() <= 28);
        QCOMPARE(m_dialog->getActiveMode(), 0);
    }

    void stepButtons_data()
    {
        QTest::addColumn<QString>("sliderName");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        // A button goes to the next multiple of the step instead of adding the step: 26 for
        // colours, 5 for brightness and 20 for contrast fit these rows. From 250 that would be
        // 260, which the slider's maximum cuts to 255.
        QTest::newRow("red 250 +") << "rslider" << 250 << "incrRedButton" << 255;
        QTest::newRow("red 0 +") << "rslider" << 0 << "incrRedButton" << 26;
        QTest::newRow("red 26 +") << "rslider" << 26 << "incrRedButton" << 52;
        // 10 goes down to the multiple 0, not to -16.
        QTest::newRow("red 10 -") << "rslider" << 10 << "decrRedButton" << 0;
        QTest::newRow("red -10 -") << "rslider" << -10 << "decrRedButton" << -26;
        QTest::newRow("green -30 +") << "gslider" << -30 << "incrGreenButton" << -26;
        // Already at the minimum: the value stays, and stepButtons() then expects no call to the
        // view.
        QTest::newRow("blue -255 -") << "bslider" << -255 << "decrBlueButton" << -255;
        QTest::newRow("brightness -48 -") << "brightness" << -48 << "decrBrightButton" << -50;
        QTest::newRow("brightness 3 +") << "brightness" << 3 << "incrBrightButton" << 5;
        QTest::newRow("contrast 95 +") << "contrast" << 95 << "incrContrastButton" << 100;
        QTest::newRow("contrast 100 +") << "contrast" << 100 << "incrContrastButton" << 120;
        QTest::newRow("contrast 100 -") << "contrast" << 100 << "decrContrastButton" << 80;
    }
    void stepButtons()
    {
        QFETCH(QString, sliderName);
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(int, expected);
        slider(sliderName)->setValue(start);
        m_view->calls.clear();
        // Only a press and no release: the step has to happen as the button goes down.
        QTest::mousePress(m_dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(slider(sliderName)->value(), expected);
        // A slider signals only when its value changes, so a step gives exactly one call and a
        // step that is cut off at the end gives none.
        QCOMPARE(m_view->calls.size(), start == expected ? 0 : 1);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("sliderName");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("text");
        // Colours are a share of 255 and brightness a share of 50: 128 / 255 is 50.2, shown as 50
        // %, and -10 / 50 is -20 %.
        QTest::newRow("red 128") << "rslider" << 128 << "rValue" << "50 %";
        QTest::newRow("blue -128") << "bslider" << -128 << "bValue" << "-50 %";
        QTest::newRow("brightness -10") << "brightness" << -10 << "brValue" << "-20 %";
        // Contrast counts from 100 with 200 to either side: (150 - 100) / 200 is 25 %, and -100
        // gives -100 %.
        QTest::newRow("contrast 150") << "contrast" << 150 << "cValue" << "25 %";
        QTest::newRow("contrast -100") << "contrast" << -100 << "cValue" << "-100 %";
        // -0.5 % must read "0 %", with neither a minus sign nor a step to -1.
        QTest::newRow("contrast 99") << "contrast" << 99 << "cValue" << "0 %";
    }
    void labels()
    {
        QFETCH(QString, sliderName);
        QFETCH(int, value);
        QFETCH(QString, labelName);
        QFETCH(QString, text);
        slider(sliderName)->setValue(value);
        QCOMPARE(m_dialog->findChild<QLabel*>(labelName)->text(), text);
    }

    void slidersReachTheView()
    {
        slider("rslider")->setValue(40);
        slider("contrast")->setValue(150);
        // Each change sends all five values, so the second call still carries the red of 40.
        QCOMPARE(m_view->calls, (QStringList{"changeRGB 40 0 0 0 100", "changeRGB 40 0 0 0 150"}));
    }

    void flipsToggle()
    {
        // For the flips setChecked() is enough; they follow the box's state, unlike the mode
        // boxes, which need a click.
        box("horizontal")->setChecked(true);
        box("horizontal")->setChecked(false);
        box("vertical")->setChecked(true);
        QCOMPARE(m_view->calls, (QStringList{"flipH 1", "flipH 0", "flipV 1"}));
    }

    void blackAndWhite()
    {
        QSignalSpy clahe(m_view, &GraphicsView::claheCheckedChanged);
        slider("rslider")->setValue(100);
        slider("brightness")->setValue(10);
        m_view->calls.clear();
        release(box("BW"));
        QCOMPARE(m_dialog->getActiveMode(), 1);
        // Entering the mode first puts the sliders back to neutral, which may take several calls;
        // the mode's own call has to be the last, so that it works on the neutral picture.
        QVERIFY(m_view->calls.contains("changeRGB 0 0 0 0 100"));
        QCOMPARE(m_view->calls.last(), QStringLiteral("BW 1"));
        // Colour has no use in black and white, so the colour sliders and buttons are disabled
        // while brightness and contrast stay usable.
        QVERIFY(!slider("rslider")->isEnabled() && !m_dialog->findChild<QPushButton*>("incrBlueButton")->isEnabled());
        QVERIFY(slider("brightness")->isEnabled() && m_dialog->findChild<QPushButton*>("decrContrastButton")->isEnabled());
        QCOMPARE(clahe.size(), 1);
        QCOMPARE(clahe.last().at(0).toBool(), false);

        // Clicked again: back to no mode, everything enabled, the base picture.
        m_view->calls.clear();
        release(box("BW"));
        QCOMPARE(m_dialog->getActiveMode(), 0);
        QVERIFY(!box("BW")->isChecked());
        QVERIFY(slider("rslider")->isEnabled() && m_dialog->findChild<QPushButton*>("incrBlueButton")->isEnabled());
        // Exactly one call: the sliders moved no further, so leaving the mode sends no changeRGB.
        QCOMPARE(m_view->calls, QStringList{"BW 0"});
        QCOMPARE(clahe.size(), 2);
    }

    void enhancedContrastAfterBlackAndWhite()
    {
        QSignalSpy clahe(m_view, &GraphicsView::claheCheckedChanged);
        release(box("BW"));
        slider("contrast")->setValue(140);
        m_view->calls.clear();
        release(box("clahe"));
        QCOMPARE(m_dialog->getActiveMode(), 2);
        // Black and white ends first (base picture), then the enhancement.
        QCOMPARE(m_view->calls.first(), QStringLiteral("BW 0"));
        QCOMPARE(m_view->calls.last(), QStringLiteral("clahe 1"));
        QVERIFY(m_view->calls.contains("changeRGB 0 0 0 0 100"));
        QVERIFY(!slider("brightness")->isEnabled() && !slider("contrast")->isEnabled() && !slider("rslider")->isEnabled());
        // One signal from entering black and white, then two from the switch: false as the old
        // mode ends, true as the enhancement starts.
        QCOMPARE(clahe.size(), 3);
        QCOMPARE(clahe.at(1).at(0).toBool(), false);
        QCOMPARE(clahe.at(2).at(0).toBool(), true);

        // Straight back to black and white: brightness and contrast usable again.
        release(box("BW"));
        QCOMPARE(m_dialog->getActiveMode(), 1);
        QVERIFY(slider("brightness")->isEnabled() && slider("contrast")->isEnabled());
        QVERIFY(!slider("gslider")->isEnabled());
    }

    void setClaheActsOnlyOnChange()
    {
        QSignalSpy clahe(m_view, &GraphicsView::claheCheckedChanged);
        m_view->setClaheChecked(true);
        // The repeated call must neither toggle the mode off again nor apply the enhancement a
        // second time; the counts of 1 below show that.
        m_view->setClaheChecked(true);
        QCOMPARE(m_dialog->getActiveMode(), 2);
        QVERIFY(box("clahe")->isChecked());
        QCOMPARE(m_view->calls.count("clahe 1"), 1);
        QCOMPARE(clahe.size(), 1);

        m_view->setClaheChecked(false);
        m_view->setClaheChecked(false);
        QCOMPARE(m_dialog->getActiveMode(), 0);
        QVERIFY(!box("clahe")->isChecked());
        QCOMPARE(clahe.size(), 2);
        QCOMPARE(clahe.last().at(0).toBool(), false);

        // From black and white: that ends first.
        release(box("BW"));
        // Goes through the same switch as a click on the box would, so the black and white box is
        // unchecked as well.
        m_view->setClaheChecked(true);
        QCOMPARE(m_dialog->getActiveMode(), 2);
        QVERIFY(box("clahe")->isChecked() && !box("BW")->isChecked());
    }

    void cancelRestoresFlipsAndSliders()
    {
        FakePrompts prompts;
        // Differs from the neutral 100, so the end of the test can tell restoring the value at
        // opening from a plain reset.
        slider("contrast")->setValue(120);
        // The lambda plays the user while showAdjustment() runs, and its return value becomes the
        // dialog's result. -1 marks a dialog other than the expected one.
        prompts.onDialog([this](QDialog* dialog) {
            slider("contrast")->setValue(200);
            box("horizontal")->setChecked(true);
            release(box("BW"));
            return dialog == m_dialog ? int(QDialog::Rejected) : -1;
        });
        m_view->calls.clear();
        m_view->showAdjustment();
        QCOMPARE(prompts.count("dialog"), 1);
        QCOMPARE(slider("contrast")->value(), 120);
        QVERIFY(!box("horizontal")->isChecked());
        // One flip from the lambda and one flip back from the cancel; a further call would turn
        // the picture once too often.
        QCOMPARE(m_view->calls.count("flipH 1"), 1);
        QCOMPARE(m_view->calls.count("flipH 0"), 1);
        // The mode entered meanwhile stays, and its box shows it.
        QCOMPARE(m_dialog->getActiveMode(), 1);
        QVERIFY(box("BW")->isChecked());
    }

    void okKeepsChanges()
    {
        FakePrompts prompts;
        prompts.onDialog([this](QDialog*) {
            slider("gslider")->setValue(-60);
            box("vertical")->setChecked(true);
            return int(QDialog::Accepted);
        });
        m_view->showAdjustment();
        // Accepting restores nothing: the values set while the dialog was open remain.
        QCOMPARE(slider("gslider")->value(), -60);
        QVERIFY(box("vertical")->isChecked());
    }

    void reset()
    {
        box("vertical")->setChecked(true);
        slider("bslider")->setValue(-200);
        release(box("clahe"));
        // Created after the click on the box, so that it counts only the signal of the reset.
        QSignalSpy clahe(m_view, &GraphicsView::claheCheckedChanged);
        m_view->calls.clear();
        m_view->resetAdjustment();
        QVERIFY(!box("vertical")->isChecked());
        QCOMPARE(m_view->calls.count("flipV 0"), 1);
        QCOMPARE(m_view->calls.count("BW 0"), 1);
        // The sliders go back to neutral without telling the view; the single "BW 0" already
        // brings the base picture back.
        QVERIFY(!m_view->calls.join(',').contains("changeRGB"));
        QCOMPARE(slider("bslider")->value(), 0);
        QCOMPARE(slider("contrast")->value(), 100);
        QCOMPARE(m_dialog->findChild<QLabel*>("bValue")->text(), QStringLiteral("0 %"));
        QCOMPARE(m_dialog->getActiveMode(), 0);
        QVERIFY(!box("clahe")->isChecked() && slider("brightness")->isEnabled());
        QCOMPARE(clahe.size(), 1);
        // Sliders reach the view again afterwards.
        slider("bslider")->setValue(5);
        QCOMPARE(m_view->calls.last(), QStringLiteral("changeRGB 0 0 5 0 100"));
    }

    void viewOwnsTheDialog()
    {
        // QPointer turns null when its object is deleted, which shows that the old dialog is gone
        // as soon as newAdjustment() returns. From here on m_dialog is stale, so the test asks the
        // view for the dialog and avoids slider() and box().
        QPointer<Adjustment> first = m_view->getAdjustment();
        first->findChild<QSlider*>("rslider")->setValue(90);
        m_view->newAdjustment();
        QVERIFY(first.isNull());
        QVERIFY(m_view->getAdjustment());
        // A new dialog starts neutral and does not take over the 90 of its predecessor.
        QCOMPARE(m_view->getAdjustment()->findChild<QSlider*>("rslider")->value(), 0);
        QPointer<Adjustment> second = m_view->getAdjustment();
        m_view->removeAdjustment();
        QVERIFY(second.isNull());
        // Without a dialog the calls that reach it do nothing.
        m_view->showAdjustment();
        m_view->resetAdjustment();
        m_view->setClaheChecked(true);
        m_view->newAdjustment();
        QVERIFY(m_view->getAdjustment());
    }

    // While the dialog runs, the window that shows the picture takes no click (a thumbnail
    // there would raise a box underneath), and a box raised meanwhile comes above the dialog;
    // also when the click that opened it has not yet made that window the active one.
    void blocksThePictureWindow_data()
    {
        QTest::addColumn<bool>("otherActive");
        QTest::newRow("picture window active") << false;
        QTest::newRow("another window active") << true;
    }
    void blocksThePictureWindow()
    {
        QFETCH(bool, otherActive);
        QWidget other;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* thumbnail = new QPushButton("red.jpg");
        layout->addWidget(thumbnail);
        // On the heap because the layout makes it a child of the window, which deletes it; m_scene
        // lives until cleanup() and so outlasts it.
        auto* view = new RecordingView(m_scene);
        layout->addWidget(view);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Puts the picture window in the background, so the dialog can't find its owner by asking
        // for the active window.
        if (otherActive) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        QSignalSpy clicks(thumbnail, &QPushButton::clicked);
        const auto clickThumbnail = [&] {
            // Sent to the native window instead of the button, so the click passes through the
            // window-level handling where a modal dialog blocks input.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                thumbnail->mapTo(&window, thumbnail->rect().center()));
        };

        Adjustment* dialog = view->getAdjustment();
        QWindow* boxOwner = nullptr;
        // showAdjustment() doesn't return until the dialog closes, so the steps are queued
        // beforehand and run inside the dialog's own event loop. Capturing locals by reference
        // works because they outlive that call.
        QTimer::singleShot(0, dialog, [&] {
            clickThumbnail();
            // Queued before warning(), which blocks in turn: this step runs in the message box's
            // loop, notes which window the box belongs to and closes it, letting warning() return.
            QTimer::singleShot(0, dialog, [&] {
                QWidget* box = QApplication::activeModalWidget();
                boxOwner = box->windowHandle()->transientParent();
                box->close();
            });
            // The picture window is named as parent, yet the box must end up owned by the dialog,
            // or it could open underneath it.
            Prompts::instance().warning(&window, "Corvane", "Measurements' datas will be deleted.");
            // Ends the dialog's loop; without it showAdjustment() would wait forever.
            dialog->reject();
        });
        view->showAdjustment();
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(boxOwner, dialog->windowHandle());
        clickThumbnail();
        // The same click now arrives, which proves that it was aimed correctly and that the 0
        // before came from the blocking.
        QCOMPARE(clicks.count(), 1);
    }
};

CORVANE_TEST_MAIN(TestAdjustment)
#include "tst_adjustment.moc"
