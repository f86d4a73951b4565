#include "tests/support/FakePrompts.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {
// A menu with an entry, a sub-menu with one entry, and a disabled entry; what a run of it
// triggered.
struct MenuRun {
    QMenu top { QStringLiteral("Top") };
    QMenu* more = nullptr;
    QStringList signalsSeen;   // "menu:action" for a menu's triggered, "action" for an action's

    MenuRun()
    {
        top.addAction(QStringLiteral("Plain"));
        more = top.addMenu(QStringLiteral("More"));
        more->addAction(QStringLiteral("Inner"));
        top.addAction(QStringLiteral("Disabled"))->setEnabled(false);
        for (QMenu* menu : { &top, more }) {
            QObject::connect(menu, &QMenu::triggered, [this, menu](QAction* a) {
                signalsSeen << menu->title() + ":" + a->text();
            });
            for (QAction* a : menu->actions())
                QObject::connect(a, &QAction::triggered, [this, a] { signalsSeen << a->text(); });
        }
    }
};

// Types the keys, one at a time, into whichever menu is open then.
void typeIntoPopups(QList<int> keys)
{
    QTimer::singleShot(20, [keys]() mutable {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup || keys.isEmpty())
            return;
        QTest::keyClick(popup, Qt::Key(keys.takeFirst()));
        typeIntoPopups(keys);
    });
}
}

// The scripted menu is held to QMenu::exec: the same choice triggers the same signals,
// once each, and returns the same action.
class TestFakePrompts : public QObject
{
    Q_OBJECT

private slots:
    void menuAsQMenuExec_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("returned");
        QTest::newRow("an entry") << QVariant(QStringLiteral("Plain")) << QList<int> { Qt::Key_Down, Qt::Key_Return }
                                  << "Plain";
        QTest::newRow("an entry by index") << QVariant(0) << QList<int> { Qt::Key_Down, Qt::Key_Return } << "Plain";
        QTest::newRow("an entry of a sub-menu")
            << QVariant(QStringList { "More", "Inner" })
            << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return } << "Inner";
        QTest::newRow("a sub-menu's own entry") << QVariant(QStringLiteral("More"))
                                               << QList<int> { Qt::Key_Escape } << "";
        QTest::newRow("a disabled entry") << QVariant(QStringLiteral("Disabled")) << QList<int> { Qt::Key_Escape }
                                          << "";
        QTest::newRow("dismissed") << QVariant() << QList<int> { Qt::Key_Escape } << "";
    }

    void menuAsQMenuExec()
    {
        QFETCH(QVariant, answer);
        QFETCH(QList<int>, keys);
        QFETCH(QString, returned);

        MenuRun real;
        typeIntoPopups(keys);
        QTimer::singleShot(5000, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QAction* realChoice = real.top.exec(QPoint(10, 10));
        QCOMPARE(realChoice ? realChoice->text() : QString(), returned);

        MenuRun scripted;
        FakePrompts prompts;
        if (answer.isValid())
            prompts.answer(answer);
        QAction* fakeChoice = prompts.execMenu(&scripted.top, QPoint(10, 10));
        QCOMPARE(fakeChoice ? fakeChoice->text() : QString(), returned);
        // The same signals, each once (a parent menu's may come before or after the
        // action's own).
        QStringList seen = scripted.signalsSeen;
        QStringList expected = real.signalsSeen;
        seen.sort();
        expected.sort();
        QCOMPARE(seen, expected);
        QCOMPARE(prompts.last("menu")->text, QStringLiteral("Plain|More|Disabled"));
    }
};

CORVANE_TEST_MAIN(TestFakePrompts)
#include "tst_fakeprompts.moc"
