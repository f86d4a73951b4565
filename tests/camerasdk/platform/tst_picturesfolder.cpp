/*
 * Compares camdriver::picturesFolder with the pictures location Qt reports, for several contents
 * of user-dirs.dirs, and checks the result when HOME is missing. Each test runs in its own
 * temporary HOME and XDG_CONFIG_HOME, which init sets and cleanup puts back.
 */
#include "camerasdk/platform/PicturesFolder.h"
#include "tests/support/TestMain.h"

#include <QStandardPaths>
#include <QTemporaryDir>

// The library and the main window must agree on the pictures folder: the window watches the
// folder the camera button writes into. Qt's test mode is not used: it skips user-dirs.dirs.
class TestPicturesFolder : public QObject
{
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;
    QByteArray m_home, m_xdg;

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        m_home = qgetenv("HOME");
        m_xdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_dir->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir->filePath("cfg").toUtf8());
        // Opening a file for writing does not create its folder, so the folder has to exist first.
        QDir().mkpath(m_dir->filePath("cfg"));
    }
    void cleanup()
    {
        qputenv("HOME", m_home);
        // A null array means the variable was not set before; it is then removed again instead of
        // being left empty.
        if (m_xdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_xdg);
        delete m_dir;
    }

    void agreesWithQt_data()
    {
        QTest::addColumn<QString>("userDirs");
        // The null string stands for no file at all, which differs from an empty file.
        QTest::newRow("absent") << QString();
        QTest::newRow("$HOME/Bilder") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
        QTest::newRow("absolute") << "# comment\nXDG_PICTURES_DIR=\"/srv/photos\"\n";
        QTest::newRow("trailing slash") << "XDG_PICTURES_DIR=\"$HOME/Fotos/\"\n";
        // Both functions must pick the second line, $HOME/b, and accept a value without quotes.
        QTest::newRow("unquoted, last wins") << "XDG_PICTURES_DIR=/a\nXDG_PICTURES_DIR=$HOME/b\n";
    }
    void agreesWithQt()
    {
        QFETCH(QString, userDirs);
        if (!userDirs.isNull()) {
            // The file object ends with this block, which flushes and closes it before either side
            // reads the file.
            QFile f(m_dir->filePath("cfg/user-dirs.dirs"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(userDirs.toUtf8());
        }
        std::string ours;
        QVERIFY(camdriver::picturesFolder(ours));
        QCOMPARE(QString::fromStdString(ours), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        QVERIFY(!QDir(QString::fromStdString(ours)).exists()); // never created here
    }

    void noHomeCannotBeNamed()
    {
        qunsetenv("HOME");
        std::string folder = "unchanged";
        // Failure is told by the return value, and the caller's string keeps its old content.
        QVERIFY(!camdriver::picturesFolder(folder));
        QCOMPARE(folder, std::string("unchanged"));
    }
};

CORVANE_TEST_MAIN(TestPicturesFolder)
#include "tst_picturesfolder.moc"
