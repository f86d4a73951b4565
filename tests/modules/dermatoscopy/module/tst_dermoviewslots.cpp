/*
 * Drives the body tab of the dermatoscopy module through a fixture and checks the outcome in three
 * places: the database rows, the widgets the user sees and the messages asked or shown. Each test
 * first stores views and moles, then opens the case, queues the answers to coming prompts and only
 * then triggers the slot, because a prompt is answered while the slot is still running. A slot
 * number serves both as index into the icon views and as imageId in the database. Simulated
 * devices report through the event loop, so their effects are awaited with the QTRY macros, while
 * direct slot calls are checked at once.
 */
#include "modules/dermatoscopy/module/DermoModuleBase.h"

#include "framework/module/PicFolderModule.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Common.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/history/HistoryPointer.h"
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/device/Camera.h"
#include "modules/dermatoscopy/device/KeptDevicePhotos.h"
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"
#include "modules/dermatoscopy/views/ViewPictures.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "tests/modules/dermatoscopy/support/BodyTabFixture.h"
#include "tests/modules/dermatoscopy/support/ReportHelpers.h"
#include "tests/modules/dermatoscopy/support/ViewEvents.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidgetItem>
#include <QSignalSpy>

namespace {
const QStringList Exams = {"01-01-2024 10.00", "01-02-2024 10.00", "01-03-2024 10.00"};   // oldest first
// Must stay below Exams: globals of one source file are initialised from top to bottom, and last()
// on a list not yet built would be invalid.
const QString Current = Exams.last();
// Lies inside the 400 x 300 views that the mole tests store, and is the exact position later
// looked up in the database.
const QPoint Mole(150, 80);
// Only the first part of the warning. The tests with a full disk append the sentence naming the
// cause before they compare.
const QString Kept = "The picture from the device was not stored: the case database could not take it. It is kept, "
                     "and stored in this examination when the device connects again, the next picture arrives or "
                     "the examination is opened again.";

// Unplugs a device while the device list is on screen.
class UnplugWhileChoosing : public FakePrompts
{
public:
    // Runs inside getItem, when the list of devices is already made up but no choice has been
    // returned. A device unplugged here is therefore still offered and can still be chosen.
    std::function<void()> beforeAnswer;
    QString getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current,
        bool editable, bool* ok) override
    {
        if (beforeAnswer)
            beforeAnswer();
        return FakePrompts::getItem(parent, title, label, items, current, editable, ok);
    }
};
}

// The body tab's view slots, the portable device and the history popup.
class TestDermoViewSlots : public QObject
{
    Q_OBJECT
    BodyTabFixture* f = nullptr;
    // Set anew before each test. The tests that move the database to a small disk overwrite it,
    // since the case made in init() belongs to the database opened before.
    int caseId = 0;

    DermoModuleGUI* window() const { return f->window(); }
    DermoDatabase* db() const { return f->base.database; }
    DermoModuleDataDermo* data() const { return f->data(); }
    // Takes a query that yields a single number. Tests add several counts and compare the sum with
    // 0, which proves each of them is 0 because a count is never negative.
    int rows(const QString& sql) { return f->base.number(sql); }
    // A photo the camera wrote into its folder.
    QString received(const QByteArray& content)
    {
        // The name is fixed, so a second photo in the same test would replace the first. Tests
        // also use the returned path to check that the tab removes the file once it has dealt with
        // it.
        const QString path = f->tab->getCamera()->getDestinationFolder() + "IMG_0001.JPG";
        writeFile(path, content);
        return path;
    }
    static QByteArray photo(int width, int height)
    {
        return DermoFixture::jpeg(width, height);
    }
    // A JPEG with detail: its stored and decoded pixels differ from the picture it was made of.
    static QByteArray detailedPhoto(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb((x * 5 + y) % 256, (x ^ y) % 256, (x * y) % 251));
        return ViewPictures::jpeg(picture, 90);
    }
    // Whether the middle of a slot's thumbnail shows a stored view (red), not the dropped
    // picture (blue).
    bool showsStoredView(int slot)
    {
        // Grabs what the widget really paints, so a thumbnail left behind by a refused drop is
        // noticed even when the database is right.
        const QImage shown = window()->iconViews.at(slot)->grab().toImage();
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        // The limits leave room for JPEG and scaling losses. Both are needed: a white or empty
        // light slot has high red too, and fails only on blue.
        return middle.red() > 200 && middle.blue() < 60;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the views, answers or devices of the one before.
    void init()
    {
        f = new BodyTabFixture;
        caseId = f->base.addCase(Exams);
    }
    // Runs after a failed check as well, since a failing QVERIFY or QCOMPARE merely returns from
    // the test function.
    void cleanup()
    {
        delete f;
    }

    void deleteTheShownView()
    {
        f->addView(caseId, Current, 2, 400, 300);
        f->addView(caseId, Current, 3, 400, 300);
        f->addMole(caseId, Current, 3, Mole, 0, {"x.jpg", "x.txt"});
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(3);
        // Answers are used up in the order they are queued: first the entry of the context menu,
        // then the button of the confirmation.
        f->prompts().answer(QStringLiteral("Delete"));
        f->prompts().answer(int(QMessageBox::Ok));
        f->tab->rightClickIconView(QPointF(10, 10), 3);
        QCOMPARE(f->prompts().last("dialog")->text, QStringLiteral("MessageDialog"));
        // No view is shown after the shown one is deleted; the tab does not move on to slot 2,
        // though that one still holds a picture.
        QCOMPARE(data()->getCurrentView(), 0);
        QVERIFY(!window()->iconViews.at(3)->getHasPicture());
        // Slot 2 is still filled, so the emptied slot 3 stays on screen as the next free target.
        QVERIFY(!window()->iconViews.at(3)->isHidden());
        // The mole's two files and its flag have to go with the view, otherwise they would be left
        // behind without a view to belong to.
        QCOMPARE(rows("SELECT COUNT(*) FROM views WHERE imageId = 3") + rows("SELECT COUNT(*) FROM files")
                + rows("SELECT COUNT(*) FROM flags"),
            0);
    }

    void deleteAnotherViewOrCancel()
    {
        f->addView(caseId, Current, 3, 400, 300);
        f->addView(caseId, Current, 5, 400, 300);
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(3);
        // The action carries the slot to delete, which need not be the view on screen. It is set
        // once and serves both the cancelled and the confirmed call.
        window()->deleteViewAction->setData(5);
        f->prompts().answer(int(QMessageBox::Cancel));
        f->tab->deleteSelectedview();
        QCOMPARE(rows("SELECT COUNT(*) FROM views"), 2);
        f->prompts().answer(int(QMessageBox::Ok));
        f->tab->deleteSelectedview();
        QCOMPARE(rows("SELECT COUNT(*) FROM views"), 1);
        // Deleting slot 5 must leave the user on slot 3.
        QCOMPARE(data()->getCurrentView(), 3);
    }

    void signedExaminationRefuses()
    {
        f->addView(caseId, Current, 3, 400, 300);
        // Signed before the case is opened, so the tab meets the signature when it loads the
        // examination.
        f->sign(caseId, Current);
        f->tab->openCase(caseId);
        window()->deleteViewAction->setData(3);
        f->tab->deleteSelectedview();
        f->tab->imageDroped(true, 4);
        f->tab->imageReceived(received(photo(100, 100)));
        // One message for each of the three attempts: delete, drop and received photo.
        QCOMPARE(f->prompts().count("information"), 3);
        QCOMPARE(f->prompts().last("information")->text,
            QStringLiteral("Current examination is signed,\n therefore it cannot be changed"));
        // The refusal comes before the confirmation; otherwise the user would confirm a deletion
        // that is then turned down.
        QCOMPARE(f->prompts().count("dialog"), 0);
        QCOMPARE(rows("SELECT COUNT(*) FROM views"), 1);
        QCOMPARE(rows("SELECT COUNT(*) FROM images"), 0);
    }

    void dropOnTheEmptyTarget()
    {
        f->tab->openCase(caseId);
        // Saved after the case is opened and under the same name as the list item below, because
        // the drop takes its picture from this folder.
        QVERIFY(QImage::fromData(photo(300, 200)).save(f->folder() + "shot.jpg"));
        // Selecting the file tells the tab which picture the following drop is about; imageDroped
        // itself receives only the slot. The item is owned by the list given as its parent.
        window()->fileSelected(new QListWidgetItem("shot.jpg", window()->picFolder));
        // The slot is called directly here, without a drop event, so the test has to put the
        // picture on the widget itself.
        window()->iconViews.at(2)->setPixmap(QPixmap(300, 200));   // as the drop shows it
        f->tab->imageDroped(true, 2);
        // With slot 2 filled, the next slot must appear, or there would be nowhere to drop a
        // further picture.
        QVERIFY(!window()->iconViews.at(3)->isHidden());
        QCOMPARE(QImage::fromData(db()->getView(caseId, Current, 2)).size(), QSize(300, 200));
        QStringList names;
        QList<QByteArray> pictures;
        db()->getImages(caseId, Current, 2, &names, &pictures);
        QCOMPARE(names, QStringList{"shot.jpg"});
    }

    void rotate()
    {
        f->addView(caseId, Current, 2, 1000, 600);
        f->addMole(caseId, Current, 2, QPoint(100, 50), 0, {"x.jpg", "x.txt"});
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        window()->rotateLeftAction->trigger();
        // A left turn maps (x, y) to (y, width - x). In the view 1000 wide, (100, 50) becomes (50,
        // 1000 - 100) = (50, 900), and the view becomes 600 x 1000.
        QCOMPARE(db()->getFileXY(caseId, Current, 2, "x.jpg"), QPointF(50, 900));
        QCOMPARE(window()->dermoView->getPixmapList().first().size(), QSize(600, 1000));
        QCOMPARE(window()->iconViews.at(2)->getBadgeText(), QStringLiteral(" 1"));

        // The flag is written at the turned position, where the mole now is. With flag 1 stored
        // the view may no longer be turned; another turn would have moved the mole to (900, 600 -
        // 50) = (900, 550).
        QVERIFY(db()->writeFlags(caseId, Current, 2, 50, 900, 1));
        window()->rotateLeftAction->trigger();
        QCOMPARE(db()->getFileXY(caseId, Current, 2, "x.jpg"), QPointF(50, 900));
    }

    // Each row names the change to try and the first part of the warning it must cause. For the
    // drops, the last character of the name is the target slot: 3 is filled, 4 is the empty
    // target.
    void viewChangeOnAFullDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("told");
        const QString changed = " The case database could not be changed.";
        const QString taken = " The case database could not take it.";
        QTest::newRow("Delete View")
            << "delete" << "The view could not be deleted; it is kept, with its pictures and moles." + changed;
        QTest::newRow("device picture") << "device" << Kept;
        const QString dropped = "\"shot.jpg\" was not stored in the view; the view is kept as it was." + taken;
        QTest::newRow("drop on a filled slot") << "drop on 3" << dropped;
        QTest::newRow("drop on the empty target") << "drop on 4" << dropped;
        QTest::newRow("Rotate Left") << "rotate" << "The view was not turned; it is kept as it was." + changed;
        QTest::newRow("Import External Pictures")
            << "import" << "The case database could not take these pictures:\nshot.jpg";
        QTest::newRow("Follow Up") << "flag" << "The mole's flag was not changed; it is kept as it was." + changed;
    }
    // On a full disk a change to a view stores and deletes nothing: every row stays, each
    // slot shows what is stored, and the user is told what stays and why.
    void viewChangeOnAFullDisk()
    {
        QFETCH(QString, change);
        QFETCH(QString, told);
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        // The setting has to be in place before open() is called, which then creates the database
        // on the small disk. Everything stored afterwards goes there, so the case must be added
        // again.
        AppSettings().setValue("Capillaroscopy Perlan/databaseDir", disk.path() + "/");
        QVERIFY(db()->open());
        caseId = f->base.addCase(Exams);
        f->addView(caseId, Current, 2, 400, 300);
        f->addView(caseId, Current, 3, 400, 300);
        f->addMole(caseId, Current, 3, Mole, 0, {"x.jpg", "x.txt"});
        SimulatedPortableDevices::DeviceDescription camera;
        const QString device = f->devices.addDevice(camera);
        // The device must be known before the disk is full, so that the only thing that can fail
        // later is storing its picture.
        QTRY_VERIFY(window()->cameraNameAction->isVisible());
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(3);
        // A picture of the list (the view's folder is filled as the view opens).
        const QString shot = f->folder() + "shot.jpg";
        // Blue, unlike the stored views, so that showsStoredView() can tell a thumbnail left by
        // the drop from the stored one.
        QVERIFY(QImage::fromData(DermoFixture::jpeg(300, 200, Qt::blue)).save(shot));
        // Rows and file names are noted after the whole setup and just before the disk is filled.
        // Any later difference comes from the change under test.
        const QStringList before = f->base.viewRows();
        const QStringList listed = QDir(f->folder()).entryList(QDir::Files);
        QVERIFY(disk.fill());

        if (change == "delete") {
            f->prompts().answer(QStringLiteral("Delete"));
            f->prompts().answer(int(QMessageBox::Ok));
            // Sent as a real mouse press on the icon, so the path from the widget to the menu is
            // covered too. Both answers are queued by then.
            ViewEvents::press(window()->iconViews.at(3), QPointF(5, 5), Qt::RightButton);
        } else if (change == "device") {
            f->devices.addObject(device, "o1", "IMG_0002.JPG", photo(640, 480), QString("IMG_0002.JPG"));
            // The picture arrives through the event loop, so the warning is not there yet when
            // addObject returns. The other changes finish within their call.
            QTRY_VERIFY(f->prompts().last("warning"));
        } else if (change.startsWith("drop on ")) {
            window()->fileSelected(new QListWidgetItem("shot.jpg", window()->picFolder));
            // A real drop event makes the widget show the new picture first, so the tab has to put
            // the old thumbnail back after the refusal.
            ViewEvents::drop(window()->iconViews.at(change.right(1).toInt()));
        } else if (change == "rotate") {
            window()->rotateLeftAction->trigger();
        } else if (change == "flag") {
            // The right click selects the mole that the Follow Up action then works on, so the two
            // steps cannot be swapped.
            f->tab->rightClickScene(Mole, QPointF(400, 500));
            window()->followUpAction->trigger();
        } else {
            f->prompts().answer(QStringList{shot});
            window()->importPicturesAction->trigger();
        }

        const FakePrompts::Asked* warning = f->prompts().last("warning");
        QVERIFY(warning);
        QCOMPARE(warning->text, told + "\n\nThe disk that holds it is full.");
        QCOMPARE(f->base.viewRows(), before);
        QCOMPARE(QDir(f->folder()).entryList(QDir::Files), listed);
        for (int slot : {2, 3}) {
            QVERIFY(window()->iconViews.at(slot)->getHasPicture());
            QVERIFY(showsStoredView(slot));
        }
        // The count of moles on the icon and the green of the mole's circle must both survive; the
        // circle would give away a Follow Up shown but not stored.
        QCOMPARE(window()->iconViews.at(3)->getBadgeText(), QStringLiteral(" 1"));
        QCOMPARE(window()->dermoView->getScene()->getMoleCircles().first()->pen().color(), QColor(Qt::green));
        // Slot 4 remains the one empty target. Had the refused drop on it counted as filled, slot
        // 5 would have appeared.
        QVERIFY(!window()->iconViews.at(4)->getHasPicture());
        QVERIFY(!window()->iconViews.at(4)->isHidden());
        QVERIFY(window()->iconViews.at(5)->isHidden());
        QCOMPARE(data()->getCurrentView(), 3);
        // The picture on screen must match the stored one as well: a turn shown but not stored
        // would give 300 x 400.
        QCOMPARE(window()->dermoView->getPixmapList().first().size(), QSize(400, 300));
        db()->remove();   // before the disk goes
    }

    void keptDevicePhoto_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("the device connects again") << "connect";
        QTest::newRow("the next picture arrives") << "picture";
        QTest::newRow("the examination is opened again, while full and with room") << "open";
        QTest::newRow("after a restart") << "restart";
        QTest::newRow("another case opened meanwhile") << "other case";
        QTest::newRow("signed meanwhile") << "sign";
        QTest::newRow("deleted meanwhile") << "delete";
    }
    // A device photo the full database refused is kept for its examination and stored there
    // once, at the first chance after room returns; never in another case, never twice.
    void keptDevicePhoto()
    {
        QFETCH(QString, then);
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        AppSettings().setValue("Capillaroscopy Perlan/databaseDir", disk.path() + "/");
        QVERIFY(db()->open());
        caseId = f->base.addCase(Exams);
        // A second patient's case with its own examination, to show that a kept photo does not end
        // up in whichever case happens to be open.
        const int other = f->base.addCase({"05-05-2024 10.00"}, "77");
        const QString device = f->devices.addDevice(SimulatedPortableDevices::DeviceDescription());
        QTRY_VERIFY(window()->cameraNameAction->isVisible());
        f->tab->openCase(caseId);
        QVERIFY(disk.fill());
        f->devices.addObject(device, "o1", "IMG_0001.JPG", photo(640, 480), QString("IMG_0001.JPG"));
        QTRY_VERIFY(f->prompts().last("warning"));
        QCOMPARE(f->prompts().last("warning")->text, Kept + "\n\nThe disk that holds it is full.");
        const KeptDevicePhotos keep;
        // A kept photo is looked up by database file, case and examination together. The same
        // three values identify it after a restart or a change of case.
        const KeptDevicePhotos::Examination current{db()->openedFile(), caseId, Current};
        QCOMPARE(keep.of(current).size(), 1);
        // Noted now, because the entry is gone once the photo is stored. The stored row must later
        // carry this very name.
        const QString name = keep.of(current).first().storedName;
        const QString images = "SELECT COUNT(*) FROM images";
        if (then == "open") {
            // A try while the disk is still full must not lose the photo: it warns with a
            // different text and keeps the single entry.
            f->tab->openCase(caseId);
            QCOMPARE(f->prompts().last("warning")->text,
                "The pictures from the device kept for this examination could still not be stored. They stay "
                "kept, and are stored when the device connects again, the next picture arrives or the "
                "examination is opened again.\n\nThe disk that holds it is full.");
            QCOMPARE(keep.of(current).size(), 1);
        }
        // Removing the file that filled the disk makes room again; from here on storing can
        // succeed.
        QVERIFY(QFile::remove(disk.path() + "/filler"));
        // Taken after the warnings that were due, so that the later comparison proves the photo
        // was stored without another message.
        const int told = f->prompts().count("warning");
        // Declared outside the branch so that the folder lasts until the test function ends, as
        // the tab made in the restart branch works in it.
        QTemporaryDir restarted;

        if (then == "connect") {
            f->devices.unplug(device);
            // The tab has to notice the loss before the device returns. Without the wait both
            // events could pass as one, and no new connection would be seen.
            QTRY_VERIFY(!window()->cameraNameAction->isVisible());
            f->devices.plug(device);
        } else if (then == "picture") {
            f->devices.addObject(device, "o2", "IMG_0002.JPG", photo(320, 240), QString("IMG_0002.JPG"));
        } else if (then == "restart") {
            // A new tab on the same database acts as a restarted program. Nothing held in the old
            // tab's memory is left, so the photo must come from where it was kept.
            delete f->tab;
            f->tab = new DermoModuleBase(nullptr, db(), restarted.path() + "/");
            f->tab->openCase(caseId);
        } else if (then == "other case") {
            f->tab->openCase(other);
            // Checked while the other case is open: the total over all cases is still 0, so the
            // photo went neither there nor to its own examination early.
            QCOMPARE(rows(images), 0);
            f->tab->openCase(caseId);
        } else if (then == "delete") {
            // Its photo goes with it: a new examination of the same minute never gets it.
            f->prompts().answer(int(QMessageBox::Ok));
            window()->deleteExaminationAction->trigger();
            QVERIFY(!data()->getExaminations().contains(Current));
            QVERIFY(keep.of(current).isEmpty());
            QCOMPARE(rows(images), 0);
            db()->remove();
            return;
        } else if (then == "sign") {
            // The signature arrives while the photo is waiting. On opening, the photo is not
            // stored, the user is told where to find it, and the entry is dropped so the message
            // does not come back.
            f->sign(caseId, Current);
            f->tab->openCase(caseId);
            QCOMPARE(f->prompts().last("warning")->text,
                QStringLiteral("The pictures from the device kept for this examination cannot be stored: the "
                               "examination is signed. They are still on the device: copy them from there into "
                               "another examination with \"Import External Pictures\"."));
            QVERIFY(keep.of(current).isEmpty());
            QCOMPARE(rows(images), 0);
            db()->remove();
            return;
        } else {
            f->tab->openCase(caseId);
        }
        // Awaited because a device event may trigger the storing. The row with a next picture ends
        // with two images, the kept one and the new one; the others end with one.
        QTRY_COMPARE(rows(images), then == "picture" ? 2 : 1);
        QCOMPARE(f->prompts().count("warning"), told);
        // Slot 2 holds just the kept photo, so it was stored before the newly arrived one, which
        // went to another slot. The size confirms it: 640 x 480, not the 320 x 240 of the second
        // picture.
        QCOMPARE(f->base.column("SELECT fileName FROM images WHERE imageId = 2 AND caseId = " + QString::number(caseId)
                     + " AND examinationDate = '" + Current + "'"),
            QStringList{name});
        QCOMPARE(QImage::fromData(db()->getView(caseId, Current, 2)).size(), QSize(640, 480));
        QVERIFY(window()->iconViews.at(2)->getHasPicture());
        QVERIFY(keep.of(current).isEmpty());
        // Opened again, or the device again: nothing more.
        f->tab->openCase(caseId);
        f->devices.unplug(device);
        f->devices.plug(device);
        QTRY_VERIFY(window()->cameraNameAction->isVisible());
        // Neither opening the case nor reconnecting the device may store the photo a second time.
        QCOMPARE(rows(images), then == "picture" ? 2 : 1);
        db()->remove();
    }

    void receivedPhotos_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        // 2592 x 1944 is about 5.04 million pixels and is reduced to 2000 x 1500, exactly 3
        // million, in the same 4:3 shape. 2048 x 1536, about 3.15 million, stays as it is although
        // it is wider than 2000, so width alone does not decide.
        QTest::newRow("5 megapixels") << QSize(2592, 1944) << QSize(2000, 1500);
        QTest::newRow("3 megapixels") << QSize(2048, 1536) << QSize(2048, 1536);
    }
    void receivedPhotos()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        f->tab->openCase(caseId);
        const QString path = received(photo(size.width(), size.height()));
        f->tab->imageReceived(path);
        QCOMPARE(QImage::fromData(db()->getView(caseId, Current, 2)).size(), stored);
        QVERIFY(window()->iconViews.at(2)->getHasPicture());
        QVERIFY(!window()->iconViews.at(3)->isHidden());
        // The photo now lives in the database, so its file must not stay in the camera's folder.
        QVERIFY(!QFile::exists(path));
    }

    void reportAfterAViewChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("received photo") << "device";
        QTest::newRow("drop on a filled slot") << "drop";
        QTest::newRow("Rotate Left") << "rotate";
        QTest::newRow("Delete View") << "delete";
    }
    // Only the changed view is read again, yet the report shows what a reading of every view
    // gives: the views in storage order (a replaced view goes last) and each picture as stored.
    void reportAfterAViewChange()
    {
        QFETCH(QString, change);
        f->addView(caseId, Current, 2, 400, 300);
        f->addView(caseId, Current, 3, 300, 200);
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        if (change == "device") {
            // The detailed photo matters: a report built from the picture as received, not from
            // the JPEG as stored, would differ in its pixels.
            f->tab->imageReceived(received(detailedPhoto(640, 480)));
        } else if (change == "drop") {
            QVERIFY(QImage::fromData(detailedPhoto(500, 300)).save(f->folder() + "shot.jpg"));
            window()->fileSelected(new QListWidgetItem("shot.jpg", window()->picFolder));
            ViewEvents::drop(window()->iconViews.at(2));
        } else if (change == "rotate") {
            window()->rotateLeftAction->trigger();
        } else {
            f->prompts().answer(QStringLiteral("Delete"));
            f->prompts().answer(int(QMessageBox::Ok));
            f->tab->rightClickIconView(QPointF(10, 10), 2);
        }
        const QList<QPair<int, QImage>> shown = ReportHelpers::mapViewPictures(*f->tab->getReport());
        // The pictures number three more than the views. Two views are stored first: a received
        // photo makes them three and gives 6, a deletion leaves one and gives 4, a drop on slot 2
        // or a turn keeps two and gives 5.
        QCOMPARE(shown.size(), change == "device" ? 6 : change == "delete" ? 4 : 5);
        // Opening the case again reads all views from the database, which gives the reference. The
        // comparison covers order, numbers and pixels.
        f->tab->openCase(caseId);
        QVERIFY(shown == ReportHelpers::mapViewPictures(*f->tab->getReport()));
    }

    void receivedPhotoWithoutAFreeSlot()
    {
        // Fills slots 2 to 11, which are all the slots a view can take.
        for (int slot = 2; slot < 12; ++slot)
            f->addView(caseId, Current, slot, 40, 30);
        f->tab->openCase(caseId);
        const QString path = received(photo(100, 100));
        f->tab->imageReceived(path);
        QCOMPARE(f->prompts().last("warning")->title, QStringLiteral("Warning!"));
        QCOMPARE(f->prompts().last("warning")->text,
            QStringLiteral(" Maximum amount of views reached. To add further views delete previous taken."));
        QCOMPARE(rows("SELECT COUNT(*) FROM images"), 0);
        // The file is removed even though nothing was stored.
        QVERIFY(!QFile::exists(path));
    }

    void truncatedPhotoStoresNothing()
    {
        f->tab->openCase(caseId);
        // Cut to the first 300 bytes, so the data begins like a JPEG but most of the picture is
        // missing.
        const QString path = received(photo(400, 300).left(300));
        f->tab->imageReceived(path);
        QCOMPARE(f->prompts().count("warning"), 1);
        QCOMPARE(f->prompts().last("warning")->text, QStringLiteral("The picture could not be read."));
        QCOMPARE(rows("SELECT COUNT(*) FROM views") + rows("SELECT COUNT(*) FROM images"), 0);
        QVERIFY(!window()->iconViews.at(2)->getHasPicture());
        QVERIFY(!QFile::exists(path));
    }

    void importSkipsWhatIsNoPicture()
    {
        f->addView(caseId, Current, 2, 400, 300);
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        QTemporaryDir source;
        QStringList files;
        // The text file bears a picture's extension and so passes the dialog's name filter; only
        // reading it shows what it is. It stands third, so that c.jpg proves the import goes on
        // after a failure.
        for (const char* name : {"a.jpg", "b.png", "notes.jpg", "c.jpg"}) {
            const QString path = source.path() + "/" + name;
            if (QByteArray(name) == "notes.jpg")
                writeFile(path, "no picture");
            else
                QVERIFY(QImage::fromData(photo(50, 40)).save(path));
            files << path;
        }
        int minute = 0;
        // Each reading of the clock is a minute later than the one before, starting at 10:00.
        // Stored names are built from the time, so the imported pictures get different ones.
        data()->setClock([&minute] { return QDateTime(QDate(2024, 3, 1), QTime(10, minute++)); });
        f->prompts().answer(files);
        QSignalSpy loading(f->tab, &Module::setLoading);
        f->tab->insertExternalImages();
        QList<int> progress;
        for (const auto& args : loading)
            progress << args.first().toInt();
        // Progress starts at 0 and grows by 100 / 4 = 25 for each file, counting the unreadable
        // one too. Otherwise the bar would never reach 100.
        QCOMPARE(progress, (QList<int>{0, 25, 50, 75, 100}));
        QCOMPARE(rows("SELECT COUNT(*) FROM images WHERE imageId = 2"), 3);
        QCOMPARE(f->prompts().count("warning"), 1);
        QVERIFY(f->prompts().last("warning")->text.contains("notes.jpg"));
        // The folder the files were chosen in is remembered for the next dialog.
        QCOMPARE(Common::getFolderLocation(), source.path());
        // The first reading, 10:00:00.000, gives the time part 100000000: hours, minutes, seconds
        // and milliseconds without separators.
        QVERIFY(QFile::exists(f->folder() + "2024-03-01-T100000000.jpg"));
        QCOMPARE(f->prompts().last("getOpenFileNames")->extra, QStringLiteral("Images (*.png *.xpm *.jpg)"));
    }

    void history_data()
    {
        QTest::addColumn<int>("previousFlag");
        QTest::addColumn<int>("rows");
        // Rows the popup should show, one per examination. A mole with flag 4 is traced back
        // through earlier examinations as long as the one before has flag 1 or 4; with 0 the chain
        // ends and only the current one is left.
        QTest::newRow("followed up before") << 1 << 3;
        QTest::newRow("carried before") << 4 << 3;
        QTest::newRow("plain before") << 0 << 1;
    }
    void history()
    {
        QFETCH(int, previousFlag);
        QFETCH(int, rows);
        for (const QString& exam : Exams)
            f->addView(caseId, exam, 2, 400, 300);
        f->addMole(caseId, Exams.at(0), 2, Mole, 1, {"a.jpg", "a.txt"});
        f->addMole(caseId, Exams.at(1), 2, Mole, previousFlag, {"b.jpg", "b.txt", "b2.jpg"});
        f->addMole(caseId, Current, 2, Mole, 4, {"c.jpg", "c.txt", "n.wav"});
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        // The point (153, 78) is slightly off the mole at (150, 80) and must still count as on it.
        // The next two numbers are the pointer's position on the screen.
        f->tab->mouseHoverEvent(Mole.x() + 3, Mole.y() - 2, 100, 100, true);
        DermoHistory* popup = window()->history;
        QVERIFY(popup->isVisible());
        // Three rows give 90 * 3 + 19 = 289, one row gives 109.
        QCOMPARE(popup->height(), 90 * rows + 19);
        // The row with the most pictures sets the width. The middle examination has b.jpg and
        // b2.jpg, so 110 * 2 + 12 = 232; without it there is one picture per row and 122. Text and
        // sound files take no space.
        QCOMPARE(popup->width(), 110 * (rows == 3 ? 2 : 1) + 12);
        // Clicks on the mole and its flag menu stay the mole's: the popup is beside it.
        const QRect mole = window()->dermoView->markOnScreen(Mole.x(), Mole.y());
        QVERIFY(mole.width() > 1);
        QVERIFY(!popup->geometry().intersects(mole));
        QVERIFY(!popup->geometry().contains(QPoint(100, 100)));

        // The popup stays through 25 moves off the mole and closes with the 26th, so a short slip
        // of the pointer does not make it vanish.
        for (int i = 0; i < 25; ++i)
            f->tab->mouseHoverEvent(300, 250, 100, 100, false);
        QVERIFY(popup->isVisible());
        f->tab->mouseHoverEvent(300, 250, 100, 100, false);
        QVERIFY(!popup->isVisible());
        f->tab->mouseHoverEvent(Mole.x(), Mole.y(), 100, 100, true);
        QVERIFY(popup->isVisible());
    }

    // With the pointer resting on a mole its popup stands beside it; moving straight on to
    // the body under the popup and clicking there marks a new mole (the click is the map's,
    // not the popup's), and the next picture goes to it.
    void clickUnderThePopupMarksANewMole()
    {
        f->addView(caseId, Current, 2, 400, 300);
        f->addMole(caseId, Current, 2, Mole, 0, {"m.jpg", "m.txt"});
        f->tab->show();
        // The view must really be on screen, since the test converts between scene, viewport and
        // screen positions.
        QVERIFY(QTest::qWaitForWindowExposed(f->tab));
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        DermoView* view = window()->dermoView;
        const QPoint onMole = view->viewport()->mapToGlobal(ViewEvents::viewportPos(view, Mole));
        f->tab->mouseHoverEvent(Mole.x(), Mole.y(), onMole.x(), onMole.y(), true);
        DermoHistory* popup = window()->history;
        QVERIFY(popup->isVisible());
        // The pointer stopped on the mole (it did not pass over it on its way to the body).
        QTest::qWait(HistoryPointer::MarkTime);
        // A point 30 pixels into the popup, converted back to the body map beneath. The check that
        // follows makes sure it falls on the 400 x 300 picture, as a click beside it would mark no
        // mole.
        const QPoint under = popup->geometry().topLeft() + QPoint(30, 30);
        const QPointF body = view->mapToScene(view->viewport()->mapFromGlobal(under));
        QVERIFY(QRectF(0, 0, 400, 300).contains(body));
        // However long the way across, it is no move off the mole.
        for (int i = 0; i < 30; ++i)
            ViewEvents::move(view, body, Qt::NoButton, under + QPoint(i % 2, 0));
        QVERIFY(popup->isVisible());
        ViewEvents::press(view, body, Qt::LeftButton, under);
        ViewEvents::release(view, body, Qt::LeftButton, under);
        QVERIFY(!popup->isVisible());
        // Marked positions are whole pixels, with the fraction cut off, not rounded.
        const QPoint marked(int(body.x()), int(body.y()));
        QCOMPARE(data()->getCurrentPoint(), marked);
        QVERIFY(f->tab->saveFile("new.jpg", DermoFixture::jpeg(20, 20)));
        QCOMPARE(db()->getFileXY(caseId, Current, 2, "new.jpg"), QPointF(marked));
        // One flag for the old mole and one for the new. The picture was stored at the new point,
        // not added to the mole the popup belonged to.
        QCOMPARE(rows("SELECT COUNT(*) FROM flags"), 2);
    }

    void historyWithoutPictures()
    {
        const int single = f->base.addCase({"05-05-2024 10.00"}, "77");
        f->addView(single, "05-05-2024 10.00", 2, 400, 300);
        // A mole with only a sound and a text file has nothing to show, so hovering over it must
        // open no popup.
        f->addMole(single, "05-05-2024 10.00", 2, Mole, 0, {"n.wav", "t.txt"});
        f->tab->openCase(single);
        f->tab->imageIconClicked(2);
        f->tab->mouseHoverEvent(Mole.x(), Mole.y(), 100, 100, true);
        QVERIFY(!window()->history->isVisible());
    }

    void openFromTheHistory()
    {
        f->addView(caseId, Exams.at(1), 2, 400, 300);
        f->addView(caseId, Current, 2, 400, 300);
        f->addMole(caseId, Exams.at(1), 2, Mole, 1, {"old.jpg", "old.txt"});
        f->addMole(caseId, Current, 2, Mole, 4, {"new.jpg"});
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        // The list needs an entry of this name for the tab to select when the picture is opened
        // from the history.
        new QListWidgetItem("old.jpg", window()->picFolder);
        // The report has to exist before the picture is opened, because the last checks expect the
        // picture to be put into it.
        f->tab->createReportTriggered();
        f->tab->mouseHoverEvent(Mole.x() + 2, Mole.y(), 100, 100, true);
        QStringList order;
        connect(f->tab, &DermoModuleBase::openImage, [&] { order << "image"; });
        connect(f->tab, &DermoModuleBase::loadMeasurement, [&](QByteArray text) { order << QString::fromUtf8(text); });
        // Sent straight from the popup in place of a click on one of its pictures. It names an
        // earlier examination than the one open.
        emit window()->history->openImageSignal("old.jpg", Exams.at(1));
        // The picture has to be opened before its measurement is loaded, as the measurement
        // belongs to the picture on screen.
        QCOMPARE(order, (QStringList{"image", "results"}));
        // The hover was at (152, 80), yet the current point is the mole's stored position. New
        // pictures and the report cell rely on that exact point.
        QCOMPARE(data()->getCurrentPoint(), Mole);
        QVERIFY(window()->picFolder->item(0)->isSelected());
        QVERIFY(f->tab->getReport()->cells().first()->isImage());
        QCOMPARE(f->tab->getReport()->cells().first()->getPos(), Mole);
    }

    void chooseACamera()
    {
        SimulatedPortableDevices::DeviceDescription a;
        a.friendlyName = QStringLiteral("Cam A");
        SimulatedPortableDevices::DeviceDescription b;
        b.friendlyName = QStringLiteral("Cam B");
        f->devices.addDevice(a);
        const QString idB = f->devices.addDevice(b);
        QTRY_VERIFY(window()->cameraNameAction->isVisible());
        f->prompts().answer(QStringLiteral("Cam B"));
        window()->chooseCameraAction->trigger();
        // The devices are offered in the order they were connected, joined here with a bar.
        QCOMPARE(f->prompts().last("getItem")->extra, QStringLiteral("Cam A|Cam B"));
        QTRY_COMPARE(window()->cameraNameAction->text(), QStringLiteral("Cam B"));
        QVERIFY(window()->cameraIconAction->isVisible());

        // From here on this object answers the prompts in place of the fixture's, so its own
        // record is the one to look at.
        UnplugWhileChoosing prompts;
        // Cam B disappears while the list is open and is then chosen all the same. The tab must
        // check the choice again afterwards and tell the user.
        prompts.beforeAnswer = [&] { f->devices.unplug(idB); };
        prompts.answer(QStringLiteral("Cam B"));
        f->tab->chooseCamera();
        QCOMPARE(prompts.last("warning")->text, QStringLiteral("The portable device 'Cam B' is no longer connected."));
    }

    void deviceComesAndGoes()
    {
        SimulatedPortableDevices::DeviceDescription description;
        description.friendlyName = QStringLiteral("Pocket Cam");
        const QString id = f->devices.addDevice(description);
        QTRY_VERIFY(window()->cameraNameAction->isVisible());
        // The name and the icon of the camera must both disappear, or the window would go on
        // showing a device that is gone.
        f->devices.unplug(id);
        QTRY_VERIFY(!window()->cameraNameAction->isVisible());
        QVERIFY(!window()->cameraIconAction->isVisible());
    }

    void noDevices()
    {
        // With no device connected the list holds one entry that is only a notice. Choosing it
        // must neither open a device nor cause a warning.
        f->prompts().answer(QStringLiteral("No devices found"));
        f->tab->chooseCamera();
        QCOMPARE(f->prompts().last("getItem")->title, QStringLiteral("Image Device"));
        QCOMPARE(f->prompts().last("getItem")->extra, QStringLiteral("No devices found"));
        QCOMPARE(f->devices.openings(), 0);
        QCOMPARE(f->prompts().count("warning"), 0);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
CORVANE_TEST_MAIN(TestDermoViewSlots)
#include "tst_dermoviewslots.moc"
