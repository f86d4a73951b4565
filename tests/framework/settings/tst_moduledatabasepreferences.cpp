/*
 * Drives a ModuleDatabasePreferences page through a small subclass that makes its announcement
 * visible as a signal and can add a row and a setting of its own. Stored values reach the widgets
 * when the page is built; applyReleased() takes them back to the settings and announces a list of
 * change flags. The sandbox and the fake prompts are renewed for each test, and both must exist
 * before a page is created or a folder is chosen.
 */
#include "framework/settings/AppSettings.h"
#include "framework/settings/ModuleDatabasePreferences.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {
using Flags = QList<bool>;

// A module's page; with a row of its own it also keeps a setting of its own.
class ModulePage : public ModuleDatabasePreferences
{
    Q_OBJECT
public:
    explicit ModulePage(bool ownRow = false)
        : ModuleDatabasePreferences(PageTexts {"Module", "Module Database", "Module Preferences", "Fields", "Add",
            "Path:", "Choose"})
    {
        // Without the extra row the pointer stays null, and saveModuleSettings then adds neither a
        // flag nor a key.
        if (!ownRow)
            return;
        own = new QCheckBox("Own");
        auto* row = new QHBoxLayout;
        row->addWidget(own);
        insertPageRow(row);
    }
    QCheckBox* own = nullptr;

signals:
    void announced(QList<bool> changed);

protected:
    void saveModuleSettings(AppSettings& settings, QList<bool>& changed) override
    {
        if (!own)
            return;
        // The comparison has to come before setValue, or it would compare the new value with
        // itself. A missing key reads as false, so a first save with the box unchecked counts as
        // no change. The short key ends up as Module/own, since the settings object arrives with
        // the group already open.
        changed << (settings.value("own").toBool() != own->isChecked());
        settings.setValue("own", own->isChecked());
    }
    void announce(const QList<bool>& changed) override { emit announced(changed); }
};

// Reads through a new settings object, so the tests see what was saved and not what the page
// holds.
QVariant setting(const QString& key)
{
    return AppSettings().value("Module/" + key);
}
}

class TestModuleDatabasePreferences : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;

private slots:
    // QSignalSpy can keep the argument of the signal only if its type is registered.
    void initTestCase() { qRegisterMetaType<Flags>(); }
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

    void readsTheGroup_data()
    {
        QTest::addColumn<bool>("withField0");
        QTest::newRow("field 0 stored") << true;
        // Without the first title none of the seven is shown.
        QTest::newRow("field 0 missing") << false;
    }
    void readsTheGroup()
    {
        QFETCH(bool, withField0);
        {
            AppSettings s;
            s.setValue("Module/databaseDir", "/data/db/");
            // Starting at 1 leaves out title 0 but still stores T1 to T6, and box 3 is ticked in
            // both rows. So an empty field 3 comes from the missing first title, not from missing
            // data.
            for (int i = withField0 ? 0 : 1; i < 7; ++i) {
                s.setValue(QString("Module/additionalFields/fields/%1").arg(i), QString("T%1").arg(i));
                s.setValue(QString("Module/additionalFields/checkbox/%1").arg(i), i == 3);
            }
            // A folder in another group must not turn up on this page.
            s.setValue("Other/databaseDir", "/elsewhere/");
        }
        ModulePage page;
        QCOMPARE(page.group(), QStringLiteral("Module"));
        QCOMPARE(page.titleModel()->item(2)->text(), QStringLiteral("Module Preferences"));
        QCOMPARE(page.pathField->text(), QStringLiteral("/data/db/"));
        QCOMPARE(page.titleFields.size(), 7);
        QCOMPARE(page.titleFields.at(3)->text(), withField0 ? QStringLiteral("T3") : QString());
        QCOMPARE(page.addBoxes.at(3)->isChecked(), withField0);
    }

    void savesTheGroup()
    {
        ModulePage page;
        QSignalSpy announced(&page, SIGNAL(announced(QList<bool>)));
        page.pathField->setText("/typed");
        page.titleFields.at(2)->setText("Town");
        page.addBoxes.at(2)->setChecked(true);
        page.categoryEditors().at(0)->setText("Kind");
        page.applyReleased();
        QCOMPARE(announced.count(), 1);
        // A title, a box and a category were changed too, yet there is one flag: it stands for the
        // folder, and the others are saved without one.
        QCOMPARE(announced.last().at(0).value<Flags>(), Flags{true});
        // Applying adds the closing slash both to the field and to the stored value.
        QCOMPARE(page.pathField->text(), QStringLiteral("/typed/"));
        QCOMPARE(setting("databaseDir").toString(), QStringLiteral("/typed/"));
        // All seven pairs are written, the unused ones empty.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(setting(QString("additionalFields/fields/%1").arg(i)).toString(), i == 2 ? "Town" : "");
            QCOMPARE(setting(QString("additionalFields/checkbox/%1").arg(i)).toBool(), i == 2);
        }
        QCOMPARE(setting("Category/0").toString(), QStringLiteral("Kind"));

        page.applyReleased();
        // Field and settings both hold "/typed/" after the first save, so the folder no longer
        // counts as changed.
        QCOMPARE(announced.last().at(0).value<Flags>(), Flags{false});
    }

    void choosesAFolder()
    {
        ModulePage page;
        page.pathField->setText("/start/");
        // One answer is queued for two button presses, so the second prompt gets none and acts as
        // a cancel, which must leave the path alone.
        m_prompts->answer(QString("/chosen"));
        page.choosePathButton->released();
        // The dialog opens at the path now in the field.
        QCOMPARE(m_prompts->last("getExistingDirectory")->text, QStringLiteral("/start/"));
        QCOMPARE(page.pathField->text(), QStringLiteral("/chosen/"));
        page.choosePathButton->released();   // cancelled
        QCOMPARE(page.pathField->text(), QStringLiteral("/chosen/"));
    }

    void aRowOfTheModule()
    {
        ModulePage page(true);
        // Between the folder and the fields, also for the Tab key.
        QCOMPARE(page.choosePathButton->nextInFocusChain(), static_cast<QWidget*>(page.own));
        QWidget* next = page.own->nextInFocusChain();
        // The focus chain also holds widgets that take no focus, such as labels; the Tab key
        // passes over them, so the test does too.
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(page.titleFields.first()));

        QSignalSpy announced(&page, SIGNAL(announced(QList<bool>)));
        page.own->setChecked(true);
        page.applyReleased();
        // The module's flags come before the folder's.
        QCOMPARE(announced.last().at(0).value<Flags>(), (Flags{true, true}));
        QCOMPARE(setting("own").toBool(), true);
    }
};

CORVANE_TEST_MAIN(TestModuleDatabasePreferences)
#include "tst_moduledatabasepreferences.moc"
