/*
 * Exercises the dermatoscopy settings page from its widgets to the stored keys and back. A test
 * builds a DermoPreferences, sets its fields and buttons directly, and saves through save(), which
 * also returns the changed-flags the page emits. The keys are then read with stored(), apart from
 * the page, and a second page built afterwards shows whether loading agrees with saving. The
 * settings sandbox and the scripted prompts are renewed around every test function and data row,
 * so a test starts without the keys an earlier one saved.
 */
#include "modules/dermatoscopy/settings/DermoPreferences.h"

#include "framework/settings/AppSettings.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {
// Opens a new AppSettings for each read. A missing key gives an invalid QVariant, which toBool()
// and toString() turn into false and an empty string, so only isValid() tells a missing key from
// an empty one.
QVariant stored(const QString& key)
{
    return AppSettings().value(QStringLiteral("Capillaroscopy Perlan/") + key);
}
}

class TestDermoPreferences : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;

    // Saves through Apply and answers the module's changed-flags.
    QList<bool> save(DermoPreferences& page)
    {
        // Both spies are made before the call because a QSignalSpy records only what is emitted
        // after its construction.
        QSignalSpy applied(&page, &DermoPreferences::applyDermoPreferences);
        QSignalSpy general(&page, &Preferences::applyPreferences);
        page.applyReleased();
        // An empty list equals no pair of flags, so a signal that is missing or sent twice fails
        // the comparison in the caller.
        if (applied.count() != 1 || general.count() != 1)
            return {};
        // Flag 0 stands for the genitals choice and flag 1 for the database folder.
        return applied.at(0).at(0).value<QList<bool>>();
    }

private slots:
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

    void freshSettings()
    {
        DermoPreferences page;
        QCOMPARE(page.titleModel()->item(2)->text(), QStringLiteral("Capillaroscopy Perlan"));
        QCOMPARE(page.modulePage(), page.page);
        QVERIFY(page.pathField->text().isEmpty());
        QVERIFY(!page.showButton->isChecked() && !page.hideButton->isChecked());
        QCOMPARE(page.titleFields.size(), 7);
        for (int i = 0; i < 7; ++i)
            QVERIFY(page.titleFields.at(i)->text().isEmpty() && !page.addBoxes.at(i)->isChecked());

        // With no keys stored, both flags are set although no widget was touched. The unanswered
        // choice is saved as false, which is Hide.
        QCOMPARE(save(page), (QList<bool>{true, true}));
        QCOMPARE(stored("genitals").toBool(), false);
        QCOMPARE(stored("databaseDir").toString(), QString());
        // The texts are empty and the boxes clear, so the test asks whether the keys exist rather
        // than what they hold.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(stored(QString("additionalFields/fields/%1").arg(i)).isValid());
            QVERIFY(stored(QString("additionalFields/checkbox/%1").arg(i)).isValid());
        }
        for (int i = 0; i < 6; ++i)
            QCOMPARE(stored(QString("Category/%1").arg(i)).toString(), QString(QChar('a' + i)));

        // Nothing changed since: both flags clear.
        QCOMPARE(save(page), (QList<bool>{false, false}));
        // This page loads a stored false instead of finding no key, so Hide is checked where the
        // first page had neither button checked.
        DermoPreferences again;
        QCOMPARE(save(again), (QList<bool>{false, false}));
        QVERIFY(again.hideButton->isChecked());
    }

    void genitalsChoice_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("Show") << true;
        QTest::newRow("Hide") << false;
    }
    void genitalsChoice()
    {
        QFETCH(bool, show);
        {
            // Saving an untouched page first stores Hide and an empty folder. After that only a
            // real change raises a flag: Show differs from the stored false and gives {true,
            // false}, while Hide gives {false, false}.
            DermoPreferences page;
            save(page);
        }
        DermoPreferences page;
        (show ? page.showButton : page.hideButton)->click();
        QCOMPARE(save(page), (QList<bool>{show, false}));
        QCOMPARE(stored("genitals").toBool(), show);
        DermoPreferences reread;
        QCOMPARE(reread.showButton->isChecked(), show);
        QCOMPARE(reread.hideButton->isChecked(), !show);
    }

    void additionalFields()
    {
        AppSettings s;
        s.setValue("Capillaroscopy Perlan/additionalFields/fields/3", "Job");
        s.setValue("Capillaroscopy Perlan/additionalFields/checkbox/3", true);
        {
            // Without field 0's title the rows are not read.
            DermoPreferences page;
            QVERIFY(page.titleFields.at(3)->text().isEmpty());
            QVERIFY(!page.addBoxes.at(3)->isChecked());
            page.titleFields.at(2)->setText("Town");
            page.addBoxes.at(2)->setChecked(true);
            save(page);
        }
        QCOMPARE(stored("additionalFields/fields/2").toString(), QStringLiteral("Town"));
        QCOMPARE(stored("additionalFields/checkbox/2").toBool(), true);
        // The save wrote row 3 as the page showed it. "Job" had not been loaded, so the empty text
        // replaced it.
        QCOMPARE(stored("additionalFields/fields/3").toString(), QString());
        // Field 0 was saved with an empty title, and that is enough for the rows to be read now:
        // the key has to exist, its text may be empty.
        DermoPreferences page;
        QCOMPARE(page.titleFields.at(2)->text(), QStringLiteral("Town"));
        QVERIFY(page.addBoxes.at(2)->isChecked());
        QVERIFY(!page.addBoxes.at(3)->isChecked());
    }

    void databaseFolder()
    {
        DermoPreferences page;
        // One answer is scripted for two clicks, so the second click finds none and acts as a
        // cancelled dialog.
        m_prompts->answer(QString("/data/cases"));
        page.choosePathButton->click();
        // The dialog's title is the path field's text at the time of the click: empty at first,
        // the chosen folder the second time.
        QCOMPARE(m_prompts->last("getExistingDirectory")->title, QString());
        QCOMPARE(page.pathField->text(), QStringLiteral("/data/cases/"));
        page.choosePathButton->click();   // cancelled
        QCOMPARE(page.pathField->text(), QStringLiteral("/data/cases/"));
        QCOMPARE(m_prompts->last("getExistingDirectory")->title, QStringLiteral("/data/cases/"));

        // A typed folder is saved with its separator, and saving it again changes nothing.
        page.pathField->setText("/data/other");
        // Only the folder flag is compared, since this first save sets the genitals flag as well.
        QCOMPARE(save(page).value(1), true);
        QCOMPARE(stored("databaseDir").toString(), QStringLiteral("/data/other/"));
        page.pathField->setText("/data/other");
        QCOMPARE(save(page).value(1), false);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
CORVANE_TEST_MAIN(TestDermoPreferences)
#include "tst_dermopreferences.moc"
