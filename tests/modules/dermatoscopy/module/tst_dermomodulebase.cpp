/*
 * Drives a DermoModuleBase through its public methods, its window's widgets and its signals, and
 * checks the result in the window, in the tab's folder on disk and in the database. A new fixture
 * with one case of three examinations is built before each test. Tests that need views, moles,
 * files or a signature store them before openCase, because opening is what loads them into the
 * tab. From there a test usually clicks a view icon, which sets the current point and the mole
 * tolerance that later file operations depend on.
 */
#include "modules/dermatoscopy/module/DermoModuleBase.h"

#include "framework/module/PicFolderModule.h"
#include "modules/dermatoscopy/bodymap/BodyMapGeometry.h"
#include "modules/dermatoscopy/bodymap/BodyMapScene.h"
#include "modules/dermatoscopy/bodymap/BodyMapSceneItem.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/device/Camera.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "tests/modules/dermatoscopy/support/BodyTabFixture.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QSignalSpy>

#include <tuple>

namespace {
const QStringList Exams = {"01-01-2024 10.00", "01-02-2024 10.00", "01-03-2024 10.00"};   // oldest first
// Relies on Exams being in date order, and on standing after it, since constants of one source
// file are initialised from top to bottom. The examination selector runs the other way, newest
// first, so Exams.at(i) is selector entry 2 - i.
const QString Newest = Exams.last();

// Sorted by name, so the result can be compared with a literal list whatever order the file system
// returns.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
}

// The body-map tab's core: cases, examinations, views, moles, files and signing.
class TestDermoModuleBase : public QObject
{
    Q_OBJECT
    BodyTabFixture* f = nullptr;
    // The case added in init(), with the three examinations of Exams. It is not open until a test
    // calls openCase.
    int caseId = 0;

    // The accessors go through the fixture on every call, so they hold as long as f->tab exists
    // and not after a test has deleted it.
    DermoModuleGUI* window() const { return f->window(); }
    DermoModuleDataDermo* data() const { return f->data(); }
    DermoView* view() const { return f->window()->dermoView; }
    QComboBox* selector() const { return f->window()->examinationBox; }

private slots:
    // Qt Test calls this before every test function and again for every data row, so rows cannot
    // see each other's signatures, views or files.
    void init()
    {
        f = new BodyTabFixture;
        caseId = f->base.addCase(Exams);
    }
    // Runs after a failed check too, because a failing QCOMPARE just returns from the test
    // function.
    void cleanup()
    {
        delete f;
    }

    void openCaseShowsTheNewestExamination()
    {
        f->addView(caseId, Newest, 2, 400, 300);
        f->addView(caseId, Newest, 5, 400, 300);
        f->addMole(caseId, Newest, 0, QPoint(120, 200), 0, {"m.jpg", "m.txt"});
        QSignalSpy notes(f->tab, &DermoModuleBase::updateNotes);
        QSignalSpy opened(f->tab, &DermoModuleBase::openingCaseAndExamination);
        // Two separate spies can count the signals but not tell which came first, so both lambdas
        // append to one list.
        QStringList order;
        connect(f->tab, &DermoModuleBase::updateNotes, [&] { order << "notes"; });
        connect(f->tab, &DermoModuleBase::openingCaseAndExamination, [&] { order << "opened"; });

        f->tab->openCase(caseId);

        QCOMPARE(selector()->count(), 3);
        QCOMPARE(selector()->itemText(0), Newest);
        QCOMPARE(selector()->itemText(2), Exams.first());
        QCOMPARE(window()->label1->text(), QStringLiteral("Anna Berg"));
        QCOMPARE(window()->label2->text(), QStringLiteral("512"));
        QCOMPARE(data()->getCurrentView(), 0);
        // Slots 0 and 1 have a picture although no view was stored for them; 2 and 5 have the
        // stored ones. Slot 3 is empty but still shown, as the place for the next view, while slot
        // 4 is both empty and hidden. isHidden() is used because it reports the widget's own
        // state, even when the window around it is not on screen.
        for (int slot = 0; slot < 12; ++slot) {
            const bool filled = slot == 0 || slot == 1 || slot == 2 || slot == 5;
            QCOMPARE(window()->iconViews.at(slot)->getHasPicture(), filled);
            QCOMPARE(!window()->iconViews.at(slot)->isHidden(), filled || slot == 3);
        }
        // The badge is a space followed by the number of moles, not of files: the one mole here
        // holds two files.
        QCOMPARE(window()->iconViews.at(0)->getBadgeText(), QStringLiteral(" 1"));
        QCOMPARE(filesIn(f->folder()), (QStringList{"m.jpg", "m.txt"}));
        QCOMPARE(view()->getScene()->getMoleCircles().size(), 1);
        QCOMPARE(order, (QStringList{"notes", "opened"}));
        QCOMPARE(opened.first(), (QList<QVariant>{caseId, Newest}));
        QCOMPARE(f->tab->getType(), 1);
        QCOMPARE(f->tab->getName(), QStringLiteral("Capillaroscopy Perlan"));
        QCOMPARE(f->tab->getHelpFileName(), QStringLiteral("CorvaneDermatoscopyHelp.chm"));
        QCOMPARE(f->tab->getDateNFinger(), QString());
    }

    void editable_data()
    {
        // The selector entry to show; 0 is the newest examination.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("signedNewest");
        QTest::addColumn<bool>("editable");
        QTest::newRow("newest unsigned") << 0 << false << true;
        QTest::newRow("older") << 1 << false << false;
        QTest::newRow("newest signed") << 0 << true << false;
    }
    void editable()
    {
        QFETCH(int, index);
        QFETCH(bool, signedNewest);
        QFETCH(bool, editable);
        // Signed before the case is opened, so the tab has to read the signature from the
        // database.
        if (signedNewest)
            f->sign(caseId, Newest);
        // Every examination gets view 2, so the click on slot 2 shows a picture in each row and
        // rotating is not off for want of one.
        for (const QString& exam : Exams)
            f->addView(caseId, exam, 2, 400, 300);
        f->tab->openCase(caseId);
        // For index 0 this changes nothing and the selector sends no signal; those rows check the
        // state openCase left.
        selector()->setCurrentIndex(index);
        QCOMPARE(window()->moleMenu->isEnabled(), editable);
        QCOMPARE(window()->deleteExaminationAction->isEnabled(), editable);
        f->tab->imageIconClicked(2);
        // Two rules are at work. The mole menu and deleting the examination need the newest
        // examination, unsigned; views, imports and recording just need an unsigned one. In the
        // row "older" the first pair is therefore off while everything from here on is enabled.
        const bool open = !signedNewest;
        QCOMPARE(window()->iconViews.at(3)->acceptDrops(), open);
        QVERIFY(!window()->iconViews.at(0)->acceptDrops());
        QCOMPARE(window()->picFolder->isSigned(), !open);
        QCOMPARE(window()->deleteViewAction->isEnabled(), open);
        QCOMPARE(window()->importPicturesAction->isEnabled(), open);
        QCOMPARE(window()->recordVideoAction->isEnabled(), open);
        QCOMPARE(window()->recordAction->isEnabled(), open);
        QCOMPARE(window()->rotateLeftAction->isEnabled(), open);
        QCOMPARE(f->tab->isExaminationSigned(), !open);
    }

    // The rows sit on both sides of a limit: the start point is (80, 80) once both sides reach 80,
    // and 79 on either side gives (0, 0). The tolerance grows with the picture: 1 for 80 x 80, 5
    // for 320 x 230, 27 for 1600 x 1200. An empty slot gives 0.
    void startPointAndTolerance_data()
    {
        QTest::addColumn<QSize>("size");   // empty: no view stored
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("79 x 200") << QSize(79, 200) << QPoint(0, 0) << 2;
        QTest::newRow("80 x 80") << QSize(80, 80) << QPoint(80, 80) << 1;
        QTest::newRow("200 x 79") << QSize(200, 79) << QPoint(0, 0) << 2;
        QTest::newRow("1600 x 1200") << QSize(1600, 1200) << QPoint(80, 80) << 27;
        QTest::newRow("320 x 230") << QSize(320, 230) << QPoint(80, 80) << 5;
        QTest::newRow("empty slot") << QSize() << QPoint(0, 0) << 0;
    }
    void startPointAndTolerance()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, start);
        QFETCH(int, tolerance);
        // A default QSize is -1 by -1 and so not valid, which is how the last row says that slot 2
        // stays empty.
        if (size.isValid())
            f->addView(caseId, Newest, 2, size.width(), size.height());
        f->tab->openCase(caseId);
        // Set after opening, so the click itself has to replace it; in every row but "80 x 80" the
        // expected value differs from 1.
        f->base.database->moleTolerance = 1;
        f->tab->imageIconClicked(2);
        QCOMPARE(data()->getCurrentPoint(), start);
        QCOMPARE(f->base.database->moleTolerance, tolerance);
        // The starting ring is on the scene of the picture now shown, sized for it.
        BodyMapScene* scene = view()->getScene();
        QCOMPARE(scene->getCursorCircle()->scene(), static_cast<QGraphicsScene*>(scene));
        QCOMPARE(scene->getCursorCircle()->rect(),
            BodyMapGeometry::cursorOutlineRect(start.x(), start.y(), scene->getSceneWidth() + scene->getSceneHeight()));
    }

    void unreadableViewShowsNothing()
    {
        // The database takes any bytes, so the write succeeds and the failure comes when the view
        // is decoded. The tab then has the same tolerance and point as for an empty slot.
        QVERIFY(f->base.database->writeViewsToDatabase(caseId, Newest, 2, "not a picture"));
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        QCOMPARE(f->base.database->moleTolerance, 0);
        QCOMPARE(data()->getCurrentPoint(), QPoint(0, 0));
        // It is not turned either: "Rotate Left" is off.
        QVERIFY(!window()->rotateLeftAction->isEnabled());
    }

    // View positions plus the crop offset are picture positions, both ways.
    void cropOffset()
    {
        f->addView(caseId, Newest, 2, 1000, 1000);
        f->addMole(caseId, Newest, 2, QPoint(150, 80), 0, {"m.jpg", "m.txt"});
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        // The crop starts at (100, 50), so view position (50, 30) is picture position (50 + 100,
        // 30 + 50) = (150, 80), exactly where the mole was stored.
        view()->selectedZoomRec(100, 50, 300, 200);
        f->tab->setMoleFolder(50, 30);
        QCOMPARE(data()->getCurrentPoint(), QPoint(150, 80));

        // Cleared first, so the point found below must come from the file's stored position and
        // not from the step before.
        data()->setCurrentPoint(0, 0);
        f->tab->selectedPointWithFileName(f->folder() + "m.jpg");
        QCOMPARE(data()->getCurrentPoint(), QPoint(150, 80));
        BodyMapScene* scene = view()->getScene();
        // The way back: the ring is drawn at (150 - 100, 80 - 50) = (50, 30), in view positions,
        // although the current point is kept in picture positions.
        QCOMPARE(scene->getCursorCircle()->rect(),
            BodyMapGeometry::moleCircleRect(50, 30, scene->getSceneWidth() + scene->getSceneHeight()));
    }

    void saveFileOnSignedExaminationTellsOnce()
    {
        f->sign(caseId, Newest);
        f->tab->openCase(caseId);
        // A picture and its results text are saved as two calls. Both are refused, but the user
        // sees one box for the pair.
        QVERIFY(!f->tab->saveFile("2024-01-01-T1.jpg", DermoFixture::jpeg(20, 20)));
        QVERIFY(!f->tab->saveFile("2024-01-01-T1.txt", "results"));
        QCOMPARE(f->prompts().count("information"), 1);
        QCOMPARE(f->prompts().last("information")->text,
            QStringLiteral("Current examination is signed,\n therefore the image will not be saved to the database."));
        QCOMPARE(f->base.number("SELECT COUNT(*) FROM files"), 0);
    }

    void saveFileJoinsTheMoleWhateverTheHandTabLeft()
    {
        f->addView(caseId, Newest, 2, 1600, 1200);
        f->addMole(caseId, Newest, 2, QPoint(500, 500), 0, {"old.jpg", "old.txt"});
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        f->tab->setMoleFolder(0, 0);
        // The click on a 1600 x 1200 view set the tolerance to 27, which covers these 20 pixels;
        // the 1 set next does not. Saving therefore has to restore the view's own tolerance, or
        // the files would start a second mole at (520, 500).
        data()->setCurrentPoint(520, 500);   // 20 pixels beside the mole
        f->base.database->moleTolerance = 1;   // as the hand tab's sync leaves it
        QVERIFY(f->tab->saveFile("new.jpg", DermoFixture::jpeg(20, 20)));
        QVERIFY(f->tab->saveFile("new.txt", "results"));
        QCOMPARE(f->base.database->getFileXY(caseId, Newest, 2, "new.jpg"), QPointF(500, 500));
        QCOMPARE(f->base.database->getFileXY(caseId, Newest, 2, "new.txt"), QPointF(500, 500));
        // Still one mole, so the badge also stays at " 1" although the mole now has two pictures.
        QCOMPARE(f->base.number("SELECT COUNT(*) FROM flags"), 1);
        QCOMPARE(window()->iconViews.at(2)->getBadgeText(), QStringLiteral(" 1"));
        QCOMPARE(view()->getScene()->getCountLabels().size(), 1);   // two pictures now
        QVERIFY(filesIn(f->folder()).contains("new.jpg"));
    }

    // Older versions stored one name at two moles of a view. A click on a mole lists its
    // files only, and what the list does with a name (open, comments, replace, delete) acts
    // on the file listed; the view's list shows such a name once, its first file.
    void twoMolesHoldingOneName()
    {
        const QPoint a(225, 523);
        const QPoint b(301, 700);
        DermoDatabase* db = f->base.database;
        db->moleTolerance = 0;
        // The picture's colour and the text's first letter tell which mole a file came from, since
        // the names are equal.
        for (const auto& [at, colour, text] :
            {std::tuple(a, Qt::red, "A results"), std::tuple(b, Qt::blue, "B results")}) {
            QVERIFY(db->writeFileToDatabase(
                caseId, Newest, 0, at.x(), at.y(), "dup.jpg", DermoFixture::jpeg(40, 30, colour)));
            QVERIFY(db->writeFileToDatabase(caseId, Newest, 0, at.x(), at.y(), "dup.txt", text));
            QVERIFY(db->writeFlags(caseId, Newest, 0, at.x(), at.y(), 0));
        }
        // A name that only mole b has; selecting it is a sure way to make b current.
        QVERIFY(db->writeFileToDatabase(caseId, Newest, 0, b.x(), b.y(), "b.jpg", DermoFixture::jpeg(40, 30)));
        // Reads the file the tab wrote to its folder. JPEG does not keep colours exactly, so the
        // checks ask for a channel above 200 instead of an exact colour.
        auto shownColour = [&] { return QImage(f->folder() + "dup.jpg").pixelColor(20, 15); };
        // The list's thumbnail of "dup.jpg" (none while it is being made).
        auto thumbnailColour = [&] {
            const QList<QListWidgetItem*> items = window()->picFolder->findItems("dup.jpg", Qt::MatchExactly);
            // An invalid QColor has all channels at 0, so the comparison fails and QTRY_VERIFY
            // keeps polling until the thumbnail is ready.
            if (items.isEmpty() || items.first()->icon().isNull())
                return QColor();
            const QImage icon = items.first()->icon().pixmap(40, 30).toImage();
            return icon.pixelColor(icon.width() / 2, icon.height() / 2);
        };
        auto storedAt = [&](QPoint at, const QString& name) {
            return db->getFile(caseId, Newest, 0, name, at.x(), at.y());
        };
        f->tab->openCase(caseId);
        // Five files are stored, two at a and three at b, but the folder holds three names because
        // both pairs of "dup" share theirs.
        QCOMPARE(filesIn(f->folder()), (QStringList{"b.jpg", "dup.jpg", "dup.txt"}));
        QVERIFY(shownColour().red() > 200);

        // The view's list: its "dup.jpg" is A's, whichever mole is current.
        f->tab->selectedPointWithFileName(f->folder() + "b.jpg");
        QCOMPARE(data()->getCurrentPoint(), b);
        f->tab->selectedPointWithFileName(f->folder() + "dup.jpg");
        QCOMPARE(data()->getCurrentPoint(), a);

        QTRY_VERIFY(thumbnailColour().red() > 200);
        // The folder has the same three names as before, so the names prove nothing here. The
        // contents must have been rewritten from b's records, and the thumbnail renewed although
        // its name did not change.
        f->tab->setMoleFolder(b.x(), b.y());
        QCOMPARE(filesIn(f->folder()), (QStringList{"b.jpg", "dup.jpg", "dup.txt"}));
        QVERIFY(shownColour().blue() > 200);
        QTRY_VERIFY(thumbnailColour().blue() > 200);
        f->tab->selectedPointWithFileName(f->folder() + "dup.txt");
        QCOMPARE(data()->getCurrentPoint(), b);
        QCOMPARE(f->tab->getTextData("dup.txt"), QStringLiteral("B results"));
        f->tab->txtFileChanged("dup.txt", "B changed");
        QCOMPARE(storedAt(b, "dup.txt"), QByteArray("B changed"));
        QCOMPARE(storedAt(a, "dup.txt"), QByteArray("A results"));
        // Save Image over B's picture replaces B's, A's stays.
        QVERIFY(f->tab->saveFiles({"dup.jpg", "dup.txt"}, {DermoFixture::jpeg(40, 30, Qt::green), "new"}, true));
        QVERIFY(QImage::fromData(storedAt(b, "dup.jpg")).pixelColor(20, 15).green() > 200);
        QCOMPARE(storedAt(b, "dup.txt"), QByteArray("new"));
        QVERIFY(QImage::fromData(storedAt(a, "dup.jpg")).pixelColor(20, 15).red() > 200);
        QVERIFY(shownColour().green() > 200);

        f->tab->setMoleFolder(a.x(), a.y());
        QCOMPARE(filesIn(f->folder()), (QStringList{"dup.jpg", "dup.txt"}));
        QVERIFY(shownColour().red() > 200);
        // Mole a is current, so a's picture goes and b's files keep their contents.
        QVERIFY(f->tab->deleteFile("dup.jpg"));
        QVERIFY(storedAt(a, "dup.jpg").isEmpty());
        QCOMPARE(storedAt(b, "dup.txt"), QByteArray("new"));
    }

    // The circle of a mole whose last file went leaves the view.
    void deletingTheLastFileClearsItsCircle()
    {
        f->addView(caseId, Exams.first(), 2, 400, 300);
        f->addMole(caseId, Exams.first(), 2, QPoint(100, 100), 0, {"m.jpg", "m.txt"});
        f->tab->openCase(caseId);
        // Entry 2 is the oldest examination, which is unsigned, so its files can still be deleted.
        selector()->setCurrentIndex(2);
        f->tab->imageIconClicked(2);
        QCOMPARE(view()->getScene()->getMoleCircles().size(), 1);
        QSignalSpy removed(f->tab, &DermoModuleBase::removeThumbnail);
        // "m.txt" was stored at the mole as well, yet deleting the picture is enough to remove the
        // circle and bring the badge to " 0".
        QVERIFY(f->tab->deleteFile("m.jpg"));
        QCOMPARE(removed.first().first().toString(), f->folder() + "m.jpg");
        QVERIFY(view()->getScene()->getMoleCircles().isEmpty());
        QCOMPARE(window()->iconViews.at(2)->getBadgeText(), QStringLiteral(" 0"));
    }

    void textsAndRecordings()
    {
        f->addView(caseId, Newest, 2, 400, 300);
        const QString videos = f->base.folder.path() + "/Videos/";
        QDir().mkpath(videos);
        writeFile(videos + "V01012024_100000.avi", "video");
        DermoDatabase* db = f->base.database;
        // For a recording the database holds the path of the video file as UTF-8, not the video
        // itself.
        QVERIFY(db->writeFileToDatabase(
            caseId, Newest, 2, 100, 100, "V01012024_100000.avi", (videos + "V01012024_100000.avi").toUtf8()));
        // This path lies outside the Videos folder; double-clicking the entry must open nothing,
        // so the opener's count stays at 1.
        QVERIFY(db->writeFileToDatabase(caseId, Newest, 2, 100, 100, "V2.avi", "/etc/passwd"));
        // The length 9 is needed to keep the bytes after the zero byte (4 + 1 + 4); without it the
        // array would end at "text". Reading the text back stops at the zero byte.
        QVERIFY(db->writeFileToDatabase(caseId, Newest, 2, 100, 100, "n.txt", QByteArray("text\0junk", 9)));
        QVERIFY(db->writeFlags(caseId, Newest, 2, 100, 100, 0));
        f->tab->openCase(caseId);
        f->tab->imageIconClicked(2);
        f->tab->selectedPointWithFileName(f->folder() + "n.txt");
        QCOMPARE(f->tab->getTextData("n.txt"), QStringLiteral("text"));
        f->tab->doubleClickedOnOtherFile(f->folder() + "V01012024_100000.avi");
        QCOMPARE(f->opener.opened.size(), 1);
        QCOMPARE(f->opener.opened.first().toLocalFile(), QFileInfo(videos + "V01012024_100000.avi").canonicalFilePath());
        f->tab->doubleClickedOnOtherFile(f->folder() + "V2.avi");
        QCOMPARE(f->opener.opened.size(), 1);
        f->tab->txtFileChanged("n.txt", "changed ü");
        QCOMPARE(f->tab->getTextData("n.txt"), QStringLiteral("changed ü"));
    }

    void newAndDeletedExaminations()
    {
        f->tab->openCase(caseId);
        // A fixed clock makes the new name predictable: day, month and year, then the time with a
        // dot, "01-04-2024 09.30".
        f->base.database->setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(9, 30)); });
        QSignalSpy opened(f->tab, &DermoModuleBase::openingCaseAndExamination);
        f->tab->newExaminationTriggered();
        QCOMPARE(selector()->count(), 4);
        QCOMPARE(selector()->currentIndex(), 0);
        QCOMPARE(data()->getCurrentExamination(), QStringLiteral("01-04-2024 09.30"));
        QCOMPARE(opened.last().at(1).toString(), QStringLiteral("01-04-2024 09.30"));

        // Answers are queued before the box appears and used up by it, so this one serves the
        // first deletion and leaves none for the second.
        f->prompts().answer(int(QMessageBox::Ok));
        f->tab->deleteExaminationFunc();
        QCOMPARE(f->prompts().last("dialog")->text, QStringLiteral("MessageDialog"));
        QCOMPARE(selector()->count(), 3);
        QCOMPARE(data()->getCurrentExamination(), Newest);
        QCOMPARE(f->base.number("SELECT COUNT(*) FROM examinations"), 3);

        f->tab->deleteExaminationFunc();   // cancelled
        QCOMPARE(selector()->count(), 3);
    }

    void lastExaminationIsKept()
    {
        const int single = f->base.addCase({"05-05-2024 10.00"}, "77");
        f->tab->openCase(single);
        f->tab->deleteExaminationFunc();
        QCOMPARE(f->prompts().last("warning")->text, QStringLiteral("You cannot delete the last examination"));
        QCOMPARE(selector()->count(), 1);
        // The refusal comes before the confirmation dialog, which must not have been asked.
        QCOMPARE(f->prompts().count("dialog"), 0);
    }

    void operationsForTheCombinedModule()
    {
        f->addView(caseId, Newest, 2, 400, 300);
        f->sign(caseId, Newest);
        f->tab->openCase(caseId);
        QCOMPARE(f->tab->getFileMenu(), window()->fileMenu);
        // Choosing a camera follows this call alone, while importing also needs an unsigned
        // examination and so stays off here.
        f->tab->setImportActionsEnabled(true);
        QVERIFY(window()->chooseCameraAction->isEnabled());
        QVERIFY(!window()->importPicturesAction->isEnabled());
        f->tab->setImportActionsEnabled(false);
        QVERIFY(!window()->chooseCameraAction->isEnabled());
        f->tab->setGridChecked(true);
        QVERIFY(window()->gridAction->isChecked());
        // Created after setGridChecked, so it counts just the user's trigger.
        QSignalSpy grid(f->tab, &DermoModuleBase::gridFunc);
        window()->gridAction->trigger();
        QCOMPARE(grid.count(), 1);
        QSignalSpy record(f->tab, &DermoModuleBase::openRecord);
        emit window()->showVideoR();
        QCOMPARE(record.count(), 1);
    }

    // The camera thread ends before the tab is gone.
    void destructionWithADeviceConnected()
    {
        SimulatedPortableDevices::DeviceDescription description;
        description.friendlyName = QStringLiteral("Pocket Cam");
        f->devices.addDevice(description);
        Camera* camera = f->tab->getCamera();
        QVERIFY(camera);
        // The camera runs in its own thread, so the connection has to be waited for.
        QTRY_COMPARE(f->devices.activeSinks(), 1);
        QTRY_VERIFY(window()->cameraNameAction->isVisible());
        QCOMPARE(window()->cameraNameAction->text(), QStringLiteral("Pocket Cam"));
        // The spy records directly in the emitting thread, so the count is right after the delete
        // without an event loop. One emission shows that the thread had ended by the time the
        // destructor returned.
        QSignalSpy finished(camera, &QThread::finished);
        delete f->tab;
        // The fixture is deleted later, in cleanup(), and must not be left with a pointer to the
        // tab that is gone.
        f->tab = nullptr;
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f->devices.activeSinks(), 0);
    }

    void noCameraWithoutAPrivateFolder()
    {
        // Built without a private folder, the tab has no camera object; opening a case and asking
        // for a device must still work with that null.
        DermoModuleBase tab(nullptr, f->base.database, QString());
        QVERIFY(!tab.getCamera());
        tab.openCase(caseId);
        tab.chooseCamera();
        QCOMPARE(f->prompts().last("getItem")->text, QStringLiteral("Select Image Device:"));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included here,
// after the class.
CORVANE_TEST_MAIN(TestDermoModuleBase)
#include "tst_dermomodulebase.moc"
