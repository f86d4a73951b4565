/*
 * Checks the dialog that adjusts contrast and flips, from its controls through to the stored
 * settings and the capture thread. A recording thread stands in for the real one and turns each
 * setter call into a line of text, so a case can compare which calls were made and in what order.
 * Each test gets a fresh settings sandbox, thread and dialog. Loading a settings group by name
 * comes first in the tests that then change values, since the changes are stored under the group
 * loaded last.
 */
#include "capture/adjustment/AdjustmentVideo.h"
#include "capture/thread/CaptureThread.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <memory>

#include <sys/stat.h>

namespace {

// A capture thread that opens nothing and notes what its setters receive.
class RecordingThread : public CaptureThread
{
public:
    // The bool is formatted as a number, so the expected lists say "vertical 1" and "vertical 0".
    void setFlipVertical(bool on) override { calls << QString("vertical %1").arg(on); }
    void setFlipHorizontal(bool on) override { calls << QString("horizontal %1").arg(on); }
    void setContrast(int c) override { calls << QString("contrast %1").arg(c); }
    QStringList calls;
};

// Reads through a new AppSettings each time, so a value is seen as it was stored and not as the
// dialog holds it. An absent key gives an invalid QVariant, which toInt() turns into 0.
QVariant stored(const QString& group, const QString& key)
{
    AppSettings settings;
    return settings.value(group + "/" + key);
}

// The settings file as the file system tells it apart: a write replaces it by a new one.
QString fileIdentity(const QString& path)
{
    // The inode number together with the modification time in nanoseconds changes even when a
    // write leaves the same content, which a comparison of the text would miss. A file that can't
    // be read gives an empty string.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return QString("%1 %2.%3").arg(info.st_ino).arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec);
}

} // namespace

class TestAdjustmentVideo : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // A plain pointer, because one test deletes the thread early and sets this to null; the delete
    // in cleanup() then does nothing.
    RecordingThread* m_thread = nullptr;
    AdjustmentVideo* m_dialog = nullptr;

    QSlider* slider() const { return m_dialog->findChild<QSlider*>("contrast"); }
    QCheckBox* box(const char* name) const { return m_dialog->findChild<QCheckBox*>(name); }
    QLabel* valueLabel() const { return m_dialog->findChild<QLabel*>("cValue"); }

private slots:
    void init()
    {
        // The sandbox comes first so that the dialog finds it in place when it is built, and it
        // goes last in cleanup().
        m_sandbox = std::make_unique<SettingsSandbox>();
        m_thread = new RecordingThread;
        m_dialog = new AdjustmentVideo(m_thread, nullptr);
    }
    void cleanup()
    {
        // The dialog was given the thread, so it is deleted first here; captureThreadMayGoFirst()
        // covers the opposite order.
        delete m_dialog;
        delete m_thread;
        m_sandbox.reset();
    }

    void form()
    {
        QCOMPARE(m_dialog->windowTitle(), QString("Adjust Image Video"));
        QCOMPARE(m_dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
        QVERIFY(m_dialog->width() >= 350 && m_dialog->height() >= 240);
        QCOMPARE(slider()->minimum(), -100);
        QCOMPARE(slider()->maximum(), 300);
        QCOMPARE(slider()->value(), 100);
        // Before a group is loaded the label has no space before the percent sign, while
        // contrastLabel() writes one. The difference shows whether the label has been updated yet.
        QCOMPARE(valueLabel()->text(), QString("0%"));
        QCOMPARE(m_dialog->findChild<QPushButton*>("incrContrastButton")->text(), QString("+"));
    }

    void firstLoading_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QVariantList>("stored");   // contrast, flipH, flipV; invalid: absent
        QTest::addColumn<QVariantList>("written");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("fileWritten");
        QTest::newRow("new Corvane") << "Corvane" << QVariantList{ {}, {}, {} } << QVariantList{ 120, 0, 0 }
                                     << QStringList{ "contrast 120" } << "10 %" << true;
        // This group has defaults of its own: contrast 160 and both flips on, where the other
        // groups here start at 120 with no flips. The label follows as (160 - 100) / 2 = 30.
        QTest::newRow("new Capillaroscopy") << "Capillaroscopy" << QVariantList{ {}, {}, {} }
                                            << QVariantList{ 160, 1, 1 }
                                            << QStringList{ "contrast 160", "horizontal 1", "vertical 1" } << "30 %"
                                            << true;
        // The slider already stands at 100 and the boxes are clear, so nothing moves: no call
        // reaches the thread, the label keeps its first text "0%" and the file stays untouched.
        QTest::newRow("stored 100, no flips") << "Industry" << QVariantList{ 100, 0, 0 } << QVariantList{ 100, 0, 0 }
                                              << QStringList{} << "0%" << false;
        // The slider and the boxes move, and their slots find their values stored already.
        QTest::newRow("stored 140, both flips") << "Corvane" << QVariantList{ 140, 1, 1 } << QVariantList{ 140, 1, 1 }
                                                << QStringList{ "contrast 140", "horizontal 1", "vertical 1" }
                                                << "20 %" << false;
        // Text that is no whole number counts as absent, "1.5" included, so the defaults are used
        // and written over it.
        QTest::newRow("unreadable values") << "Industry" << QVariantList{ "abc", "1.5", "x" }
                                           << QVariantList{ 120, 0, 0 } << QStringList{ "contrast 120" } << "10 %"
                                           << true;
        // 900 is cut to the slider's maximum of 300 and the cut value is stored, so the file
        // changes although each key was present.
        QTest::newRow("out of range") << "XYZMeasurements" << QVariantList{ 900, 1, 0 }
                                      << QVariantList{ 300, 1, 0 } << QStringList{ "contrast 300", "horizontal 1" }
                                      << "100 %" << true;
    }
    void firstLoading()
    {
        QFETCH(QString, group);
        QFETCH(QVariantList, stored);
        QFETCH(QVariantList, written);
        QFETCH(QStringList, calls);
        QFETCH(QString, label);
        QFETCH(bool, fileWritten);
        const QStringList keys{ "adjustmentVideo/contrast", "flipVideo/flipH", "flipVideo/flipV" };
        {
            AppSettings settings;
            // An unrelated key makes sure that the file exists, and so has an identity to compare,
            // in the rows that store nothing. The block ends before the file is looked at, so this
            // AppSettings is gone by then.
            settings.setValue("General/other", 1);
            for (int i = 0; i < 3; ++i)
                if (stored[i].isValid())
                    settings.setValue(group + "/" + keys[i], stored[i]);
        }
        const QString file = m_sandbox->settingsFile();
        const QString before = fileIdentity(file);
        QVERIFY(!before.isEmpty());
        m_dialog->setContrast(group);
        m_dialog->setFlip(group);
        // Equality with the expected flag checks both directions: a needed write must happen, and
        // a needless one must not.
        QCOMPARE(fileIdentity(file) != before, fileWritten);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(::stored(group, keys[i]).toInt(), written[i].toInt());
        QCOMPARE(m_thread->calls, calls);
        QCOMPARE(valueLabel()->text(), label);
    }

    void plusAndMinus_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("plus");
        QTest::addColumn<int>("minus");
        // The buttons go to the next multiple of 20 in their direction instead of adding 20: 150
        // goes to 160 or 140, and -95 to -80 or -100. The results stay within -100 to 300.
        QTest::newRow("150") << 150 << 160 << 140;
        QTest::newRow("160") << 160 << 180 << 140;
        QTest::newRow("290") << 290 << 300 << 280;
        QTest::newRow("300") << 300 << 300 << 280;
        QTest::newRow("-100") << -100 << -80 << -100;
        QTest::newRow("-95") << -95 << -80 << -100;
    }
    void plusAndMinus()
    {
        QFETCH(int, from);
        QFETCH(int, plus);
        QFETCH(int, minus);
        m_dialog->setContrast(QString("Corvane"));
        slider()->setValue(from);
        QMetaObject::invokeMethod(m_dialog, "increaseContrast");
        QCOMPARE(slider()->value(), plus);
        // The plus button has moved the slider, so the start value is set again before minus is
        // tried.
        slider()->setValue(from);
        QMetaObject::invokeMethod(m_dialog, "decreaseContrast");
        QCOMPARE(slider()->value(), minus);
    }

    void label_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("100") << 100 << "0 %";
        QTest::newRow("300") << 300 << "100 %";
        QTest::newRow("-100") << -100 << "-100 %";
        // The label shows (value - 100) / 2 with the fraction dropped towards zero: 161 gives 30.5
        // and shows 30, and 99 gives -0.5 and shows 0.
        QTest::newRow("161") << 161 << "30 %";
        QTest::newRow("99") << 99 << "0 %";
    }
    void label()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(AdjustmentVideo::contrastLabel(value), text);
    }

    void groupsKeepTheirOwnValues()
    {
        // The overloads do different work: a QString loads that group and makes it the current
        // one, an int sets the contrast and stores it in the current group.
        m_dialog->setContrast(QString("Capillaroscopy"));
        m_dialog->setContrast(140);
        m_dialog->setContrast(QString("Industry"));
        m_dialog->setContrast(60);
        QCOMPARE(stored("Capillaroscopy", "adjustmentVideo/contrast").toInt(), 140);
        QCOMPARE(stored("Industry", "adjustmentVideo/contrast").toInt(), 60);
        m_dialog->setContrast(QString("Capillaroscopy"));
        QCOMPARE(slider()->value(), 140);
    }

    void cancelRestoresFlipsOnly_data()
    {
        QTest::addColumn<int>("toggles");
        QTest::addColumn<bool>("changeContrast");
        QTest::newRow("toggled twice") << 2 << false;
        QTest::newRow("toggled once") << 1 << false;
        QTest::newRow("contrast changed") << 0 << true;
    }
    void cancelRestoresFlipsOnly()
    {
        QFETCH(int, toggles);
        QFETCH(bool, changeContrast);
        FakePrompts prompts;
        m_dialog->setContrast(QString("Industry"));
        m_dialog->setFlip(QString("Industry"));
        // Loading has already sent the default contrast of 120; the list is emptied so that only
        // calls from the dialog's run are compared.
        m_thread->calls.clear();
        // The handler plays the user while the dialog is shown, and its return value is the
        // dialog's result, here a cancel.
        prompts.onDialog([&](QDialog*) {
            for (int i = 0; i < toggles; ++i)
                box("horizontal")->toggle();
            if (changeContrast)
                slider()->setValue(180);
            return int(QDialog::Rejected);
        });
        m_dialog->showDialog();
        QVERIFY(!box("horizontal")->isChecked());
        QCOMPARE(stored("Industry", "flipVideo/flipH").toInt(), 0);
        // Two toggles end where they began, so cancelling adds no call. After a single toggle the
        // second call comes from the cancel itself, which is why both cases expect the same list.
        if (toggles == 2)
            QCOMPARE(m_thread->calls, (QStringList{ "horizontal 1", "horizontal 0" }));
        if (toggles == 1)
            QCOMPARE(m_thread->calls, (QStringList{ "horizontal 1", "horizontal 0" }));
        if (changeContrast) {
            // Just one call, and 180 still stored: cancelling doesn't take the contrast back.
            QCOMPARE(m_thread->calls, QStringList{ "contrast 180" });
            QCOMPARE(stored("Industry", "adjustmentVideo/contrast").toInt(), 180);
        }
    }

    void clearFlipsInOrder()
    {
        // The defaults of this group turn both flips on, so clearFlips() has two boxes to undo.
        m_dialog->setFlip(QString("Capillaroscopy"));
        m_thread->calls.clear();
        m_dialog->clearFlips();
        QCOMPARE(m_thread->calls, (QStringList{ "horizontal 0", "vertical 0" }));
        QCOMPARE(stored("Capillaroscopy", "flipVideo/flipH").toInt(), 0);
        QCOMPARE(stored("Capillaroscopy", "flipVideo/flipV").toInt(), 0);
    }

    void captureThreadMayGoFirst()
    {
        m_dialog->setContrast(QString("Corvane"));
        // The dialog must notice that its thread is gone: the calls below still store their values
        // but have nobody to pass them to.
        delete m_thread;
        m_thread = nullptr;
        m_dialog->setContrast(200);
        m_dialog->clearFlips();
        m_dialog->setFlip(QString("Capillaroscopy"));
        QCOMPARE(stored("Corvane", "adjustmentVideo/contrast").toInt(), 200);
        QCOMPARE(stored("Capillaroscopy", "flipVideo/flipV").toInt(), 1);
        m_dialog->deleteLater();
        m_dialog = nullptr;
        // No event loop runs here, so the deferred deletion is carried out by hand, while the
        // sandbox still exists. m_dialog is null by now, which keeps cleanup() from deleting it
        // twice.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

CORVANE_TEST_MAIN(TestAdjustmentVideo)
#include "tst_adjustmentvideo.moc"
