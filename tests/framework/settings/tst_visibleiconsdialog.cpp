/*
 * Drives VisibleIconsDialog against settings kept in a sandbox: tests write keys with store, show
 * a page, type into its password field and check the page's state or what stored reads back.
 * Showing the page loads it, and a locked page compares the typed text after each key. Save has an
 * effect only on a page that is both loaded and unlocked. Keys lie under a group named after the
 * module, Corvane when the page was given no name.
 */
#include "framework/settings/AppSettings.h"
#include "framework/settings/PasswordHash.h"
#include "framework/settings/VisibleIconsDialog.h"
#include "framework/ui/CheckBoxWithId.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString Page = QStringLiteral("Corvane/Enabled Functions/");

void store(const QString& key, const QVariant& value, const QString& group = QStringLiteral("Corvane"))
{
    AppSettings s;
    s.setValue(group + QStringLiteral("/Enabled Functions/") + key, value);
}

QVariant stored(const QString& key, const QString& group = QStringLiteral("Corvane"))
{
    AppSettings s;
    return s.value(group + QStringLiteral("/Enabled Functions/") + key);
}

// Tells a removed key from one stored as an empty text, which would look alike through stored and
// toString. It looks in the Corvane group only.
bool hasKey(const QString& key)
{
    AppSettings s;
    return s.contains(Page + key);
}

// Comparing the raw file catches an added or removed key as well as a changed value, without
// naming any of them.
QByteArray settingsBytes(const SettingsSandbox& sandbox)
{
    QFile f(sandbox.settingsFile());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// One key event per character, because the moment of unlocking is under test. The keys add to what
// the field already holds, so a second attempt has to clear it first.
void type(VisibleIconsDialog& page, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(page.passwordField(), c.toLatin1());
}
}

class TestVisibleIconsDialog : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    // QtTest runs init and cleanup around each test function and each data row, so no password
    // carries over. The pages are locals of the tests and are gone before the sandbox is deleted.
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    void construction()
    {
        VisibleIconsDialog page;
        // Both arrays are indexed by the numeric value of Group, so their order must follow it,
        // and a new group needs an entry in each or the loop reads past their end.
        const int counts[] = {11, 17, 12, 1, 2};
        const char* titles[] = {"Measurements Functions", "Files Functions", "Edits Functions", "Other Functions",
            "Database Functions"};
        for (int g = 0; g < VisibleIconsDialog::GroupCount; ++g) {
            const auto group = VisibleIconsDialog::Group(g);
            QCOMPARE(page.groupBox(group)->title(), QString::fromLatin1(titles[g]));
            QCOMPARE(page.entries(group).size(), counts[g]);
            for (int i = 0; i < counts[g]; ++i) {
                // The id is also the last part of the settings key: entry 3 of the first group is
                // stored as Measurement Functions/3. Reordering entries would hand saved choices
                // to other icons.
                QCOMPARE(page.entries(group)[i]->id(), i);
                QVERIFY(page.entries(group)[i]->isChecked());
            }
        }
        // Every icon is found and scaled into 25 x 25.
        const auto labels = page.findChildren<QLabel*>();
        int icons = 0;
        for (QLabel* label : labels) {
            if (!label->pixmap(Qt::ReturnByValue).isNull()) {
                QVERIFY(label->pixmap(Qt::ReturnByValue).width() <= 25 && label->pixmap(Qt::ReturnByValue).height() <= 25);
                ++icons;
            }
        }
        // The one entry of Other Functions has no icon, so its count is left out: 42 pictures for
        // 43 boxes.
        QCOMPARE(icons, 11 + 17 + 12 + 2);
        QCOMPARE(page.passwordField()->echoMode(), QLineEdit::Password);
        QCOMPARE(page.protectBox()->text(), QStringLiteral("Password Protect"));
        QVERIFY(!page.protectBox()->isChecked());
        // isHidden reports an explicit hide. The page is not shown yet, so isVisible would be
        // false for every child and prove nothing.
        QVERIFY(page.unlockLabel()->isHidden());
        QVERIFY(!page.isLoaded());
    }

    // A new page has all its boxes ticked, so saving it before loading would turn the stored false
    // of entry 3 into true. Neither save here may touch the file.
    void saveNeedsLoadedAndUnlocked()
    {
        store("Password Protected", true);
        const QString hash = PasswordHash::make("4711");
        store("Password Hash", hash);
        store("Measurement Functions/3", false);
        const QByteArray before = settingsBytes(*m_sandbox);
        {
            VisibleIconsDialog page;
            page.save();   // never shown
        }
        QCOMPARE(settingsBytes(*m_sandbox), before);
        {
            VisibleIconsDialog page;
            page.show();
            QVERIFY(page.isLocked());
            QVERIFY(!page.unlockLabel()->isHidden());
            QVERIFY(page.groupBox(VisibleIconsDialog::Measurement)->isHidden());
            QVERIFY(page.protectBox()->isHidden());
            type(page, "47");
            page.save();   // still locked
        }
        QCOMPARE(settingsBytes(*m_sandbox), before);
    }

    void loadAndSaveEntries()
    {
        // The keys say Measurement and File where the group titles say Measurements and Files, so
        // a key cannot be built from a title.
        store("Measurement Functions/3", false);
        store("File Functions/16", false);
        store("Database Functions/2", false);   // no such entry
        VisibleIconsDialog page;
        page.setModuleName("Corvane");
        page.show();
        QVERIFY(!page.isLocked());
        QVERIFY(!page.entries(VisibleIconsDialog::Measurement)[3]->isChecked());
        QVERIFY(!page.entries(VisibleIconsDialog::File)[16]->isChecked());
        QVERIFY(page.entries(VisibleIconsDialog::Measurement)[2]->isChecked());
        page.entries(VisibleIconsDialog::Edit)[11]->setChecked(false);
        page.save();
        QCOMPARE(stored("Edit Functions/11").toBool(), false);
        // Untouched entries are written too: these two had no key before the save and come out as
        // true, the state of a box with nothing stored.
        QCOMPARE(stored("Other Functions/0").toBool(), true);
        QCOMPARE(stored("Database Functions/1").toBool(), true);
        QCOMPARE(stored("Measurement Functions/3").toBool(), false);
        QCOMPARE(stored("Password Protected").toBool(), false);
        // Nothing was typed, so the hash saved is that of the empty text.
        QVERIFY(PasswordHash::matches(stored("Password Hash").toString(), ""));
    }

    void typingUnlocksAtCompletingKeystroke()
    {
        store("Password Protected", true);
        store("Password Hash", PasswordHash::make("4711"));
        VisibleIconsDialog page;
        page.show();
        QVERIFY(page.isLocked());
        type(page, "471");
        QVERIFY(page.isLocked());
        type(page, "1");
        QVERIFY(!page.isLocked());
        QVERIFY(page.protectBox()->isChecked());
        QVERIFY(!page.protectBox()->isHidden());
        QVERIFY(page.unlockLabel()->isHidden());
        // After unlocking, the field holds the password to be saved. The extra key makes it 47119,
        // which no longer matches the stored hash but must not lock the page again.
        type(page, "9");
        QVERIFY(!page.isLocked());

        // Unticking the protection and saving: the next loading is unlocked.
        page.protectBox()->setChecked(false);
        page.save();
        QCOMPARE(stored("Password Protected").toBool(), false);
        // The hash is written even though protection was just switched off.
        QVERIFY(PasswordHash::matches(stored("Password Hash").toString(), "47119"));
        VisibleIconsDialog again;
        again.show();
        QVERIFY(!again.isLocked());
    }

    void emptyPasswordUnlocksOnEmptiedField()
    {
        // With neither a hash nor a clear password stored, the password counts as empty. Only an
        // edit that leaves the field empty unlocks, hence one character typed and then removed.
        store("Password Protected", true);
        VisibleIconsDialog page;
        page.show();
        QVERIFY(page.isLocked());   // emptying the field on locking does not count
        type(page, "x");
        QVERIFY(page.isLocked());
        QTest::keyClick(page.passwordField(), Qt::Key_Backspace);
        QVERIFY(!page.isLocked());
    }

    // A clear password without a hash is accepted once and converted: the unlocking itself removes
    // the Password key and writes the hash. The second page therefore has only the hash to go by.
    void clearPasswordReplacedAtFirstUnlock()
    {
        store("Password Protected", true);
        store("Password", "abc");
        {
            VisibleIconsDialog page;
            page.show();
            type(page, "abc");
            QVERIFY(!page.isLocked());
            // At once, without a save.
            QVERIFY(!hasKey("Password"));
            QVERIFY(PasswordHash::isWellFormed(stored("Password Hash").toString()));
            QVERIFY(PasswordHash::matches(stored("Password Hash").toString(), "abc"));
        }
        // The new hash unlocks the next time.
        VisibleIconsDialog page;
        page.show();
        QVERIFY(page.isLocked());
        type(page, "abc");
        QVERIFY(!page.isLocked());
    }

    // A stored hash takes precedence even when it is malformed: the clear password abc is there
    // too, but typing it does not unlock. The recovery code still does.
    void malformedHashMatchesNothing()
    {
        store("Password Protected", true);
        store("Password", "abc");
        store("Password Hash", "abc");
        VisibleIconsDialog page;
        page.show();
        type(page, "abc");
        QVERIFY(page.isLocked());
        page.passwordField()->clear();
        type(page, "613052");
        QVERIFY(!page.isLocked());
    }

    void recoveryCode()
    {
        store("Password Protected", true, "Industry");
        store("Password Hash", PasswordHash::make("secret"), "Industry");
        {
            VisibleIconsDialog page;
            page.setModuleName("Industry");
            page.show();
            type(page, "613052");
            QVERIFY(!page.isLocked());
            page.save();   // the recovery code becomes the page's password
        }
        QVERIFY(PasswordHash::matches(stored("Password Hash", "Industry").toString(), "613052"));

        {
            AppSettings s;
            // This key lies outside the module's group. Once it is set, its code replaces the
            // built-in one, which then no longer unlocks.
            s.setValue("Enabled Functions/Recovery Code Hash", PasswordHash::make("new-code"));
        }
        // Stored again because the first page's save replaced this hash. The protection flag needs
        // no second store: unlocking ticked protectBox, and the save kept it.
        store("Password Hash", PasswordHash::make("secret"), "Industry");
        VisibleIconsDialog page;
        page.setModuleName("Industry");
        page.show();
        type(page, "613052");
        QVERIFY(page.isLocked());
        page.passwordField()->clear();
        type(page, "new-code");
        QVERIFY(!page.isLocked());
    }

    void recoveryDefaultNotInLibrary()
    {
        QFile lib(QStringLiteral(CORVANE_FRAMEWORK_FILE));
        QVERIFY(lib.open(QIODevice::ReadOnly));
        const QByteArray bytes = lib.readAll();
        // An empty read would let both searches below pass without having looked at anything.
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains("613052"));
        // The second search covers the code written as the hex of its bytes, where a digit 1 would
        // appear as 31.
        QVERIFY(!bytes.contains(QString("613052").toUtf8().toHex()));
    }

    void databaseGroupVisibility_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("shownAfterUnlock");
        QTest::newRow("viewer") << "Corvane" << false;
        QTest::newRow("module") << "Industry" << true;
    }
    void databaseGroupVisibility()
    {
        QFETCH(QString, module);
        QFETCH(bool, shownAfterUnlock);
        store("Password Protected", true, module);
        store("Password Hash", PasswordHash::make("pw"), module);
        VisibleIconsDialog page;
        page.setModuleName(module);
        // The group starts out shown for both modules, so the difference checked below arises
        // after construction.
        QVERIFY(!page.groupBox(VisibleIconsDialog::Database)->isHidden());
        page.show();
        type(page, "pw");
        QVERIFY(!page.isLocked());
        QCOMPARE(!page.groupBox(VisibleIconsDialog::Database)->isHidden(), shownAfterUnlock);
        // Shows that the groups did come back on unlocking, and that only the database group is
        // held back for the viewer.
        QVERIFY(!page.groupBox(VisibleIconsDialog::Other)->isHidden());
    }

    void hashForm()
    {
        const QString h = PasswordHash::make("x");
        QVERIFY(PasswordHash::isWellFormed(h));
        QVERIFY(PasswordHash::make("x") != h);   // fresh salt
        // Known vector: salt of 16 zero bytes.
        const QByteArray salt(16, '\0');
        // Two hex digits for each of the 16 salt bytes make 32, and the colon is the 33rd
        // character.
        QCOMPARE(PasswordHash::make("abc", salt).left(33), QString(32, '0') + ':');
        QVERIFY(PasswordHash::matches(PasswordHash::make("abc", salt), "abc"));
        // The salt's zeros have no upper case, so the change falls behind the colon: the digest is
        // compared case-sensitively.
        QVERIFY(!PasswordHash::matches(PasswordHash::make("abc", salt).toUpper(), "abc"));
        QVERIFY(!PasswordHash::matches(QString(), ""));
    }
};

CORVANE_TEST_MAIN(TestVisibleIconsDialog)
#include "tst_visibleiconsdialog.moc"
