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
            QVERIFY(text.startsWith(label.shownText().chopped(1)));
        }
        // It never asks for more than its ellipsis: a long text does not widen its window.
        QVERIFY(label.minimumSizeHint().width() <= label.fontMetrics().horizontalAdvance(QChar(0x2026)) + 1);
    }

    void tipShowsMarkupAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold") << "O'Brien \"Bob\" <b>x</b>";
        QTest::newRow("picture") << "<img src=\"/tmp/x.png\"> name";
        QTest::newRow("entity") << "A &amp; B";
        QTest::newRow("plain") << "Insurance";
    }

    void tipShowsMarkupAsTyped()
    {
        QFETCH(QString, text);
        const QString tip = plainToolTip(text);
        QVERIFY(Qt::mightBeRichText(tip));
        QTextDocument shown;
        shown.setHtml(tip);
        QCOMPARE(shown.toPlainText(), text);
        QVERIFY(!tip.contains(QStringLiteral("<img")));
    }
};

CORVANE_TEST_MAIN(TestElidedLabel)
#include "tst_elidedlabel.moc"
