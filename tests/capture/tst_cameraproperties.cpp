/*
 * Checks the camera properties window against the simulated camera, reading the result back
 * through the library rather than from the window alone. The camera holds live values and numbered
 * parameter teams that are saved and read back, and the window moves values between the two when
 * it opens, applies a preset or is cancelled. Tests therefore often change a live value, load a
 * team and look at what arrives. init() opens the camera before a window is built, and cleanup()
 * destroys the window before closing it.
 */
#include "camerasdk/vantacam.h"
#include "capture/devices/CameraProperties.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>

#include <memory>

namespace {

// Every value the window edits, as the library reports it.
QList<int> cameraState()
{
    int ae = 0, rows = 0, r = 0, g = 0, b = 0;
    unsigned char target = 0, gamma = 0, contrast = 0, saturation = 0, speed = 0;
    unsigned short analog = 0;
    CameraGetAeState(&ae);
    CameraGetAeTarget(&target);
    CameraGetExposureTime(&rows);
    CameraGetAnalogGain(&analog);
    CameraGetGain(&r, &g, &b);
    CameraGetGamma(&gamma);
    CameraGetContrast(&contrast);
    CameraGetSaturation(&saturation);
    CameraGetFrameSpeed(&speed);
    return { ae, target, rows, analog, r, g, b, gamma, contrast, saturation, speed };
}

int currentTeam()
{
    // Starts at 9, a number the tests don't use as a team, so a call that sets nothing can't be
    // taken for team 0.
    unsigned char team = 9;
    CameraGetCurrentParameterTeam(&team);
    return team;
}

} // namespace

class TestCameraProperties : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<CameraProperties> m_window;

    // Gives null for an unknown name or a different widget type; callers use the result without a
    // check, so the object names in the form must stay as they are.
    template <class T> T* find(const char* name) { return m_window->findChild<T*>(name); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }

private slots:
    void initTestCase() { qputenv("VANTACAM_SIMULATOR", "devices=0;waits=0"); }
    void init()
    {
        m_sandbox = std::make_unique<SettingsSandbox>();
        QCOMPARE(CameraInit(nullptr, 0, nullptr, nullptr, 1), 1);
    }
    void cleanup()
    {
        // The window goes while the camera is still open and the settings are still sandboxed.
        m_window.reset();
        CameraUnInit();
        m_sandbox.reset();
    }

    void displayFormats_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("gain 64") << "gain" << 64 << "1.00";
        // 64 stands for a gain of 1, so 200 / 64 = 3.125 is shown as 3.13, and 83 / 64 = 1.297 as
        // 1.30.
        QTest::newRow("gain 200") << "gain" << 200 << "3.13";
        QTest::newRow("gain 83") << "gain" << 83 << "1.30";
        QTest::newRow("gamma 70") << "gamma" << 70 << "0.7";
        // 300 rows of 44 microseconds are 13200 microseconds, shown as 13.2ms.
        QTest::newRow("300 rows at 44 us") << "time" << 300 << "13.2ms";
    }
    void displayFormats()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, text);
        const QString shown = kind == "gain" ? CameraProperties::gainText(value)
            : kind == "gamma"                ? CameraProperties::gammaText(value)
                                             : CameraProperties::timeText(value, 44);
        QCOMPARE(shown, text);
    }

    void openingSavesTheTeamAndChangesNothing_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("checked");
        QTest::newRow("team 1") << 1 << "radioButton_2";
        QTest::newRow("team 3") << 3 << "";
    }
    void openingSavesTheTeamAndChangesNothing()
    {
        QFETCH(int, team);
        QFETCH(QString, checked);
        CameraSaveParameter(team);
        CameraSetContrast(33);   // differs from every stored team now
        const QList<int> before = cameraState();
        m_window = std::make_unique<CameraProperties>();
        QCOMPARE(cameraState(), before);
        QString isChecked;
        // Only buttons whose parent is "groupBox" count as presets; buttons elsewhere in the
        // window would spoil the result.
        for (QRadioButton* b : m_window->findChildren<QRadioButton*>())
            if (b->isChecked() && b->parentWidget()->objectName() == "groupBox")
                isChecked = b->objectName();
        QCOMPARE(isChecked, checked);
        if (team == 1) {
            // teams 3 and 1 now hold the opening values
            CameraSetContrast(77);
            // The live contrast was moved to 77 first, so 33 can only come from the team just
            // loaded. The same is done again for team 1.
            CameraReadParameter(3);
            unsigned char c = 0;
            CameraGetContrast(&c);
            QCOMPARE(int(c), 33);
            CameraSetContrast(77);
            CameraReadParameter(1);
            CameraGetContrast(&c);
            QCOMPARE(int(c), 33);
        } else {
            // 55 marks the live state: if ok() had saved it, loading team 3 would bring it back.
            CameraSetContrast(55);
            m_window->ok();   // no preset: nothing saved
            CameraReadParameter(3);
            unsigned char c = 0;
            CameraGetContrast(&c);
            QVERIFY(c != 55);
        }
    }

    void cancelReturnsToTheOpening()
    {
        CameraSaveParameter(2);
        CameraSetAeState(0);
        m_window = std::make_unique<CameraProperties>();
        const QList<int> opening = cameraState();
        find<QSlider>("gainS")->setValue(find<QSlider>("gainS")->value() + 7);
        find<QSlider>("contrastS")->setValue(find<QSlider>("contrastS")->value() + 11);
        find<QSlider>("gammaS")->setValue(find<QSlider>("gammaS")->value() + 13);
        find<QSlider>("timeS")->setValue(find<QSlider>("timeS")->value() / 2);
        // Guards the test itself: had the sliders not reached the camera, the comparison after
        // cancelling would pass without proving a thing.
        QVERIFY(cameraState() != opening);
        m_window->closeForm();
        QCOMPARE(cameraState(), opening);
        QCOMPARE(currentTeam(), 2);
        // Loads the stored copy of team 2 as well. Cancelling has to put back the saved team, not
        // just the live values.
        CameraReadParameter(2);
        QCOMPARE(cameraState(), opening);
    }

    void gainsNeverSendStaleOrClampedValues()
    {
        m_window = std::make_unique<CameraProperties>();
        find<QSlider>("rGainS")->setValue(70);
        // The library takes the three gains in one call, so moving blue sends red along. Red must
        // go out as the 70 just set, not as an older value.
        find<QSlider>("bGainS")->setValue(50);
        int r = 0, g = 0, b = 0;
        CameraGetGain(&r, &g, &b);
        QCOMPARE(r, 70);
        QCOMPARE(b, 50);

        // 200 lies beyond the slider's end at 96. The slider stops there while the label shows the
        // true 3.13, and the stop must not be sent back to the camera as a new gain.
        CameraSetGain(200, g, b);
        m_window->refreshControls();
        QCOMPARE(text("rGainVL"), QString("3.13"));
        QCOMPARE(find<QSlider>("rGainS")->value(), 96);
        CameraGetGain(&r, &g, &b);
        QCOMPARE(r, 200);   // the camera keeps its value

        // The same rule for the analog gain: a refresh shows 128 and leaves it unchanged in the
        // camera.
        CameraSetAnalogGain(128);
        m_window->refreshControls();
        unsigned short analog = 0;
        CameraGetAnalogGain(&analog);
        QCOMPARE(int(analog), 128);
        QCOMPARE(text("gainVL"), QString("128"));
    }

    void presets()
    {
        m_window = std::make_unique<CameraProperties>();
        // Records each size the window asks for; the counts below show which buttons ask for one
        // and which don't.
        QSignalSpy resolution(m_window.get(), &CameraProperties::changeResolution);
        m_window->defaultMarlow();
        QCOMPARE(resolution.last(), (QList<QVariant>{ 1280, 960 }));
        int r = 0, g = 0, b = 0;
        CameraGetGain(&r, &g, &b);
        // Red 51, green 64 and blue 61 belong to this preset. The 51 is used again below to tell
        // that team 0 was loaded.
        QCOMPARE((QList<int>{ r, g, b }), (QList<int>{ 51, 64, 61 }));
        unsigned char contrast = 0, gamma = 0, saturation = 0, target = 0;
        CameraGetContrast(&contrast);
        CameraGetGamma(&gamma);
        CameraGetSaturation(&saturation);
        CameraGetAeTarget(&target);
        QCOMPARE((QList<int>{ contrast, gamma, saturation, target }), (QList<int>{ 40, 70, 120, 40 }));
        QCOMPARE(currentTeam(), 0);
        QVERIFY(find<QRadioButton>("radioButton")->isChecked());

        m_window->defaultTarnoview();
        QCOMPARE(resolution.last(), (QList<QVariant>{ 1600, 1200 }));
        QCOMPARE(currentTeam(), 1);

        find<QRadioButton>("radioButton_3")->click();   // "User Defined": no size asked
        QCOMPARE(resolution.count(), 2);
        // Back to the first preset: it asks for its size again and loads team 0, which still holds
        // the red gain of 51 saved by defaultMarlow().
        find<QRadioButton>("radioButton")->click();
        QCOMPARE(resolution.count(), 3);
        QCOMPARE(resolution.last(), (QList<QVariant>{ 1280, 960 }));
        CameraGetGain(&r, &g, &b);
        QCOMPARE(r, 51);   // team 0 reached the camera

        // Selects the second preset and locks the other one, both its radio button and the button
        // for its defaults.
        m_window->selectTarnoviewPreset();
        QVERIFY(find<QRadioButton>("radioButton_2")->isChecked());
        QVERIFY(!find<QRadioButton>("radioButton")->isEnabled());
        QVERIFY(!find<QPushButton>("definitionDefault")->isEnabled());
    }

    void form()
    {
        m_window = std::make_unique<CameraProperties>();
        QCOMPARE(m_window->windowTitle(), QString("Camera Properties"));
        // Fixed, at least its designed size, larger where the texts need it.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QVERIFY(m_window->width() >= 231 && m_window->height() >= 650);
        QCOMPARE(m_window->windowModality(), Qt::WindowModal);
        // The lookups go by these exact spellings; a corrected name in the form would make
        // findChild() return null here.
        QVERIFY(find<QLabel>("AETargerVL"));
        QVERIFY(find<QLabel>("gammVL"));
    }
};

CORVANE_TEST_MAIN(TestCameraProperties)
#include "tst_cameraproperties.moc"
