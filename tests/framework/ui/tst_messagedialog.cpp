/*
 * Checks the confirmation box with its "don't show again" tick: its layout, its answers and what
 * it leaves in the settings. Most tests let FakePrompts answer in place of the modal loop, while
 * one runs the real loop with a timer. The tick travels through the stored "Hide Warning Message"
 * key: a box writes it when destroyed, and a later box that finds it true answers Ok without being
 * shown. A new SettingsSandbox around each test keeps one test's key from reaching the next.
 */
#include "framework/settings/AppSettings.h"
#include "framework/ui/MessageDialog.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>

namespace {
bool hideStored()
{
    // A missing key and a stored false both give false here; withoutExecStoresNothing asks for the
    // key itself to tell them apart.
    AppSettings s;
    return s.contains("Hide Warning Message") && s.value("Hide Warning Message").toBool();
}
}

class TestMessageDialog : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    void layout()
    {
        MessageDialog box;
        box.setTitleAndText("Delete File(s)", " Are you sure to delete selected file(s) permanently ?");
        QCOMPARE(box.windowTitle(), QStringLiteral("Delete File(s)"));
        QCOMPARE(box.checkBox()->text(), QStringLiteral("Don't show this message again"));
        QVERIFY(!box.checkBox()->isChecked());
        QCOMPARE(box.buttonRole(box.checkBox()), QMessageBox::ResetRole);
        QVERIFY(box.button(QMessageBox::Ok));
        QVERIFY(box.button(QMessageBox::Cancel));
        QCOMPARE(box.icon(), QMessageBox::Question);
    }

    void answers_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("expected");
        // 1024 is QMessageBox::Ok and 4194304 is QMessageBox::Cancel. Escape is played as
        // NoButton, which is 0, and must come back as Cancel.
        QTest::newRow("ok") << int(QMessageBox::Ok) << false << 1024;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << 4194304;
        QTest::newRow("escape") << int(QMessageBox::NoButton) << false << 4194304;
        QTest::newRow("ticked, cancel") << int(QMessageBox::Cancel) << true << 4194304;
        QTest::newRow("ticked, ok") << int(QMessageBox::Ok) << true << 1024;
    }
    void answers()
    {
        QFETCH(int, pressed);
        QFETCH(bool, tick);
        QFETCH(int, expected);
        FakePrompts prompts;
        {
            // The inner scope destroys the box before the last check, because the setting is
            // written only then. A ticked box stores it after Cancel as well as after Ok.
            MessageDialog box;
            prompts.onDialog([&](QDialog*) {
                if (tick)
                    box.checkBox()->setChecked(true);
                return pressed;
            });
            QCOMPARE(box.exec(), expected);
            QCOMPARE(prompts.count("dialog"), 1);
            // Stored only when the box goes away.
            QVERIFY(!hideStored());
        }
        QCOMPARE(hideStored(), tick);
    }

    void tickingDoesNotClose()
    {
        // A real modal run: tick the box, check it is still open, then press Ok.
        MessageDialog box;
        bool stillOpen = false;
        // Runs once exec() has started its event loop, as exec() blocks until Ok is clicked.
        // Events are processed between the two clicks so that a close caused by the tick would
        // already show.
        QTimer::singleShot(0, &box, [&] {
            box.checkBox()->click();
            QCoreApplication::processEvents();
            stillOpen = box.isVisible();
            box.button(QMessageBox::Ok)->click();
        });
        QCOMPARE(box.exec(), 1024);
        QVERIFY(stillOpen);
    }

    void hiddenAnswersOkUnseen()
    {
        {
            AppSettings s;
            s.setValue("Hide Warning Message", true);
        }
        FakePrompts prompts;
        {
            MessageDialog box;
            QCOMPARE(box.exec(), 1024);
            QCOMPARE(prompts.count("dialog"), 0);
        }
        // Still true, nothing else stored.
        QVERIFY(hideStored());
        {
            AppSettings s;
            s.setValue("Hide Warning Message", false);
        }
        MessageDialog box;
        box.exec();
        // The count was still 0 after the first box, so 1 means that this second box alone reached
        // the prompts.
        QCOMPARE(prompts.count("dialog"), 1);
    }

    void withoutExecStoresNothing()
    {
        delete new MessageDialog;
        QVERIFY(!AppSettings().contains("Hide Warning Message"));
    }
};

CORVANE_TEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
