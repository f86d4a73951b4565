/*
 * Compares what AppSettings writes with what plain QSettings writes in INI format, byte for byte,
 * and then checks how a write to a nearly full disk ends. Both tests create a SettingsSandbox
 * before any settings object, so that the paths are redirected in time. Settings objects that only
 * prepare a file live in an inner block, because their pending values have to be on disk before
 * the file is read back or the disk is filled.
 */
#include "framework/settings/AppSettings.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QColor>
#include <QFile>
#include <QRect>

// The settings files stay Qt's INI files to the byte, and a write the disk cannot take leaves
// the file as it was and says so.
class TestAppSettings : public QObject
{
    Q_OBJECT

    static QVariantMap values()
    {
        // The entries cover different INI rules: escaped spaces in keys, a group that clashes with
        // the section for ungrouped keys, quoting, a comma inside a list item, and binary
        // variants. The explicit length 13 keeps the zero in the second byte from ending the array
        // and counts the literal's closing zero too.
        return {
            { "Unit Type", 1 },
            { "General/name", "a group named General" },
            { "MainWindow/geometry", QByteArray("\x01\x00\xff geometry", 13) },
            { "MainWindow/folder", QString::fromUtf8("/home/ana/Bilder/Hände; \"neu\", 2026 ") },
            { "Enabled/flag", true },
            { "Calibration/Mag 10x", 0.1234567891 },
            { "MagNames/list", QStringList { "10x", "20x, fine", "" } },
            { "Font&Color/Item Color", QColor(10, 200, 30) },
            { "Report/area", QRect(1, 2, 300, 400) },
            { "Deep/a/b/c", "nested" },
        };
    }

    static QByteArray bytes(const QString& path)
    {
        // A file that cannot be opened gives the same empty array as an empty file, so callers
        // check for content before they compare.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void sameFilesAsQtWrites()
    {
        SettingsSandbox sandbox;
        const QString ours = sandbox.settingsFile();
        const QString qts = sandbox.path() + "/qt.ini";
        {
            AppSettings settings;
            QSettings plain(qts, QSettings::IniFormat);
            const QVariantMap all = values();
            for (auto it = all.cbegin(); it != all.cend(); ++it) {
                settings.setValue(it.key(), it.value());
                plain.setValue(it.key(), it.value());
            }
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
            QCOMPARE(settings.fileName(), ours);
        }
        // Two missing files would compare as equal, so this has to come first.
        QVERIFY(!bytes(qts).isEmpty());
        QCOMPARE(bytes(ours), bytes(qts));

        // A file Qt wrote reads as Qt reads it, also after a change made by another program.
        QFile::remove(ours);
        // QFile::copy does not overwrite, which is why the old file is removed beforehand.
        QVERIFY(QFile::copy(qts, ours));
        QSettings plain(qts, QSettings::IniFormat);
        {
            AppSettings settings;
            QCOMPARE(settings.allKeys(), plain.allKeys());
            for (const QString& key : plain.allKeys())
                QCOMPARE(settings.value(key), plain.value(key));
        }
        QFile file(ours);
        QVERIFY(file.open(QIODevice::Append));
        file.write("\n[Later]\nkey=written elsewhere\n");
        file.close();
        QCOMPARE(AppSettings().value("Later/key").toString(), QStringLiteral("written elsewhere"));
    }

    void fullDisk_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::newRow("nothing free") << qint64(0);
        QTest::newRow("room for the lock file only") << qint64(4096);
        QTest::newRow("two pages") << qint64(2 * 4096);
        QTest::newRow("room enough") << qint64(16 * 4096);
    }
    // Qt's own INI writer left an empty file here and reported no error.
    void fullDisk()
    {
        QFETCH(qint64, free);
        SettingsSandbox sandbox;
        TmpfsMount disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // setPath affects settings objects created afterwards, so it follows the sandbox and
        // precedes the first AppSettings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, disk.path());
        {
            AppSettings settings;
            settings.setValue("MainWindow/folder", "/home/ana/pictures");
        }
        const QString file = AppSettings().fileName();
        QVERIFY(file.startsWith(disk.path() + "/"));
        const QByteArray before = bytes(file);
        QVERIFY(before.contains("folder"));
        QVERIFY(disk.fill(free));

        AppSettings settings;
        // 8000 characters nearly fill two pages of 4096 bytes (8192), while the largest row leaves
        // 65536 bytes.
        settings.setValue("Notes/long", QString(8000, QLatin1Char('n')));
        settings.sync();
        const QByteArray after = bytes(file);
        // Either outcome is accepted on a tight disk, but not a mixture: success needs both keys
        // in the file, failure needs the old bytes unchanged.
        if (settings.status() == QSettings::NoError) {
            QVERIFY(after.contains("long=nnnn"));
            QVERIFY(after.contains("folder"));
        } else {
            QCOMPARE(after, before);
            QVERIFY(free < 16 * 4096);
        }
        if (free >= 16 * 4096)
            QCOMPARE(settings.status(), QSettings::NoError);

        // With room again the next settings object writes what is still pending.
        QVERIFY(disk.unfill());
        // The first settings object is still alive, so its destructor cannot have written the
        // value; this sync has to.
        AppSettings again;
        again.sync();
        QCOMPARE(again.status(), QSettings::NoError);
        QVERIFY(bytes(file).contains("long=nnnn"));
    }
};

CORVANE_TEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
