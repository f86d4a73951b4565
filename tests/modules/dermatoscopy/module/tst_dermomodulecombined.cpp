/*
 * Exercises DermoModuleCombined, which joins a hand tab and a body tab over one database with
 * shared notes and one report. A test typically acts on one side, through a selector, an action or
 * a signal, and checks what reached the other tab, the notes window, the report and the stored
 * records. Choosing an examination in either tab moves the other, and signing in the notes window
 * locks both. Database failures are produced with SQLite triggers that abort a write, so the tests
 * can check what is kept and how many boxes appear. The device source and the report date are set
 * globally, so init() and cleanup() have to set and reset them in a fixed order.
 */
#include "modules/dermatoscopy/module/DermoModuleCombined.h"

#include "framework/audio/AudioSampleConverter.h"
#include "framework/report/CreateReport.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/PicFolderModule.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/summary/CapiDocument.h"
#include "modules/capillaroscopy/summary/SummaryForm.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/device/KeptDevicePhotos.h"
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "modules/dermatoscopy/module/DermoModuleCapi.h"
#include "modules/dermatoscopy/notes/DermoNotes.h"
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"
#include "modules/dermatoscopy/report/DermoCreateReportTable.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "platform/portabledevice/PortableDevices.h"
#include "platform/portabledevice/SimulatedPortableDevices.h"
#include "tests/modules/dermatoscopy/support/DermoFixture.h"
#include "tests/modules/dermatoscopy/support/ReportHelpers.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include "framework/cases/TextEditNotes.h"

namespace {
const QStringList Exams = {"01-01-2024 10.00", "01-02-2024 10.00", "01-03-2024 10.00"};   // oldest first
const QString Newest = Exams.last();
const QString Oldest = Exams.first();

// Eight texts in the order the database stores them, notes first and the doctor's name last. With
// the examination's name as tag, every text shows where it belongs: the first one of the newest is
// "01-03-2024 10.00 notes".
QStringList notesRecord(const QString& tag)
{
    return {tag + " notes", tag + " anamnesis", tag + " hereditary", tag + " skin type", tag + " previous",
        tag + " status", tag + " actions", tag + " Dr."};
}

// The selector's texts in their shown order, so comparing two boxes checks the order as well as
// the content.
QStringList entries(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
}

// The combined module: its two tabs, the examination sync, the shared notes and report.
class TestDermoModuleCombined : public QObject
{
    Q_OBJECT
    DermoFixture* f = nullptr;
    // Not touched by the tests themselves; it exists from before the module is built until after
    // the module is gone.
    FakeAudioSource* audio = nullptr;
    SimulatedPortableDevices* devices = nullptr;
    DermoModuleCombined* module = nullptr;
    int caseId = 0;

    // These look the tabs up through module on every call, so they stay right after a test has
    // replaced the module.
    DermoModuleBase* body() const { return module->bodyTab(); }
    DermoModuleCapi* hand() const { return module->handTab(); }
    QComboBox* bodySelector() const { return body()->getWindow()->examinationBox; }
    QComboBox* handSelector() const { return hand()->moduleWindow()->examinationBox; }
    DermoDatabase* db() const { return f->database; }
    // Reads the database and not the notes window, so a test can tell stored text from text that
    // is merely typed.
    QStringList storedNotes(const QString& examination)
    {
        QStringList texts;
        QList<bool> flags;
        db()->getNotes(caseId, examination, &texts, &flags);
        return texts;
    }
    // The files the hand tab has written for its current finger and examination, sorted by name.
    QStringList handFolder() const
    {
        return QDir(hand()->getFolderPath()).entryList(QDir::Files, QDir::Name);
    }
    // Hand pictures are stored under image id 1000, at the map point of their finger, and get a
    // flags record like a mole. A failing QVERIFY in here leaves just this helper; the calling
    // test runs on, though it is marked as failed.
    void storeFingerFile(const QString& examination, const QString& finger, const QString& name)
    {
        const QPoint at = MapScene::fingerToPoint(finger);
        QVERIFY(db()->writeFileToDatabase(caseId, examination, 1000, at.x(), at.y(), name, DermoFixture::jpeg(8, 8)));
        QVERIFY(db()->writeFlags(caseId, examination, 1000, at.x(), at.y(), 0));
    }
    void signInTheNotesWindow()
    {
        // The answer must be queued before the signal, because the confirmation box is asked while
        // the signal is being handled.
        f->prompts.answer(int(QMessageBox::Ok));
        emit module->notes()->signButton->released();
    }

private slots:
    void init()
    {
        f = new DermoFixture;
        audio = new FakeAudioSource(AudioSampleConverter::noteFormat());
        devices = new SimulatedPortableDevices;
        // Has to come before the module is built, so that its device code meets the simulated
        // devices.
        PortableDevices::install(devices);
        CreateReport::setDateSource([] { return QDate(2024, 2, 1); });
        caseId = f->addCase(Exams);
        // Both flags are false. The second is the signature, so all three examinations start
        // unsigned.
        for (const QString& exam : Exams)
            QVERIFY(db()->writeNotes(caseId, exam, notesRecord(exam), {false, false}));
        module = new DermoModuleCombined(nullptr, db());
    }
    void cleanup()
    {
        // The reverse of init(): the module goes first because it still uses the database and the
        // devices. The global device pointer is cleared before the object it points to is deleted.
        delete module;
        CreateReport::setDateSource(nullptr);
        PortableDevices::install(nullptr);
        delete devices;
        delete audio;
        delete f;
    }

    void tabsAndForwarding()
    {
        QTabWidget* tabs = module->tabs();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Hand Map"));
        QCOMPARE(tabs->widget(0), static_cast<QWidget*>(hand()));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Body Map"));
        QCOMPARE(tabs->iconSize(), QSize(25, 25));
        QVERIFY(!tabs->tabIcon(0).isNull() && !tabs->tabIcon(1).isNull());

        // The hand tab is current at the start and is type 0; the body tab is type 1. The help
        // file follows the current tab in the same way.
        QCOMPARE(module->getType(), 0);
        QCOMPARE(module->getName(), QStringLiteral("Capillaroscopy Perlan"));
        QCOMPARE(module->getNotesWidget(), static_cast<QWidget*>(module->notes()));
        // The notes window belongs to the combined module, so the hand tab must not offer one of
        // its own.
        QVERIFY(!hand()->getNotesWidget());
        QCOMPARE(module->getHelpFileName(), QStringLiteral("CorvaneCapillaroscopyHelp.chm"));
        tabs->setCurrentIndex(1);
        QCOMPARE(module->getType(), 1);
        QCOMPARE(module->getHelpFileName(), QStringLiteral("CorvaneDermatoscopyHelp.chm"));
        tabs->setCurrentIndex(0);
        QCOMPARE(module->getType(), 0);

        // Snapshots go to the current tab: the hand tab names them by finger.
        module->openCase(caseId);
        // The name starts with the initials of Anna Berg. The body tab returns an empty name for
        // the same call.
        QVERIFY(module->getDateNFinger().startsWith(QStringLiteral("AB ")));
        tabs->setCurrentIndex(1);
        QCOMPARE(module->getDateNFinger(), QString());
        QCOMPARE(module->getCurrentCaseId(), caseId);

        module->setFilter(1, true);
        QVERIFY(body()->getWindow()->gridAction->isChecked());
        module->videoPaused();   // reaches the hand tab, though not current
        // The body tab is still current here, yet the hand tab's contrast action is checked: the
        // first argument picks the tab, not what is shown.
        module->setFilter(0, true);
        QVERIFY(hand()->moduleWindow()->contrastAction->isChecked());
    }

    // The hand window shows the body window's "&File" menu, once, before "Examination".
    void sharedFileMenu()
    {
        const QList<QAction*> bar = hand()->moduleWindow()->menuBar->actions();
        QStringList titles;
        for (QAction* action : bar)
            titles << action->text();
        QCOMPARE(titles, (QStringList{"&File", "Examination"}));
        // The pointers are compared, because both windows must share one menu; a copy with equal
        // titles would not follow later changes.
        QCOMPARE(bar.first()->menu(), body()->getFileMenu());
        QStringList actions;
        // Separators have no text and would add empty entries to the list.
        for (QAction* action : body()->getFileMenu()->actions())
            if (!action->isSeparator())
                actions << action->text();
        QCOMPARE(actions,
            (QStringList{"Choose Camera Device", "Export Case", "Create Examination Report", "Import External Pictures"}));

        // The hand tab's own report and export entries do nothing.
        hand()->createReportTriggered();
        hand()->exportCaseTriggered();
        QVERIFY(!body()->getReport()->isVisible());
        QCOMPARE(f->prompts.asked.size(), 0);
    }

    void fileMenuFollowsTheTab_data()
    {
        QTest::addColumn<bool>("signedNewest");
        QTest::newRow("unsigned") << false;
        QTest::newRow("signed") << true;
    }
    void fileMenuFollowsTheTab()
    {
        QFETCH(bool, signedNewest);
        // The signature is the second flag, written before the case is opened.
        if (signedNewest)
            QVERIFY(db()->writeNotes(caseId, Newest, notesRecord(Newest), {false, true}));
        module->openCase(caseId);
        DermoModuleGUI* window = body()->getWindow();
        module->tabs()->setCurrentIndex(1);
        // Choosing a camera does not depend on the signature, whereas importing does.
        QVERIFY(window->chooseCameraAction->isEnabled());
        QCOMPARE(window->importPicturesAction->isEnabled(), !signedNewest);
        module->tabs()->setCurrentIndex(0);
        // The menu also hangs in the hand window, so both actions have to be off while that tab is
        // current, signed or not.
        QVERIFY(!window->chooseCameraAction->isEnabled());
        QVERIFY(!window->importPicturesAction->isEnabled());
    }

    void examinationSync()
    {
        module->openCase(caseId);
        QCOMPARE(body()->getModuleData()->getCurrentExamination(), Newest);
        QCOMPARE(hand()->getModuleData()->getCurrentExamination(), Newest);

        // Chosen in the body tab: the hand tab follows and its answer does not come back.
        QSignalSpy bodyAnnounced(body(), &DermoModuleBase::openingCaseAndExamination);
        // Entry 2 of the newest-first list is the oldest examination.
        bodySelector()->setCurrentIndex(2);
        QCOMPARE(handSelector()->currentText(), Oldest);
        QCOMPARE(hand()->getModuleData()->getCurrentExamination(), Oldest);
        QCOMPARE(bodyAnnounced.count(), 1);

        // Chosen in the hand tab: the body tab follows.
        handSelector()->setCurrentIndex(1);
        QCOMPARE(bodySelector()->currentText(), Exams.at(1));
        QCOMPARE(body()->getModuleData()->getCurrentExamination(), Exams.at(1));

        // Created in the hand tab: both list it and show it.
        db()->setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(9, 30)); });
        hand()->newExaminationTriggered();
        const QString added = QStringLiteral("01-04-2024 09.30");
        // Both boxes must hold the same names in the same order, since each tab turns a selector
        // position into an examination.
        QCOMPARE(entries(handSelector()), entries(bodySelector()));
        QCOMPARE(bodySelector()->count(), 4);
        QCOMPARE(hand()->getModuleData()->getCurrentExamination(), added);
        QCOMPARE(body()->getModuleData()->getCurrentExamination(), added);
        QCOMPARE(bodySelector()->currentText(), added);
    }

    // The first opening opens the case in the body tab twice and reads its views for the
    // first only; every later opening reads them again.
    void laterOpeningsReadTheViewsAgain()
    {
        QVERIFY(db()->writeViewsToDatabase(caseId, Newest, 2, DermoFixture::jpeg(40, 30, Qt::red)));
        module->openCase(caseId);
        // Entry 2 comes after the two body pictures and pairs the view number with its image.
        // value() returns an empty pair when the entry is missing, so the check fails instead of
        // reading past the end.
        const auto viewTwo = [this] { return ReportHelpers::mapViewPictures(*body()->getReport()).value(2); };
        QCOMPARE(viewTwo().first, 2);
        // Two QImages are equal only if their formats match too, hence the conversion of the
        // decoded view.
        QCOMPARE(viewTwo().second, QImage::fromData(db()->getView(caseId, Newest, 2)).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(body()->getWindow()->iconViews.at(2)->getHasPicture(), true);

        // Written straight to the database, behind the module's back. If the second opening reused
        // the pictures of the first, the report would still show red.
        QVERIFY(db()->writeViewsToDatabase(caseId, Newest, 2, DermoFixture::jpeg(40, 30, Qt::blue)));
        module->openCase(caseId);
        QCOMPARE(viewTwo().second, QImage::fromData(db()->getView(caseId, Newest, 2)).convertToFormat(QImage::Format_RGB32));
    }

    void laterCasesOpenInBothThroughTheSync()
    {
        module->openCase(caseId);
        // Its examinations differ from those of the first case, so entries left over from that
        // case would show in the comparison of the selectors.
        const int other = f->addCase({"05-05-2024 10.00", "06-06-2024 10.00"}, "77");
        module->openCase(other);   // hand tab current
        QCOMPARE(hand()->getModuleData()->getCaseId(), other);
        QCOMPARE(body()->getModuleData()->getCaseId(), other);
        QCOMPARE(body()->getModuleData()->getCurrentExamination(), QStringLiteral("06-06-2024 10.00"));
        QCOMPARE(entries(bodySelector()), entries(handSelector()));
    }

    void signingLocksBothTabs()
    {
        module->openCase(caseId);
        DermoModuleGUI* bodyWindow = body()->getWindow();
        // Checked before signing, so that the disabled states below can be put down to the
        // signature.
        QVERIFY(hand()->moduleWindow()->followUpMenu->isEnabled());
        QVERIFY(hand()->moduleWindow()->deleteAction->isEnabled());
        QVERIFY(bodyWindow->deleteExaminationAction->isEnabled());
        signInTheNotesWindow();
        QVERIFY(db()->getSigned(caseId, Newest));
        QVERIFY(!hand()->moduleWindow()->deleteAction->isEnabled());
        QVERIFY(!bodyWindow->deleteExaminationAction->isEnabled());
        QVERIFY(!bodyWindow->moleMenu->isEnabled());
        QVERIFY(!bodyWindow->importPicturesAction->isEnabled());
        QVERIFY(!hand()->moduleWindow()->followUpMenu->isEnabled());
        QVERIFY(!hand()->moduleWindow()->recordAction->isEnabled());
        QVERIFY(module->isExaminationSigned());
        // A snapshot handed to the hand tab is refused, the box shown every second write.
        DermoModuleDataDermo* handData = hand()->getModuleData();
        // Both writes are refused but return different values, 0 for the picture and 2 for its
        // results, and neither leaves a record.
        QCOMPARE(handData->writeFile("AB R5-A.jpg", DermoFixture::jpeg(20, 20)), 0);
        QCOMPARE(handData->writeFile("AB R5-A.txt", "results"), 2);
        QCOMPARE(f->number("SELECT COUNT(*) FROM files"), 0);
    }

    // Sign while the database takes no notes: neither tab is locked, the file holds no
    // signature, one box says so, and the typed notes stay in the window.
    void signingTheDatabaseRefuses()
    {
        module->openCase(caseId);
        // Stores anything still waiting before the trigger exists, so the one refused write is the
        // one made by signing.
        module->notes()->flushPendingSave();
        // A TEMP trigger is visible just to the connection that created it, so exec() has to run
        // on the connection the module writes through.
        f->exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON report BEGIN SELECT RAISE(ABORT, 'full'); END");
        module->notes()->notesEditor->setPlainText("typed on a full disk");
        signInTheNotesWindow();
        QVERIFY(!db()->getSigned(caseId, Newest));
        // The earlier record is still complete: a refused store must not have cleared it first.
        QCOMPARE(storedNotes(Newest), notesRecord(Newest));
        QVERIFY(!module->isExaminationSigned());
        QVERIFY(hand()->moduleWindow()->deleteAction->isEnabled());
        QVERIFY(body()->getWindow()->deleteExaminationAction->isEnabled());
        QVERIFY(module->notes()->notesEditor->isEnabled());
        QCOMPARE(module->notes()->notesEditor->toPlainText(), QStringLiteral("typed on a full disk"));
        QCOMPARE(f->prompts.count("warning"), 1);
        QCOMPARE(f->prompts.last("warning")->title, QStringLiteral("Sign Examination"));
    }

    // Sign locks the hand tab's summary: values kept from a refused store go first, and
    // while the database refuses them the examination stays unsigned and one box says why.
    void signingStoresTheHandSummaryFirst()
    {
        module->openCase(caseId);
        hand()->moduleWindow()->summaryAction->trigger();
        hand()->summaryDocument()->getFormWidget()->findChild<QLineEdit*>("density1_R3")->setText("8");
        // A store may insert a record or update one, so both are refused, each by a trigger with
        // its own name for the DROP statements below.
        for (const char* change : {"INSERT", "UPDATE"})
            f->exec(QString("CREATE TEMP TRIGGER refuse%1 BEFORE %1 ON summary BEGIN SELECT RAISE(ABORT, 'full'); END")
                        .arg(change));
        // Closing the form tries to store the value and gives the first box. Signing tries again
        // before it writes the signature and gives the second.
        hand()->summaryDocument()->close();
        QCOMPARE(f->prompts.count("warning"), 1);
        signInTheNotesWindow();
        QVERIFY(!db()->getSigned(caseId, Newest));
        QVERIFY(!module->isExaminationSigned());
        QVERIFY(module->notes()->notesEditor->isEnabled());
        QVERIFY(hand()->moduleWindow()->summaryAction->isEnabled());
        QCOMPARE(f->prompts.count("warning"), 2);
        QVERIFY(f->prompts.last("warning")->text.startsWith(
            "The examination was not signed: the case database could not store the summary of examination "));

        f->exec("DROP TRIGGER temp.refuseINSERT");
        f->exec("DROP TRIGGER temp.refuseUPDATE");
        // With the triggers gone the same step stores the kept 8 and then signs; the number of
        // boxes stays at 2.
        signInTheNotesWindow();
        QVERIFY(db()->getSigned(caseId, Newest));
        // The loaded form is a new widget without a parent, so the scoped pointer has to delete
        // it.
        QScopedPointer<QWidget> stored(SummaryForm::load(db()->getSummary(caseId, Newest)));
        QVERIFY(stored);
        QCOMPARE(stored->findChild<QLineEdit*>("density1_R3")->text(), QStringLiteral("8"));
        QCOMPARE(f->prompts.count("warning"), 2);
    }

    // A photo from the device the database refused is kept for its examination, the
    // owner's alone: the examination's next opening tells once that it still waits (the
    // tabs open it twice), and Sign asks before it drops it.
    void keptDevicePhotosAtOpeningAndSigning_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("keep them unsigned") << int(QMessageBox::Cancel);
        QTest::newRow("sign all the same") << int(QMessageBox::Ok);
    }
    void keptDevicePhotosAtOpeningAndSigning()
    {
        QFETCH(int, answer);
        const QString device = devices->addDevice(SimulatedPortableDevices::DeviceDescription());
        module->openCase(caseId);
        // The device connects in the background; its name in the menu shows that it is ready to
        // report new photos.
        QTRY_VERIFY(body()->getWindow()->cameraNameAction->isVisible());
        // Refuses new views, so the photo that arrives next cannot be stored and has to be kept on
        // disk.
        f->exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON images BEGIN SELECT RAISE(ABORT, 'full'); END");
        devices->addObject(device, "o1", "IMG_0001.JPG", DermoFixture::jpeg(640, 480), QString("IMG_0001.JPG"));
        QTRY_COMPARE(f->prompts.count("warning"), 1);
        // A kept photo belongs to one examination, found by the database file, the case and the
        // examination's name together.
        const KeptDevicePhotos::Examination newest {KeptTexts::databaseFile(db()), caseId, Newest};
        const QList<KeptDevicePhotos::Photo> kept = KeptDevicePhotos().of(newest);
        QCOMPARE(kept.size(), 1);
        // The mask covers the rights of the group (0x0070) and of others (0x0007); the result must
        // be empty.
        QCOMPARE(QFile::permissions(kept.first().path) & 0x0077, QFileDevice::Permissions());

        // The program started again: its first opening opens the examination in both tabs,
        // and the device connects.
        delete module;
        // The database and its trigger stay, so the new module finds the kept photo and is refused
        // again.
        module = new DermoModuleCombined(nullptr, db());
        module->openCase(caseId);
        QTRY_VERIFY(body()->getWindow()->cameraNameAction->isVisible());
        // Gives a second box time to appear. One came from the refused photo and one from this
        // opening, so 2 means that the two openings of the examination told it once.
        QTest::qWait(50);
        QCOMPARE(f->prompts.count("warning"), 2);
        QVERIFY(f->prompts.last("warning")->text.startsWith(
            "The pictures from the device kept for this examination could still not be stored."));

        // The first answer is for the signing question, the second for the question about the kept
        // photos; they are used in this order.
        f->prompts.answer(int(QMessageBox::Ok));
        f->prompts.answer(answer);
        emit module->notes()->signButton->released();
        QCOMPARE(f->prompts.count("question"), 2);
        QVERIFY2(f->prompts.last("question")->text.startsWith("The pictures from the device kept for examination "
                                                              + Newest + " of Anna Berg (ID 512) could not be stored"),
            qPrintable(f->prompts.last("question")->text));
        // Cancel at the second question leaves the examination unsigned, the notes editable and
        // the photo kept. Ok signs it and drops the photo.
        const bool signs = answer == int(QMessageBox::Ok);
        QCOMPARE(db()->getSigned(caseId, Newest), signs);
        QCOMPARE(module->notes()->notesEditor->isEnabled(), !signs);
        QCOMPARE(KeptDevicePhotos().of(newest).size(), signs ? 0 : 1);
        QCOMPARE(storedNotes(Newest), notesRecord(Newest));
        // Dropped as agreed: no box about them any more.
        bodySelector()->setCurrentIndex(1);
        bodySelector()->setCurrentIndex(0);
        QCOMPARE(f->prompts.count("warning"), signs ? 2 : 3);
        f->exec("DROP TRIGGER temp.refuse");
    }

    // Neither tab's folder takes the open case's pictures: one box names both.
    void foldersThatTakeNoPicturesAtOneOpening()
    {
        const QStringList folders {body()->getFolderPath(), hand()->getFolderPath()};
        for (const QString& folder : folders) {
            QVERIFY(QDir(folder).removeRecursively());
            // A plain file under the folder's name keeps the folder from being created again.
            // cleanPath removes the trailing slash, which a file name cannot have.
            QFile inItsPlace(QDir::cleanPath(folder));
            QVERIFY(inItsPlace.open(QIODevice::WriteOnly));
        }
        module->openCase(caseId);
        QTRY_COMPARE(f->prompts.count("warning"), 1);
        // The box may come after the opening, so waiting a little longer is what shows that no
        // second one follows for the other tab.
        QTest::qWait(50);
        QCOMPARE(f->prompts.count("warning"), 1);
        const QString told = f->prompts.last("warning")->text;
        QVERIFY2(told.startsWith("The pictures of the open case are not listed.\n\n"), qPrintable(told));
        for (const QString& folder : folders) {
            QVERIFY2(told.contains(QDir::toNativeSeparators(QDir::cleanPath(folder))), qPrintable(told));
            QVERIFY(QFile::remove(QDir::cleanPath(folder)));
        }
    }

    // The hand tab lists the current finger of the current examination and nothing else,
    // and its list's delete reaches only the file it shows.
    void handListFollowsFingerAndExamination()
    {
        // Four files in all: three at R3 of the newest examination and one at R5 of the oldest.
        storeFingerFile(Newest, "R3", "AB R3-A 1.jpg");
        storeFingerFile(Newest, "R3", "AB R3-A 1.txt");
        storeFingerFile(Newest, "R3", "AB R3-A 2.jpg");
        storeFingerFile(Oldest, "R5", "AB R5-A old.jpg");
        module->openCase(caseId);
        QCOMPARE(handFolder(), QStringList());   // R5 of the newest has nothing

        hand()->setFingerFolder("R3");
        const QStringList r3 = {"AB R3-A 1.jpg", "AB R3-A 1.txt", "AB R3-A 2.jpg"};
        QCOMPARE(handFolder(), r3);
        hand()->setFingerFolder("L2");
        QCOMPARE(handFolder(), QStringList());
        QTRY_COMPARE(hand()->moduleWindow()->picFolder->count(), 0);

        // Another finger's file, asked by name while L2 is shown, stays.
        QVERIFY(!hand()->deleteFile("AB R3-A 1.jpg"));
        QCOMPARE(f->number("SELECT COUNT(*) FROM files WHERE imageId = 1000"), 4);

        // Deleting from the list removes exactly the picture shown, with its results.
        hand()->setFingerFolder("R3");
        PicFolderModule* list = hand()->moduleWindow()->picFolder;
        // The list fills in the background, so the item can be looked up only once all three are
        // there.
        QTRY_COMPARE(list->count(), 3);
        list->setCurrentItem(list->findItems("AB R3-A 1.jpg", Qt::MatchExactly).value(0));
        f->prompts.answer(int(QMessageBox::Ok));
        list->deleteSelectedFiles();
        // The picture and the text of the same name are gone, which leaves two of the four files.
        QCOMPARE(f->column("SELECT filename FROM files WHERE imageId = 1000 ORDER BY filename"),
            QStringList({"AB R3-A 2.jpg", "AB R5-A old.jpg"}));
        QCOMPARE(handFolder(), QStringList{"AB R3-A 2.jpg"});

        // An older examination chosen in the body tab: its R5, not the newest's R3.
        bodySelector()->setCurrentIndex(2);
        QCOMPARE(hand()->getModuleData()->getCurrentExamination(), Oldest);
        QCOMPARE(handFolder(), QStringList{"AB R5-A old.jpg"});
        bodySelector()->setCurrentIndex(0);
        QCOMPARE(handFolder(), QStringList());
    }

    // Edit Case on the open case: both tabs' headers, the snapshot initials, the body
    // pictures of the new gender and the report table follow at once, on the shown
    // examination.
    void editedCaseShowsAtOnce()
    {
        module->openCase(caseId);
        // An examination other than the newest, so a refresh that reopened the case at its newest
        // one would be noticed.
        bodySelector()->setCurrentIndex(1);
        // Kept to compare with after the edit, when the icon must show another body.
        const QImage female = body()->getWindow()->iconViews.at(0)->grab().toImage();
        // Changes the database alone; the tabs keep the old data until caseEdited is called with
        // this case's id.
        QVERIFY(db()->updateCase(caseId, {"Anna", "Lund", "1", "513", "7-03-1984"}));
        module->caseEdited(caseId + 1);   // another case: nothing here
        QCOMPARE(body()->getWindow()->label1->text(), QStringLiteral("Anna Berg"));

        module->caseEdited(caseId);
        QCOMPARE(body()->getWindow()->label1->text(), QStringLiteral("Anna Lund"));
        QCOMPARE(body()->getWindow()->label2->text(), QStringLiteral("513"));
        QCOMPARE(hand()->moduleWindow()->label1->text(), QStringLiteral("Anna Lund"));
        QCOMPARE(hand()->moduleWindow()->label2->text(), QStringLiteral("513"));
        QVERIFY(module->getDateNFinger().startsWith(QStringLiteral("AL ")));
        QCOMPARE(body()->getModuleData()->getCurrentExamination(), Exams.at(1));
        QCOMPARE(hand()->getModuleData()->getCurrentExamination(), Exams.at(1));
        // The body pictures are numbers 2 and 3 after the change of gender, and the large view
        // must show number 2 at once.
        QCOMPARE(body()->getModuleData()->getBodyMapPictures(), (QList<int>{2, 3}));
        QVERIFY(body()->getWindow()->iconViews.at(0)->grab().toImage() != female);
        QCOMPARE(body()->getWindow()->dermoView->getPixmapList().first().toImage(),
            body()->getModuleData()->getBodyMap(2).toImage());
        const QString table = body()->getReport()->table()->document()->toPlainText();
        QVERIFY(table.contains("Anna Lund"));
        QVERIFY(!table.contains("Anna Berg"));
    }

    // Edits that wait for the notes window's timer are stored where they were typed.
    void notesFollowTheirExamination()
    {
        module->openCase(caseId);
        DermoNotes* notes = module->notes();
        QCOMPARE(notes->notesEditor->toPlainText(), Newest + " notes");
        // The text is in the window but not stored yet. Changing the examination has to store it
        // first, under the name it was typed for, and load the other notes afterwards.
        notes->notesEditor->setPlainText("typed for the newest");
        bodySelector()->setCurrentIndex(1);
        QCOMPARE(storedNotes(Newest).first(), QStringLiteral("typed for the newest"));
        QCOMPARE(storedNotes(Exams.at(1)).first(), Exams.at(1) + " notes");
        QCOMPARE(notes->notesEditor->toPlainText(), Exams.at(1) + " notes");

        // A record that arrives after the body tab moved on, before the window was given
        // the new one (a timer run in a nested event loop): the record shown is meant.
        body()->getModuleData()->openExamination(Oldest);
        emit notes->saveNote(notesRecord("late"), {false, true});
        QCOMPARE(storedNotes(Exams.at(1)).first(), QStringLiteral("late notes"));
        QVERIFY(db()->getSigned(caseId, Exams.at(1)));
        QCOMPARE(storedNotes(Oldest).first(), Oldest + " notes");
        QVERIFY(!body()->isExaminationSigned());
        // Brings the selector, the hand tab and the notes window to the oldest examination as
        // well.
        bodySelector()->setCurrentIndex(2);

        // Closing the module stores what is still typed.
        notes->notesEditor->setPlainText("typed before closing");
        module->flushPendingWrites();
        QCOMPARE(storedNotes(Oldest).first(), QStringLiteral("typed before closing"));
    }

    void handTabFeedsTheCombinedReport()
    {
        module->openCase(caseId);
        DermoCapiCreateReport* report = body()->getReport();
        // The summary of the hand tab on the report's summary page.
        hand()->moduleWindow()->summaryAction->trigger();
        // A value that can be looked for in the printed page afterwards.
        hand()->summaryDocument()->getFormWidget()->findChild<QLineEdit*>("density1_R3")->setText("37");
        hand()->summaryDocument()->close();
        QTemporaryDir out;
        const QString pdf = out.path() + "/report.pdf";
        ReportHelpers::save(*report, f->prompts, pdf);
        QVERIFY(ReportHelpers::pageText(pdf, 2).contains("37"));

        // A finger picture chosen while the report is open, marked on the hand map.
        hand()->setFingerFolder("L3");
        QVERIFY(hand()->saveFile("AB L3-A.jpg", DermoFixture::jpeg(40, 30)));
        // The length 12 keeps the bytes after the zero byte (7 + 1 + 4); the report's cell must
        // show just "results".
        QVERIFY(hand()->saveFile("AB L3-A.txt", QByteArray("results\0junk", 12)));
        // The report has to be open before the picture is chosen, because that is when a chosen
        // picture goes into a cell.
        report->showReport();
        emit hand()->imageSelected(hand()->getFolderPath() + "AB L3-A.jpg");
        CreateReportImageView* cell = report->cells().first();
        QVERIFY(cell->isImage());
        QCOMPARE(cell->getPos(), QPoint(238, 221));
        QCOMPARE(cell->getTextFile(), QStringLiteral("results"));
    }

    // The hand tab's own layout of the notes table must not replace the combined one.
    void reportTableKeepsTheCombinedLayout()
    {
        module->openCase(caseId);
        bodySelector()->setCurrentIndex(2);
        const QString table = body()->getReport()->table()->document()->toPlainText();
        int last = -1;
        // The printed order differs from the stored one: the notes come last here and first in the
        // record. A missing part gives -1, which is not greater than last even at the start, so it
        // fails too.
        for (const char* part : {"anamnesis", "hereditary", "skin type", "previous", "status", "actions", "notes"}) {
            const int at = table.indexOf(Oldest + " " + part);
            QVERIFY2(at > last, part);
            last = at;
        }
        // The doctor's name is not a row of the table; it is kept apart as the printed name.
        QCOMPARE(body()->getReport()->printedName(), Oldest + " Dr.");
    }

    void tabSignalsReachTheMainWindow()
    {
        QSignalSpy grid(module, &DermoModuleCombined::gridFunc);
        QSignalSpy loading(module, &DermoModuleCombined::setLoading);
        QSignalSpy saveAs(module, &DermoModuleCombined::saveAsFunc);
        QSignalSpy filter(module, &DermoModuleCombined::filterToggled);
        body()->getWindow()->gridAction->trigger();
        // Emitted on the tabs directly, since what is checked is the forwarding by the module.
        emit body()->setLoading(50);
        emit hand()->saveAsFunc();
        // No case is open, and trigger() does nothing on a disabled action.
        hand()->moduleWindow()->contrastAction->setEnabled(true);
        hand()->moduleWindow()->contrastAction->trigger();
        QCOMPARE(grid.count(), 1);
        QCOMPARE(loading.count(), 1);
        QCOMPARE(saveAs.count(), 1);
        QCOMPARE(filter.count(), 1);
    }
};

CORVANE_TEST_MAIN(TestDermoModuleCombined)
#include "tst_dermomodulecombined.moc"
