/*
 * Checks a picture slot that is filled by a left click and emptied by a right click. One test sets
 * images directly and compares the resulting sizes with a table, another clears a filled slot, and
 * the last goes through the file dialog with scripted answers. An answer has to be queued before
 * the click that opens the dialog, since the click is handled at once. The last folder used is
 * shared state, kept in the settings.
 */
#include "framework/report/ClickableLabel.h"

#include <QDir>
#include <QImage>

#include "framework/settings/Common.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

namespace {
QImage picture(int width, int height)
{
    // A new QImage has uninitialised pixels, so it is filled before use.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}
}

class TestClickableLabel : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;

private slots:
    // Runs before each test function and each data row, so no folder or queued answer carries
    // over.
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

    // The expected size is the largest one of the picture's shape that fits the slot, zoomed and
    // cut to whole pixels. A 2000 x 400 picture in a 300 x 200 slot gives 300 x 60; an empty 625 x
    // 200 slot at 3.516 gives 2197.5 x 703.2, so 2197 x 703.
    void sizes_data()
    {
        QTest::addColumn<QSize>("slot");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("size");
        QTest::newRow("empty") << QSize(300, 200) << QSize() << 1.0 << QSize(300, 200);
        QTest::newRow("empty, print zoom") << QSize(625, 200) << QSize() << 3.516 << QSize(2197, 703);
        QTest::newRow("square") << QSize(300, 200) << QSize(1000, 1000) << 1.0 << QSize(200, 200);
        QTest::newRow("square, print zoom") << QSize(300, 200) << QSize(1000, 1000) << 3.516 << QSize(703, 703);
        QTest::newRow("wide") << QSize(300, 200) << QSize(2000, 400) << 1.0 << QSize(300, 60);
        QTest::newRow("wide, industrial slot") << QSize(625, 200) << QSize(2000, 400) << 1.0 << QSize(625, 125);
        QTest::newRow("zero slot") << QSize(0, 0) << QSize(2000, 400) << 1.0 << QSize(0, 0);
    }
    void sizes()
    {
        QFETCH(QSize, slot);
        QFETCH(QSize, image);
        QFETCH(double, zoom);
        QFETCH(QSize, size);
        ClickableLabel label(1.0, slot.width(), slot.height());
        QVERIFY(!label.parent());
        QCOMPARE(label.text(), QStringLiteral("Click here to insert an image"));
        QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { background-color : white; }"));
        QVERIFY(label.hasScaledContents());
        if (image.isValid()) {
            label.setImage(picture(image.width(), image.height()));
            QVERIFY(label.hasImage());
        }
        label.setScale(zoom);
        QCOMPARE(label.size(), size);
        // Minimum and maximum equal the size, so a layout can neither stretch nor squeeze the
        // label.
        QCOMPARE(label.minimumSize(), size);
        QCOMPARE(label.maximumSize(), size);
    }

    void otherButtonsClear()
    {
        ClickableLabel label(1.0, 300, 200);
        label.setImage(picture(1000, 1000));
        // A null image is ignored and does not clear the slot; the picture set before it stays.
        label.setImage(QImage());
        QVERIFY(label.hasImage());
        QTest::mouseClick(&label, Qt::RightButton);
        QVERIFY(!label.hasImage());
        QCOMPARE(label.text(), QStringLiteral("Click here to insert an image"));
        // With the picture gone the whole slot counts again: 600 x 400, where the square would
        // give 400 x 400.
        label.setScale(2.0);
        QCOMPARE(label.size(), QSize(600, 400));
        QCOMPARE(m_prompts->asked.size(), 0);
    }

    void choosing()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath("pick.png");
        QVERIFY(picture(400, 100).save(png));
        const QString fake = dir.filePath("other/x.png");
        QDir(dir.path()).mkdir("other");
        writeFile(fake, "just text, no picture");
        Common::setFolderLocation("/start/here");
        ClickableLabel label(1.0, 300, 200);

        // A null file name means the dialog was cancelled: neither the folder nor the label may
        // change.
        m_prompts->answer(QString());
        QTest::mouseClick(&label, Qt::LeftButton);
        const FakePrompts::Asked* asked = m_prompts->last("getOpenFileName");
        QVERIFY(asked);
        QCOMPARE(asked->title, QStringLiteral("Open Image"));
        QCOMPARE(asked->text, QStringLiteral("/start/here"));
        QCOMPARE(asked->extra,
            QStringLiteral("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)"));
        QCOMPARE(Common::getFolderLocation(), QStringLiteral("/start/here"));
        QVERIFY(!label.hasImage());

        m_prompts->answer(png);
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(label.hasImage());
        // 400 x 100 is limited by the slot's width: 300 wide, so 75 high.
        QCOMPARE(label.size(), QSize(300, 75));
        QCOMPARE(Common::getFolderLocation(), dir.path());

        // A file that holds no picture leaves the old one in place, yet its folder is still
        // remembered.
        m_prompts->answer(fake);
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(label.hasImage());
        QCOMPARE(label.size(), QSize(300, 75));
        QCOMPARE(Common::getFolderLocation(), dir.filePath("other"));
    }
};

// The class is declared in a .cpp file, so its moc code has to be included after it.
CORVANE_TEST_MAIN(TestClickableLabel)
#include "tst_clickablelabel.moc"
