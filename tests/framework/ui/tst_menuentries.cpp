/*
 * Checks MenuEntries::anyEnabled, which tells whether a menu holds an entry that can be chosen,
 * looking into nested submenus too. Each row spells a menu as a string, which is turned into real
 * QMenu and QAction objects before the question is put. A second test switches off the entry that
 * leads to a submenu and also covers a null menu, which counts as offering nothing.
 */
#include "framework/ui/MenuEntries.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QMenu>

// A context menu is shown only when it offers something to choose.
class TestMenuEntries : public QObject
{
    Q_OBJECT

private slots:
    void anyEnabled_data()
    {
        QTest::addColumn<QString>("menu");   // entries: e enabled, d disabled, h hidden, - separator, [..] submenu
        QTest::addColumn<bool>("menuEnabled");
        QTest::addColumn<bool>("offered");
        QTest::newRow("one enabled entry") << "e" << true << true;
        QTest::newRow("the menu itself disabled") << "e" << false << false;
        QTest::newRow("every entry disabled") << "dd" << true << false;
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("separator only") << "-" << true << false;
        QTest::newRow("hidden enabled entry") << "hd" << true << false;
        QTest::newRow("disabled then enabled") << "de" << true << true;
        QTest::newRow("submenu of disabled entries") << "[dd]" << true << false;
        QTest::newRow("empty submenu") << "[]" << true << false;
        QTest::newRow("enabled entry in a submenu") << "[de]" << true << true;
        QTest::newRow("nested submenus") << "d[[-e]]" << true << true;
    }
    void anyEnabled()
    {
        QFETCH(QString, menu);
        QFETCH(bool, menuEnabled);
        QFETCH(bool, offered);
        QMenu top;
        // The menus being filled, innermost last: '[' pushes a submenu and ']' goes back to its
        // parent. Brackets in a row must balance, since last() needs a menu that is still open.
        // For "d[[-e]]" the list holds three menus when the separator and the entry are added.
        QList<QMenu*> open{&top};
        for (const QChar c : menu) {
            QMenu* into = open.last();
            if (c == '[') {
                open.append(into->addMenu(QStringLiteral("sub")));
            } else if (c == ']') {
                open.removeLast();
            } else if (c == '-') {
                into->addSeparator();
            } else {
                QAction* action = into->addAction(QString(c));
                // A hidden entry stays enabled, so "hd" can only answer false if visibility is
                // looked at too.
                action->setEnabled(c == 'e' || c == 'h');
                action->setVisible(c != 'h');
            }
        }
        top.setEnabled(menuEnabled);
        QCOMPARE(MenuEntries::anyEnabled(&top), offered);
    }

    void disabledSubmenu()
    {
        QMenu top;
        QMenu* sub = top.addMenu(QStringLiteral("Flags"));
        sub->addAction(QStringLiteral("Follow Up"));
        QVERIFY(MenuEntries::anyEnabled(&top));
        // Follow Up itself stays enabled; only the way to it is closed, so a look at the submenu's
        // entries alone would still answer true.
        sub->menuAction()->setEnabled(false);
        QVERIFY(!MenuEntries::anyEnabled(&top));
        QVERIFY(!MenuEntries::anyEnabled(nullptr));
    }
};

CORVANE_TEST_MAIN(TestMenuEntries)
#include "tst_menuentries.moc"
