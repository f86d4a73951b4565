/*
 * Inspects the built shared library from outside, by running nm and ldd on its path and reading
 * what they print. One test compares the dynamic symbol table with a fixed list of names, in both
 * directions. The other searches the library's dependencies for ones that must not be there. The
 * library is never called, but both tools have to be installed.
 */
#include "tests/support/TestMain.h"

#include <QProcess>

// The shipped library exports exactly its 52 C functions: no C++ symbol, nothing of the
// stand-ins, nothing of libjpeg or libtiff.
class TestVantacamExports : public QObject
{
    Q_OBJECT

private slots:
    void exactlyTheFunctions()
    {
        const QStringList expected = {
            "CameraGetMultiCameraNumber", "CameraInit", "CameraUnInit", "CameraPlay", "CameraStop",
            "CameraSaveCurrentImage", "CameraCaptureFile", "CameraGetImageData", "CameraGetImageDataRGB24",
            "CameraGetImageSize", "CameraSetAeState", "CameraGetAeState", "CameraSetAWBState",
            "CameraGetAWBState", "CameraSetAeTarget", "CameraGetAeTarget", "CameraSetExposureTime",
            "CameraSetExposureTimeMS", "CameraGetExposureTime", "CameraGetExposureTimeMS",
            "CameraGetMaxExposureTime", "CameraGetMaxExposureTimeMS", "CameraSetAnalogGain",
            "CameraGetAnalogGain", "CameraSetGain", "CameraGetGain", "CameraSetGamma", "CameraGetGamma",
            "CameraSetColorEnhancement", "CameraGetColorEnhancement", "CameraSetSaturation",
            "CameraGetSaturation", "CameraSetContrast", "CameraGetContrast", "CameraSetMirror",
            "CameraGetMirror", "CameraSetMonochrome", "CameraGetMonochrome", "CameraSetFrameSpeed",
            "CameraGetFrameSpeed", "CameraSetLightFrquency", "CameraGetLightFrquency", "CameraSaveParameter",
            "CameraReadParameter", "CameraGetCurrentParameterTeam", "CameraGetRowTime", "CameraSetFileType",
            "CameraSetKeyEvent", "CameraDefectCorrectionInit", "CameraGetFPS", "CameraSetVideoMessage",
            "CameraDisplayEnable"};
        // Guards the list itself: a name lost or added by mistake fails here, before nm runs. A
        // new export needs both the list and this number changed.
        QCOMPARE(expected.size(), 52);
        QProcess nm;
        // -D reads the dynamic symbols, and --defined-only drops those the library merely imports.
        // Names are not demangled, so a C++ symbol would turn up among the extras in its mangled
        // form.
        nm.start("nm", {"-D", "--defined-only", VANTACAM_LIBRARY_PATH});
        QVERIFY(nm.waitForFinished(60000));
        QCOMPARE(nm.exitCode(), 0);
        QStringList exported;
        for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
            // A line holds address, type and name. The empty piece after the last newline has
            // fewer than three parts and is skipped too.
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 3 || parts[1] == "A") // skip the version node
                continue;
            exported << QString::fromLatin1(parts[2]);
        }
        QStringList missing, extra;
        for (const QString& n : expected)
            if (!exported.contains(n))
                missing << n;
        for (const QString& n : exported)
            if (!expected.contains(n))
                extra << n;
        // The names are collected first, so that one failure lists all the missing ones together.
        QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(' ')));
        QVERIFY2(extra.isEmpty(), qPrintable("extra: " + extra.join(' ')));
    }

    void noQtLinked()
    {
        QProcess ldd;
        // ldd also follows the dependencies of dependencies, so Qt brought in through another
        // library is found as well.
        ldd.start("ldd", {VANTACAM_LIBRARY_PATH});
        QVERIFY(ldd.waitForFinished(60000));
        const QByteArray out = ldd.readAllStandardOutput();
        QVERIFY2(!out.contains("libQt5"), out.constData());
        QVERIFY2(!out.contains("libsqlite3"), out.constData());
    }
};

CORVANE_TEST_MAIN(TestVantacamExports)
#include "tst_vantacam_exports.moc"
