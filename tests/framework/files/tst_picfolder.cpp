/*
 * Drives a PicFolder list over folders of small files and checks both sides: the names in the
 * list, read with texts(), and the files on disk, read with files(). Tests usually fill a folder,
 * call show() to load it and wait for the names, choose items with select(), then act through a
 * key, a menu handler or a direct call. Questions, warnings and menus go to FakePrompts, whose
 * answer must be set before the action that asks. File operations are checked on disk at once,
 * while the list catches up through the event loop and is mostly waited for.
 */
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/FakeDesktopOpener.h"
#include "framework/module/PicFolderModule.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/TmpfsMount.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

namespace {
// The data is JPEG whatever suffix the path has, so a "c.tiff" written here holds a JPEG too.
void writePicture(const QString& path)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path, "JPG"));
}

// What is really on disk, sorted by name, whatever the list shows at that moment.
QStringList files(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// Null when no item has exactly this text. The pointer belongs to the list and lasts only as long
// as the item.
QListWidgetItem* find(QListWidget& list, const QString& name)
{
    const auto found = list.findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}
}

class TestPicFolder : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    QTemporaryDir* m_tmp = nullptr;
    // Set the reply with answer() first; count() and last() then tell what was asked, by kind:
    // "dialog", "warning" or "menu".
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;
    // Held by a smart pointer so that a test can put a PicFolderModule in its place.
    std::unique_ptr<PicFolder> m_list;

    // Creates the folder if needed and returns its path with a closing slash, so callers append a
    // file name directly. Calling it again for the same name is harmless.
    QString dir(const QString& name)
    {
        QDir().mkpath(m_tmp->path() + "/" + name);
        return m_tmp->path() + "/" + name + "/";
    }

    // Shows the folder and waits until the list holds exactly these names.
    bool show(const QString& folder, const QStringList& expected)
    {
        // The wait runs the event loop, through which the list is filled, and gives false after 10
        // seconds. It ends as soon as the names match; a test that needs the load to be finished
        // waits for the 100 of setLoading as well.
        m_list->initFolder(folder);
        return QTest::qWaitFor([&] { return texts(*m_list) == expected; }, 10000);
    }

    // Makes exactly these items the selection, with the first name as the current item. The names
    // must be in the list already, so show() comes before it.
    void select(const QStringList& names)
    {
        m_list->clearSelection();
        for (const QString& name : names) {
            QListWidgetItem* item = find(*m_list, name);
            QVERIFY2(item, qPrintable(name));
            // Setting the current item in an extended selection clears what was selected before.
            // It is therefore done for the first name only, before the others are added.
            if (name == names.first())
                m_list->setCurrentItem(item);
            item->setSelected(true);
        }
    }

private slots:
    void init()
    {
        // The settings sandbox and the fakes are in place before the list is built.
        m_sandbox = new SettingsSandbox;
        m_tmp = new QTemporaryDir;
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        m_list.reset(new PicFolder(true));
    }
    void cleanup()
    {
        // The list goes first, while the fakes, the folder and the settings it may still use
        // exist; the rest follows in reverse order of creation.
        m_list.reset();
        delete m_opener;
        delete m_prompts;
        delete m_tmp;
        delete m_sandbox;
    }

    void view()
    {
        QCOMPARE(m_list->viewMode(), QListView::IconMode);
        // The cell is one pixel wider than the 150-pixel icon. A height of 120 or more leaves at
        // least 15 pixels under the 105-pixel icon for the caption.
        QCOMPARE(m_list->gridSize().width(), 151);
        QVERIFY(m_list->gridSize().height() >= 120);
        QCOMPARE(m_list->iconSize(), QSize(150, 105));
        QCOMPARE(m_list->layoutMode(), QListView::Batched);
        QCOMPARE(m_list->batchSize(), 10);
        QCOMPARE(m_list->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    // A caption is whole down to its lowest pixels (the "_" of a recording's name), and a
    // name cut at the cell's width is whole, as typed, in its tip.
    void captions()
    {
        // viewOptions() is protected in the view, so a derived class hands it out. The size hint
        // then uses the list's own font and icon size.
        struct ShownList : PicFolder {
            using PicFolder::PicFolder;
            QStyleOptionViewItem options() const { return viewOptions(); }
        } list(true);
        const QString f = dir("captions");
        // The first name has an underscore, which reaches below the baseline. The second is far
        // wider than a 151-pixel cell and begins with what looks like a tag.
        const QStringList names { "V17122026_200350.avi", "<b>long " + QString(60, 'W') + ".avi" };
        for (const QString& name : names)
            writeFile(f + name, "x");
        list.initFolder(f);
        QVERIFY(QTest::qWaitFor([&] { return list.count() == 2; }, 10000));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        for (int row = 0; row < list.count(); ++row) {
            const QModelIndex index = list.model()->index(row, 0);
            const QSize need = list.itemDelegate()->sizeHint(list.options(), index);
            // The height the delegate asks for must fit the fixed cell, or the bottom of the
            // caption would be cut.
            QVERIFY2(need.height() <= list.gridSize().height(), qPrintable(list.item(row)->text()));
            // The tip is parsed as rich text and turned back into plain text. Were the name not
            // escaped, "<b>" would be taken as markup and be absent from the result.
            QTextDocument tip;
            tip.setHtml(list.item(row)->toolTip());
            QCOMPARE(tip.toPlainText(), list.item(row)->text());
        }
    }

    void listing()
    {
        const QString f = dir("f");
        writeFile(f + "a.txt");
        writeFile(f + "b.avi");
        writeFile(f + "c.pdf");
        writeFile(f + "d.exe");
        writePicture(f + "a.jpg");
        QSignalSpy loading(m_list.get(), &PicFolder::setLoading);
        // The order is not alphabetical: the picture leads and the text file closes. "d.exe" is on
        // disk but must not be listed.
        QVERIFY(show(f, { "a.jpg", "c.pdf", "b.avi", "a.txt" }));
        // The strip fills as thumbnails are made; the 100 % follows with the finished folder.
        QTRY_COMPARE(loading.last().at(0).toInt(), 100);
        QListWidgetItem* item = m_list->item(0);
        QVERIFY(!item->icon().isNull());
        QVERIFY(item->flags() & Qt::ItemIsEditable);
        QCOMPARE(item->font().pointSize(), 8);

        // The setting counts from the next load of the folder, so a.txt goes from the list while
        // it stays on disk.
        AppSettings().setValue("Hide Text File", true);
        QVERIFY(show(f, { "a.jpg", "c.pdf", "b.avi" }));

        // An empty folder: an empty list, and no 100 %.
        loading.clear();
        QVERIFY(show(dir("empty"), {}));
        // Loaded a second time, then given 20 ms of event loop, so that a late signal would still
        // be caught by the spy.
        m_list->initFolder(dir("empty"));
        QTest::qWait(20);
        QVERIFY(loading.isEmpty());

        // Time order for the main window's list.
        PicFolder byTime(false);
        QFile::remove(f + "b.avi");
        QFile::remove(f + "a.txt");
        QFile f1(f + "c.pdf");
        QVERIFY(f1.open(QIODevice::ReadWrite));
        // The time can be set only while the file is open. One day ahead makes c.pdf the newest of
        // the two files left, and it is expected last.
        QVERIFY(f1.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
        f1.close();
        byTime.initFolder(f);
        QTRY_COMPARE(texts(byTime), (QStringList { "a.jpg", "c.pdf" }));
    }

    // Thumbnails are appended as they are made; a chosen item stays chosen, and a repeated
    // report of the finished folder changes nothing.
    void progressiveFillKeepsTheChosenItem()
    {
        // Twelve pictures are more than one layout batch, which is 10 items.
        const QString f = dir("many");
        QStringList names;
        for (int i = 0; i < 12; ++i) {
            // The expected names run opposite to the files written: with i = 0 the list gets
            // "p11.jpg" while "p00.jpg" is saved, as the strip shows names descending.
            names << QString("p%1.jpg").arg(11 - i, 2, 10, QChar('0'));
            writePicture(f + QString("p%1.jpg").arg(i, 2, 10, QChar('0')));
        }
        QVERIFY(show(f, names));
        m_list->setCurrentRow(5);
        QSignalSpy loading(m_list.get(), &PicFolder::setLoading);
        // Called by hand, as a further report of a folder already shown. No event loop runs from
        // here to the last check, so the 100 has to be sent within this call.
        m_list->showThumbnails();
        QCOMPARE(texts(*m_list), names);
        QCOMPARE(m_list->currentRow(), 5);
        QCOMPARE(loading.last().at(0).toInt(), 100);
    }

    // The folder shown, read again (as after a snapshot): the items that stay are the same
    // items, still chosen; only new, gone and changed files change the strip.
    void rereadChangesOnlyWhatDiffers()
    {
        const QString f = dir("again");
        for (const char* name : { "a.jpg", "b.jpg", "c.jpg", "d.jpg" })
            writePicture(f + name);
        QSignalSpy shownWhole(m_list.get(), &PicFolder::setLoading);
        QVERIFY(show(f, { "d.jpg", "c.jpg", "b.jpg", "a.jpg" }));
        // The first load must be over before anything is changed, or its late results would mix
        // with the second. last() may not be called on an empty spy, hence the first condition.
        QTRY_VERIFY(!shownWhole.isEmpty() && shownWhole.last().at(0).toInt() == 100);
        // The address is kept to be compared after the second read. A list rebuilt from nothing
        // would have another item under the same name.
        QListWidgetItem* kept = find(*m_list, "b.jpg");
        m_list->setCurrentItem(kept);
        QTRY_VERIFY(!find(*m_list, "c.jpg")->icon().isNull());
        // An icon set anew has another cache key, even if it looks the same.
        const qint64 oldIcon = find(*m_list, "c.jpg")->icon().cacheKey();

        writePicture(f + "e.jpg");
        QVERIFY(QFile::remove(f + "a.jpg"));
        // c.jpg itself is left as it is; only its thumbnail is dropped. The new icon found later
        // thus shows that the thumbnail was made again.
        m_list->removeThumbnail(f + "c.jpg");
        QSignalSpy loading(m_list.get(), &PicFolder::setLoading);
        // One read has to bring all three changes: e.jpg comes in at the front, a.jpg goes, and
        // c.jpg keeps its place.
        QVERIFY(show(f, { "e.jpg", "d.jpg", "c.jpg", "b.jpg" }));
        QCOMPARE(find(*m_list, "b.jpg"), kept);
        QCOMPARE(m_list->currentItem(), kept);
        QVERIFY(find(*m_list, "c.jpg")->icon().cacheKey() != oldIcon);
        QVERIFY(!find(*m_list, "e.jpg")->icon().isNull());
        QTRY_COMPARE(loading.last().at(0).toInt(), 100);
    }

    // "left" is what must remain on disk and, by number, in the list. A picture takes along the
    // text file of the same base name; a text file never takes its picture.
    void deleting_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("ok takes the partner") << QStringList { "a.jpg", "a.txt", "b.jpg" } << "a.jpg"
                                              << int(QMessageBox::Ok) << QStringList { "b.jpg" };
        QTest::newRow("capital suffix too") << QStringList { "A.JPG", "A.txt" } << "A.JPG" << int(QMessageBox::Ok)
                                            << QStringList {};
        QTest::newRow("text alone keeps the picture") << QStringList { "a.jpg", "a.txt" } << "a.txt"
                                                      << int(QMessageBox::Ok) << QStringList { "a.jpg" };
        QTest::newRow("cancel") << QStringList { "a.jpg", "a.txt" } << "a.jpg" << int(QMessageBox::Cancel)
                                << QStringList { "a.jpg", "a.txt" };
    }
    void deleting()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, selected);
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        const QString f = dir("del");
        for (const QString& name : present)
            name.endsWith("txt") ? writeFile(f + name) : writePicture(f + name);
        m_list->initFolder(f);
        QTRY_COMPARE(m_list->count(), present.size());
        select({ selected });
        QSignalSpy deleted(m_list.get(), &PicFolder::deleteFile);
        // The key press below returns only after the question is answered and the files are dealt
        // with, so the answer has to be waiting.
        m_prompts->answer(answer);
        // The Delete key and the menu entry ask the same question.
        QTest::keyClick(m_list.get(), Qt::Key_Delete);
        QCOMPARE(m_prompts->count("dialog"), 1);
        QCOMPARE(m_prompts->last("dialog")->title, QStringLiteral("Delete File(s)"));
        QCOMPARE(files(f), left);
        if (answer == QMessageBox::Ok) {
            QCOMPARE(deleted.count(), 1);
            // The signal comes once and names the chosen file alone, even when its text partner
            // was deleted with it.
            QCOMPARE(deleted.at(0).at(0).toString(), selected);
        } else {
            QVERIFY(deleted.isEmpty());
        }
        // The strip follows the disk later, so its count is waited for.
        QTRY_COMPARE(m_list->count(), left.size());
    }

    // Each row pastes twice into the same folder: "afterFirst" and "afterSecond" are the target's
    // files after each paste, "sourceLeft" what the source folder still has at the end.
    void copyAndPaste_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("afterFirst");
        QTest::addColumn<QStringList>("afterSecond");
        QTest::addColumn<QStringList>("sourceLeft");
        QTest::newRow("picture brings its partner")
            << QStringList { "a.jpg" } << false << QStringList { "a.jpg", "a.txt" }
            << QStringList { "a - Copy.jpg", "a - Copy.txt", "a.jpg", "a.txt" }
            << QStringList { "a.jpg", "a.txt", "b.pdf" };
        // a.txt is both chosen and the partner of a.jpg. It must be copied once, not appear as a
        // second copy after the first paste.
        QTest::newRow("both selected, each once")
            << QStringList { "a.jpg", "a.txt" } << false << QStringList { "a.jpg", "a.txt" }
            << QStringList { "a - Copy.jpg", "a - Copy.txt", "a.jpg", "a.txt" }
            << QStringList { "a.jpg", "a.txt", "b.pdf" };
        // A cut is used up by the first paste, so the second changes nothing. a.txt moves as the
        // partner of a.jpg, which leaves the source empty.
        QTest::newRow("cut moves once") << QStringList { "a.jpg", "b.pdf" } << true
                                        << QStringList { "a.jpg", "a.txt", "b.pdf" }
                                        << QStringList { "a.jpg", "a.txt", "b.pdf" } << QStringList {};
    }
    void copyAndPaste()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, cut);
        QFETCH(QStringList, afterFirst);
        QFETCH(QStringList, afterSecond);
        QFETCH(QStringList, sourceLeft);
        const QString src = dir("src");
        const QString dst = dir("dst");
        writePicture(src + "a.jpg");
        writeFile(src + "a.txt");
        writeFile(src + "b.pdf");
        QVERIFY(show(src, { "a.jpg", "b.pdf", "a.txt" }));
        select(selected);
        QTest::keyClick(m_list.get(), cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);

        // The paste goes to the folder set last, without waiting for its listing to be shown.
        m_list->initFolder(dst);
        m_list->pasteFiles();
        QCOMPARE(files(dst), afterFirst);
        // The same files again, now by key. After a copy their names are taken, so picture and
        // partner both get " - Copy" and still belong together.
        QTest::keyClick(m_list.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(files(dst), afterSecond);
        QCOMPARE(files(src), sourceLeft);
    }

    void pasteNamesTheNextFreeCopy()
    {
        const QString src = dir("src");
        const QString dst = dir("dst");
        writePicture(src + "a.jpg");
        // The plain name, the first copy and number 2 are taken, so the next free name is "a -
        // Copy (3).jpg". In the sorted result a space comes before a dot, which puts the numbered
        // copies ahead of "a - Copy.jpg".
        for (const char* name : { "a.jpg", "a - Copy.jpg", "a - Copy (2).jpg" })
            writePicture(dst + name);
        QVERIFY(show(src, { "a.jpg" }));
        select({ "a.jpg" });
        // Copy and paste go through the menu's handlers here, not through keys or pasteFiles().
        m_list->clickedOnRightClickCopy();
        m_list->initFolder(dst);
        m_list->clickedOnRightClickPaste();
        QCOMPARE(files(dst), (QStringList { "a - Copy (2).jpg", "a - Copy (3).jpg", "a - Copy.jpg", "a.jpg" }));
    }

    void pasteIntoRemovedFolderCreatesNothing()
    {
        const QString src = dir("src");
        writePicture(src + "a.jpg");
        QVERIFY(show(src, { "a.jpg" }));
        select({ "a.jpg" });
        // True stands for a cut, so a paste that went wrong halfway could cost the original.
        m_list->saveCopyFiles(true);
        // dir() creates the folder, and removing it leaves a well-formed path to nothing.
        const QString gone = dir("gone");
        QVERIFY(QDir(gone).removeRecursively());
        m_list->initFolder(gone);
        m_list->pasteFiles();   // ends: no endless retry
        QVERIFY(!QFileInfo::exists(gone));
        // Nothing was moved, so the original stays.
        QCOMPARE(files(src), QStringList { "a.jpg" });
    }

    // "typed" is the text given to the item, "expected" the files on disk afterwards. The original
    // extension wins: "b.png" typed for a.jpg gives b.jpg, and a.txt becomes b.txt.
    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("viaRename");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("extension kept, partner follows") << "b.png" << true
                                                         << QStringList { "b.jpg", "b.txt", "c.jpg" };
        QTest::newRow("no extension typed") << "b" << true << QStringList { "b.jpg", "b.txt", "c.jpg" };
        // Both refused names leave everything as it was: c.jpg is not overwritten, and a name with
        // a path does not move the file to the parent folder.
        QTest::newRow("onto an existing picture") << "c.jpg" << true << QStringList { "a.jpg", "a.txt", "c.jpg" };
        QTest::newRow("out of the folder") << "../b.jpg" << true << QStringList { "a.jpg", "a.txt", "c.jpg" };
        QTest::newRow("edit key renames nothing") << "b.jpg" << false << QStringList { "a.jpg", "a.txt", "c.jpg" };
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(bool, viaRename);
        QFETCH(QStringList, expected);
        const QString f = dir("ren");
        writePicture(f + "a.jpg");
        writeFile(f + "a.txt");
        writePicture(f + "c.jpg");
        QVERIFY(show(f, { "c.jpg", "a.jpg", "a.txt" }));
        select({ "a.jpg" });
        // The rename has to be announced by the menu handler. A text changed after F2 alone must
        // not touch the disk.
        if (viaRename)
            m_list->clickedOnRightClickRename();
        else
            QTest::keyClick(m_list.get(), Qt::Key_F2);
        // Stands for the end of typing: a changed text makes the list widget report the item as
        // changed.
        find(*m_list, "a.jpg")->setText(typed);
        QCOMPARE(files(f), expected);
        // Turns the disk order into the strip's order, for example b.jpg, b.txt, c.jpg into c.jpg,
        // b.jpg, b.txt.
        QStringList shown = expected;
        std::sort(shown.begin(), shown.end(), [](const QString& a, const QString& b) {
            // Pictures first, each group by name descending.
            if (a.endsWith("txt") != b.endsWith("txt"))
                return b.endsWith("txt");
            return a > b;
        });
        // After a refused name the list must show "a.jpg" again, not the text that was typed.
        QTRY_COMPARE(texts(*m_list), shown);
    }

    // What Delete, Rename or Paste could not do on a read-only folder is said, with why;
    // the module list leaves a deletion to its case database, which answers.
    void operationsOnAReadOnlyFolderSayWhy_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("moduleList");
        QTest::addColumn<QString>("told");
        QTest::newRow("delete") << "delete" << false << "\"a.jpg\" could not be deleted.";
        QTest::newRow("rename") << "rename" << false << "\"a.jpg\" could not be renamed.";
        QTest::newRow("paste") << "paste" << false << "\"p.jpg\" could not be pasted.";
        QTest::newRow("delete in a module list") << "delete" << true << QString();
    }
    void operationsOnAReadOnlyFolderSayWhy()
    {
        QFETCH(QString, operation);
        QFETCH(bool, moduleList);
        QFETCH(QString, told);
        // A mount of 1 MiB that can be switched to read-only. Taking away permission bits would
        // not do, as root, needed for the mount, may write regardless of them.
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // Exchanged before any folder is loaded, so the steps below run the same on either kind of
        // list.
        if (moduleList)
            m_list.reset(new PicFolderModule);
        const QString folder = disk.path() + "/";
        writePicture(folder + "a.jpg");
        writeFile(folder + "a.txt");
        const QString src = dir("src");
        writePicture(src + "p.jpg");
        QVERIFY(show(src, {"p.jpg"}));
        select({"p.jpg"});
        // Copied, not cut, in every row, though only "paste" uses it. It is done while p.jpg's own
        // folder is shown, before the switch to the small disk.
        m_list->saveCopyFiles(false);
        QVERIFY(show(folder, {"a.jpg", "a.txt"}));
        // Only now, since the two files had to be written first.
        QVERIFY(disk.makeReadOnly());
        select({"a.jpg"});
        if (operation == "delete") {
            // Of the three operations only the deletion asks first.
            m_prompts->answer(int(QMessageBox::Ok));
            m_list->deleteSelectedFiles();
        } else if (operation == "rename") {
            m_list->clickedOnRightClickRename();
            find(*m_list, "a.jpg")->setText("b.jpg");
        } else {
            m_list->pasteFiles();
        }
        // Whatever was tried, the folder is unchanged: both files are there under their old names
        // and p.jpg has not arrived.
        QCOMPARE(files(folder), (QStringList{"a.jpg", "a.txt"}));
        if (told.isEmpty()) {
            QCOMPARE(m_prompts->count("warning"), 0);
            return;
        }
        // One message for the whole operation, although a.jpg has a partner that could not be
        // changed either.
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->text,
            told + "\n\nThe disk or folder that holds it cannot be written to (it is read-only).");
    }

    void stepping()
    {
        const QString f = dir("step");
        writePicture(f + "c.tiff");
        writePicture(f + "a.jpg");
        writeFile(f + "b.avi");
        QVERIFY(show(f, { "c.tiff", "a.jpg", "b.avi" }));
        QSignalSpy selected(m_list.get(), &PicFolder::selectImage);
        // Making a row current from code sends no selectImage: the first signal taken below is
        // already that of the next picture.
        m_list->setCurrentRow(0);
        m_list->loadNextImage();
        // takeFirst() also empties the spy, so the check after the next step sees new signals
        // only.
        QCOMPARE(selected.takeFirst().at(0).toString(), f + "a.jpg");
        // The recording is skipped and there is no later picture.
        m_list->loadNextImage();
        QVERIFY(selected.isEmpty());
        QCOMPARE(m_list->currentRow(), 1);
        // Goes from row 1 back to row 0; the failed step forward must not have moved the current
        // row.
        m_list->loadPreviousImage();
        QCOMPARE(selected.takeFirst().at(0).toString(), f + "c.tiff");

        // Arrow keys open the new current file; a double click reports the current item.
        QTest::keyClick(m_list.get(), Qt::Key_Right);
        QCOMPARE(selected.takeFirst().at(0).toString(), f + "a.jpg");
        QStringList doubled;
        connect(m_list.get(), &QListWidget::itemDoubleClicked, this,
            [&](QListWidgetItem* item) { doubled << item->text(); });
        QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(doubled, QStringList { "a.jpg" });
        // The items are editable, yet a double click must not open an editor for the name.
        QVERIFY(!m_list->isPersistentEditorOpen(m_list->currentItem()));
    }

    void contextMenu()
    {
        const QString f = dir("menu");
        writePicture(f + "a.jpg");
        writeFile(f + "a.txt");
        writePicture(f + "b.jpg");
        QVERIFY(show(f, { "b.jpg", "a.jpg", "a.txt" }));
        QSignalSpy selected(m_list.get(), &PicFolder::selectImage);

        // Empty space with an empty clipboard: no menu.
        m_list->rightClickIcon(nullptr, QPoint());
        QCOMPARE(m_prompts->count("menu"), 0);

        // The clicked file opens first; the partner entry opens the results text.
        m_prompts->answer(QStringLiteral("Open text file"));
        m_list->setCurrentItem(find(*m_list, "a.jpg"));
        m_list->rightClickIcon(find(*m_list, "a.jpg"), QPoint());
        // The entries are recorded as one text joined by "|". "Open text file" is there because
        // a.txt lies beside a.jpg.
        QCOMPARE(m_prompts->last("menu")->text, QStringLiteral("Open|Open text file|Copy|Cut|Paste|Delete|Rename"));
        // Exactly one: the right click opens a.jpg, and the chosen entry hands a.txt to the
        // desktop opener without a second selectImage.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), f + "a.jpg");
        QCOMPARE(m_opener->opened, QList<QUrl> { QUrl::fromLocalFile(f + "a.txt") });

        m_list->setCurrentItem(find(*m_list, "b.jpg"));
        // Choosing Copy here also fills the clipboard for the last check. b.jpg has no text
        // partner, so its menu lacks "Open text file".
        m_prompts->answer(QStringLiteral("Copy"));
        m_list->rightClickIcon(find(*m_list, "b.jpg"), QPoint());
        QCOMPARE(m_prompts->last("menu")->text, QStringLiteral("Open|Copy|Cut|Paste|Delete|Rename"));

        // Now the clipboard is full: empty space offers Paste only.
        m_list->rightClickIcon(nullptr, QPoint());
        QCOMPARE(m_prompts->last("menu")->text, QStringLiteral("Paste"));
    }

    void saveACopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("signal");
        // Only the last suffix decides, in capitals or not: p.JPG is saved as a picture and n.WAV
        // as audio, while x.avi.pdf is no video for having ".avi" in its name.
        QTest::newRow("jpg") << "p.JPG" << "saveAsFunc";
        QTest::newRow("bmp") << "p.bmp" << "saveAsFunc";
        QTest::newRow("avi") << "v.avi" << "saveVideoAs";
        QTest::newRow("wav") << "n.WAV" << "saveAudioAs";
        QTest::newRow("png") << "p.png" << "";
        QTest::newRow("look-alike") << "x.avi.pdf" << "";
    }
    void saveACopy()
    {
        QFETCH(QString, name);
        QFETCH(QString, signal);
        const QString f = dir("save");
        // The name alone matters for the choice of signal, so no real picture, video or sound is
        // written.
        writeFile(f + name);
        QVERIFY(show(f, { name }));
        m_list->setCurrentRow(0);
        // All three signals are watched in every row, so a wrong one sent beside the right one
        // fails too.
        QSignalSpy pic(m_list.get(), &PicFolder::saveAsFunc);
        QSignalSpy video(m_list.get(), &PicFolder::saveVideoAs);
        QSignalSpy audio(m_list.get(), &PicFolder::saveAudioAs);
        m_list->clickedOnRightClickSaveACopy();
        QCOMPARE(pic.count(), signal == "saveAsFunc" ? 1 : 0);
        QCOMPARE(video.count(), signal == "saveVideoAs" ? 1 : 0);
        QCOMPARE(audio.count(), signal == "saveAudioAs" ? 1 : 0);
        // Video and audio signals carry the bare file name, without the folder. The guards keep
        // at(0) from an empty spy.
        if (!video.isEmpty())
            QCOMPARE(video.at(0).at(0).toString(), name);
        if (!audio.isEmpty())
            QCOMPARE(audio.at(0).at(0).toString(), name);
    }
};

CORVANE_TEST_MAIN(TestPicFolder)
#include "tst_picfolder.moc"
