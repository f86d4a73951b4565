/*
 * Drives the camera property form against a simulated camera and checks three things: what the
 * form shows, which property writes it causes, and in what order. The fixture describes the
 * simulated device, starts the library and opens a Grabber; each test then sets up the device
 * through access(), builds the form with open() and clears the property log just before the step
 * under test. The form and the tests work on property items of the same grabber, so a value set
 * through access() is what the form meets. Expected writes are strings such as "Gain/Auto=1",
 * compared with the log kept by the simulation.
 */
#include "capture/devices/TarnoviewProperties.h"
#include "capture/thread/CaptureWait.h"
#include "platform/capkit/Grabber.h"
#include "platform/capkit/Kit.h"
#include "platform/capkit/KitSim.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/capture/CaptureTestSupport.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>

#include <memory>

using namespace capkit;

namespace {

// The same string describes the simulated device, opens it and selects its property log, so these
// uses have to stay in step.
const std::string Device = "5MP Camera";


} // namespace

class TestTarnoviewProperties : public QObject
{
    Q_OBJECT
    std::unique_ptr<Grabber> m_grabber;
    // Declared after the grabber, so that it is also destroyed first if cleanup() has not already
    // done so.
    std::unique_ptr<TarnoviewProperties> m_window;
    // Milliseconds that the code under test handed to CaptureWait, in call order. Tests compare
    // the whole list, so an extra wait fails them as well as a wrong length.
    QList<int> m_waits;

    // Asks the grabber afresh at each call, so the device has to be open before this or access()
    // is used.
    PropertyItemsPtr items() { return m_grabber->getAvailableVCDProperties(); }
    SimplePropertyAccess access() { return SimplePropertyAccess(items()); }
    // Builds a new form and replaces an earlier one. Device state that the form should meet on
    // creation has to be set before this call.
    void open()
    {
        m_window = std::make_unique<TarnoviewProperties>(access(), items(), nullptr);
    }
    // Looks widgets up by object name, including spellings such as "AETargerVL". findChild gives
    // null for an unknown name and the helpers below dereference the result, so renaming a widget
    // means changing the names here too.
    template <class T> T* find(const char* name) { return m_window->findChild<T*>(name); }
    QSlider* slider(const char* name) { return find<QSlider>(name); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }

private slots:
    void init()
    {
        // The simulation is reset before the device is described, and the description is in place
        // before the grabber opens the device by that name. The waits are cleared before the hook
        // is set, so each test begins with an empty list.
        sim::reset();
        simdevices::setDescription(Device);
        InitLibrary();
        m_grabber = std::make_unique<Grabber>();
        QVERIFY(m_grabber->openDev(Device));
        m_waits.clear();
        CaptureWait::setHook([this](int ms) { m_waits << ms; });
    }
    void cleanup()
    {
        // The form goes before the grabber whose property items it was given, and the grabber
        // before ExitLibrary. The hook captures this fixture, so it is taken out here and cannot
        // be called after the fixture is gone.
        m_window.reset();
        m_grabber.reset();
        CaptureWait::setHook(nullptr);
        ExitLibrary();
        sim::reset();
        simdevices::clearDescription();
    }

    void creationSwitchesGainWithExposure_data()
    {
        // Creating the form carries automatic exposure over to gain: with exposure on automatic
        // exactly one write is expected, with it off none.
        QTest::addColumn<bool>("exposureAuto");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("exposure auto on") << true << QStringList{ "Gain/Auto=1" };
        QTest::newRow("exposure auto off") << false << QStringList{};
    }
    void creationSwitchesGainWithExposure()
    {
        QFETCH(bool, exposureAuto);
        QFETCH(QStringList, writes);
        access().setAuto(VCDID_Exposure, exposureAuto);
        // Drops the entry made by the setAuto call above, which leaves only what the creation
        // writes.
        sim::clearPropertyLog(Device);
        open();
        QCOMPARE(capturetest::propertyLog(Device), writes);
        QCOMPARE(m_window->windowTitle(), QString("Camera Properties"));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QVERIFY(m_window->width() >= 230 && m_window->height() >= 410);
    }

    void showsTheDeviceWithoutWriting()
    {
        SimplePropertyAccess a = access();
        a.setValue(VCDID_Gain, 30);
        a.setAuto(VCDID_Exposure, false);
        open();
        // Clearing after open() leaves updateForm() alone in the log. Moving a slider from code
        // emits valueChanged just as a user's drag does, so the empty log below shows that filling
        // the form is not echoed to the device.
        sim::clearPropertyLog(Device);
        m_window->updateForm();
        QCOMPARE(text("gainVL"), QString("30"));
        QCOMPARE(slider("gainS")->value(), 20);   // clamped by the slider, not written back
        QCOMPARE(text("timeVL"), QString("33 ms"));
        QCOMPARE(text("rGainVL"), QString("1.00"));
        QVERIFY(capturetest::propertyLog(Device).isEmpty());
        QVERIFY(slider("gainS")->isEnabled());
        QVERIFY(!slider("AETargetS")->isEnabled());
    }

    void valueSlots_data()
    {
        QTest::addColumn<QString>("sliderName");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("shown");
        // The slider counts milliseconds while the device takes the value divided by 1000: 40 is
        // written as 0.04.
        QTest::newRow("time") << "timeS" << 40 << "Exposure/Value=0.04" << "timeVL" << "40 ms";
        // Colour gains are written raw and shown divided by 64 with two decimals: 83 / 64 = 1.297
        // gives "1.30", and 32 / 64 gives "0.50".
        QTest::newRow("red") << "rGainS" << 83 << "White Balance/White Balance Red=83" << "rGainVL" << "1.30";
        QTest::newRow("green") << "gGainS" << 32 << "White Balance/White Balance Green=32" << "gGainVL" << "0.50";
        QTest::newRow("target") << "AETargetS" << 160 << "Exposure/Auto Reference=160" << "AETargerVL" << "160";
        QTest::newRow("gain") << "gainS" << 12 << "Gain/Value=12" << "gainVL" << "12";
    }
    void valueSlots()
    {
        QFETCH(QString, sliderName);
        QFETCH(int, value);
        QFETCH(QString, write);
        QFETCH(QString, labelName);
        QFETCH(QString, shown);
        open();
        sim::clearPropertyLog(Device);
        // A slider emits valueChanged only on a real change, so each row needs a value that
        // differs from the one the slider holds after open(). The one-element list below also
        // rules out a second, echoed write.
        slider(sliderName.toLatin1())->setValue(value);
        QCOMPARE(capturetest::propertyLog(Device), QStringList{ write });
        QCOMPARE(text(labelName.toLatin1()), shown);
    }

    void whiteBalance()
    {
        // Switching automatic white balance off writes the switch first and then blue, red and
        // green. The order is part of the expectation, as the lists are compared element by
        // element.
        open();
        sim::clearPropertyLog(Device);
        find<QCheckBox>("autoWB")->setChecked(false);
        QCOMPARE(capturetest::propertyLog(Device), (QStringList{ "White Balance/Auto=0", "White Balance/White Balance Blue=83",
                            "White Balance/White Balance Red=64", "White Balance/White Balance Green=64" }));
        QCOMPARE(text("bGainVL"), QString("1.30"));
        QCOMPARE(text("rGainVL"), QString("1.00"));
        QCOMPARE(text("gGainVL"), QString("1.00"));
        QVERIFY(find<QPushButton>("oneWb")->isEnabled());

        sim::clearPropertyLog(Device);
        // The one-push correction triggers the device, waits 500 ms and then reads the colours
        // back. The sliders move to 80 and 48, yet the trigger stays the only write.
        m_window->doWB();
        QCOMPARE(m_waits, QList<int>{ 500 });
        QCOMPARE(slider("rGainS")->value(), 80);
        QCOMPARE(slider("bGainS")->value(), 48);
        QCOMPARE(capturetest::propertyLog(Device), QStringList{ "White Balance/One Push=1" });   // no write back

        find<QCheckBox>("autoWB")->setChecked(true);
        QVERIFY(!find<QPushButton>("oneWb")->isEnabled());
        QVERIFY(!slider("rGainS")->isEnabled());
    }

    void automaticExposure()
    {
        // Both switches start as manual so that ticking the box is a real change; a check box
        // emits no toggle when it is set to the state it already has.
        access().setAuto(VCDID_Exposure, false);
        access().setAuto(VCDID_Gain, false);
        open();
        sim::clearPropertyLog(Device);
        find<QCheckBox>("autoExposure")->setChecked(true);
        QCOMPARE(capturetest::propertyLog(Device), (QStringList{ "Exposure/Auto=1", "Gain/Auto=1" }));
        QVERIFY(slider("AETargetS")->isEnabled());
        QVERIFY(!slider("timeS")->isEnabled());
        QVERIFY(!slider("gainS")->isEnabled());
        sim::clearPropertyLog(Device);
        find<QCheckBox>("autoExposure")->setChecked(false);
        // Only the ends of the log are fixed: exposure goes manual first and gain last. Writes in
        // between are left open.
        QCOMPARE(capturetest::propertyLog(Device).first(), QString("Exposure/Auto=0"));
        QCOMPARE(capturetest::propertyLog(Device).last(), QString("Gain/Auto=0"));
        QVERIFY(slider("timeS")->isEnabled());
    }

    void cancelReturnsToTheApplyMoment()
    {
        open();
        // updateForm() also sets the state that closeForm() returns to. The changes after it touch
        // both switches and values, and closing has to undo them.
        m_window->updateForm();   // Apply: device auto exposure on, auto gain on (creation), auto WB on
        find<QCheckBox>("autoExposure")->setChecked(false);
        slider("timeS")->setValue(120);
        slider("gainS")->setValue(15);
        find<QCheckBox>("autoWB")->setChecked(false);
        slider("rGainS")->setValue(90);
        m_window->closeForm();
        SimplePropertyAccess a = access();
        QVERIFY(a.getAuto(VCDID_Exposure));
        QVERIFY(a.getAuto(VCDID_Gain));
        QVERIFY(a.getAuto(VCDID_WhiteBalance));
        QCOMPARE(a.getValue(VCDID_Exposure, "Auto Reference"), 128);

        // saved manual: the switches go manual first, then their values
        a.setAuto(VCDID_Exposure, false);
        // The second round saves the opposite state, with exposure, gain and white balance manual
        // and red at 70, and then moves two switches to automatic before closing.
        a.setAuto(VCDID_Gain, false);
        a.setAuto(VCDID_WhiteBalance, false);
        a.setValue(VCDID_WhiteBalance, 70, VCDElement_WhiteBalanceRed);
        m_window->updateForm();
        find<QCheckBox>("autoExposure")->setChecked(true);
        find<QCheckBox>("autoWB")->setChecked(true);
        // Only the writes of closeForm() are to be looked at, so the log is emptied right before
        // it.
        sim::clearPropertyLog(Device);
        m_window->closeForm();
        const QStringList writes = capturetest::propertyLog(Device);
        // The pattern accepts any exposure time, as this test does not fix the saved one. indexOf
        // gives -1 when nothing matches, hence the check before the position is used for comparing
        // order.
        const int time = writes.indexOf(QRegularExpression("Exposure/Value=.*"));
        QVERIFY(time >= 0);
        QVERIFY(writes.indexOf("Exposure/Auto=0") < time);
        QVERIFY(writes.indexOf("Gain/Auto=0") >= 0);
        QVERIFY(writes.indexOf("White Balance/Auto=0") < writes.indexOf("White Balance/White Balance Red=70"));
        QVERIFY(!a.getAuto(VCDID_Exposure));
        QVERIFY(!a.getAuto(VCDID_Gain));
        QVERIFY(!a.getAuto(VCDID_WhiteBalance));
        QCOMPARE(a.getValue(VCDID_WhiteBalance, VCDElement_WhiteBalanceRed), 70);
    }

    void savedAutomaticWhiteBalanceWritesNoColours()
    {
        // With automatic white balance saved, closing writes the switch again even though nothing
        // was changed, but no colour values.
        open();
        sim::clearPropertyLog(Device);
        m_window->closeForm();
        for (const QString& w : capturetest::propertyLog(Device))
            QVERIFY2(!w.contains("Red") && !w.contains("Blue") && !w.contains("Green"), qPrintable(w));
        QVERIFY(capturetest::propertyLog(Device).contains("White Balance/Auto=1"));
    }

    void missingParts()
    {
        // The parts are taken away before the form is built, so it has to cope with their absence
        // from its creation on, here by disabling the sliders that belong to them.
        sim::remove(Device, VCDID_WhiteBalance, VCDElement_WhiteBalanceBlue);
        sim::remove(Device, VCDID_Exposure, "Auto Reference");
        access().setAuto(VCDID_WhiteBalance, false);
        open();
        QVERIFY(!slider("bGainS")->isEnabled());
        QVERIFY(!slider("AETargetS")->isEnabled());
        slider("gGainS")->setValue(50);
        access().setAuto(VCDID_WhiteBalance, false);
        m_window->updateForm();
        QCOMPARE(slider("gGainS")->value(), 50);   // green is not read without blue
        sim::clearPropertyLog(Device);
        // On a complete device the defaults set "Auto Reference" to 160, see defaults(). Here the
        // write has to be left out.
        m_window->doDefault();
        for (const QString& w : capturetest::propertyLog(Device))
            QVERIFY2(!w.contains("Auto Reference"), qPrintable(w));

        // From here on the gain property throws. Refreshing, moving the slider and closing each
        // touch gain, and the test passes by getting through them without an exception escaping.
        sim::setThrowing(Device, VCDID_Gain, true);
        m_window->updateForm();
        slider("gainS")->setValue(7);
        m_window->closeForm();   // traced, no crash, no message
    }

    void defaults()
    {
        open();
        // White balance and exposure start as manual, so finding them automatic afterwards is the
        // work of doDefault().
        access().setAuto(VCDID_WhiteBalance, false);
        access().setAuto(VCDID_Exposure, false);
        m_window->updateForm();
        sim::clearPropertyLog(Device);
        m_window->doDefault();
        QCOMPARE(m_waits, QList<int>{ 250 });
        // The state is read from the device as well as from the form, which shows that the
        // defaults reached both.
        SimplePropertyAccess a = access();
        QVERIFY(a.getAuto(VCDID_WhiteBalance));
        QVERIFY(a.getAuto(VCDID_Exposure));
        QVERIFY(a.getAuto(VCDID_Gain));
        QCOMPARE(a.getValue(VCDID_Exposure, "Auto Reference"), 160);
        QCOMPARE(text("AETargerVL"), QString("160"));
        QVERIFY(find<QCheckBox>("autoExposure")->isChecked());
    }

    void closingOnlyHides()
    {
        // The form announces each closing with destroySignal but stays alive, as m_window still
        // owns it and shows it again. Both the window's close and the ok button lead to the
        // signal, hence the counts 1 and 2.
        open();
        QSignalSpy destroyed(m_window.get(), &TarnoviewProperties::destroySignal);
        m_window->show();
        m_window->close();
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(m_window->isHidden());
        m_window->show();
        find<QPushButton>("ok")->click();
        QCOMPARE(destroyed.count(), 2);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
CORVANE_TEST_MAIN(TestTarnoviewProperties)
#include "tst_tarnoviewproperties.moc"
