/*
 * Exercises the capillaroscopy preferences page against sandboxed settings and scripted prompts.
 * One test stores settings first and checks what the page shows, one drives the folder chooser,
 * and one edits the widgets, saves and reads the store back. Settings and prompts are set up anew
 * around each test and have to exist before a CapiPreferences is built, because the page takes its
 * values while it is constructed.
 */
#include "modules/capillaroscopy/settings/CapiPreferences.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "framework/settings/AppSettings.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

class TestCapiPreferences : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;

    // Opens a new AppSettings for the read, so the value comes from the store and not from the
    // page's widgets.
    static QVariant setting(const QString& key) { return AppSettings().value("Capillaroscopy/" + key); }

private slots:
    // QSignalSpy can record the signal's QList<bool> argument only if the meta-object system knows
    // the type.
    void initTestCase() { qRegisterMetaType<QList<bool>>(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
    }
    void cleanup()
    {
        delete m_prompts;
        delete m_sandbox;
    }

    void pageFromTheSettings()
    {
        {
            // The inner block ends the writer's life before the page is built. Checkbox 3 alone is
            // stored as true, so the later checks on boxes 3 and 2 can tell a value that was read
            // from a default.
            AppSettings s;
            s.setValue("Capillaroscopy/databaseDir", "/data/capi/");
            for (int i = 0; i < 7; ++i) {
                s.setValue(QString("Capillaroscopy/additionalFields/fields/%1").arg(i), QString("T%1").arg(i));
                s.setValue(QString("Capillaroscopy/additionalFields/checkbox/%1").arg(i), i == 3);
            }
            for (int i = 0; i < 6; ++i)
                s.setValue(QString("Capillaroscopy/Category/%1").arg(i), QString("C%1").arg(i));
        }
        CapiPreferences prefs;
        QCOMPARE(prefs.titleModel()->item(2)->text(), QStringLiteral("Capillary Preferences"));
        QCOMPARE(prefs.page->title(), QStringLiteral("Capillary Database Preferences"));
        QCOMPARE(prefs.pathField->text(), QStringLiteral("/data/capi/"));
        QCOMPARE(prefs.titleFields.size(), 7);
        QCOMPARE(prefs.titleFields.at(6)->text(), QStringLiteral("T6"));
        QVERIFY(prefs.addBoxes.at(3)->isChecked());
        QVERIFY(!prefs.addBoxes.at(2)->isChecked());
        QCOMPARE(prefs.categoryEditors().at(5)->text(), QStringLiteral("C5"));
        QCOMPARE(prefs.visibleIconsDialog()->moduleName(), QStringLiteral("Capillaroscopy"));
    }

    void choosingAFolder()
    {
        CapiPreferences prefs;
        prefs.pathField->setText("/start/");
        // The answer is queued first, because the handler asks its question while released() is
        // still running.
        m_prompts->answer(QString("/chosen/folder"));
        prefs.choosePathButton->released();
        QCOMPARE(m_prompts->last("getExistingDirectory")->title, QString());
        QCOMPARE(m_prompts->last("getExistingDirectory")->text, QStringLiteral("/start/"));
        QCOMPARE(prefs.pathField->text(), QStringLiteral("/chosen/folder/"));
        // An empty answer stands for a cancelled chooser, which has to leave the earlier path
        // alone.
        m_prompts->answer(QString());
        prefs.chooseFolder();
        QCOMPARE(prefs.pathField->text(), QStringLiteral("/chosen/folder/"));
    }

    void saving()
    {
        CapiPreferences prefs;
        QSignalSpy applied(&prefs, &CapiPreferences::applyCapiPreferences);
        prefs.pathField->setText("/data/db");
        prefs.titleFields.at(0)->setText("Ward");
        prefs.addBoxes.at(0)->setChecked(true);
        for (int i = 0; i < 6; ++i)
            prefs.categoryEditors().at(i)->setText(QString("Cat%1").arg(i));
        prefs.savePreferences();
        QCOMPARE(setting("databaseDir").toString(), QStringLiteral("/data/db/"));
        QCOMPARE(prefs.pathField->text(), QStringLiteral("/data/db/"));
        for (int i = 0; i < 7; ++i) {
            // Untitled fields must be written too. toBool() would give false for a missing key
            // just as for a stored false, so the key itself is checked.
            QVERIFY(AppSettings().contains(QString("Capillaroscopy/additionalFields/fields/%1").arg(i)));
            QCOMPARE(setting(QString("additionalFields/checkbox/%1").arg(i)).toBool(), i == 0);
        }
        QCOMPARE(setting("additionalFields/fields/0").toString(), QStringLiteral("Ward"));
        QCOMPARE(setting("Category/5").toString(), QStringLiteral("Cat5"));
        QCOMPARE(applied.count(), 1);
        // The flag follows the directory: true on this first save, false when the same path is
        // saved again, true once /data/other/ replaces /data/db/. takeFirst() empties the spy
        // between saves.
        QCOMPARE(applied.takeFirst().first().value<QList<bool>>(), QList<bool>{true});

        prefs.savePreferences();
        QCOMPARE(applied.takeFirst().first().value<QList<bool>>(), QList<bool>{false});
        prefs.pathField->setText("/data/other/");
        prefs.savePreferences();
        QCOMPARE(applied.takeFirst().first().value<QList<bool>>(), QList<bool>{true});
    }
};

CORVANE_TEST_MAIN(TestCapiPreferences)
#include "tst_capipreferences.moc"
