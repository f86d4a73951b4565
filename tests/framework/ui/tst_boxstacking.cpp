#include "framework/ui/BoxStacking.h"
#include "framework/ui/Prompts.h"
#include "tests/support/TestMain.h"

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace {
bool staysOnTop(const QWidget* widget)
{
    return widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QWindow* transientOf(const QWidget* widget)
{
    return widget->windowHandle() ? widget->windowHandle()->transientParent() : nullptr;
}
}

class TestBoxStacking : public QObject
{
    Q_OBJECT

private slots:
    // The owner is the window the user is looking at, not the one the caller named.
    void ownerIsTheWindowOnTop()
    {
        QWidget main;
        QWidget other;
        QDialog dialog(&other);
        QCOMPARE(BoxStacking::ownerOf(&dialog), &other);

        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(BoxStacking::ownerOf(&dialog), &main);

        QDialog blocking(&main);
        blocking.setWindowModality(Qt::WindowModal);
        blocking.show();
        QCOMPARE(QApplication::activeModalWidget(), &blocking);
        QCOMPARE(BoxStacking::ownerOf(&dialog), &blocking);
        // A dialog is never its own owner.
        QCOMPARE(BoxStacking::ownerOf(&blocking), &main);
        // A window-modal dialog belongs to the window it blocks, whichever is active.
        QDialog blockingOther(&other);
        blockingOther.setWindowModality(Qt::WindowModal);
        QCOMPARE(BoxStacking::ownerOf(&blockingOther), &other);
    }

    // While a window that stays on top is shown, a box run through the prompts stays on top
    // too and belongs to the active window; afterwards the dialog is as it was.
    void runAboveStayOnTopWindows_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("report shown") << "shown" << true;
        QTest::newRow("report hidden") << "hidden" << false;
        QTest::newRow("report minimised") << "minimised" << false;
    }
    void runAboveStayOnTopWindows()
    {
        QFETCH(QString, report);
        QFETCH(bool, onTop);
        QWidget main;
        main.show();
        QWidget reportWindow(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        if (report == "shown")
            reportWindow.show();
        else if (report == "minimised")
            reportWindow.showMinimized();
        QWidget other;
        other.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QDialog dialog(&other);
        const Qt::WindowFlags before = dialog.windowFlags();
        bool onTopWhileRunning = false;
        QWindow* ownerWhileRunning = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            onTopWhileRunning = staysOnTop(&dialog);
            ownerWhileRunning = transientOf(&dialog);
            dialog.reject();
        });
        Prompts::instance().execDialog(&dialog);
        QCOMPARE(onTopWhileRunning, onTop);
        QCOMPARE(ownerWhileRunning, main.windowHandle());
        QCOMPARE(dialog.windowFlags(), before);
        QCOMPARE(transientOf(&dialog), other.windowHandle());
    }

    // A message box raised while a window-modal dialog runs belongs to that dialog, whatever
    // parent the caller gave it: the window it names is blocked and lies underneath.
    void boxDuringModalDialogBelongsToIt()
    {
        QWidget main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog blocking(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
        blocking.setWindowModality(Qt::WindowModal);

        QWindow* boxOwner = nullptr;
        bool boxOnTop = false;
        QTimer::singleShot(0, &blocking, [&] {
            QTimer::singleShot(0, &blocking, [&] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<QMessageBox*>(box));
                boxOwner = transientOf(box);
                boxOnTop = staysOnTop(box);
                box->close();
            });
            Prompts::instance().warning(&main, "Corvane", "Measurements' datas will be deleted.");
            blocking.reject();
        });
        Prompts::instance().execDialog(&blocking);
        QCOMPARE(boxOwner, blocking.windowHandle());
        QVERIFY(boxOnTop);
    }
};

CORVANE_TEST_MAIN(TestBoxStacking)
#include "tst_boxstacking.moc"
