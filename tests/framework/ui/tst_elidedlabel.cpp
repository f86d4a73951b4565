/*
 * Checks how ElidedLabel fits a text into a given width and how plainToolTip carries the same kind
 * of text into a tip. The label tests set a text, resize the label and compare shownText, what is
 * drawn, with text, which stays whole. Widths are measured with the label's own font metrics, so
 * the results do not hang on the font installed.
 */
#include "framework/ui/ElidedLabel.h"
#include "framework/ui/PlainToolTip.h"
#include "tests/support/TestMain.h"

#include <QTextDocument>

// Texts from outside the program: shown as typed, cut only where they do not fit, whole in
// an escaped tip.
class TestElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void cutsOnlyWhatDoesNotFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        QTest::newRow("fits") << "Jo Smith" << 300 << false;
        QTest::newRow("too long") << QString(200, QLatin1Char('N')) << 300 << true;
        QTest::newRow("markup, long") << "<b>x</b> " + QString(200, QLatin1Char('N')) << 120 << true;
        QTest::newRow("empty") << QString() << 10 << false;
    }

    void cutsOnlyWhatDoesNotFit()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, elided);
        ElidedLabel label(text);
        label.resize(width, label.sizeHint().height());
        QCOMPARE(label.text(), text);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.isElided(), elided);
        if (elided) {
            QVERIFY(label.shownText().endsWith(QChar(0x2026)));
            QVERIFY(label.fontMetrics().horizontalAdvance(label.shownText()) <= width);
            // Without its ellipsis the shown text must be a prefix of the original, so the cut is
            // at the end and nothing is rewritten.
            QVERIFY(text.startsWith(label.shownText().chopped(1)));
        }
        // It never asks for more than its ellipsis: a long text does not widen its window.
        QVERIFY(label.minimumSizeHint().width() <= label.fontMetrics().horizontalAdvance(QChar(0x2026)) + 1);
    }

    // A value the user measures with stays whole: its caption gives way first, keeping the
    // separator before the value, in any language's punctuation.
    void captionGivesWayToTheValue_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("room");   // a text as wide as the label's room
        QTest::addColumn<QString>("shown");  // empty: the caption's stem is cut
        QTest::newRow("room for all") << "Digital Zoom: " << "100%" << "Digital Zoom: 100%"
                                      << "Digital Zoom: 100%";
        // The room is as wide as this shortened text. Which letters of the caption survive is left
        // open; the test asks for an ellipsis and for the ending ": 100%".
        QTest::newRow("caption cut") << "Digital Zoom: " << "100%" << "Digit\u2026: 100%" << "";
        QTest::newRow("French colon") << "Zoom num\u00e9rique : " << "100 %" << "Zoom\u2026 : 100 %" << "";
        QTest::newRow("full-width colon") << "\u6570\u5b57\u53d8\u7126\uff1a" << "100%"
                                          << "\u6570\u2026\uff1a100%" << "";
        // With room for the value alone the caption goes entirely, separator and ellipsis
        // included.
        QTest::newRow("value alone") << "Calibration ratio: " << "0.756208 \u00b5m/pixels"
                                     << "0.756208 \u00b5m/pixels" << "0.756208 \u00b5m/pixels";
    }

    void captionGivesWayToTheValue()
    {
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, room);
        QFETCH(QString, shown);
        ElidedLabel label;
        label.setCaptionedText(caption, value);
        QCOMPARE(label.text(), caption + value);
        // The spare pixel keeps a text exactly as wide as the label from being cut.
        label.resize(label.fontMetrics().horizontalAdvance(room) + 1, label.sizeHint().height());
        if (shown.isEmpty()) {
            // Everything after the ellipsis in the room text, so for the French row " : 100 %"
            // with the space before its colon.
            const QString separator = room.mid(room.indexOf(QChar(0x2026)) + 1);
            QVERIFY2(label.shownText().endsWith(separator), qPrintable(label.shownText()));
            QVERIFY(label.shownText().contains(QChar(0x2026)));
        } else {
            QCOMPARE(label.shownText(), shown);
        }
        // The layout never gives it less than the value.
        QVERIFY(label.minimumSizeHint().width() >= label.fontMetrics().horizontalAdvance(value));
    }

    // setText has to drop the caption and value set before. If the value were remembered, the
    // minimum width would stay at that of 100% instead of falling back to the ellipsis.
    void laterPlainTextIsCutAsAnyText()
    {
        ElidedLabel label;
        label.setCaptionedText("Digital Zoom: ", "100%");
        label.setText(QString(60, QLatin1Char('N')));
        label.resize(80, label.sizeHint().height());
        QVERIFY(label.shownText().endsWith(QChar(0x2026)));
        QVERIFY(label.minimumSizeHint().width() <= label.fontMetrics().horizontalAdvance(QChar(0x2026)) + 1);
    }

    void tipShowsMarkupAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold") << "O'Brien \"Bob\" <b>x</b>";
        QTest::newRow("picture") << "<img src=\"/tmp/x.png\"> name";
        // The text already looks escaped, so its ampersand must be escaped once more or the tip
        // would show a bare one.
        QTest::newRow("entity") << "A &amp; B";
        QTest::newRow("plain") << "Insurance";
    }

    void tipShowsMarkupAsTyped()
    {
        QFETCH(QString, text);
        const QString tip = plainToolTip(text);
        // Qt guesses a tip's format from its text. Even the plain row must be taken for rich text,
        // or the escapes would be shown literally.
        QVERIFY(Qt::mightBeRichText(tip));
        QTextDocument shown;
        shown.setHtml(tip);
        // Rendering the tip and reading it back undoes the escaping, so any markup that took
        // effect would be missing from the result.
        QCOMPARE(shown.toPlainText(), text);
        QVERIFY(!tip.contains(QStringLiteral("<img")));
    }
};

CORVANE_TEST_MAIN(TestElidedLabel)
#include "tst_elidedlabel.moc"
