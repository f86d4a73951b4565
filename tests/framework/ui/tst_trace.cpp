/*
 * Checks that a compiler's full function signature is cut down to its qualified name, and that the
 * trace category is silent by default. The rows cover what may stand before the name, such as a
 * result type or "virtual", and the argument list after it.
 */
#include "framework/ui/Trace.h"
#include "tests/support/TestMain.h"

class TestTrace : public QObject
{
    Q_OBJECT
private slots:
    void qualifiedName_data()
    {
        QTest::addColumn<QString>("pretty");
        QTest::addColumn<QString>("name");
        QTest::newRow("method") << "QString Common::getSetting(QString, QString)" << "Common::getSetting";
        QTest::newRow("ctor") << "MessageDialog::MessageDialog(QWidget*)" << "MessageDialog::MessageDialog";
        QTest::newRow("dtor") << "virtual MessageDialog::~MessageDialog()" << "MessageDialog::~MessageDialog";
        QTest::newRow("pointer result") << "QAction* Prompts::execMenu(QMenu*, const QPoint&)" << "Prompts::execMenu";
        // The result type holds spaces and a comma, so the name does not simply start after the
        // first space.
        QTest::newRow("template result") << "QList<QPair<int, int> > A::b(int)" << "A::b";
        // The first pair of brackets belongs to the name and only the second opens the arguments.
        QTest::newRow("operator()") << "void A::operator()(int)" << "A::operator()";
    }
    void qualifiedName()
    {
        QFETCH(QString, pretty);
        QFETCH(QString, name);
        QCOMPARE(corvane::qualifiedName(pretty.toLatin1().constData()), name);
    }

    void offByDefault()
    {
        // Tests never see the trace unless QT_LOGGING_RULES asks for it.
        QVERIFY(!lcTrace().isDebugEnabled());
    }
};

CORVANE_TEST_MAIN(TestTrace)
#include "tst_trace.moc"
