/*
 * Checks the static helpers of Common, mostly by writing through Common and reading through
 * AppSettings or the other way round, which pins the key names as well as the values. A new
 * sandbox is created before each test and deleted after it, so the expected defaults hold whatever
 * order the tests run in. The last test looks at the initial state of a CheckBoxWithId.
 */
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "framework/ui/CheckBoxWithId.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QFontMetrics>

class TestCommon : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void init() { m_sandbox = new SettingsSandbox; }
    void cleanup() { delete m_sandbox; }

    void folderLocation()
    {
        // Nothing is stored yet, so this is the default. It stands in for a missing key only, not
        // for an empty value.
        QCOMPARE(Common::getFolderLocation(), QStringLiteral("/home"));
        Common::setFolderLocation(QStringLiteral("/data/pictures"));
        QCOMPARE(AppSettings().value("Common/FolderLocation").toString(), QStringLiteral("/data/pictures"));
        QCOMPARE(Common::getFolderLocation(), QStringLiteral("/data/pictures"));
        // An empty folder is stored and returned as such: the key exists.
        Common::setFolderLocation(QString());
        QVERIFY(Common::settingExists("Common", "FolderLocation"));
        QCOMPARE(Common::getFolderLocation(), QString());
    }

    void settingsRoundTrip()
    {
        QVERIFY(!Common::settingExists("Industry", "databaseDir"));
        // A missing key reads as an empty string, so settingExists is what tells it from a stored
        // empty one.
        QCOMPARE(Common::getSetting("Industry", "databaseDir"), QString());
        Common::setSetting("Industry", "databaseDir", "/srv/cases");
        QCOMPARE(Common::getSetting("Industry", "databaseDir"), QStringLiteral("/srv/cases"));
        // What another settings object wrote is seen, also for typed and top-level values.
        {
            AppSettings s;
            s.setValue("Unit Type", 1);
            s.setValue("Enabled/flag", true);
        }
        // An empty group addresses a top-level key. Numbers and booleans come back as text, 1 as
        // "1" and true as "true".
        QCOMPARE(Common::getSetting(QString(), "Unit Type"), QStringLiteral("1"));
        QCOMPARE(Common::getSetting("Enabled", "flag"), QStringLiteral("true"));
        QVERIFY(QFile::exists(m_sandbox->settingsFile()));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        // The folder is dropped and only the last extension is replaced: x/a.b.tif keeps a.b and
        // gives a.b.jpg and a.b.txt.
        QTest::newRow("tiff") << "x/a.b.tif" << "a.b.jpg" << "a.b.txt";
        QTest::newRow("jpeg") << "/cases/12/img.jpg" << "img.jpg" << "img.txt";
        QTest::newRow("no extension") << "/cases/scan" << "scan.jpg" << "scan.txt";
        QTest::newRow("several dots") << "/a.b/c.d.e.png" << "c.d.e.jpg" << "c.d.e.txt";
        QTest::newRow("bare name") << "pic.bmp" << "pic.jpg" << "pic.txt";
    }
    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QString gotPicture, gotText;
        Common::getFileNames(path, gotPicture, gotText);
        QCOMPARE(gotPicture, picture);
        QCOMPARE(gotText, text);
    }

    void languages()
    {
        const QStringList l = Common::getLanguages();
        QCOMPARE(l.size(), 9);
        QCOMPARE(l.first(), QStringLiteral("English"));
        // Code points, not literals typed the same way as the source.
        const QVector<uint> chinese = l.at(6).toUcs4();
        QCOMPARE(chinese, (QVector<uint>{0x4E2D, 0x6587, 0xFF08, 0x7B80, 0x4F53, 0xFF09}));
        const QVector<uint> russian = l.at(8).toUcs4();
        // 0x301 is a combining accent on the letter before it, so seven visible letters make eight
        // code points.
        QCOMPARE(russian, (QVector<uint>{0x440, 0x443, 0x301, 0x441, 0x441, 0x43A, 0x438, 0x439}));
        QCOMPARE(l.at(1).toUcs4(), (QVector<uint>{'E', 's', 'p', 'a', 0xF1, 'o', 'l'}));
        QCOMPARE(l.at(5).toUcs4(), (QVector<uint>{0x65E5, 0x672C, 0x8A9E}));
        QCOMPARE(l.at(7).toUcs4(), (QVector<uint>{0xD55C, 0xAD6D, 0xC5B4}));
    }

    void defaultFont()
    {
        const QFont f = Common::getDefaultFont();
        QCOMPARE(f.family(), QStringLiteral("Arial"));
        QCOMPARE(f.pixelSize(), 14);
        // Qt reports a point size of -1 for a font whose size was set in pixels.
        QCOMPARE(f.pointSize(), -1);
        QVERIFY(QFontMetrics(f).horizontalAdvance("Corvane") > 0);
    }

    void keys()
    {
        // With no key stored, both functions answer with built-in defaults; the values stored
        // below take their place.
        QCOMPARE(Common::databaseKey(), QStringLiteral("372946"));
        QCOMPARE(Common::legacyKey(), QStringLiteral("609827"));
        {
            AppSettings s;
            s.setValue("Database/Key", "o'clock");
            s.setValue("Database/LegacyKey", "abc");
        }
        QCOMPARE(Common::databaseKey(), QStringLiteral("o'clock"));
        QCOMPARE(Common::legacyKey(), QStringLiteral("abc"));
        // sqlLiteral doubles each inner quote and adds one at either end, so the two quotes in the
        // next check become four plus two, six in all.
        QCOMPARE(Common::sqlLiteral(Common::databaseKey()), QStringLiteral("'o''clock'"));
        QCOMPARE(Common::sqlLiteral("''"), QStringLiteral("''''''"));
    }

    void checkBoxWithId()
    {
        CheckBoxWithId box(7);
        QVERIFY(box.isChecked());
        QVERIFY(box.text().isEmpty());
        QVERIFY(!box.parent());
        QCOMPARE(box.id(), 7);
    }
};

CORVANE_TEST_MAIN(TestCommon)
#include "tst_common.moc"
