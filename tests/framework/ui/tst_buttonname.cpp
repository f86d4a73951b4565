#include "framework/ui/ButtonName.h"
#include "tests/support/TestMain.h"

// A name as a message quotes it: the mnemonic goes, written in front or, as CJK texts write
// it, in brackets after.
class TestButtonName : public QObject
{
    Q_OBJECT

private slots:
    void withoutMnemonic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("in front") << "&Yes" << "Yes";
        QTest::newRow("inside") << "E&xit Corvane" << "Exit Corvane";
        QTest::newRow("in brackets after") << QString::fromUtf8("はい(&Y)") << QString::fromUtf8("はい");
        QTest::newRow("an ampersand") << "Font && Colour" << "Font & Colour";
        QTest::newRow("none") << "Close" << "Close";
    }
    void withoutMnemonic()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(ButtonName::withoutMnemonic(text), name);
    }

    // The name a box's standard button shows.
    void standardButton()
    {
        QCOMPARE(ButtonName::of(QMessageBox::Close), QStringLiteral("Close"));
        QCOMPARE(ButtonName::of(QMessageBox::Discard), QStringLiteral("Discard"));
        QCOMPARE(ButtonName::of(QMessageBox::No), QStringLiteral("No"));
    }
};

CORVANE_TEST_MAIN(TestButtonName)
#include "tst_buttonname.moc"
