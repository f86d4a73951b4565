#include "framework/ui/BoxStacking.h"
#include "framework/ui/Prompts.h"
#include "tests/support/TestMain.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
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

// Shows the window and waits until it is the active one.
bool shownActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Centred over the window's frame, give or take the frame a window manager would draw.
bool nearCentreOf(const QPoint& centre, const QWidget* window)
{
    const QPoint wanted = window->frameGeometry().center();
    return qAbs(centre.x() - wanted.x()) <= 8 && qAbs(centre.y() - wanted.y()) <= 40;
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

        QVERIFY(shownActive(main));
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
    // too and belongs to the active window: transient for it when both lie in the same layer
    // of the window manager's stack, else for none of our windows (so the window manager keeps
    // it above them all) and centred over it by hand. Afterwards the dialog is as it was.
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
        main.setGeometry(100, 80, 600, 450);
        main.show();
        QWidget reportWindow(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        if (report == "shown")
            reportWindow.show();
        else if (report == "minimised")
            reportWindow.showMinimized();
        QWidget other;
        other.setGeometry(0, 0, 200, 150);
        other.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QDialog dialog(&other);
        const Qt::WindowFlags before = dialog.windowFlags();
        bool onTopWhileRunning = false;
        QWindow* ownerWhileRunning = nullptr;
        QPoint centre;
        QTimer::singleShot(0, &dialog, [&] {
            onTopWhileRunning = staysOnTop(&dialog);
            ownerWhileRunning = transientOf(&dialog);
            centre = dialog.geometry().center();
            dialog.reject();
        });
        Prompts::instance().execDialog(&dialog);
        QCOMPARE(onTopWhileRunning, onTop);
        QCOMPARE(ownerWhileRunning, onTop ? nullptr : main.windowHandle());
        // Over the window it belongs to, not over the parent the caller named.
        QVERIFY2(nearCentreOf(centre, &main), qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
        QCOMPARE(dialog.windowFlags(), before);
        QCOMPARE(transientOf(&dialog), other.windowHandle());
    }

    // Return answers with the box's default button whatever window stays on top: the focus
    // stays on it when the box is made to stay on top too.
    void returnTakesTheDefaultButton_data()
    {
        QTest::addColumn<bool>("report");
        QTest::newRow("report shown") << true;
        QTest::newRow("no report") << false;
    }
    void returnTakesTheDefaultButton()
    {
        QFETCH(bool, report);
        QWidget main;
        main.setGeometry(0, 0, 700, 500);
        QVERIFY(shownActive(main));
        QWidget reportWindow(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        reportWindow.setGeometry(0, 0, 300, 450);
        if (report)
            reportWindow.show();
        QString focused;
        QTimer::singleShot(0, &main, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The widget that takes the keys once the window manager has activated the box.
            auto* button = qobject_cast<QPushButton*>(box->focusWidget());
            focused = button ? button->text() : QString();
            if (button)
                QTest::keyClick(button, Qt::Key_Return);
            else
                box->reject();
        });
        const QMessageBox::StandardButton answer = Prompts::instance().question(&main, "Exit Corvane", "Texts kept.",
            QMessageBox::Close | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Close);
        QCOMPARE(focused, QStringLiteral("Close"));
        QCOMPARE(answer, QMessageBox::Close);
    }

    // A report that stays on top comes back as its box opens, before it is the active window:
    // the box belongs to it, transient for it above the main window.
    void boxOfAReportComingBack()
    {
        QWidget main;
        main.setGeometry(0, 0, 700, 500);
        QVERIFY(shownActive(main));
        QWidget reportWindow(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        reportWindow.setGeometry(400, 50, 300, 450);
        auto* page = new QWidget(&reportWindow);
        reportWindow.show();
        QCOMPARE(QApplication::activeWindow(), &main);

        QMessageBox box(QMessageBox::Critical, "Save Report", "The disk is full.", QMessageBox::Ok, page);
        QCOMPARE(BoxStacking::ownerOf(&box), &reportWindow);
        QWindow* owner = nullptr;
        bool onTop = false;
        QTimer::singleShot(0, &box, [&] {
            owner = transientOf(&box);
            onTop = staysOnTop(&box);
            box.close();
        });
        Prompts::instance().execDialog(&box);
        QCOMPARE(owner, reportWindow.windowHandle());
        QVERIFY(onTop);
    }

    // Between two boxes no window is active: a box without a parent (the case manager after
    // the backup offer) belongs to the main window and opens centred over it, not in the
    // screen's corner.
    void boxWithoutParentOrActiveWindow()
    {
        QWidget main;
        main.setGeometry(120, 90, 640, 420);
        main.show();
        QWidget small;
        small.setGeometry(0, 0, 300, 200);
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::setActiveWindow(nullptr);
        QDialog manager;
        manager.resize(300, 200);
        QCOMPARE(BoxStacking::ownerOf(&manager), &main);
        QWindow* owner = nullptr;
        QPoint centre;
        QTimer::singleShot(0, &manager, [&] {
            owner = transientOf(&manager);
            centre = manager.geometry().center();
            manager.reject();
        });
        Prompts::instance().execDialog(&manager);
        QCOMPARE(owner, main.windowHandle());
        QVERIFY2(nearCentreOf(centre, &main), qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
        QCOMPARE(manager.size(), QSize(300, 200));
    }

    // A window-modal dialog blocks the window it is transient for: one that stays on top
    // (image adjustment) keeps the main window as its transient parent, or it would block
    // nothing.
    void windowModalKeepsItsOwner()
    {
        QWidget main;
        auto* thumbnail = new QPushButton("thumbnail", &main);
        QVERIFY(shownActive(main));
        QSignalSpy clicked(thumbnail, &QPushButton::clicked);
        QDialog adjust(&main, Qt::Dialog | Qt::WindowStaysOnTopHint);
        adjust.setWindowModality(Qt::WindowModal);
        QWindow* owner = nullptr;
        QTimer::singleShot(0, &adjust, [&] {
            owner = transientOf(&adjust);
            // Through the window, as the window system delivers it: a blocked window drops it.
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, thumbnail->geometry().center());
            adjust.reject();
        });
        Prompts::instance().execDialog(&adjust);
        QCOMPARE(owner, main.windowHandle());
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, thumbnail->geometry().center());
        QCOMPARE(clicked.count(), 1);
    }

    // A dialog shown as a plain window (a case manager with buttons to maximise it) is placed
    // by the window manager's own rule, in the screen's corner: it is centred over its window.
    void plainWindowBoxIsCentred()
    {
        QWidget main;
        main.setGeometry(120, 90, 640, 420);
        QVERIFY(shownActive(main));
        QDialog manager(&main);
        manager.setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        manager.resize(300, 200);
        QPoint centre;
        QTimer::singleShot(0, &manager, [&] {
            centre = manager.geometry().center();
            manager.reject();
        });
        Prompts::instance().execDialog(&manager);
        QVERIFY2(nearCentreOf(centre, &main), qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(manager.testAttribute(Qt::WA_Moved));
    }

    // A message box raised while a window-modal dialog runs belongs to that dialog, whatever
    // parent the caller gave it: the window it names is blocked and lies underneath.
    void boxDuringModalDialogBelongsToIt()
    {
        QWidget main;
        QVERIFY(shownActive(main));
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
