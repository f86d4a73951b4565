/*
 * Exercises the capillaroscopy module together with its window and a real database in a temporary
 * directory, while fakes answer the prompts and record what would be opened on the desktop. A test
 * usually fills the database through makeCase, store, writeFlags or writeNotes, calls openCase,
 * and then acts through widgets, map signals or module methods. It compares three things that must
 * agree: what the window shows, what the user was asked or told, and what is stored. Rows written
 * behind the module's back need an openCase afterwards to reach it. init builds the whole set anew
 * and cleanup takes it down, so a test or data row starts with an empty database.
 */
#include "modules/capillaroscopy/module/CapillaryModuleBase.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QGraphicsEllipseItem>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>

#include "framework/database/StorageProblem.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/audio/AudioSampleConverter.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/PicFolderModule.h"
#include "framework/module/TXTFileInfo.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/modules/capillaroscopy/TestCapillaryModule.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

using namespace capi;

namespace {
// The indicator of a finger on the hand map, or null.
QGraphicsEllipseItem* indicator(CapillaryModuleGUI* window, const QString& finger)
{
    for (QGraphicsItem* item : window->handMap->items()) {
        if (item->data(1).toString() == finger)
            return qgraphicsitem_cast<QGraphicsEllipseItem*>(item);
    }
    return nullptr;
}

// The colour a finger shows; invalid when hidden.
QColor shown(CapillaryModuleGUI* window, const QString& finger)
{
    QGraphicsEllipseItem* item = indicator(window, finger);
    // A finger with no indicator item gives the same invalid colour as a hidden one. Tests that
    // need the item to exist call indicator and check isVisible instead.
    return item && item->isVisible() ? item->brush().color() : QColor();
}

// Searches the application's top-level widgets for a comments editor that is on screen. Hidden
// editors are passed over, so null means that none is open, which is how the tests check that OK
// or Cancel has closed it.
TXTFileInfo* shownCommentsEditor()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<TXTFileInfo*>(widget); editor && editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Keeps the order of the box, so comparing with the database's list checks the sorting as well as
// the content.
QStringList selectorTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
}

class TestCapillaryModuleBase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    // The fakes exist before the module is made and outlive it, so they are in place for whatever
    // it does while starting or closing.
    FakeAudioSource* m_audio = nullptr;
    FakePrompts* m_prompts = nullptr;
    FakeDesktopOpener* m_opener = nullptr;
    QTemporaryDir* m_root = nullptr;
    // This path and m_folder end in a slash, because file names are appended to them directly.
    QString m_dbDir;
    QString m_folder;
    CapiDatabase* m_db = nullptr;
    // Works on m_db through a pointer it does not own: cleanup deletes both, the module first.
    TestCapillaryModule* m_module = nullptr;

    CapillaryModuleGUI* window() const { return m_module->window(); }
    // Case 1 "John Doe" with examinations 14.22, 14.23, ... (the last added newest).
    QStringList makeCase(int examinations, const QString& first = "John")
    {
        bool stored = m_db->addCase({first, "Doe", "ID-1", "5-03-1970"}) > 0;
        // addExamination stands before "&& stored", so it is still called after an earlier
        // failure, and one failure is enough to leave stored false.
        for (int i = 0; i < examinations; ++i)
            stored = !m_db->addExamination(1).isEmpty() && stored;
        // QVERIFY cannot be used here, since it leaves with a plain return and this function
        // returns a value. qFail records the failure but does not leave the function.
        if (!stored)
            QTest::qFail("the case was not stored", __FILE__, __LINE__);
        // The newest examination comes first, so exams.first() is the one shown after opening and
        // exams.last() the oldest. The case number 1 holds because the database is new for the
        // test and this is its first case.
        return m_db->getPatientCases(1);
    }
    void store(const QString& exam, const QString& finger, const QString& name, const QByteArray& data = "x")
    {
        // A failed QVERIFY leaves this helper alone; the test is marked as failed but its next
        // lines still run. The default content "x" serves tests that look at names or counts and
        // not at the data.
        QVERIFY(m_db->writeFileToDatabase(1, {name, exam, finger}, data));
    }
    void hook(QStringList& log)
    {
        // Both signals are written to the caller's list, so passing the module's own log gives one
        // sequence of its calls and signals. The lambdas hold the list by reference, so it must
        // last as long as the connections do.
        connect(m_module, &CapillaryModuleBase::openingCaseAndExamination, m_module,
            [&log] { log << QStringLiteral("openingCaseAndExamination"); });
        connect(m_module, &CapillaryModuleBase::updateNotes, m_module, [&log] { log << QStringLiteral("updateNotes"); });
    }

private slots:
    void initTestCase()
    {
        // The driver has to be registered before init opens the first database.
        registerSqlCipherDriver();
        qRegisterMetaType<QAction*>();
    }
    void init()
    {
        // Made first and deleted last, so it is in force while the other objects are built and
        // destroyed.
        m_sandbox = new SettingsSandbox;
        m_audio = new FakeAudioSource(AudioSampleConverter::noteFormat());
        m_prompts = new FakePrompts;
        m_opener = new FakeDesktopOpener;
        m_root = new QTemporaryDir;
        // mkpath also creates the missing parent, so this makes "db" as well as "db/Videos".
        QDir(m_root->path()).mkpath("db/Videos");
        QDir(m_root->path()).mkpath("module");
        m_dbDir = m_root->path() + "/db/";
        m_folder = m_root->path() + "/module/";
        // CapiDatabase is given no path, so the directory must be set before it is made and
        // opened.
        setDatabaseDir(m_dbDir);
        m_db = new CapiDatabase;
        QVERIFY(m_db->open());
        // The clock stands still at 14:22, so the names of examinations do not depend on when the
        // tests run.
        m_db->setClock([] { return QDateTime(QDate(2014, 3, 5), QTime(14, 22)); });
        m_module = new TestCapillaryModule(m_db, m_folder);
    }
    void cleanup()
    {
        // The exact reverse of init: the module goes before the database it uses, and the database
        // before the temporary directory that holds its files.
        delete m_module;
        delete m_db;
        delete m_root;
        delete m_opener;
        delete m_prompts;
        delete m_audio;
        delete m_sandbox;
    }

    void openingACase()
    {
        const QStringList exams = makeCase(3);
        store(exams.first(), "R5", "r5.jpg");
        store(exams.first(), "R3", "r3.jpg");
        // Flag and files belong to the newest examination alone, which is what the switch to an
        // older one below relies on.
        QVERIFY(m_db->writeFlags(1, exams.first(), "R3", 1));
        QStringList& log = m_module->log;
        hook(log);
        m_module->openCase(1);
        QCOMPARE(selectorTexts(window()->examinationBox), exams);
        QCOMPARE(window()->examinationBox->currentIndex(), 0);
        QCOMPARE(window()->label1->text(), QStringLiteral("John Doe"));
        QCOMPARE(window()->label2->text(), QStringLiteral("ID-1"));
        QCOMPARE(m_module->data()->getCurrentFinger(), QStringLiteral("R5"));
        // The folder may fill after openCase has returned, so the check is repeated while events
        // are processed. r3.jpg must not appear, since the current finger is R5.
        QTRY_COMPARE(texts(*window()->picFolder), QStringList{"r5.jpg"});
        // The report fields are set before openingCaseAndExamination is sent, and updateNotes
        // comes last. Anything that listens to the signals can count on this order.
        QCOMPARE(log, (QStringList{"setReportTable", "setReportPrintedName", "setReportExamination",
                          "setReportSummary", "openingCaseAndExamination", "updateNotes"}));
        QCOMPARE(m_module->csuriText, QString());
        QCOMPARE(shown(window(), "R3"), QColor(Qt::blue));
        QVERIFY(window()->followUpMenu->isEnabled());
        QVERIFY(window()->deleteAction->isEnabled());
        QCOMPARE(m_module->getName(), QStringLiteral("Capillaroscopy"));
        QCOMPARE(m_module->getHelpFileName(), QStringLiteral("CorvaneCapillaroscopyHelp.chm"));

        log.clear();
        // On an older examination both following up and deleting are switched off, although
        // nothing is signed.
        window()->examinationBox->setCurrentIndex(1);
        QCOMPARE(m_module->data()->getCurrentExamination(), exams.at(1));
        QVERIFY(!window()->followUpMenu->isEnabled());
        QVERIFY(!window()->deleteAction->isEnabled());
        // The indicator still exists from the newest examination, so it has to be hidden rather
        // than be absent.
        QVERIFY(!indicator(window(), "R3")->isVisible());
        QCOMPARE(log.count("openingCaseAndExamination"), 1);
    }

    void signedExaminationLocks()
    {
        const QStringList exams = makeCase(2);
        // The notes are empty; the final {true} is what signs the examination.
        QVERIFY(m_db->writeNotes(1, exams.first(), {"", "", "", "", ""}, {true}));
        m_module->openCase(1);
        QVERIFY(m_module->isExaminationSigned());
        QVERIFY(!window()->followUpMenu->isEnabled());
        QVERIFY(!window()->deleteAction->isEnabled());
        QVERIFY(!window()->positionGroup->isEnabled());
        QVERIFY(!window()->recordAction->isEnabled());
        QVERIFY(!window()->videoAction->isEnabled());
        QVERIFY(!window()->summaryAction->isEnabled());
        QVERIFY(window()->picFolder->isSigned());
        // The lock follows the examination shown, not the case: the older, unsigned one frees the
        // controls again. The follow-up menu and the delete action are not checked here, because
        // they stay off for an older examination anyway.
        window()->examinationBox->setCurrentIndex(1);
        QVERIFY(!m_module->isExaminationSigned());
        QVERIFY(window()->positionGroup->isEnabled());
        QVERIFY(window()->summaryAction->isEnabled());
        QVERIFY(!window()->picFolder->isSigned());
    }

    void deletingExaminations()
    {
        makeCase(1);
        m_module->openCase(1);
        // The last examination is refused with a warning and without a question, so no answer is
        // prepared.
        window()->deleteAction->trigger();
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->text, QStringLiteral("You cannot delete the last examination"));
        QCOMPARE(m_db->getPatientCases(1).size(), 1);

        QVERIFY(!m_db->addExamination(1).isEmpty());
        // The second examination was added directly to the database, so the case is opened again
        // to bring it into the window.
        m_module->openCase(1);
        const QStringList exams = m_db->getPatientCases(1);
        // The answer must be set before the trigger, because the question is asked and answered
        // while the action runs.
        m_prompts->answer(QMessageBox::Cancel);
        window()->deleteAction->trigger();
        QCOMPARE(m_prompts->count("dialog"), 1);
        QCOMPARE(m_db->getPatientCases(1), exams);

        m_prompts->answer(QMessageBox::Ok);
        window()->deleteAction->trigger();
        QCOMPARE(m_prompts->last("dialog")->title, QStringLiteral("Delete Examination"));
        // The newest examination, at index 0, is the one deleted. Of two, mid(1) leaves the older,
        // which must then be in the selector, in the module's data and current.
        QCOMPARE(selectorTexts(window()->examinationBox), exams.mid(1));
        QCOMPARE(m_module->data()->getExaminations(), exams.mid(1));
        QCOMPARE(m_module->data()->getCurrentExamination(), exams.at(1));
        QCOMPARE(m_db->getPatientCases(1), exams.mid(1));
    }

    void failedDeletionChangesNothing()
    {
        const QStringList exams = makeCase(2);
        m_module->openCase(1);
        // The deletion needs this table, so dropping it makes the database refuse.
        exec(connection(), "DROP TABLE report");
        m_prompts->answer(QMessageBox::Ok);
        window()->deleteAction->trigger();
        // The reason follows after the blank line and depends on the database, so the fixed
        // beginning is all that is compared.
        QVERIFY(m_prompts->last("warning")->text.startsWith("The examination could not be deleted.\n\n"));
        QCOMPARE(selectorTexts(window()->examinationBox), exams);
        QCOMPARE(m_module->data()->getExaminations(), exams);
    }

    void failedNewExaminationIsTold()
    {
        const QStringList exams = makeCase(2);
        m_module->openCase(1);
        // The trigger aborts the insert with an SQL error, while reading the existing examinations
        // still works.
        exec(connection(), "CREATE TRIGGER refuse BEFORE INSERT ON examinations BEGIN SELECT RAISE(ABORT, 'full'); END");
        window()->newExaminationAction->trigger();
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("New Examination"));
        QVERIFY(m_prompts->last("warning")->text.startsWith("The new examination could not be stored.\n\n"));
        QCOMPARE(selectorTexts(window()->examinationBox), exams);
        QCOMPARE(m_module->data()->getCurrentExamination(), exams.first());
    }

    void rightClick_data()
    {
        QTest::addColumn<QString>("finger");
        QTest::addColumn<int>("flag");        // 1000: no row
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<QString>("menu");    // "" for none
        QTest::addColumn<QColor>("after");    // invalid: hidden
        QTest::addColumn<QString>("exam");    // "newest", "older" or "signed"
        QTest::newRow("NA") << "NA" << 1000 << false << "" << QColor() << "newest";
        // Flag 2 and a missing row offer no choice, even on the newest, unsigned examination.
        QTest::newRow("flag 2") << "R3" << 2 << true << "" << QColor(Qt::black) << "newest";
        QTest::newRow("no row") << "R3" << 1000 << false << "" << QColor() << "newest";
        // Follow Up turns flag 0 into 1, shown blue. Unfollow leads to one of two results: with
        // pictures the flag becomes 0 and the finger green, without pictures the row goes and the
        // indicator is hidden.
        QTest::newRow("flag 0") << "R3" << 0 << true << "Follow Up" << QColor(Qt::blue) << "newest";
        QTest::newRow("flag 1 with pictures") << "L4" << 1 << true << "Unfollow" << QColor(Qt::green) << "newest";
        QTest::newRow("flag 4 without pictures") << "L4" << 4 << false << "Unfollow" << QColor() << "newest";
        // Nothing to choose there: no greyed menu either.
        QTest::newRow("older examination") << "R3" << 0 << true << "" << QColor(Qt::green) << "older";
        QTest::newRow("signed examination") << "R3" << 1 << true << "" << QColor(Qt::blue) << "signed";
    }
    void rightClick()
    {
        QFETCH(QString, finger);
        QFETCH(int, flag);
        QFETCH(bool, pictures);
        QFETCH(QString, menu);
        QFETCH(QColor, after);
        QFETCH(QString, exam);
        const QStringList exams = makeCase(2);
        // The "newest" and "signed" rows both use the first examination; the signed one differs by
        // the notes written below.
        const QString shownExam = exam == "older" ? exams.last() : exams.first();
        if (pictures)
            store(shownExam, finger, "p.jpg");
        // 1000 is what getFlag answers when there is no row, so it is not written as a flag.
        if (flag != 1000)
            QVERIFY(m_db->writeFlags(1, shownExam, finger, flag));
        if (exam == "signed")
            QVERIFY(m_db->writeNotes(1, shownExam, {"", "", "", "", ""}, {true}));
        m_module->openCase(1);
        // For index 0 this changes nothing, as openCase has already selected it. The "older" row
        // is the one that switches.
        window()->examinationBox->setCurrentIndex(exams.indexOf(shownExam));
        QSignalSpy chosen(window(), &CapillaryModuleGUI::followupMenu);
        // "NA" has no point of its own, fingerToPoint would give (-1, -1), so a place between the
        // hands is used.
        const QPoint at = finger == "NA" ? QPoint(160, 40) : MapScene::fingerToPoint(finger);
        // An answer is prepared when a menu is expected and not otherwise, so none is left over in
        // the rows without a menu.
        if (!menu.isEmpty())
            m_prompts->answer(menu);
        // Sends the scene's signal directly, with the finger to be worked out from the point and
        // no mouse event involved.
        window()->handMap->rightClicked(at.x(), at.y());
        QCOMPARE(m_prompts->count("menu"), menu.isEmpty() ? 0 : 1);
        if (menu.isEmpty()) {
            QCOMPARE(shown(window(), finger), after);
            return;
        }
        QCOMPARE(m_prompts->last("menu")->text, menu);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(shown(window(), finger), after);
        // The expected flag is derived from the colour: blue means 1, another visible colour 0,
        // and an invalid one no row. For "flag 4 without pictures" the colour is invalid, so the
        // flag must read 1000.
        QCOMPARE(m_db->getFlag(1, shownExam, finger), after == QColor(Qt::blue) ? 1 : after.isValid() ? 0 : 1000);
    }

    void savingAndDeletingFiles()
    {
        const QStringList exams = makeCase(2);
        QVERIFY(m_db->writeNotes(1, exams.first(), {"", "", "", "", ""}, {true}));
        m_module->openCase(1);
        QVERIFY(!m_module->saveFile("JD R5-A.jpg", jpeg(64, 48)));
        QVERIFY(!m_module->saveFile("JD R5-A.txt", "results"));
        // Two files were refused but the user is told once: the text that goes with a picture must
        // not bring up a second box.
        QCOMPARE(m_prompts->count("information"), 1);
        QCOMPARE(m_prompts->last("information")->text,
            QStringLiteral("Current examination is signed,\n therefore the image will not be saved to the database."));
        QVERIFY(m_db->getFileNames(1, exams.first()).isEmpty());

        window()->examinationBox->setCurrentIndex(1);
        // Sending the finger from the map makes R3 current, and the files saved next are stored
        // there.
        window()->handMap->sendFinger("R3");
        QVERIFY(m_module->saveFile("x.jpg", jpeg(64, 48)));
        QVERIFY(m_module->saveFile("x.txt", "results"));
        // The first picture of a finger gives it flag 0, shown green, without a call to
        // writeFlags.
        QCOMPARE(shown(window(), "R3"), QColor(Qt::green));
        QTRY_COMPARE(texts(*window()->picFolder).size(), 2);
        QSignalSpy removed(m_module, &CapillaryModuleBase::removeThumbnail);
        // Deleting the picture takes its text x.txt along: one thumbnail signal is sent, for the
        // picture with its full path, yet no file remains at R3. With the last picture gone the
        // indicator is hidden too.
        QVERIFY(m_module->deleteFile("x.jpg"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toString(), m_folder + "x.jpg");
        QVERIFY(!indicator(window(), "R3")->isVisible());
        QVERIFY(m_db->getFileNames(1, exams.at(1), "R3").isEmpty());
    }

    void snapshotPrefix_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("finger");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("prefix");
        // The prefix is the two initials, the finger and the position: "John Doe" at L3 in
        // position C gives "JD L3-C". An empty first name leaves out its initial.
        QTest::newRow("plain") << "John" << "L3" << "C" << "JD L3-C";
        QTest::newRow("no first name") << "" << "L3" << "A" << "D L3-A";
        // A slash would split a file name into directories, so it is replaced by an underscore.
        QTest::newRow("slash") << "/ohn" << "L3" << "A" << "_D L3-A";
    }
    void snapshotPrefix()
    {
        QFETCH(QString, first);
        QFETCH(QString, finger);
        QFETCH(QString, position);
        QFETCH(QString, prefix);
        makeCase(1, first);
        m_module->openCase(1);
        window()->handMap->sendFinger(finger);
        // Position A applies when no button is clicked, so the rows with "A" check the default.
        if (position == "C")
            window()->radioC->click();
        QCOMPARE(m_module->getDateNFinger(), prefix);
    }

    void filterAndRecordings()
    {
        const QStringList exams = makeCase(1);
        QSignalSpy filters(m_module, &CapillaryModuleBase::filterToggled);
        m_module->videoPaused();
        QVERIFY(window()->contrastAction->isEnabled());
        // Emptied so that the count below covers setFilter alone.
        filters.clear();
        m_module->setFilter(0, true);
        QVERIFY(window()->contrastAction->isChecked());
        // Setting the filter from the program ticks the action without sending filterToggled;
        // otherwise the two sides could answer each other in a loop. A user's trigger does send
        // it.
        QCOMPARE(filters.count(), 0);
        // Index 1 is not the contrast filter, so switching it off must leave the tick alone.
        m_module->setFilter(1, false);
        QVERIFY(window()->contrastAction->isChecked());
        window()->contrastAction->trigger();
        QCOMPARE(filters.count(), 1);
        m_module->videoPlayed();
        QVERIFY(!window()->contrastAction->isEnabled());

        writeFile(m_dbDir + "Videos/v.avi", "frames");
        // For a recording the database holds the path of the video file and not its frames. The
        // path of w.avi exists on many systems but lies outside the Videos directory, so it must
        // not be opened.
        store(exams.first(), "R5", "v.avi", (m_dbDir + "Videos/v.avi").toUtf8());
        store(exams.first(), "R5", "w.avi", "/etc/hostname");
        store(exams.first(), "R5", "n.wav", "RIFF");
        m_module->openCase(1);
        m_module->doubleClickedOnOtherFile(m_folder + "w.avi");
        QVERIFY(m_opener->opened.isEmpty());
        m_module->doubleClickedOnOtherFile(m_folder + "v.avi");
        m_module->doubleClickedOnOtherFile(m_folder + "n.wav");
        // The recording is opened by its canonical path, which differs from m_dbDir when the
        // temporary directory is reached through a link. The sound file is opened by its plain
        // path in the module's folder.
        QCOMPARE(m_opener->opened, (QList<QUrl>{QUrl::fromLocalFile(QFileInfo(m_dbDir + "Videos/v.avi").canonicalFilePath()),
                                       QUrl::fromLocalFile(m_folder + "n.wav")}));
    }

    void textFilesInUtf8()
    {
        const QStringList exams = makeCase(1);
        const QString cyrillic = QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8");
        // The length 5 is given because a QByteArray made from "\0tail" alone would end at the
        // zero byte and be empty. The text read back must stop at that byte.
        store(exams.first(), "R5", "a.txt", cyrillic.toUtf8() + QByteArray("\0tail", 5));
        m_module->openCase(1);
        QCOMPARE(m_module->getTextData("a.txt"), cyrillic);
        m_module->txtFileChanged("a.txt", cyrillic + "!");
        // The changed text is stored as UTF-8 and without the old tail.
        QCOMPARE(m_db->getFile(1, exams.first(), "R5", "a.txt"), (cyrillic + "!").toUtf8());
    }

    // Follow Up, Unfollow and Write comments while the database takes no change: the screen
    // shows what is stored, one box says what and why, and typed comments stay in the editor.
    void changesTheDatabaseRefuses_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("table");
        QTest::newRow("follow up") << "Follow Up" << "flags";
        QTest::newRow("unfollow") << "Unfollow" << "flags";
        QTest::newRow("write comments") << "comments" << "files";
    }
    void changesTheDatabaseRefuses()
    {
        QFETCH(QString, change);
        QFETCH(QString, table);
        const QStringList exams = makeCase(1);
        store(exams.first(), "R3", "a.jpg", jpeg(64, 48));
        store(exams.first(), "R3", "a.txt", "Comments:\nstored");
        // Unfollow needs a followed finger to start from, so its row begins with flag 1 and the
        // others with 0.
        QVERIFY(m_db->writeFlags(1, exams.first(), "R3", change == "Unfollow" ? 1 : 0));
        m_module->openCase(1);
        window()->handMap->sendFinger("R3");
        const QColor before = shown(window(), "R3");
        // Refusing the three kinds of statement makes the test independent of how the change is
        // written. For "follow up" the first trigger is refuseINSERT, before INSERT on flags. They
        // are created after the case is set up, since they would refuse those writes as well.
        for (const char* statement : {"INSERT", "UPDATE", "DELETE"})
            exec(connection(), QString("CREATE TEMP TRIGGER refuse%1 BEFORE %1 ON %2 BEGIN "
                                       "SELECT RAISE(ABORT, 'refused'); END").arg(statement, table));
        if (change == "comments") {
            m_module->txtFileChanged("a.txt", "Comments:\ntyped");
            QCOMPARE(m_db->getFile(1, exams.first(), "R3", "a.txt"), QByteArray("Comments:\nstored"));
            QWidget* editor = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("TXTFileInfo") && widget->isVisible())
                    editor = widget;
            }
            QVERIFY(editor);
            // The heading "Comments:" belongs to the stored text and is not shown in the editor.
            QCOMPARE(editor->findChild<QTextEdit*>()->toPlainText(), QStringLiteral("typed"));
        } else {
            m_prompts->answer(change);
            window()->handMap->rightClicked(MapScene::fingerToPoint("R3").x(), MapScene::fingerToPoint("R3").y());
            QCOMPARE(m_db->getFlag(1, exams.first(), "R3"), change == "Unfollow" ? 1 : 0);
            // The menu choice was made but not stored, so the indicator must keep the colour it
            // had before.
            QCOMPARE(shown(window(), "R3"), before);
            QCOMPARE(m_prompts->last("warning")->title, change);
        }
        QCOMPARE(m_prompts->count("warning"), 1);
        const QString told = m_prompts->last("warning")->text;
        // The one box has to name what was not changed, the file or the finger, and also give the
        // reason. An abort raised by a trigger falls under the Unknown kind.
        QVERIFY2(told.contains(change == "comments" ? "a.txt" : "Finger R3")
                && told.contains(StorageProblem::sentence(StorageProblem::Kind::Unknown)),
            qPrintable(told));
    }

    // Comments the database refused are kept for their file at its finger: every opening of
    // that file's comments shows them over the stored ones, until OK stores them once.
    void keptCommentsUntilStored()
    {
        const QStringList exams = makeCase(1);
        // The same file name at two fingers, so comments kept by name alone would turn up at the
        // wrong one.
        store(exams.first(), "R3", "a.txt", "Comments:\nstored at R3");
        store(exams.first(), "R4", "a.txt", "Comments:\nstored at R4");
        m_module->openCase(1);
        window()->handMap->sendFinger("R3");
        m_module->selectImage(m_folder + "a.txt");
        TXTFileInfo* editor = shownCommentsEditor();
        QVERIFY(editor);
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("stored at R3"));
        editor->editor()->setPlainText("typed");
        // The file already exists, so storing its comments is an update, and refusing that is
        // enough.
        exec(connection(), "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON files BEGIN SELECT RAISE(ABORT, 'full'); END");
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(shownCommentsEditor(), editor);
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("typed"));
        // Cancel closes the editor but does not discard the text the database refused.
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
        QVERIFY(!shownCommentsEditor());

        window()->handMap->sendFinger("R4");
        m_module->selectImage(m_folder + "a.txt");
        // The module shows the same editor object again, so the pointer found at the first opening
        // is still good here.
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("stored at R4"));
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
        window()->handMap->sendFinger("R3");
        m_module->selectImage(m_folder + "a.txt");
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("typed"));

        // A temporary trigger lives in the temp schema of the connection, hence the prefix.
        exec(connection(), "DROP TRIGGER temp.refuse");
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        QVERIFY(!shownCommentsEditor());
        QCOMPARE(m_db->getFile(1, exams.first(), "R3", "a.txt"), QByteArray("Comments:\ntyped"));
        QCOMPARE(m_db->getFile(1, exams.first(), "R4", "a.txt"), QByteArray("Comments:\nstored at R4"));
        // Once the last kept text is stored, its file is removed as well. The warning count stays
        // at 1, so the successful attempt says nothing.
        QVERIFY(!QFile::exists(KeptTexts::profileFile()));
        QCOMPARE(m_prompts->count("warning"), 1);
    }

    // Comments kept for a picture belong to it: a picture saved later under its name is not
    // given them; they are set apart, listed to copy or discard, and the user is told.
    void keptCommentsStayWithTheirPicture_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("the same picture") << false;
        QTest::newRow("a new picture of the name") << true;
    }
    void keptCommentsStayWithTheirPicture()
    {
        QFETCH(bool, replaced);
        const QStringList exams = makeCase(1);
        // The red picture here and the blue one saved later have the same name and size but
        // different content, which is what tells them apart.
        store(exams.first(), "R3", "a.jpg", jpeg(64, 48, Qt::red));
        store(exams.first(), "R3", "a.txt", "Comments:\nstored");
        m_module->openCase(1);
        window()->handMap->sendFinger("R3");
        m_module->selectImage(m_folder + "a.txt");
        TXTFileInfo* editor = shownCommentsEditor();
        QVERIFY(editor);
        editor->editor()->setPlainText("typed");
        exec(connection(), "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON files BEGIN SELECT RAISE(ABORT, 'full'); END");
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
        // Dropped before the new picture is saved, because the trigger would refuse that update
        // too.
        exec(connection(), "DROP TRIGGER temp.refuse");
        QCOMPARE(m_prompts->count("warning"), 1);
        if (replaced)
            QVERIFY(m_module->saveFiles({"a.jpg", "a.txt"}, {jpeg(64, 48, Qt::blue), "Comments:\nof the new one"}, true));

        m_module->selectImage(m_folder + "a.txt");
        // The new picture shows the comments saved with it; the same picture still shows what was
        // typed.
        QCOMPARE(editor->editor()->toPlainText(), replaced ? QString("of the new one") : QString("typed"));
        // The second warning tells that the kept comments were set apart; without a replacement
        // the refusal remains the one warning.
        QCOMPARE(m_prompts->count("warning"), replaced ? 2 : 1);
        if (replaced)
            QVERIFY2(m_prompts->last("warning")->text.contains("the comments of \"a.txt\" in examination "),
                qPrintable(m_prompts->last("warning")->text));
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        QCOMPARE(m_db->getFile(1, exams.first(), "R3", "a.txt"),
            replaced ? QByteArray("Comments:\nof the new one") : QByteArray("Comments:\ntyped"));
        // A new KeptTexts reads the profile file, so this checks what was written to disk and not
        // what the module holds in memory. After a plain OK nothing is left, while comments set
        // apart stay listed.
        const QList<KeptTexts::Listed> kept = KeptTexts(KeptTexts::profileFile()).listed();
        QCOMPARE(kept.size(), replaced ? 1 : 0);
        if (replaced)
            QCOMPARE(kept.first().apart, KeptTexts::Apart::OtherPicture);
    }

    void withoutDataObject()
    {
        // The last argument leaves the module without a data object. Being local, it is destroyed
        // before cleanup deletes the database it shares with m_module.
        TestCapillaryModule empty(m_db, m_folder, false);
        empty.openCase(1);
        QVERIFY(!empty.saveFile("a.jpg", "x"));
        QVERIFY(!empty.deleteFile("a.jpg"));   // nothing to delete from
        empty.window()->handMap->sendFinger("R3");
        empty.window()->deleteAction->trigger();
        empty.newExaminationTriggered();
        QCOMPARE(empty.getDateNFinger(), QString());
        QVERIFY(!empty.isExaminationSigned());
        // The calls above must return quietly, including the delete action and the new
        // examination, which would otherwise ask or warn.
        QVERIFY(m_prompts->asked.isEmpty());
    }
};

CORVANE_TEST_MAIN(TestCapillaryModuleBase)
#include "tst_capillarymodulebase.moc"
