/*
 * Tests the window that shows a borrowed live view beside a reference picture: its layout,
 * loading, saving, drops and closing. A typical test makes a view with liveView(), hands it over
 * with addVideoView(), names a reference with setFilePath() and shows it with changeImage().
 * Dialogs go to FakePrompts, whose answers must be queued before the call that asks and whose
 * counts and texts are read afterwards. The view stays the fixture's property, so tests unparent
 * it before their window goes out of scope.
 */
#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareScene.h"
#include "app/mainwindow/AppResources.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QToolBar>

class TestCompareLiveWindow : public QObject
{
    Q_OBJECT

private:
    // Renewed for every test and data row, so the checks that no path was stored do not see what
    // an earlier row saved.
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<FakePrompts> prompts;
    // Declared before the view because members are destroyed in reverse order: the view goes
    // first, while its scene still exists.
    std::unique_ptr<QGraphicsScene> liveScene;
    std::unique_ptr<QGraphicsView> live;

    // Replaces the scene and view of the previous call, so a pointer from an earlier call is dead.
    // The fixture owns the result; a window that borrows it becomes its parent, and two owners
    // would delete it twice if it were still a child when the window dies.
    QGraphicsView* liveView(int width, int height)
    {
        liveScene = std::make_unique<QGraphicsScene>(0, 0, width, height);
        live = std::make_unique<QGraphicsView>(liveScene.get());
        return live.get();
    }

    // The suffix of the name chooses the file format. Returns the full path inside the sandbox,
    // ready for setFilePath().
    QString savePicture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        const QString path = sandbox->path() + "/" + name;
        image.save(path);
        return path;
    }

private slots:
    void initTestCase() { initAppResources(); }
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
    }
    void cleanup()
    {
        // The live view and its scene are not reset here; they last until the next liveView() call
        // or the end of the run.
        prompts.reset();
        sandbox.reset();
    }

    void addVideoView_data()
    {
        QTest::addColumn<QSize>("stream");
        QTest::addColumn<QSize>("scene");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("placeholder");
        // Both sizes keep the stream's shape, but by no common factor: 1280x960 gives a quarter
        // for scene and widget, 2000x1500 a half and a fifth, 1920x1080 a half and a quarter.
        QTest::newRow("1280x960") << QSize(1280, 960) << QSize(320, 240) << QSize(320, 240) << QSize(640, 480);
        QTest::newRow("2000x1500") << QSize(2000, 1500) << QSize(1000, 750) << QSize(400, 300) << QSize(640, 480);
        QTest::newRow("1920x1080: the 16:9 placeholder") << QSize(1920, 1080) << QSize(960, 540) << QSize(480, 270)
                                                         << QSize(1280, 720);
    }

    void addVideoView()
    {
        QFETCH(QSize, stream);
        QFETCH(QSize, scene);
        QFETCH(QSize, widget);
        QFETCH(QSize, placeholder);
        CompareLiveWindow window;
        QGraphicsView* view = liveView(stream.width(), stream.height());
        window.addVideoView(view, stream.width(), stream.height());
        QCOMPARE(window.currentScene()->sceneRect().size(), QSizeF(scene));
        QCOMPARE(view->size(), widget);
        // With no reference set, the picture shown is the placeholder, chosen by the stream's
        // shape.
        QCOMPARE(window.shownPicture().size(), placeholder);
        QCOMPARE(window.borrowedVideoView(), view);
        QCOMPARE(view->parentWidget(), &window);
        // The window's own size is the same for every row, whatever the stream measures.
        QCOMPARE(window.size(), QSize(800, 600));
        window.closeWindow();
        // Takes the view back from its parent, which would otherwise delete a widget the fixture
        // owns.
        view->setParent(nullptr);
    }

    void toolBarTakesTheActionsWithASeparator()
    {
        CompareLiveWindow window;
        QAction a("a"), b("b"), c("c"), d("d");
        window.setToolBarActions({ &a, &b, &c, &d });
        const QList<QAction*> shown = window.toolBar()->actions();
        // Four actions and one separator: a and b stay at 0 and 1, the separator is at 2, and c
        // moves on to 3.
        QCOMPARE(shown.size(), 5);
        QVERIFY(shown.at(2)->isSeparator());
        QCOMPARE(shown.at(3), &c);
    }

    void shapeCheckAndSave_data()
    {
        QTest::addColumn<QSize>("reference");
        QTest::addColumn<bool>("message");
        // Shape matters here, not size: 800x600 and the live 1280x960 are both 4:3, so no message
        // is due.
        QTest::newRow("4:3 against 4:3") << QSize(800, 600) << false;
        QTest::newRow("16:9 against 4:3: stretched") << QSize(1600, 900) << true;
    }

    // A reference of another shape is stretched to the live widget, and saved stretched.
    void shapeCheckAndSave()
    {
        QFETCH(QSize, reference);
        QFETCH(bool, message);
        CompareLiveWindow window;
        QGraphicsView* view = liveView(1280, 960);
        window.addVideoView(view, 1280, 960);
        window.setFilePath(savePicture("ref.png", reference));
        window.changeImage();
        QCOMPARE(prompts->count("information"), message ? 1 : 0);
        if (message) {
            QCOMPARE(prompts->last("information")->text,
                QStringLiteral("Reference image has different format than live image! \nThe reference image will be scaled. "));
            // By the first row of addVideoView_data() a 1280x960 stream gets a 320x240 widget, so
            // the 1600x900 reference ends up as 320x240. A reference of the same shape keeps its
            // own 800x600.
            QCOMPARE(window.referencePicture().size(), view->size());
        } else {
            QCOMPARE(window.referencePicture().size(), reference);
        }
        const QString cml = sandbox->path() + "/saved.cml";
        prompts->answer(cml);
        window.saveWindow();
        // The .cml suffix names no picture format, so QImage recognises the file by its content.
        QCOMPARE(QImage(cml).size(), window.referencePicture().size());
        QCOMPARE(AppSettings().value("CompareLive/path").toString(), cml);
        // Despite its name, lastFolder() gives the whole path of the saved file.
        QCOMPARE(window.lastFolder(), cml);
        window.closeWindow();
        view->setParent(nullptr);
    }

    void saveNamesACompareLiveFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("existing");   // a file of the written name is there already
        QTest::addColumn<int>("answer");      // to the overwrite question; 0: none asked
        QTest::newRow("without suffix") << "ref" << "ref.cml" << false << 0;
        QTest::newRow("with suffix") << "ref.cml" << "ref.cml" << true << 0;
        QTest::newRow("upper-case suffix") << "ref.CML" << "ref.CML" << false << 0;
        // Only .cml counts as the suffix, in either case: any other ending is taken as part of the
        // name and .cml is added after it.
        QTest::newRow("another suffix") << "ref.jpg" << "ref.jpg.cml" << false << 0;
        QTest::newRow("completed onto a file, kept") << "ref" << "ref.cml" << true << int(QMessageBox::Cancel);
        QTest::newRow("completed onto a file, replaced") << "ref" << "ref.cml" << true << int(QMessageBox::Ok);
    }

    // What Save writes, the Open dialog's "*.cml" filter lists; a name completed onto an
    // existing file asks first (the file dialog asked about the typed name only).
    void saveNamesACompareLiveFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        CompareLiveWindow window;
        QGraphicsView* view = liveView(1280, 960);
        window.addVideoView(view, 1280, 960);
        window.setFilePath(savePicture("ref.png", QSize(800, 600)));
        window.changeImage();
        const QString target = sandbox->path() + "/" + written;
        // The file already there is 8x6 and the reference 800x600, so the size of the target tells
        // afterwards whether it was overwritten.
        if (existing)
            QVERIFY(QImage(QSize(8, 6), QImage::Format_RGB32).save(target, "JPG"));
        // Answers are queued in the order the window asks: the file name first, then the overwrite
        // question.
        prompts->answer(sandbox->path() + "/" + typed);
        if (answer)
            prompts->answer(answer);
        window.saveWindow();
        QCOMPARE(prompts->count("warning"), answer ? 1 : 0);
        // An answer of 0 counts as replaced too, because the rows without a question must also
        // write the file. Only Cancel leaves the 8x6 picture and no stored path.
        const bool replaced = answer != int(QMessageBox::Cancel);
        QCOMPARE(QImage(target).size(), replaced ? QSize(800, 600) : QSize(8, 6));
        QCOMPARE(AppSettings().value("CompareLive/path").toString(), replaced ? target : QString());
        if (answer)
            QCOMPARE(prompts->last("warning")->text,
                QStringLiteral("\"ref.cml\" already exists in the current directory. Do you want to overwrite it?"));
        window.closeWindow();
        view->setParent(nullptr);
    }

    // Without a reference there is nothing to save: said so, no file asked for.
    void nothingToSave()
    {
        CompareLiveWindow window;
        window.saveWindow();
        QCOMPARE(prompts->count("getSaveFileName"), 0);
        QCOMPARE(prompts->last("information")->text, QStringLiteral("There is no reference picture to save yet."));
        QVERIFY(!AppSettings().contains("CompareLive/path"));
    }

    // A save that fails says why, in the user's terms, and stores nothing.
    void failedSaveIsReportedAndNothingStored_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing folder") << "missing" << "The folder that would hold it does not exist.";
        QTest::newRow("a file in the folder's place") << "file" << "The folder that would hold it does not exist.";
        QTest::newRow("full disk") << "full" << "The disk that holds it is full.";
        QTest::newRow("read-only disk") << "read-only"
                                        << "The disk or folder that holds it cannot be written to (it is read-only).";
    }
    void failedSaveIsReportedAndNothingStored()
    {
        QFETCH(QString, disk);
        QFETCH(QString, why);
        CompareLiveWindow window;
        QGraphicsView* view = liveView(1280, 960);
        window.addVideoView(view, 1280, 960);
        window.setFilePath(savePicture("ref.png", QSize(800, 600)));
        window.changeImage();
        // Made for every row but needed by two; the folder rows ignore it, so they also run
        // without root.
        TmpfsMount small(1024 * 1024);
        // The default serves the "missing" row: nothing creates that folder.
        QString path = sandbox->path() + "/missing/saved.cml";
        if (disk == "file") {
            // A plain file takes the folder's name, so the path leads through something that is no
            // directory.
            writeFile(sandbox->path() + "/file");
            path = sandbox->path() + "/file/saved.cml";
        } else if (disk == "full" || disk == "read-only") {
            // Skips this row only. It returns before closeWindow(), which is harmless to the view,
            // as theBorrowedViewSurvivesTheWindow() checks.
            if (!small.isMounted())
                QSKIP("mounting a small disk needs root");
            // The disk must be filled or made read-only before the save, and a failure to do so
            // fails the test instead of letting the save succeed.
            QVERIFY(disk == "full" ? small.fill() : small.makeReadOnly());
            path = small.path() + "/saved.cml";
        }
        prompts->answer(path);
        window.saveWindow();
        QCOMPARE(prompts->last("warning")->text, QString("\"%1\" could not be written. %2").arg(path, why));
        // A failed save leaves no partial file behind, which matters most on the full disk.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!AppSettings().contains("CompareLive/path"));
        QCOMPARE(window.lastFolder(), QStringLiteral("/"));
        window.closeWindow();
        view->setParent(nullptr);
    }

    void loadsACompareLiveFile()
    {
        CompareLiveWindow window;
        QGraphicsView* view = liveView(1280, 960);
        window.addVideoView(view, 1280, 960);
        const QString cml = sandbox->path() + "/ref.cml";
        // JPEG data under a .cml name, the same kind of file that saveNamesACompareLiveFile() puts
        // in place as an existing one.
        QImage(QSize(640, 480), QImage::Format_RGB32).save(cml, "JPG");
        prompts->answer(cml);
        // Asks for the file and shows it in one call, with no setFilePath() or changeImage() from
        // the test.
        window.loadWindow();
        QCOMPARE(prompts->last("getOpenFileName")->extra, QStringLiteral("Compare Live (*.cml)"));
        QCOMPARE(window.referencePicture().size(), QSize(640, 480));
        window.closeWindow();
        view->setParent(nullptr);
    }

    // A reference that cannot be read, opened or loaded as a Compare Live file, is said to be
    // so and the reference shown stays.
    void unreadableReferenceKeepsTheShownOne()
    {
        CompareLiveWindow window;
        QGraphicsView* view = liveView(1280, 960);
        window.addVideoView(view, 1280, 960);
        window.setFilePath(savePicture("ref.png", QSize(800, 600)));
        window.changeImage();
        const QString huge = sandbox->path() + "/huge.cml";
        // The claimed size is 65500 x 65500 = 4,290,250,000 pixels, hence the 4290 megapixels in
        // the message, far above the limit of 100.
        writeFile(huge, pictureClaiming(QSize(65500, 65500)));
        window.setFilePath(huge);
        window.changeImage();
        prompts->answer(huge);
        window.loadWindow();
        // One warning from changeImage() and one from loadWindow(): both ways in refuse the
        // picture.
        QCOMPARE(prompts->count("warning"), 2);
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("The picture \"huge.cml\" cannot be read. Its header claims 65500 \u00d7 65500 pixels (4290 megapixels); pictures of up to 100 megapixels are opened."));
        QCOMPARE(window.referencePicture().size(), QSize(800, 600));
        window.closeWindow();
        view->setParent(nullptr);
    }

    // The poll asks for the dragged file and takes it only while the pointer is still over
    // the reference view.
    void pollTakesADropOnlyUnderThePointer()
    {
        CompareLiveWindow window;
        QGraphicsView* view = liveView(1280, 960);
        window.addVideoView(view, 1280, 960);
        window.show();
        const QString dragged = savePicture("dragged.png", QSize(800, 600));
        int asked = 0;
        // A functor connected without a context object runs directly within the emit, so the
        // window has the path as soon as its signal returns.
        connect(&window, &CompareLiveWindow::itemDroppedSignal, [&] {
            ++asked;
            window.setFilePath(dragged);
        });
        // Outside the window, so the first drop is asked about but not taken: the signal count
        // rises while the reference stays null.
        QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
        window.currentScene()->dropFlag = true;
        // Called by hand, so the test does not wait for the window's own polling.
        window.checkFlag();
        QCOMPARE(asked, 1);
        QVERIFY(window.referencePicture().isNull());
        QCursor::setPos(window.reference()->mapToGlobal(window.reference()->rect().center()));
        // Set again so that the second round does not depend on what the first left in the flag.
        window.currentScene()->dropFlag = true;
        window.checkFlag();
        QCOMPARE(window.referencePicture().size(), QSize(800, 600));
        QVERIFY(!window.currentScene()->dropFlag);
        window.closeWindow();
        view->setParent(nullptr);
    }

    void spaceAndClose()
    {
        CompareLiveWindow window;
        QGraphicsView* view = liveView(640, 480);
        window.addVideoView(view, 640, 480);
        window.show();
        QSignalSpy space(&window, &CompareLiveWindow::spaceSignal);
        QSignalSpy closed(&window, &CompareLiveWindow::destroySignal);
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(space.size(), 1);
        QVERIFY(window.isPolling());
        // Goes through the widget's own close instead of closeWindow(); it must signal exactly
        // once and end the polling.
        window.close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!window.isPolling());
        view->setParent(nullptr);
    }

    // Deleting the window never deletes the live view it borrowed.
    void theBorrowedViewSurvivesTheWindow()
    {
        QGraphicsView* view = liveView(640, 480);
        {
            // The inner scope destroys the window while it still holds the view, with neither
            // closeWindow() nor setParent() before it.
            CompareLiveWindow window;
            window.addVideoView(view, 640, 480);
        }
        // The view must still be alive for this read, and a null parent shows that the window let
        // go of it.
        QVERIFY(view->parent() == nullptr);
    }
};

CORVANE_TEST_MAIN(TestCompareLiveWindow)
#include "tst_comparelivewindow.moc"
