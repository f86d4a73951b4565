#include "camerasdk/vantacam.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

// Runs the shipped libVantacam.so end to end on its built-in simulator, chosen by the
// environment as a program using the library would find it.
class TestVantacamShared : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        qputenv("VANTACAM_SIMULATOR", "devices=0;waits=0;fps=max;scene=bars");
        qputenv("VANTACAM_REGISTRY", m_dir.filePath("registry.ini").toUtf8());
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(".config").toUtf8());
    }

    void endToEnd()
    {
        unsigned char n = 0;
        QCOMPARE(CameraGetMultiCameraNumber(&n), 1);
        QCOMPARE(int(n), 1);
        QCOMPARE(CameraInit(nullptr, 1, nullptr, nullptr, 1), 1);
        int w = 0, h = 0;
        QCOMPARE(CameraGetImageSize(&w, &h), 1);
        QCOMPARE(w, 800);
        QCOMPARE(CameraPlay(), 1);
        std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
        // wait for a published frame: the white bar on the left turns bright
        QTRY_VERIFY_WITH_TIMEOUT((CameraGetImageDataRGB24(rgb.data()), rgb[3 * (300 * 800 + 40) + 1] > 150), 20000);
        QCOMPARE(CameraStop(), 1);
        QCOMPARE(CameraUnInit(), 1);
        QCOMPARE(CameraPlay(), 2);
        QVERIFY(QFile::exists(m_dir.filePath("registry.ini")));
    }
};

CORVANE_TEST_MAIN(TestVantacamShared)
#include "tst_vantacam_shared.moc"
