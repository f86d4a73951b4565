/*
 * Checks simulated cameras from their text description to the pixels they render. Parsing tests
 * feed entries split by semicolons, with options after a bar, and compare names, sizes and
 * warnings. The others look at where the device list comes from, which server a name maps to, and
 * whether a frame's number can be read back from its top row. The environment variable and the
 * description override are process-wide, so the test that sets them also takes them back.
 */
#include "platform/simdevices/SimDevices.h"
#include "tests/support/TestMain.h"

using simdevices::Device;
using simdevices::Scene;

Q_DECLARE_METATYPE(simdevices::Scene)

class TestSimDevices : public QObject
{
    Q_OBJECT

private slots:
    void parsesEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("sizeFpsOfLast");   // width, height, fps
        QTest::addColumn<int>("warnings");

        // C must come out as 640x480 at 5 fps: B's 800x600 stays with B, and the gap between the
        // two semicolons is dropped without a warning.
        QTest::newRow("options and an empty entry") << "A;B|size=800x600;;C|fps=5" << QStringList{ "A", "B", "C" }
                                                    << QList<int>{ 640, 480, 5 } << 0;
        QTest::newRow("trimmed name") << " A |scene=bars" << QStringList{ "A" } << QList<int>{ 640, 480, 30 } << 0;
        // A bad value costs one warning but not the device, which keeps the default 640x480 at 30
        // fps.
        QTest::newRow("malformed size") << "A|size=x" << QStringList{ "A" } << QList<int>{ 640, 480, 30 } << 1;
        QTest::newRow("unknown key") << "A|colour=red" << QStringList{ "A" } << QList<int>{ 640, 480, 30 } << 1;
        QTest::newRow("slash kept") << "DFG/USB2pro" << QStringList{ "DFG/USB2pro" } << QList<int>{ 640, 480, 30 } << 0;
        QTest::newRow("empty") << "" << QStringList{} << QList<int>{} << 0;
        QTest::newRow("only separators") << " ; ;" << QStringList{} << QList<int>{} << 0;
    }
    void parsesEntries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, sizeFpsOfLast);
        QFETCH(int, warnings);
        std::vector<std::string> lines;
        const std::vector<Device> parsed = simdevices::parse(text.toStdString(), &lines);
        QStringList got;
        for (const Device& d : parsed)
            got << QString::fromStdString(d.name);
        QCOMPARE(got, names);
        QCOMPARE(int(lines.size()), warnings);
        // Both rows that expect a warning name their device A; a new warning row with another name
        // would fail here.
        for (const auto& line : lines)
            QVERIFY(QString::fromStdString(line).contains("\"A\""));
        // Rows without devices carry an empty size list, and back() must not be called on an empty
        // vector.
        if (!parsed.empty())
            QCOMPARE((QList<int>{ parsed.back().width, parsed.back().height, parsed.back().fps }), sizeFpsOfLast);
    }

    void parsesSizeAndScene()
    {
        const auto parsed = simdevices::parse("A;B|size=800x600|scene=gradient|plug=/run/sim/b");
        QCOMPARE(parsed[1].plug, std::string("/run/sim/b"));
        QVERIFY(parsed[0].plug.empty());
        QCOMPARE(parsed[1].width, 800);
        QCOMPARE(parsed[1].height, 600);
        QCOMPARE(parsed[1].scene, Scene::Gradient);
        QCOMPARE(parsed[0].scene, Scene::Card);
    }

    void environmentAndOverride()
    {
        qputenv("CORVANE_SIM_DEVICES", "Env Cam");
        QCOMPARE(simdevices::devices().size(), size_t(1));
        // An empty override still counts as one: it hides Env Cam instead of falling back to the
        // variable.
        simdevices::setDescription("");
        QVERIFY(simdevices::devices().empty());
        simdevices::clearDescription();
        qunsetenv("CORVANE_SIM_DEVICES");
        QVERIFY(simdevices::devices().empty());
    }

    void serverByWholeName()
    {
        QCOMPARE(simdevices::serverOf("5MP Camera"), simdevices::Server::CaptureKit);
        QCOMPARE(simdevices::serverOf("Telvaro 5MP Cam"), simdevices::Server::CaptureKit);
        QCOMPARE(simdevices::serverOf("DFG/USB2pro"), simdevices::Server::CaptureKit);
        QCOMPARE(simdevices::serverOf("Telvaro 2.0MP Camera"), simdevices::Server::Rk410);
        // Differs from the first name only in case, so the match is case-sensitive.
        QCOMPARE(simdevices::serverOf("5mp camera"), simdevices::Server::Generic);
    }

    void frameNumberReadableInEveryLayout_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<bool>("bgr");
        QTest::addColumn<bool>("bottomUp");
        QTest::newRow("rgb top-down") << 3 << false << false;
        QTest::newRow("bgr bottom-up") << 3 << true << true;
        QTest::newRow("bgra bottom-up") << 4 << true << true;
    }
    void frameNumberReadableInEveryLayout()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(bool, bgr);
        QFETCH(bool, bottomUp);
        const int w = 63, h = 20;
        // Rounds a row up to a multiple of 4 bytes: 63 * 3 = 189 becomes 192, while 63 * 4 = 252
        // stays. The odd width gives the 3-byte layouts their padding.
        const int stride = (w * bytesPerPixel + 3) & ~3;
        std::vector<uint8_t> data(size_t(stride) * h);
        // Four different bytes, so a number read back in the wrong byte order would not match.
        simdevices::renderFrame(Scene::Bars, 0x01020304u, w, h, { bytesPerPixel, bgr, bottomUp, stride }, data.data());
        const uint8_t* top = data.data() + (bottomUp ? size_t(h - 1) * stride : 0);
        QCOMPARE(simdevices::readFrameNumber(top, w, bytesPerPixel), 0x01020304u);
        // the card's red mark, in the stated channel order
        simdevices::renderFrame(Scene::Card, 7, w, h, { bytesPerPixel, bgr, bottomUp, stride }, data.data());
        const auto mark = simdevices::cardMark(w, h);
        const int row = bottomUp ? h - 1 - mark.y : mark.y;
        const uint8_t* p = data.data() + size_t(row) * stride + size_t(mark.x) * bytesPerPixel;
        QCOMPARE(int(p[bgr ? 2 : 0]), 255);
        QCOMPARE(int(p[bgr ? 0 : 2]), 0);
    }
};

CORVANE_TEST_MAIN(TestSimDevices)
#include "tst_simdevices.moc"
