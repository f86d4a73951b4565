/*
 * Drives a real MainWindow through its folder tree and compares what is left on disk with what the
 * window shows and stores. Before a test runs, a sandbox gets a small tree (a/b/c and d); start()
 * then builds the window on a stored destination, so settings and folders the start has to see
 * must be made before it. Answers to prompts are queued ahead of the step that asks, and the
 * prompts raised are recorded for the checks. Folder work goes through the window's own methods or
 * through right clicks on rows. A paste runs on another thread, so its results are read after
 * waitForPaste().
 */
#include "app/folders/FileNameCodec.h"
#include "app/mainwindow/MainWindow.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/files/CopyWidget.h"
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/support/ChunkGate.h"
#include "tests/app/support/FakeModules.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FolderMount.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include "ui_mainwindow.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QTimer>
#include <QTreeView>

#include <sys/stat.h>

// QDirModel is deprecated in Qt 5, and the tests work on indexes of that model throughout, so the
// warning stays off from this include to the pop after the class.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

class TestFolderTree : public QObject
{
    Q_OBJECT

private:
    // Holds the folder that root lies in. Members are destroyed in reverse order of declaration,
    // so the window goes before the prompts and the sandbox even without cleanup().
    std::unique_ptr<SettingsSandbox> sandbox;
    // Answers are queued with answer() and taken in order; the prompts raised are kept in asked
    // with their kind and text, which count() and last() look up by kind.
    std::unique_ptr<FakePrompts> prompts;
    // Null until start(): init() leaves the window out so that a test can first write the files,
    // links and settings it is to find.
    std::unique_ptr<MainWindow> window;
    // The folder "tree" inside the sandbox, without a slash at its end. Its parent still belongs
    // to the sandbox, so tests put there what must lie outside the tree.
    QString root;

    // Gives no slash at the end: at("a/b") is root + "/a/b", while destinationFolder ends in one,
    // so comparisons append "/". An empty argument would give root + "/", which is why tests that
    // mean the root use root itself.
    QString at(const QString& relative) const { return root + "/" + relative; }
    // mkpath() makes missing parents too and succeeds when the folder exists. A QVERIFY in a
    // helper marks the test as failed but returns from the helper alone.
    void mk(const QString& relative) { QVERIFY(QDir().mkpath(at(relative))); }

    // The window as start-up leaves it, with the destination folder given.
    void start(const QString& destination)
    {
        // Stored before the window exists, because readSettings() below takes the destination from
        // here.
        AppSettings().setValue("MainWindow/folder", destination);
        window = std::make_unique<MainWindow>();
        window->readSettings();
        window->AppInit();
        window->generateTree();
        // Emptied so that the counts in a test cover its own steps alone; without this, a check
        // such as boxes() == 0 could count a box from the start.
        prompts->asked.clear();   // the start's no-hardware message
    }

    // Goes through setTreePath(), which moves the destination and the strip along. Setting the
    // tree view's current index directly moves the highlight alone; tests use that where the two
    // must differ.
    void select(const QString& relative) { window->setTreePath(at(relative)); }
    // The boxes shown: refusals and reports of what failed.
    int boxes() const { return prompts->count("information") + prompts->count("warning"); }

    // A folder's paste runs on a thread of its own: its end.
    void waitForPaste() { QTRY_VERIFY_WITH_TIMEOUT(!window->folderPaste, 20000); }

    // Rows have a dependable place once the window is laid out and exposed, so tests that click
    // call this before rowOf().
    void show()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Where a row of the tree is on its viewport, scrolled into sight (which waits for an
    // expanding branch's animation).
    QPoint rowOf(const QString& relative) { return rowAt(at(relative)); }
    // Returns the centre of the row in viewport coordinates, as rightClick() expects them. The
    // point holds until the tree scrolls or changes, so it is best asked for right before the
    // click.
    QPoint rowAt(const QString& path)
    {
        QTreeView* tree = window->ui->treeView;
        const QModelIndex row = window->dirModel->index(path);
        // Each try scrolls again, since rows still move while a branch opens, and asks for the
        // whole row to be inside the viewport. QVERIFY cannot stand here: it expands to a bare
        // return, and this method returns a value. So qFail() records the failure and the method
        // runs on.
        if (!QTest::qWaitFor([&] {
                tree->scrollTo(row);
                return tree->viewport()->rect().contains(tree->visualRect(row));
            }))
            QTest::qFail(qPrintable("the row " + path + " is not in sight"), __FILE__, __LINE__);
        return tree->visualRect(row).center();
    }

    // A right click at a point of the tree's viewport that chooses an entry of the menu,
    // then answers the entry's own question with then (when given).
    void rightClick(const QPoint& point, const QString& entry, const QVariant& then = QVariant())
    {
        // The order matters: the menu takes the first answer, the dialog opened by the chosen
        // entry the second. Both must be queued before the event is sent, because the handler runs
        // inside sendEvent().
        prompts->answer(entry);
        // An invalid QVariant means that the entry asks nothing; queuing it anyway would leave an
        // answer over for a later prompt.
        if (then.isValid())
            prompts->answer(then);
        // The viewport gets the event, not the tree view, because visualRect() and indexAt() count
        // in viewport coordinates.
        QWidget* viewport = window->ui->treeView->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
        // sendEvent() returns after the handler has run, so the menu and its entry are done by
        // then. A paste is the exception: it goes on in its thread and needs waitForPaste().
        QApplication::sendEvent(viewport, &event);
    }

    // Tells a moved folder from a copied one: a rename within one file system keeps the inode, a
    // copy gets a new one.
    static ino_t inodeOf(const QString& path)
    {
        // lstat() reads a link itself instead of its target. The result is 0 when the path cannot
        // be read.
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }

    static QImage picture()
    {
        // The constructor leaves the pixels uninitialised; fill() gives them a defined grey.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::gray);
        return image;
    }

private slots:
    // As the program: names that are not UTF-8 are listed too.
    void initTestCase() { FileNameCodec::install(); }

    // QtTest runs this before each test function and again for each data row, so a row starts with
    // a fresh tree and does not see what the row before it made.
    void init()
    {
        sandbox = std::make_unique<SettingsSandbox>();
        prompts = std::make_unique<FakePrompts>();
        // Set before start() builds the window, and cleared again in cleanup().
        simdevices::setDescription("");
        // canonicalPath() resolves links in the sandbox's own path; otherwise a path that the
        // program had resolved would differ from the one at() builds for the same folder.
        root = QDir(sandbox->path()).canonicalPath() + "/tree";
        // Makes root itself as well, as a missing parent.
        mk("a/b/c");
        mk("d");
    }

    // Runs after failed and skipped tests too, when window may still be null; reset() does nothing
    // then. The window goes first, while the prompts and the sandbox's settings are still there
    // for whatever its destruction does.
    void cleanup()
    {
        window.reset();
        prompts.reset();
        sandbox.reset();
        simdevices::clearDescription();
    }

    void startUpTakesTheStoredFolder()
    {
        // The folder is stored without a slash at its end, and the window adds one: a/b becomes
        // a/b/ in the destination, the title and the strip.
        start(at("a/b"));
        QCOMPARE(window->destinationFolder, at("a/b") + "/");
        QCOMPARE(window->ui->dockWidget_6->windowTitle(), "  Destination folder \"" + at("a/b") + "/\"");
        QCOMPARE(window->picFolder->getFolderPath(), at("a/b") + "/");
        // Opened while the window is not shown yet; branches the user opens still animate.
        QVERIFY(window->ui->treeView->isExpanded(window->dirModel->index(at("a/b"))));
        QVERIFY(window->ui->treeView->isExpanded(window->dirModel->index(at("a"))));
        QVERIFY(window->ui->treeView->isAnimated());
    }

    // Below many folders, the destination's row is in sight at start-up.
    void aDeepDestinationComesIntoSight()
    {
        // Makes a/many00 to a/many59; the number is padded to two digits, so 7 gives many07. zz
        // sorts after them, which puts its row far below the top of the view.
        for (int i = 0; i < 60; ++i)
            mk(QString("a/many%1").arg(i, 2, 10, QChar('0')));
        mk("a/zz/deep");
        start(at("a/zz/deep"));
        show();
        QTreeView* tree = window->ui->treeView;
        // The right current index is not enough: the row could be current and still be scrolled
        // out of view, so the next check compares its rectangle with the viewport.
        QCOMPARE(tree->currentIndex(), window->dirModel->index(at("a/zz/deep")));
        QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
    }

    // With this stored value the destination becomes "/", but the strip gets no folder.
    // withoutAFolderNothingIsRemoved() starts from the same state.
    void aStoredDriveTopMeansNoneChosen()
    {
        start("c://");
        QCOMPARE(window->destinationFolder, QStringLiteral("/"));
        // The strip shows nothing (not the machine's top folder) and offers no file work.
        QCOMPARE(window->picFolder->getFolderPath(), QString());
    }

    void deleteMovesToTheParent()
    {
        start(at("a/b/c"));
        // Queued before deleteFolder(), which asks first and removes after an Ok.
        prompts->answer(int(QMessageBox::Ok));
        window->deleteFolder();
        QVERIFY(!QFileInfo::exists(at("a/b/c")));
        // The removed folder cannot stay the destination, so its parent takes over: a/b/c gives
        // way to a/b.
        QCOMPARE(window->destinationFolder, at("a/b") + "/");
        QVERIFY(window->ui->dockWidget_6->windowTitle().endsWith(at("a/b") + "/\""));
        // Reports of a failed removal are "warning" boxes too, so finding the question as the last
        // one also shows that no failure was reported after it.
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("Are you sure you want to remove the folder \"c\" and all its contents?"));
    }

    void aHiddenFileKeepsTheFolder()
    {
        // The file must keep c in place, as a folder that still holds something cannot be removed.
        writeFile(at("a/b/c/.hidden"));
        start(at("a/b/c"));
        prompts->answer(int(QMessageBox::Ok));
        window->deleteFolder();
        QVERIFY(QFileInfo::exists(at("a/b/c/.hidden")));
        // Two warnings were raised here, the question and then this report, and last() gives the
        // later one. The paths listed begin with the name of the folder chosen for removal, hence
        // "c/.hidden".
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("Could not remove the specified folder\n\nThese stay:\n"
                           "c/.hidden: It is hidden: hidden files and folders are left as they are."));
        // The folder is still there, so the destination does not move to the parent as it does
        // after a removal.
        QCOMPARE(window->destinationFolder, at("a/b/c") + "/");
    }

    void deleteNeverFollowsALink()
    {
        mk("outside");
        writeFile(at("outside/keep.jpg"));
        // The link lies inside the folder to be removed. That c is gone afterwards shows that the
        // link itself was removed; keep.jpg shows that its target was not entered.
        QVERIFY(QFile::link(at("outside"), at("a/b/c/link")));
        start(at("a/b/c"));
        prompts->answer(int(QMessageBox::Ok));
        window->deleteFolder();
        QVERIFY(!QFileInfo::exists(at("a/b/c")));
        QVERIFY(QFileInfo::exists(at("outside/keep.jpg")));
    }

    void withoutAFolderNothingIsRemoved()
    {
        writeFile(QDir::currentPath() + "/../sentinel-not-touched", "x");
        start("c://");
        // An Ok is queued although no question is expected: if the window did ask, the removal
        // would go ahead and the checks below would notice.
        prompts->answer(int(QMessageBox::Ok));
        window->deleteFolder();
        QCOMPARE(prompts->count("warning"), 0);
        QVERIFY(QDir(root).exists());
        QFile::remove(QDir::currentPath() + "/../sentinel-not-touched");
    }

    void paste_data()
    {
        // An empty message means that no box may appear. pending tells whether the folder stays
        // marked: a refused paste keeps the mark, so another target can be chosen, and a finished
        // one clears it. created is a path that must exist afterwards.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("created");
        // Looking for d/b/c instead of d/b shows that the content came along, not just the folder.
        QTest::newRow("copy into another folder") << "a/b" << false << "d" << "" << false << "d/b/c";
        QTest::newRow("into itself") << "a/b" << false << "a/b" << "Copying not possible" << true << "";
        QTest::newRow("into its own sub-folder") << "a" << false << "a/b/c" << "Copying not possible" << true << "";
        // The target is the source's own parent, so the name b is taken there by the source
        // itself.
        QTest::newRow("name taken") << "a/b" << false << "a" << "A folder with that name already exists in the specified directory."
                                    << true << "";
        QTest::newRow("cut moves") << "a/b" << true << "d" << "" << false << "d/b/c";
    }

    void paste()
    {
        QFETCH(QString, source);
        QFETCH(bool, cut);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(bool, pending);
        QFETCH(QString, created);
        // Starting on the source makes it the tree's current folder, which is the one that
        // copyFolder() and cutFolder() mark.
        start(at(source));
        // Read before the paste, since a cut folder is gone from this path afterwards.
        const ino_t inode = QFileInfo(at(source)).isDir() ? inodeOf(at(source)) : 0;
        cut ? window->cutFolder() : window->copyFolder();
        select(target);
        window->pasteFolder();
        // A refused paste starts no thread, so folderPaste is unset and the wait ends at once.
        waitForPaste();
        QCOMPARE(window->folderPending, pending);
        if (message.isEmpty())
            QCOMPARE(boxes(), 0);
        else
            QCOMPARE(prompts->last("information")->text, message);
        // For the cut row, the last part of "a/b" is "b", so the inode noted above is expected at
        // d/b.
        if (!created.isEmpty())
            QVERIFY(QDir(at(created)).exists());
        // On one disk a cut folder is moved itself, not copied.
        if (cut && message.isEmpty())
            QCOMPARE(inodeOf(at(target + "/" + QFileInfo(source).fileName())), inode);
        // The source may vanish in one case, a cut that went through without a message.
        QCOMPARE(QDir(at(source)).exists(), !(cut && message.isEmpty()));
        // Guards against a folder copied into itself: a pasted into a/b/c would show up as
        // a/b/c/a.
        QVERIFY(!QDir(at("a/b/c/a")).exists());
    }

    void aPasteThatCannotTakeEverything_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("told");
        // deep.jpg is the file that the test's own copy function refuses. Its path is told from
        // the pasted folder on, as "b/c/deep.jpg".
        const QString notCopied = "\n\nNot copied:\nb/c/deep.jpg: It could not be written to the disk.";
        // QtTest fills this table before init() runs for its rows, so root is not yet the path
        // they will use. "<copy>" holds the place until the test puts in at("d/b").
        QTest::newRow("copy") << false
                              << "The folder \"b\" was copied only in part: 1 file(s) copied into \"<copy>\"." + notCopied;
        QTest::newRow("cut onto another disk")
            << true
            << "The folder \"b\" was not moved: not all of it could be copied. The original folder stays as it was. "
               "The 1 file(s) copied were removed again."
                + notCopied;
    }

    // A copy that could not take everything says so and names the part copied; a cut
    // leaves the source whole and takes its part copy away again.
    void aPasteThatCannotTakeEverything()
    {
        QFETCH(bool, cut);
        QFETCH(QString, told);
        // One file will fail and one will succeed, so that the paste ends with a part copied: with
        // deep.jpg refused, ok.jpg is the 1 file of the messages.
        writeFile(at("a/b/c/deep.jpg"));
        writeFile(at("a/b/ok.jpg"));
        std::unique_ptr<FolderMount> disk;
        // On one disk a cut moves the folder itself and copies no file, so the copy function below
        // would not be called. Mounting another disk on d makes the cut copy first.
        if (cut) {
            disk = std::make_unique<FolderMount>(at("d"));
            if (!disk->isMounted())
                QSKIP("another disk needs root (a tmpfs mount)");
        }
        start(at("a/b"));
        // Must be in place before pasteFolder(). For deep.jpg it returns an empty Result, which
        // the paste counts as a file not written; other files go through the real copier. It runs
        // during the paste and touches none of the test's variables.
        window->folderOperations.setCopyFile([](const QString& from, const QString& to, const FileCopier::Progress& progress,
                             std::atomic<int>& cancel) {
            if (from.endsWith("deep.jpg"))
                return FileCopier::Result();
            return FileCopier::copyToNew(from, to, progress, cancel);
        });
        cut ? window->cutFolder() : window->copyFolder();
        select("d");
        window->pasteFolder();
        waitForPaste();
        // The text for the cut holds no "<copy>", so replace() leaves it as it is.
        QCOMPARE(prompts->last("warning")->text, QString(told).replace("<copy>", at("d/b")));
        QVERIFY(QFileInfo::exists(at("a/b/c/deep.jpg")));
        QVERIFY(QFileInfo::exists(at("a/b/ok.jpg")));
        // The two outcomes part here: a copy keeps what it managed, so d/b/ok.jpg stays, while a
        // cut clears d/b again, because its source is still whole.
        QCOMPARE(QFileInfo::exists(at("d/b/ok.jpg")), !cut);
        QCOMPARE(QFileInfo::exists(at("d/b")), !cut);
        // Unlike a refused paste, one that ran clears the mark even when it took only a part.
        QVERIFY(!window->folderPending);
    }

    void nothingPendingPastesTheStripsFiles()
    {
        writeFile(at("d/x.txt"), "x");
        start(at("d"));
        window->picFolder->setCurrentRow(0);
        // The strip fills while the event loop runs, so row 0 can be chosen once the count is
        // above 0.
        QTRY_VERIFY_WITH_TIMEOUT(window->picFolder->count() > 0, 10000);
        window->picFolder->setCurrentRow(0);
        window->picFolder->saveCopyFiles(false);
        // No folder was marked, so the same command pastes the files marked in the strip. They
        // land in the folder they came from, where x.txt is taken, and the copy becomes "x -
        // Copy.txt".
        window->pasteFolder();
        waitForPaste();
        QVERIFY(QFileInfo::exists(at("d/x - Copy.txt")));
    }

    // The refused names are those that would lead to another folder or name none. "x\\y" is x, one
    // backslash and y once the compiler has read it.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "n" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "x/y" << false;
        QTest::newRow("up") << "../x" << false;
        QTest::newRow("backslash") << "x\\y" << false;
    }

    // Puts the same name through New Folder and then through Rename, which must agree on what they
    // accept.
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        start(at("d"));
        prompts->answer(name);
        window->newFolder();
        // d starts out empty, so the count is 1 for an accepted name and 0 for a refused one,
        // whatever the folder was called.
        QCOMPARE(QDir(at("d")).entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size(), accepted ? 1 : 0);
        // Where "../x" would land if it were followed from d: d/../x is x beside d. The next check
        // looks one level higher.
        QVERIFY(!QDir(at("x")).exists());
        QVERIFY(!QDir(root + "/../x").exists());
        // A folder just made becomes the destination.
        if (accepted)
            QCOMPARE(window->destinationFolder, at("d/" + name) + "/");

        select("a/b");
        prompts->answer(name);
        window->renameFolder();
        QCOMPARE(QDir(at("a/b")).exists(), !accepted);
        // a holds one folder before and after: b when the name was refused, the new name when it
        // was accepted. A second one would mean a copy or a stray folder.
        QCOMPARE(QDir(at("a")).entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(!QDir(at("x")).exists());
        if (accepted)
            QCOMPARE(window->destinationFolder, at("a/" + name) + "/");
        else
            QCOMPARE(prompts->last("warning")->text, QStringLiteral("Could not rename the folder."));
    }

    void renameOntoASibling()
    {
        mk("a/e");
        start(at("a/b"));
        prompts->answer(QString("e"));
        window->renameFolder();
        // A taken name is an "information" box with its own text, not the "warning" that names()
        // gets for names that cannot be used.
        QCOMPARE(prompts->last("information")->text, QStringLiteral("\"e\" already exists. Choose a different folder name."));
        QCOMPARE(window->destinationFolder, at("a/b") + "/");
        // The refusal must leave the window able to go on: the same folder is renamed with a free
        // name right after it.
        prompts->answer(QString("f"));
        window->renameFolder();
        QCOMPARE(window->destinationFolder, at("a/f") + "/");
    }

    void renameKeepsOrFollowsTheDestination_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("renamed");   // the tree's current folder when Rename is chosen
        QTest::addColumn<QString>("after");     // the destination afterwards
        QTest::newRow("another folder") << "a/b" << "d" << "a/b";
        QTest::newRow("the destination") << "a/b" << "a/b" << "a/Renamed";
        // The renamed folder is two levels above the destination, so only the front of the path
        // changes: a/b/c becomes Renamed/b/c.
        QTest::newRow("a folder above it") << "a/b/c" << "a" << "Renamed/b/c";
    }

    // Rename leaves the destination where it is, or takes it along to the new name; either
    // way the tree selects it again, so the title, the strip and the next save agree.
    void renameKeepsOrFollowsTheDestination()
    {
        QFETCH(QString, destination);
        QFETCH(QString, renamed);
        QFETCH(QString, after);
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // Gives the strip one picture to list, so that the count at the end shows whether it
        // really reads the folder at its new path.
        QVERIFY(picture.save(at(destination + "/pic.jpg")));
        start(at(destination));
        // Keyboard moves in the tree change its current folder, not the destination.
        window->ui->treeView->setCurrentIndex(window->dirModel->index(at(renamed)));
        prompts->answer(QString("Renamed"));
        window->renameFolder();
        // Builds the new path by cutting after the last slash: "a/b" keeps "a/" and gives
        // "a/Renamed". For "d", lastIndexOf() is -1, so left(0) keeps nothing and the result is
        // "Renamed".
        QVERIFY(QDir(at(renamed.left(renamed.lastIndexOf('/') + 1) + "Renamed")).exists());
        const QString expected = at(after) + "/";
        QCOMPARE(window->destinationFolder, expected);
        QCOMPARE(window->ui->dockWidget_6->windowTitle(), "  Destination folder \"" + expected + "\"");
        QCOMPARE(window->picFolder->getFolderPath(), expected);
        QTRY_COMPARE(window->picFolder->count(), 1);
        // What a save does after writing: the tree's folder is the destination again.
        window->getTreePath();
        QCOMPARE(window->destinationFolder, expected);
    }

    void rootControls()
    {
        mk("a/g");
        start(at("a/b"));
        QTreeView* tree = window->ui->treeView;
        // Plain indexes do not survive the model being read again. The steps here change the
        // view's root and the selection, so b and g can be used throughout.
        const QModelIndex b = window->dirModel->index(at("a/b"));
        const QModelIndex g = window->dirModel->index(at("a/g"));
        // Takes the current folder, a/b, and shows it alone: the view's root becomes its parent a,
        // and the siblings in a are hidden. So g's row is hidden and b's is not.
        window->setRoot();
        QVERIFY(tree->isRowHidden(g.row(), g.parent()));
        QVERIFY(!tree->isRowHidden(b.row(), b.parent()));
        QCOMPARE(tree->rootIndex(), b.parent());
        // Choosing another branch must show the rows hidden for the first one again.
        tree->setCurrentIndex(window->dirModel->index(at("d")));
        window->setRoot();
        QVERIFY(!tree->isRowHidden(g.row(), g.parent()));
        // Without a current folder there is nothing to show alone, so setRoot() leaves rootIndex
        // invalid, which stands for the whole tree.
        tree->setCurrentIndex(QModelIndex());
        window->setRoot();
        QVERIFY(!window->rootIndex.isValid());
        window->setDefRoot();
        QVERIFY(!tree->isRowHidden(g.row(), g.parent()));

        window->setTreePath(at("a/b/c"));
        QVERIFY(tree->isExpanded(window->dirModel->index(at("a/b/c"))));
        QCOMPARE(window->picFolder->getFolderPath(), at("a/b/c") + "/");
        // The action's text names what the next click will do, so it reads "Show" while the tree
        // is hidden.
        window->toggleTree();
        QVERIFY(tree->isHidden());
        QCOMPARE(window->ui->actionHideTree->text(), QStringLiteral("Show Folder Tree"));
        window->toggleTree();
        QVERIFY(!tree->isHidden());
        QCOMPARE(window->ui->actionHideTree->text(), QStringLiteral("Hide Folder Tree"));
    }

    void rootAfterFolderWork_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("branch");   // shown alone afterwards; empty: the whole tree
        // The first word of work picks the operation, and the rest, where there is one, is the
        // folder it acts on.
        QTest::newRow("refresh") << "refresh" << "a/b";
        QTest::newRow("paste into the branch") << "paste" << "a/b";
        QTest::newRow("rename a folder inside") << "rename a/b/c" << "a/b";
        QTest::newRow("rename the branch") << "rename a/b" << "a/Renamed";
        QTest::newRow("delete the branch") << "delete a/b" << "";
    }

    // Every folder operation reads the tree again, which frees the model's nodes: the branch
    // shown alone is found again (or, gone, gives way to the whole tree), and the close
    // still writes the settings.
    void rootAfterFolderWork()
    {
        QFETCH(QString, work);
        QFETCH(QString, branch);
        mk("a/g");
        start(at("a/b"));
        QTreeView* tree = window->ui->treeView;
        // The folder d is marked before setRoot(), which hides it. a/b is selected again
        // afterwards, because setRoot() takes the current folder.
        if (work == "paste") {
            select("d");
            window->copyFolder();
            select("a/b");
        }
        window->setRoot();
        // The model does not know this folder until it is read again. It must be hidden then as
        // well, though it was not among the siblings hidden by setRoot().
        mk("a/late");   // made outside since the branch was chosen
        if (work == "refresh") {
            window->refreshFolder();
        } else if (work == "paste") {
            window->pasteFolder();
            waitForPaste();
            QVERIFY(QDir(at("a/b/d")).exists());
        } else {
            // section(' ', 1) gives what follows the first space: "rename a/b/c" becomes "a/b/c".
            tree->setCurrentIndex(window->dirModel->index(at(work.section(' ', 1))));
            const bool rename = work.startsWith("rename");
            // A rename asks for a name, a removal for a button. Both arms are QVariants because
            // the conditional needs one common type.
            prompts->answer(rename ? QVariant(QString("Renamed")) : QVariant(int(QMessageBox::Ok)));
            rename ? window->renameFolder() : window->deleteFolder();
        }
        // The indexes are looked up anew, since the work freed the nodes that earlier ones pointed
        // to.
        for (const QString& beside : { "a/g", "a/late" }) {
            const QModelIndex row = window->dirModel->index(at(beside));
            QCOMPARE(tree->isRowHidden(row.row(), row.parent()), !branch.isEmpty());
        }
        if (!branch.isEmpty())
            QCOMPARE(tree->rootIndex(), window->dirModel->index(at(branch)).parent());

        // The window is shown first, so that close() goes through a real close, which writes the
        // root and the folder read below.
        window->show();
        QVERIFY(window->close());
        const QString stored = AppSettings().value("MainWindow/root").toString();
        // With the branch gone, the stored root must be some path outside the test's tree; which
        // one depends on the machine, so only the front of the path is compared.
        if (branch.isEmpty())
            QVERIFY2(!stored.startsWith(root), qPrintable(stored));
        else
            QCOMPARE(stored, at(branch));
        QCOMPARE(AppSettings().value("MainWindow/folder").toString(), window->destinationFolder);
    }

    // Arrow keys move the tree's highlight only: the title, the strip and the next save
    // keep the destination, and the highlight goes back to it.
    void keyboardMovesDoNotChoose()
    {
        start(at("a/b"));
        QTreeView* tree = window->ui->treeView;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Key events reach the tree's navigation through the focused widget.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);
        // Makes sure that the highlight did move; without that, the checks below would hold for no
        // reason.
        QVERIFY(tree->currentIndex() != window->dirModel->index(at("a/b")));
        QCOMPARE(window->ui->dockWidget_6->windowTitle(), "  Destination folder \"" + at("a/b") + "/\"");

        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // Gives the window a picture to save. The queued answer then becomes the file name, and
        // saveFunc() adds .jpg.
        window->changeLabel(picture);
        prompts->answer(QString("kept"));
        window->saveFunc();
        QVERIFY(QFileInfo::exists(at("a/b/kept.jpg")));
        QCOMPARE(window->destinationFolder, at("a/b") + "/");
        // The save put the highlight back on the destination rather than taking the highlighted
        // row as the new one.
        QCOMPARE(tree->currentIndex(), window->dirModel->index(at("a/b")));
        QCOMPARE(window->picFolder->getFolderPath(), at("a/b") + "/");
    }

    void emptyTreeSpaceActsOnNothing_data()
    {
        QTest::addColumn<QString>("entry");   // "toolbar": the New Folder button under the tree
        QTest::addColumn<QVariant>("then");
        // The second column is the answer the entry would need to do its work, so that an entry
        // which wrongly runs would leave a trace on disk.
        QTest::newRow("new") << "New Folder" << QVariant(QString("n"));
        QTest::newRow("set as root") << "Set as Root" << QVariant();
        QTest::newRow("copy") << "Copy Folder" << QVariant();
        QTest::newRow("cut") << "Cut Folder" << QVariant();
        QTest::newRow("paste") << "Paste Folder" << QVariant();
        QTest::newRow("delete") << "Delete Folder" << QVariant(int(QMessageBox::Ok));
        QTest::newRow("rename") << "Rename Folder" << QVariant(QString("n"));
        QTest::newRow("toolbar new folder") << "toolbar" << QVariant(QString("n"));
    }

    // After a restart whose destination lies above the stored root, the destination is the
    // tree's current index, yet not shown: a right click on empty space offers no folder
    // work, and the button under the tree does none on the unseen folder.
    void emptyTreeSpaceActsOnNothing()
    {
        QFETCH(QString, entry);
        QFETCH(QVariant, then);
        mk("a/g");
        writeFile(at("a/pic.jpg"));
        // The stored root a/b lies below the destination a, so the tree shows a/b alone while its
        // current index is the unseen a.
        AppSettings().setValue("MainWindow/root", at("a/b"));
        start(at("a"));
        show();
        QTreeView* tree = window->ui->treeView;
        QCOMPARE(tree->currentIndex(), window->dirModel->index(at("a")));
        // A point near the lower left corner, below the last row. The next check proves that it
        // hits no row, as the test depends on that.
        const QPoint empty(5, tree->viewport()->height() - 5);
        QVERIFY(!tree->indexAt(empty).isValid());
        if (entry == "toolbar") {
            prompts->answer(then);
            window->ui->actionNewFolder->trigger();
            // Not even the question for a name may appear.
            QCOMPARE(prompts->asked.size(), 0);
        } else {
            rightClick(empty, entry, then);
            // One prompt means that the menu came up and no dialog followed it.
            QCOMPARE(prompts->asked.size(), 1);
            QCOMPARE(prompts->asked.first().kind, QStringLiteral("menu"));
        }
        // entryList() sorts by name. The list catches a folder made, renamed or removed in a,
        // which the tree does not show.
        QCOMPARE(QDir(at("a")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({ "b", "g", "pic.jpg" }));
        QVERIFY(QDir(at("a/b/c")).exists());
        // For Copy and Cut, which leave the disk alone, this is the telling check; for Set as Root
        // it is rootIndex below, which must still be a/b.
        QVERIFY(!window->folderPending);
        QCOMPARE(window->destinationFolder, at("a") + "/");
        QCOMPARE(window->dirModel->filePath(window->rootIndex), at("a/b"));
        // On a row the entries work again, on that row.
        prompts.reset();   // the unused answer
        // The old object is reset first because the assignment alone would build the new one while
        // the old one still lived, and destroy the old one after that.
        prompts = std::make_unique<FakePrompts>();
        // The click is on a/b while the current folder is a, so the work must go by the row
        // clicked: b is renamed and a keeps its name.
        rightClick(rowOf("a/b"), "Rename Folder", QString("Renamed"));
        QVERIFY(QDir(at("a/Renamed/c")).exists());
        QVERIFY(QFileInfo::exists(at("a/pic.jpg")));
        QCOMPARE(window->destinationFolder, at("a") + "/");
    }

    void destinationAfterPaste_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("source");   // pasted into d
        QTest::addColumn<QString>("after");    // the destination afterwards
        // The destination lies inside the moved folder: a/b goes to d/b, so a/b/c is found at
        // d/b/c.
        QTest::newRow("cut above it") << "a/b/c" << "Cut Folder" << "a/b" << "d/b/c";
        QTest::newRow("copied above it") << "a/b/c" << "Copy Folder" << "a/b" << "a/b/c";
        QTest::newRow("cut into it") << "d" << "Cut Folder" << "a/b" << "d";
    }

    // A moved folder takes the destination along, as a rename does: the title, the strip
    // and the next save go to where the pictures are now.
    void destinationAfterPaste()
    {
        QFETCH(QString, destination);
        QFETCH(QString, entry);
        QFETCH(QString, source);
        QFETCH(QString, after);
        // The picture travels with its folder, so the strip must list one file at the destination
        // whether it moved or not.
        QVERIFY(picture().save(at(destination + "/pic.jpg")));
        start(at(destination));
        show();
        rightClick(rowOf(source), entry);
        rightClick(rowOf("d"), "Paste Folder");
        waitForPaste();
        QCOMPARE(boxes(), 0);
        // The source stays after a copy and is gone after a cut.
        QCOMPARE(QDir(at(source)).exists(), entry == "Copy Folder");
        const QString expected = at(after) + "/";
        QCOMPARE(window->destinationFolder, expected);
        QCOMPARE(window->ui->dockWidget_6->windowTitle(), "  Destination folder \"" + expected + "\"");
        QCOMPARE(window->picFolder->getFolderPath(), expected);
        QTRY_COMPARE(window->picFolder->count(), 1);
        // A save is the real test of the destination: the file must land in the new place.
        // expected already ends in a slash, so the name is appended directly.
        window->changeLabel(picture());
        prompts->answer(QString("kept"));
        window->saveFunc();
        QVERIFY(QFileInfo::exists(expected + "kept.jpg"));
        QCOMPARE(window->destinationFolder, expected);
    }

    void pasteAfterTheSourceWentAway_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("kept");   // where the pictures are afterwards; empty: nowhere
        // The mark was set on a/b. The rows then rename or remove that folder before the paste,
        // for a copy and for a cut.
        QTest::newRow("copied, renamed") << "Copy Folder" << "Rename Folder" << QVariant(QString("x")) << "a/x";
        QTest::newRow("cut, renamed") << "Cut Folder" << "Rename Folder" << QVariant(QString("x")) << "a/x";
        QTest::newRow("copied, removed") << "Copy Folder" << "Delete Folder" << QVariant(int(QMessageBox::Ok)) << "";
        QTest::newRow("cut, removed") << "Cut Folder" << "Delete Folder" << QVariant(int(QMessageBox::Ok)) << "";
    }

    // Paste says that nothing could be copied and makes no empty folder; a cut folder
    // under its new name stays whole.
    void pasteAfterTheSourceWentAway()
    {
        QFETCH(QString, entry);
        QFETCH(QString, meanwhile);
        QFETCH(QVariant, answer);
        QFETCH(QString, kept);
        writeFile(at("a/b/c/pic.jpg"));
        // The destination is d, apart from a/b, so renaming or removing a/b does not move it.
        start(at("d"));
        show();
        rightClick(rowOf("a/b"), entry);
        rightClick(rowOf("a/b"), meanwhile, answer);
        // Makes sure that the marked path is really gone before the paste is tried.
        QVERIFY(!QDir(at("a/b")).exists());
        rightClick(rowOf("d"), "Paste Folder");
        waitForPaste();
        QCOMPARE(prompts->count("information"), 0);
        // The question asked by Delete Folder is a "warning" as well; last() passes over it to the
        // report of the paste.
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("Could not copy the specific folder.\n\nThe folder is gone: it was removed or moved."));
        QVERIFY(QDir(at("d")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // The mark is dropped, since a paste from this path cannot succeed any more.
        QVERIFY(!window->folderPending);
        if (!kept.isEmpty())
            QVERIFY(QFileInfo::exists(at(kept + "/c/pic.jpg")));
    }

    void newFolderRefusedKeepsTheDestination_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("cause");
        // The four rows give the same first sentence in the box and differ in the cause after it.
        QTest::newRow("a file holds the name") << "file" << "A file of that name is there already.";
        QTest::newRow("a folder holds the name") << "folder" << "A folder of that name is there already.";
        QTest::newRow("the folder is gone") << "gone"
                                            << "The folder that would hold it is gone: it was removed or moved.";
        QTest::newRow("read-only disk") << "read-only"
                                        << "The disk or folder that holds it cannot be written to (it is read-only).";
    }

    // New Folder that makes nothing says why, and the destination stays: also in the
    // settings the close writes.
    void newFolderRefusedKeepsTheDestination()
    {
        QFETCH(QString, place);
        QFETCH(QString, cause);
        std::unique_ptr<TmpfsMount> disk;
        QString folder = at("d");
        if (place == "read-only") {
            // A disk of its own can be turned read-only as a whole, which holds for root too,
            // whereas root gets past the permission bits of a folder.
            disk = std::make_unique<TmpfsMount>(1 << 20);
            if (!disk->isMounted())
                QSKIP("mounting a small disk needs root");
            folder = disk->path();
        }
        if (place == "file")
            writeFile(folder + "/n");
        if (place == "folder")
            mk("d/n");
        start(folder);
        show();
        // The place is taken while the folder still exists. Removed afterwards, it keeps its row
        // in the view for the moment, and the click lands on a folder that is gone.
        const QPoint row = rowAt(folder);
        if (place == "gone")
            QVERIFY(QDir(folder).removeRecursively());
        if (disk)
            QVERIFY(disk->makeReadOnly());
        const QString title = window->ui->dockWidget_6->windowTitle();
        rightClick(row, "New Folder", QString("n"));
        QCOMPARE(prompts->last("warning")->text, "The folder \"n\" could not be created.\n\n" + cause);
        // n is a folder in one row alone, the one where the test made it beforehand.
        QCOMPARE(QFileInfo(folder + "/n").isDir(), place == "folder");
        QCOMPARE(window->destinationFolder, folder + "/");
        QCOMPARE(window->ui->dockWidget_6->windowTitle(), title);
        QVERIFY(window->close());
        QCOMPARE(AppSettings().value("MainWindow/folder").toString(), folder + "/");
    }

    void linkRowsAreTheLink_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("pointed");   // what the link a/b/link points at; empty: the root
        QTest::newRow("delete a link elsewhere") << "delete" << "elsewhere";
        // A removal that followed this link would take the whole test tree with it, including the
        // folder the link lies in.
        QTest::newRow("delete a link to the root") << "delete" << "";
        QTest::newRow("rename") << "rename" << "elsewhere";
        QTest::newRow("cut and paste") << "cut" << "elsewhere";
        QTest::newRow("copy and paste") << "copy" << "elsewhere";
    }

    // A row that is a link is the link: folder work on it never reaches what it points at,
    // not even the root branch above it, shown alone.
    void linkRowsAreTheLink()
    {
        QFETCH(QString, work);
        QFETCH(QString, pointed);
        mk("elsewhere/inner");
        writeFile(at("elsewhere/keep.jpg"));
        // For an empty column the link points at root itself; at("") would add a slash to the
        // target.
        QVERIFY(QFile::link(pointed.isEmpty() ? root : at(pointed), at("a/b/link")));
        AppSettings().setValue("MainWindow/root", root);
        start(at("d"));
        show();
        if (work == "delete") {
            rightClick(rowOf("a/b/link"), "Delete Folder", int(QMessageBox::Ok));
            QCOMPARE(prompts->last("warning")->text,
                QStringLiteral("Are you sure you want to remove the folder \"link\" and all its contents?"));
            // isSymLink() looks at the link itself. exists() would follow it and say nothing about
            // the link.
            QVERIFY(!QFileInfo(at("a/b/link")).isSymLink());
            // The destination was d: removing a row through the menu moves it to the parent of
            // what was removed.
            QCOMPARE(window->destinationFolder, at("a/b") + "/");
        } else if (work == "rename") {
            rightClick(rowOf("a/b/link"), "Rename Folder", QString("renamed"));
            QVERIFY(QFileInfo(at("a/b/renamed")).isSymLink());
        } else {
            rightClick(rowOf("a/b/link"), work == "cut" ? "Cut Folder" : "Copy Folder");
            rightClick(rowOf("d"), "Paste Folder");
            waitForPaste();
            // The paste makes a link with the same target, not a folder filled with what it points
            // at. After a cut the old link is gone, after a copy both are there.
            QVERIFY(QFileInfo(at("d/link")).isSymLink());
            QCOMPARE(QFileInfo(at("d/link")).symLinkTarget(), at("elsewhere"));
            QCOMPARE(QFileInfo(at("a/b/link")).isSymLink(), work == "copy");
        }
        QCOMPARE(boxes(), work == "delete" ? 1 : 0);   // the delete's question alone
        QVERIFY(QFileInfo::exists(at("elsewhere/keep.jpg")));
        QVERIFY(QDir(at("elsewhere/inner")).exists());
        QVERIFY(QDir(at("a/b/c")).exists());
        QVERIFY(QDir(at("d")).exists());
    }

    // A folder whose name is not UTF-8 has its row, and is copied and removed like others.
    void aNameThatIsNoTextIsLikeAnyOther()
    {
        // The byte 0xE4 followed by "s" is no valid UTF-8. The escape ends before the "s", which
        // is no hex digit. decodeName() turns the bytes into a name by way of the codec installed
        // in initTestCase().
        const QString odd = "a/" + QFile::decodeName("K\xe4se");
        mk(odd);
        writeFile(at(odd + "/pic.jpg"), "pic");
        start(at("d"));
        show();
        const QModelIndex row = window->dirModel->index(at(odd));
        QVERIFY(row.isValid());
        // A valid index is not enough: the row must also hang below a, where the view looks for
        // it.
        QCOMPARE(row.parent(), window->dirModel->index(at("a")));
        rightClick(rowOf(odd), "Copy Folder");
        rightClick(rowOf("d"), "Paste Folder");
        waitForPaste();
        QCOMPARE(boxes(), 0);
        // mid(2) drops the "a/" in front, which leaves the folder's own name below d.
        QCOMPARE(readAll(at("d/" + odd.mid(2) + "/pic.jpg")), QByteArray("pic"));
        rightClick(rowOf(odd), "Delete Folder", int(QMessageBox::Ok));
        QVERIFY(!QFileInfo::exists(at(odd)));
        QCOMPARE(prompts->count("warning"), 1);   // the question alone
    }

    void mountedFoldersStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("told");
        const QString why = ": Another disk or folder is mounted there: it is left as it is.";
        // The paths told begin at the folder the work was done on: removing a/b names b/c/mnt,
        // removing the mounted folder itself names just mnt.
        QTest::newRow("delete a folder above it")
            << "delete a/b" << "Could not remove the specified folder\n\nThese stay:\nb/c/mnt" + why;
        QTest::newRow("delete the mounted folder")
            << "delete a/b/c/mnt" << "Could not remove the specified folder\n\nThese stay:\nmnt" + why;
        QTest::newRow("cut a folder above it")
            << "cut a/b"
            << "The folder \"b\" was not moved: not all of it could be copied. The original folder stays as it was. "
               "The 1 file(s) copied were removed again.\n\nNot copied:\nb/c/mnt"
                + why;
    }

    // A folder mounted inside the branch (a share, another disk) lives elsewhere: folder work
    // leaves it as it is and names it.
    void mountedFoldersStayAsTheyAre()
    {
        QFETCH(QString, work);
        QFETCH(QString, told);
        // Beside the tree but still in the sandbox, so it is in no branch the window works on, yet
        // goes away with the test.
        const QString outside = QFileInfo(root).path() + "/outside";
        QVERIFY(QDir().mkpath(outside));
        writeFile(outside + "/keep.jpg", "keep");
        writeFile(at("a/b/c/pic.jpg"), "pic");
        mk("a/b/c/mnt");
        // The mount point has to exist before this line. As a local, the mount ends with the test
        // function, before cleanup() lets go of the sandbox.
        const FolderMount mount(at("a/b/c/mnt"), outside);
        if (!mount.isMounted())
            QSKIP("mounting needs root");
        start(at("d"));
        show();
        const QString folder = work.section(' ', 1);
        if (work.startsWith("delete")) {
            rightClick(rowOf(folder), "Delete Folder", int(QMessageBox::Ok));
            QCOMPARE(prompts->last("warning")->text, told);
        } else {
            rightClick(rowOf(folder), "Cut Folder");
            rightClick(rowOf("d"), "Paste Folder");
            waitForPaste();
            QCOMPARE(prompts->last("warning")->text, told);
            // pic.jpg could be copied, but the mounted folder could not, so the cut is undone and
            // the original must be complete.
            QCOMPARE(readAll(at("a/b/c/pic.jpg")), QByteArray("pic"));
        }
        // Read twice, through the mount and at its real place, so that both an emptied folder and
        // a lost mount would be noticed.
        QCOMPARE(readAll(at("a/b/c/mnt/keep.jpg")), QByteArray("keep"));
        QCOMPARE(readAll(outside + "/keep.jpg"), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(at("d/b/c/mnt")));
    }

    void linkRowsLeadingOutOfTheRoot_data()
    {
        QTest::addColumn<QString>("work");
        // The entries that end in "Folder" are menu entries, run on a folder below the link; "new"
        // and "paste" act on the link's own row, and "copy" takes the link that leads back.
        QTest::newRow("New Folder in a link out of the branch") << "new";
        QTest::newRow("Paste into it") << "paste";
        QTest::newRow("Delete a folder reached through it") << "Delete Folder";
        QTest::newRow("Rename it") << "Rename Folder";
        QTest::newRow("Cut it") << "Cut Folder";
        QTest::newRow("Copy a link back to the branch") << "copy";
    }

    // A row that is a link out of the branch shown alone leads where the user does not see:
    // nothing is made, removed, renamed or moved there, and the box says why, the same for
    // each. A link back into the branch is pasted as the link it is.
    void linkRowsLeadingOutOfTheRoot()
    {
        QFETCH(QString, work);
        const QString outside = QFileInfo(root).path() + "/outside";
        QVERIFY(QDir().mkpath(outside + "/osub"));
        writeFile(outside + "/osub/pic.jpg", "pic");
        // Two links in one folder: out leaves the shown branch, back points at its top.
        QVERIFY(QFile::link(outside, at("a/b/out")));
        QVERIFY(QFile::link(root, at("a/b/back")));
        AppSettings().setValue("MainWindow/root", root);
        start(at("d"));
        show();
        // One text for the refusals, differing in the row's name and the real place it leads to:
        // for osub that is outside/osub, not the path through the link.
        const auto refusal = [](const QString& name, const QString& where) {
            return "\"" + name + "\" leads through a link to \"" + where
                + "\", outside the folders the tree shows: folder work is not done there.";
        };
        const QString refused = refusal("out", outside);
        if (work.endsWith("Folder")) {
            rightClick(rowOf("a/b/out"), "Refresh");   // opens the link's row
            // The model reads the folder behind the link first; only then is there a row below it
            // to open and click.
            QTRY_VERIFY(window->dirModel->index(at("a/b/out/osub")).isValid());
            window->ui->treeView->expand(window->dirModel->index(at("a/b/out")));
            // Only the removal gets an answer, so that a wrongly asked question would be followed
            // by real damage. Rename gets none, as the check below expects no question for a name.
            rightClick(rowOf("a/b/out/osub"), work, work == "Delete Folder" ? QVariant(int(QMessageBox::Ok)) : QVariant());
            QCOMPARE(prompts->last("information")->text, refusal("osub", outside + "/osub"));
            // The refusal has to come before any question: neither the name nor the confirmation
            // is asked for.
            QCOMPARE(prompts->count("getText") + prompts->count("warning"), 0);
            QVERIFY(!window->folderPending);
            QCOMPARE(readAll(outside + "/osub/pic.jpg"), QByteArray("pic"));
        } else if (work == "new") {
            rightClick(rowOf("a/b/out"), "New Folder");
            QCOMPARE(prompts->last("information")->text, refused);
            QCOMPARE(prompts->count("getText"), 0);
        } else if (work == "paste") {
            rightClick(rowOf("d"), "Copy Folder");
            rightClick(rowOf("a/b/out"), "Paste Folder");
            QCOMPARE(prompts->last("information")->text, refused);
            // A refused target leaves the folder marked, so it can still be pasted elsewhere.
            QVERIFY(window->folderPending);
        } else {
            rightClick(rowOf("a/b/back"), "Copy Folder");
            rightClick(rowOf("d"), "Paste Folder");
            waitForPaste();
            QCOMPARE(boxes(), 0);
            // The copy points at root, as the original does. Had the link been followed, the tree
            // would have been copied into itself.
            QCOMPARE(QFileInfo(at("d/back")).symLinkTarget(), root);
        }
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"osub"});
        QCOMPARE(window->destinationFolder, at("d") + "/");
    }

    // Removed outside the program, the destination is read again at Refresh: the strip
    // empties and says the folder is gone, and so does a save into it.
    void destinationRemovedOutside()
    {
        QVERIFY(picture().save(at("d/pic.jpg")));
        start(at("d"));
        show();
        // Waits for the picture to be listed, so that the count of 0 further down is a change and
        // not just a strip not yet filled.
        QTRY_COMPARE(window->picFolder->count(), 1);
        QVERIFY(QDir(at("d")).removeRecursively());
        window->refreshFolder();
        QTRY_COMPARE(window->picFolder->count(), 0);
        // The message is painted on the viewport, so it is looked for in the pixels: those with a
        // grey value below 128 count as writing, and more than 20 of them must be there.
        const QImage strip = window->picFolder->viewport()->grab().toImage();
        int written = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                written += qGray(strip.pixel(x, y)) < 128;
        QVERIFY2(written > 20, "the empty strip says nothing");
        window->changeLabel(picture());
        prompts->answer(QString("kept"));
        window->saveFunc();
        QCOMPARE(prompts->last("warning")->text,
            QStringLiteral("The image could not be saved.\n\nThe folder that would hold it is gone: it was removed or moved."));
    }

    // A big folder pasted: the copy waits at its first chunk while the event loop goes on
    // (a timer fires, the folder work waits), and then comes whole.
    void pasteLeavesTheWindowAnswering()
    {
        mk("big/sub");
        // 3 << 20 is 3145728 bytes, three times the 1 << 20 given to the gate, so a file is still
        // unfinished when the copy stops at the first chunk.
        const QByteArray block(3 << 20, 'x');
        writeFile(at("big/one.avi"), block);
        writeFile(at("big/sub/two.avi"), block);
        start(at("d"));
        show();
        // Set up before the paste, so that the copy meets it at its very first chunk.
        ChunkGate gate(1 << 20);
        rightClick(rowOf("big"), "Copy Folder");
        rightClick(rowOf("d"), "Paste Folder");
        // Polled instead of acquired: a blocking wait would stop the event loop that this test
        // wants to see running.
        QTRY_VERIFY_WITH_TIMEOUT(gate.reached().available() > 0, 10000);
        int beats = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, this, [&] { ++beats; });
        beat.start(1);
        // The timer fires only while the event loop runs, so five beats with the copy held show
        // that the window is not blocked.
        QTRY_VERIFY(beats >= 5);
        // Still set, so the beats above were counted during the paste and not after it. Pasting is
        // switched off meanwhile, so no second one can start.
        QVERIFY(window->folderPaste);
        QVERIFY(!window->ui->actionPasFolder->isEnabled());
        QVERIFY(window->folderCopyWidget->isVisible());
        gate.open();
        waitForPaste();
        // Comparing whole contents shows that the pause left no gap and no part missing.
        QCOMPARE(readAll(at("d/big/one.avi")), block);
        QCOMPARE(readAll(at("d/big/sub/two.avi")), block);
        QCOMPARE(boxes(), 0);
        QVERIFY(window->ui->actionPasFolder->isEnabled());
        QVERIFY(!window->folderPending);
    }

    void closeDuringAPaste_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("stop and close") << int(QMessageBox::Yes);
        QTest::newRow("go on") << int(QMessageBox::No);
    }

    // The close asks first: stopped, the paste leaves nothing and the window closes once it
    // has; otherwise the window stays and the copy comes whole.
    void closeDuringAPaste()
    {
        QFETCH(int, answer);
        mk("big");
        const QByteArray block(3 << 20, 'x');
        writeFile(at("big/one.avi"), block);
        start(at("d"));
        show();
        ChunkGate gate(1 << 20);
        rightClick(rowOf("big"), "Copy Folder");
        rightClick(rowOf("d"), "Paste Folder");
        // The close has to come while the paste is under way; before this point there might be
        // nothing to ask about.
        QTRY_VERIFY_WITH_TIMEOUT(gate.reached().available() > 0, 10000);
        prompts->answer(answer);
        // close() is refused for both answers. After a Yes the window cannot go at once, since the
        // paste's thread has to end and clear up first.
        QVERIFY(!window->close());
        QCOMPARE(prompts->last("question")->text,
            QStringLiteral("The folder \"big\" is still being pasted. Stop pasting and close? What was pasted of it so "
                           "far is removed."));
        // The held copy goes on, and notices the stop if there was one.
        gate.open();
        waitForPaste();
        const bool stopped = answer == int(QMessageBox::Yes);
        // Retried, because the closing after a Yes follows the end of the paste through the event
        // loop.
        QTRY_COMPARE(window->isVisible(), !stopped);
        QCOMPARE(QFileInfo::exists(at("d/big")), !stopped);
        QCOMPARE(readAll(at("big/one.avi")), block);
        if (stopped) {
            QVERIFY(window->folderPending);   // still marked: nothing was pasted
            // Written by the close that came after the paste, which shows that it was a complete
            // one.
            QCOMPARE(AppSettings().value("MainWindow/folder").toString(), at("d") + "/");
        } else {
            QCOMPARE(readAll(at("d/big/one.avi")), block);
        }
    }

    // In module mode the tree does not move the destination.
    void moduleModeKeepsTheDestination()
    {
        start(at("a"));
        auto* module = new FakeIndustrialModule;
        window->module = module;
        window->show();
        window->databaseDock->show();
        const QString title = window->ui->dockWidget_6->windowTitle();
        // Moves the highlight to d and then calls the step that otherwise makes the tree's folder
        // the destination; with a module set, a must stay.
        window->ui->treeView->setCurrentIndex(window->dirModel->index(at("d")));
        window->getTreePath();
        QCOMPARE(window->destinationFolder, at("a") + "/");
        QCOMPARE(window->ui->dockWidget_6->windowTitle(), title);
        window->generateDropData();
    }
};

// Ends the stretch opened before the include of QDirModel, so code after it gets deprecation
// warnings again.
QT_WARNING_POP

CORVANE_TEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
