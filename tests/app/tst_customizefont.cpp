/*
 * Exercises the font and colour dialog by calling its handlers and sending it keys, without
 * exec(). Each dialog test builds its own CustomizeFont, may move its choosers, ends it or tries
 * to, and reads the outcome from result(), getFont() or the visibility. The last test renders an
 * icon and probes the coloured bar by pixel.
 */
#include "app/fonts/CustomizeFont.h"
#include "app/fonts/FontIcon.h"
#include "app/mainwindow/AppResources.h"
#include "framework/settings/CustomizeColorDialog.h"
#include "framework/settings/CustomizeFontDialog.h"
#include "tests/support/TestMain.h"

#include <QPushButton>

class TestCustomizeFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initAppResources(); }

    void okTakesBothChoosers()
    {
        QFont start("Sans", 12);
        CustomizeFont dialog(start, Qt::black);
        QFont big("Sans", 20);
        dialog.fontChooser()->setCurrentFont(big);
        dialog.colourChooser()->setCurrentColor(Qt::blue);
        dialog.okReleased();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QFont font;
        QColor colour;
        dialog.getFont(font, colour);
        QCOMPARE(font.pointSize(), 20);
        QCOMPARE(colour, QColor(Qt::blue));
    }

    // Cancel keeps font and colour; the choosers keep what the user moved.
    void cancelKeepsTheChoice()
    {
        CustomizeFont dialog(QFont("Sans", 12), Qt::red);
        dialog.colourChooser()->setCurrentColor(Qt::green);
        dialog.cancelReleased();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QFont font;
        QColor colour;
        dialog.getFont(font, colour);
        QCOMPARE(colour, QColor(Qt::red));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(dialog.colourChooser()->currentColor(), QColor(Qt::green));
    }

    void escapeInTheFontChooserCancels()
    {
        CustomizeFont dialog(QFont("Sans", 12), Qt::red);
        // A QDialog that never ended also has the result 0, which is Rejected, so the dialog is
        // shown first and its hiding proves that the key worked.
        dialog.show();
        QTest::keyClick(dialog.fontChooser(), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void keysNeverCloseIt()
    {
        CustomizeFont dialog(QFont("Sans", 12), Qt::red);
        dialog.show();
        // The keys go to the outer dialog itself here; a plain QDialog would reject on Escape.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
    }

    void iconBar()
    {
        const QImage icon = FontIcon::withColourBar(Qt::red).pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        // Rows 22 to 31 are the bar; columns 0, 7, 14, 21 and 28 sample its width.
        for (int y = 22; y < 32; ++y)
            for (int x = 0; x < 32; x += 7)
                QCOMPARE(QColor(icon.pixel(x, y)), QColor(Qt::red));
    }
};

CORVANE_TEST_MAIN(TestCustomizeFont)
#include "tst_customizefont.moc"
