#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextTable>

#include "app/ModuleRegistry.h"
#include "app/ModuleType.h"
#include "framework/audio/AudioSampleConverter.h"
#include "framework/cases/PatientGUI.h"
#include "framework/cases/TextEditNotes.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/module/KeptTextChoice.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/PicFolderModule.h"
#include "framework/report/CreateReportImageView.h"
#include "framework/settings/Common.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/module/CapiModuleFactory.h"
#include "modules/capillaroscopy/report/CapiCreateReport.h"
#include "modules/capillaroscopy/report/CapiCreateReportMapView.h"
#include "modules/capillaroscopy/report/CapiCreateReportTable.h"
#include "modules/capillaroscopy/settings/CapiPreferences.h"
#include "modules/capillaroscopy/summary/CapiDocument.h"
#include "modules/capillaroscopy/summary/SummaryForm.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/support/FakeAudioSource.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <memory>
#include <vector>

// Lets the enum travel through a QVariant, which the column of choices in
// keptNotesOverChangedNotes_data() and its QFETCH need.
Q_DECLARE_METATYPE(KeptTextChoice::Choice)

using namespace capi;

namespace {
// The field is recognised by its minimum height of 200, since the notes widget has several editors
// of the same class. If that height changes in the widget, this returns null and the tests, which
// use the result unchecked, crash.
TextEditNotes* notesField(CapiNotes* notes)
{
    // findChildren() also searches nested children, so the field is found however deep the layout
    // puts it.
    for (TextEditNotes* edit : notes->findChildren<TextEditNotes*>()) {
        if (edit->minimumHeight() == 200)
            return edit;
    }
    return nullptr;
}

// Reads case 1 only. The result is the stored texts followed by one word for the signature, so
// first() is the notes text and last() is the state; an untouched examination gives five empty
// texts and "open".
QStringList storedNotes(CapiDatabase* db, const QString& exam)
{
    QStringList texts;
    QList<bool> flags;
    db->getNotes(1, exam, &texts, &flags);
    // value(0) yields false on an empty list, so an examination without flags counts as open
    // instead of stopping the test.
    return texts << (flags.value(0) ? "signed" : "open");
}

// Changes of the table fail from now on, as on a full disk; allow() takes that back.
void refuse(const QString& table)
{
    // Both kinds of change get a trigger, so a store is refused whether the row exists already or
    // not; reads and deletions go on working. For "report" the names are refuseINSERTreport and
    // refuseUPDATEreport. As TEMP triggers they belong to this connection and are not written into
    // the database file.
    for (const char* change : {"INSERT", "UPDATE"})
        exec(connection(), QString("CREATE TEMP TRIGGER refuse%1%2 BEFORE %1 ON %2 BEGIN "
                                   "SELECT RAISE(ABORT, 'full'); END").arg(change, table));
}
// Must follow a refuse() of the same table: the names are built the same way, and dropping a
// trigger that does not exist is an SQL error. Call it before a step whose store is meant to
// succeed.
void allow(const QString& table)
{
    for (const char* change : {"INSERT", "UPDATE"})
        exec(connection(), QString("DROP TRIGGER temp.refuse%1%2").arg(change, table));
}

// What the profile's file of kept texts holds for the case's examination.
std::optional<QStringList> keptInTheFile(CapiDatabase* db, const QString& exam, KeptTexts::Kind kind)
{
    // The fields together pick one entry: the same examination can have kept notes and a kept
    // summary, told apart by the kind. An empty optional means that the file has no entry under
    // this key.
    KeptTexts::Key key;
    key.module = "Capillaroscopy";
    key.database = KeptTexts::databaseFile(db);
    key.caseId = 1;
    key.examination = exam;
    key.kind = kind;
    // The object is made anew from the file at each call, so the answer shows what a restarted
    // program would find, not what the module still has in memory.
    return KeptTexts(KeptTexts::profileFile()).find(key);
}
}

// Qt Test runs init() before and cleanup() after each test function and each of its data rows, so
// no case, setting or prompt carries over from one to the next. The raw pointers are owned by this
// class: init() creates them, cleanup() deletes them, and restart() swaps the module and the
// sandbox in between.
class TestCapillaryModuleCapi : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakeAudioSource* m_audio = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_root = nullptr;
    // Ends in a slash, because the tests append file names to it directly.
    QString m_folder;
    CapiDatabase* m_db = nullptr;
    PatientGUI* m_manager = nullptr;
    CapillaryModuleCapi* m_module = nullptr;
    // The examinations of case 1 with the newest first, in the order of the window's examination
    // box: index 1 here is index 1 there. Read once in makeCase(), so it keeps naming an
    // examination that a test deletes later.
    QStringList m_exams;

    // Asks the current module each time, so it stays right after restart(); a window pointer kept
    // from before would dangle.
    CapillaryModuleGUI* window() const { return m_module->moduleWindow(); }
    // A failed check in a helper leaves only the helper. The test function goes on after it, so
    // the first failure reported is the one to look at.
    void makeCase(int examinations)
    {
        // The first case of a new database gets number 1, which storedNotes(), keptInTheFile() and
        // the tests rely on. Call this once per test, before other cases are added.
        QCOMPARE(m_db->addCase({"John", "Doe", "ID-1", "5-03-1970"}), 1);
        for (int i = 0; i < examinations; ++i)
            QVERIFY(!m_db->addExamination(1).isEmpty());
        m_exams = m_db->getPatientCases(1);
        // Opened last, so that the module finds the examinations already there.
        m_module->openCase(1);
    }
    // Notes typed while the database refuses them: kept in the profile's file.
    void typeRefusedNotes(const QString& text)
    {
        // A save still waiting from the opening goes through first, so that the text below is the
        // only thing refused.
        m_module->notes()->flushPendingSave();
        refuse("report");
        notesField(m_module->notes())->setPlainText(text);
        // Has to run between refuse() and allow(). Left to the timer, the save would come after
        // allow() and the text would be stored instead of kept.
        m_module->notes()->flushPendingSave();
        allow("report");
    }
    // Makes a module on the existing database, with no case open. The caller must have deleted the
    // module before, as the pointer is simply overwritten.
    void createModule()
    {
        ModuleFactory* factory = ModuleRegistry::instance().factory(ModuleType::Capillaroscopy);
        ModuleContext context;
        context.tempFolder = m_folder;
        // The factory returns the base type; the cast gives null if it made some other module,
        // which the check below catches.
        m_module = qobject_cast<CapillaryModuleCapi*>(factory->createModule(m_db, context));
        QVERIFY(m_module);
    }
    // The program ended without a word (a crash, a power cut) and started again on the same
    // profile: what it kept is in the profile's file, nothing in memory.
    void restart()
    {
        // The file is read before the module is deleted, so whatever the module still writes or
        // removes on its way out does not count, just as in a crash. The check also means that
        // restart() needs a file of kept texts to be there.
        QFile before(KeptTexts::profileFile());
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray kept = before.readAll();
        delete m_module;
        m_module = nullptr;
        // The old sandbox goes before the new one is made, so that the two do not overlap.
        delete m_sandbox;
        m_sandbox = new SettingsSandbox;
        // The database folder is a setting and went with the old sandbox. It has to be the same
        // folder again, or the kept texts would not be matched to this database.
        setDatabaseDir(m_root->path() + "/db/");
        QDir().mkpath(QFileInfo(KeptTexts::profileFile()).absolutePath());
        QFile after(KeptTexts::profileFile());
        // The saved bytes go back before createModule(), so the new module finds them from its
        // start. The database object is left alone, so its connection and what a test has stored
        // stay as they were.
        QVERIFY(after.open(QIODevice::WriteOnly) && after.write(kept) == kept.size());
        after.close();
        createModule();
    }

private slots:
    // Runs once, ahead of every init(), which needs both the database driver and the module's
    // factory to be registered.
    void initTestCase()
    {
        registerSqlCipherDriver();
        registerCapillaroscopyModule();
    }
    void init()
    {
        // The sandbox comes first: the database folder set further down is a setting and must not
        // land in the user's own.
        m_sandbox = new SettingsSandbox;
        m_audio = new FakeAudioSource(AudioSampleConverter::noteFormat());
        m_prompts = new FakePrompts;
        m_root = new QTemporaryDir;
        QDir(m_root->path()).mkpath("db");
        QDir(m_root->path()).mkpath("module");
        m_folder = m_root->path() + "/module/";
        // Set before createDatabase(), which puts its file into this folder, as opening() checks.
        setDatabaseDir(m_root->path() + "/db/");
        ModuleFactory* factory = ModuleRegistry::instance().factory(ModuleType::Capillaroscopy);
        QVERIFY(factory);
        ModuleContext context;
        context.tempFolder = m_folder;
        m_db = qobject_cast<CapiDatabase*>(factory->createDatabase());
        QVERIFY(m_db);
        m_manager = factory->createCaseManager(m_db, context);
        // The clock stands at 5 March 2014, 14:22, so nothing taken from it depends on when the
        // tests run. It is set before a test adds an examination.
        m_db->setClock([] { return QDateTime(QDate(2014, 3, 5), QTime(14, 22)); });
        createModule();
    }
    void cleanup()
    {
        // Pending writes need the database, which is deleted before the module, so they go out
        // first. A test that refuses changes has to take that back before it ends.
        m_module->flushPendingWrites();
        delete m_manager;
        delete m_db;
        delete m_module;
        // Removes the temporary folder with its files, so it comes after the database that has its
        // file in there.
        delete m_root;
        delete m_prompts;
        delete m_audio;
        delete m_sandbox;
    }

    void opening()
    {
        QVERIFY(QFileInfo::exists(m_root->path() + "/db/CorvaneData.dbb2"));
        QCOMPARE(m_module->getType(), int(ModuleType::Capillaroscopy));
        QCOMPARE(m_module->getNotesWidget(), static_cast<QWidget*>(m_module->notes()));
        QVERIFY(m_module->notes()->isHidden());
        QVERIFY(!m_module->report()->isVisible());
        // The factory hands over a new object that the caller has to delete, hence the scoped
        // pointer.
        QScopedPointer<Preferences> prefs(ModuleRegistry::instance().factory(ModuleType::Capillaroscopy)->createPreferences());
        QVERIFY(qobject_cast<CapiPreferences*>(prefs.data()));
        QVERIFY(m_db->addCase({"John", "Doe", "ID-1", "5-03-1970"}) > 0);
        QVERIFY(!m_db->addExamination(1).isEmpty());
        QVERIFY(!m_db->addExamination(1).isEmpty());
        // Written straight into the database before the case is opened, so the checks below can
        // pass only if opening loads it. The fifth text is the printed name, which must also reach
        // the report.
        QVERIFY(m_db->writeNotes(1, m_db->getPatientCases(1).first(), {"n", "a", "s", "c", "Dr. X"}, {false}));
        m_module->openCase(1);
        QCOMPARE(m_module->data()->getCurrentExamination(), m_db->getPatientCases(1).first());
        QCOMPARE(m_module->data()->getCurrentFinger(), QStringLiteral("R5"));
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QStringLiteral("n"));
        QCOMPARE(m_module->report()->printedName(), QStringLiteral("Dr. X"));
    }

    void snapshots()
    {
        makeCase(1);
        const QByteArray picture = jpeg(640, 480);
        // The picture and its text file share a base name and are saved one by one, in two calls.
        QVERIFY(m_module->saveFile("JD R5-A 05-03-2014 14.22.33.jpg", picture));
        QVERIFY(m_module->saveFile("JD R5-A 05-03-2014 14.22.33.txt", "results"));
        QStringList names;
        QList<QByteArray> thumbnails;
        m_db->getThumbnails(1, m_exams.first(), "R5", &names, &thumbnails);
        QCOMPARE(names, (QStringList{"JD R5-A 05-03-2014 14.22.33.jpg", "JD R5-A 05-03-2014 14.22.33.txt"}));
        QVERIFY(!thumbnails.at(0).isEmpty());
        // Names and thumbnails are parallel lists: a file that is no picture still has its place,
        // with empty bytes.
        QVERIFY(thumbnails.at(1).isEmpty());
        QCOMPARE(m_db->getFlag(1, m_exams.first(), "R5"), 0);
        // The list is filled after the save returns, so the check is repeated until it holds or
        // times out.
        QTRY_COMPARE(texts(*window()->picFolder).size(), 2);
    }

    // A snapshot the database cannot take (its disk is full) is stored not at all, the
    // list shows what the database holds, and the user is told.
    void snapshotOnAFullDisk()
    {
        makeCase(1);
        QVERIFY(m_module->saveFiles({"a.jpg", "a.txt"}, {jpeg(640, 480), "results"}, false));
        // Sets the limit to the present size, so the file cannot grow: at 50 pages the limit is 50
        // and a 51st page is refused as on a full disk. What fits into pages already there can
        // still be stored, which is why the next picture is a large one.
        exec(connection(), "PRAGMA max_page_count = " + scalar(connection(), "PRAGMA page_count").toString());
        // The main window has written both into the module's folder before it hands them over.
        writeFile(m_folder + "b.jpg", "b");
        writeFile(m_folder + "b.txt", "b");
        QVERIFY(!m_module->saveFiles({"b.jpg", "b.txt"}, {jpeg(2000, 1500), "results"}, false));
        QCOMPARE(m_db->getFileNames(1, m_exams.first()), (QStringList{"a.jpg", "a.txt"}));
        // One box for the pair; the text checked below has to name both files.
        QCOMPARE(m_prompts->count("warning"), 1);
        const QString told = m_prompts->last("warning")->text;
        QVERIFY2(told.contains("b.jpg") && told.contains("b.txt"), qPrintable(told));
        // The copies in the module's folder must go too, or the list would show a snapshot that
        // the case does not have.
        QVERIFY(!QFileInfo::exists(m_folder + "b.jpg"));
        QVERIFY(!QFileInfo::exists(m_folder + "b.txt"));
        QTRY_COMPARE(texts(*window()->picFolder).size(), 2);
        // Lifts the limit again, so that the writes cleanup() may cause are not held to it.
        exec(connection(), "PRAGMA max_page_count = 1073741823");
    }

    // A picture of the same name in another case shows as that case's, not from the
    // thumbnail of the case shown before.
    void sameNameInAnotherCase()
    {
        QCOMPARE(m_db->addCase({"John", "Doe", "ID-1", "5-03-1970"}), 1);
        QCOMPARE(m_db->addCase({"Ann", "Lee", "ID-2", "1-01-1980"}), 2);
        // Same name and size in both cases, so only the colour tells which picture is shown.
        QVERIFY(m_db->writeFileToDatabase(1, {"p.jpg", m_db->addExamination(1), "R5"}, jpeg(64, 48, Qt::red)));
        QVERIFY(m_db->writeFileToDatabase(2, {"p.jpg", m_db->addExamination(2), "R5"}, jpeg(64, 48, Qt::blue)));
        PicFolderModule* list = window()->picFolder;
        // Gives an invalid colour, whose red and blue are 0, while the picture is not listed, so
        // the waiting checks just try again. The point (40, 30) lies inside the 64 by 48 picture
        // even if the icon is not scaled up to the size asked for.
        auto shownColour = [list] {
            const QList<QListWidgetItem*> items = list->findItems("p.jpg", Qt::MatchExactly);
            return items.isEmpty() ? QColor()
                                   : QColor(items.first()->icon().pixmap(QSize(150, 105)).toImage().pixel(40, 30));
        };
        m_module->openCase(1);
        // The limits of 200 and 100 leave room for the slight colour changes of JPEG.
        QTRY_VERIFY(shownColour().red() > 200);
        m_module->openCase(2);
        QTRY_VERIFY(shownColour().blue() > 200);
        // A thumbnail left from the first case would be above 200 here.
        QVERIFY(shownColour().red() < 100);
    }

    // A picture the database keeps is said to be kept, with why.
    void deletionTheDatabaseRefuses()
    {
        makeCase(1);
        QVERIFY(m_module->saveFiles({"a.jpg", "a.txt"}, {jpeg(64, 48), "results"}, false));
        // Makes SQLite refuse every change on this connection while reads still work, so the list
        // can be checked against the database.
        exec(connection(), "PRAGMA query_only = 1");
        QVERIFY(!m_module->deleteFile("a.jpg"));
        exec(connection(), "PRAGMA query_only = 0");
        QCOMPARE(m_db->getFileNames(1, m_exams.first()), (QStringList{"a.jpg", "a.txt"}));
        QCOMPARE(m_prompts->last("warning")->text,
            "\"a.jpg\" could not be deleted from the case: it is still stored.\n\n" + m_module->data()->writeFailureText());
        // Without this the comparison above would also hold for a box that gives no reason.
        QVERIFY(!m_module->data()->writeFailureText().isEmpty());
        QTRY_COMPARE(texts(*window()->picFolder), (QStringList{"a.jpg", "a.txt"}));
    }

    // Save Image over a stored picture that the full disk cannot take: the stored pair
    // stays, the folder shows it again in place of the new copies the main window wrote
    // there, and the user is told that the old picture is kept.
    void replacingOnAFullDisk()
    {
        makeCase(1);
        const QByteArray old = jpeg(64, 48);
        QVERIFY(m_module->saveFiles({"a.jpg", "a.txt"}, {old, "old results"}, false));
        // The same limit as in snapshotOnAFullDisk(): no new page can be added, and the 2000 by
        // 1500 picture needs many.
        exec(connection(), "PRAGMA max_page_count = " + scalar(connection(), "PRAGMA page_count").toString());
        writeFile(m_folder + "a.jpg", "new");
        writeFile(m_folder + "a.txt", "new results");
        // The last argument is true here, where the names are taken already; the calls that store
        // new names pass false.
        QVERIFY(!m_module->saveFiles({"a.jpg", "a.txt"}, {jpeg(2000, 1500), "new results"}, true));
        QCOMPARE(m_db->getFileNames(1, m_exams.first()), (QStringList{"a.jpg", "a.txt"}));
        // Compares the bytes, not just the names, as the new copies lie under the same names as
        // the old ones.
        QCOMPARE(readAll(m_folder + "a.jpg"), old);
        QCOMPARE(readAll(m_folder + "a.txt"), QByteArray("old results"));
        const QString told = m_prompts->last("warning")->text;
        QVERIFY2(told.endsWith("The picture stored before under this name is kept, with its results."),
            qPrintable(told));
        exec(connection(), "PRAGMA max_page_count = 1073741823");
    }

    // A case opened while the module's folder takes no writes lists nothing of the case
    // shown before: the list stays empty, saying why, one box says it too, and once the
    // folder takes writes the next snapshot goes into the open case, which the list shows.
    void caseChangeWithAFolderThatTakesNoWrites_data()
    {
        // The fault decides how the folder is broken and later repaired; the cause is the sentence
        // that must end the warning.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only")
            << "read-only" << "The disk or folder that holds it cannot be written to (it is read-only).";
        QTest::newRow("full") << "full" << "The disk that holds it is full.";
        QTest::newRow("a file in its place") << "file" << "A file of that name is there already.";
    }
    void caseChangeWithAFolderThatTakesNoWrites()
    {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        // Mounting needs root, but the row with a file in the folder's place works in the
        // temporary folder and runs without it.
        TmpfsMount disk(1024 * 1024);
        if (fault != "file" && !disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString folder = (fault == "file" ? m_root->path() : disk.path()) + "/cases/";
        QVERIFY(QDir().mkpath(folder));
        ModuleContext context;
        context.tempFolder = folder;
        // A second module with a folder of its own, beside m_module on the same database. It is
        // declared after the disk and so destroyed before it, which keeps the disk mounted for as
        // long as the module uses it.
        std::unique_ptr<ModuleBase> module(
            ModuleRegistry::instance().factory(ModuleType::Capillaroscopy)->createModule(m_db, context));
        PicFolderModule* list = qobject_cast<CapillaryModuleCapi*>(module.get())->moduleWindow()->picFolder;
        QCOMPARE(m_db->addCase({"John", "Doe", "ID-1", "5-03-1970"}), 1);
        QCOMPARE(m_db->addCase({"Ann", "Lee", "ID-2", "1-01-1980"}), 2);
        const QString first = m_db->addExamination(1);
        const QString second = m_db->addExamination(2);
        QVERIFY(m_db->writeFileToDatabase(1, {"a.jpg", first, "R5"}, jpeg(64, 48)));
        // Larger than what the case before leaves room for on the full disk.
        QVERIFY(m_db->writeFileToDatabase(2, {"b.jpg", second, "R5"}, jpeg(64, 48) + QByteArray(64 * 1024, 'b')));
        module->openCase(1);
        // Waits until the first case is really listed; otherwise an empty list later on would
        // prove nothing.
        QTRY_COMPARE(texts(*list), QStringList{"a.jpg"});

        if (fault == "read-only") {
            QVERIFY(disk.makeReadOnly());
        } else if (fault == "full") {
            QVERIFY(disk.fill());
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            // cleanPath() takes off the closing slash, so ".../cases/" becomes ".../cases", a path
            // that a plain file can have.
            writeFile(QDir::cleanPath(folder), "in its place");
        }
        module->openCase(2);
        // Checked without waiting: the first case's picture must be gone as soon as openCase()
        // returns.
        QCOMPARE(list->count(), 0);
        QVERIFY(list->isWithheld());
        QTRY_COMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->text,
            "The pictures of the open case are not listed.\n\nThe module's folder \""
                + QDir::toNativeSeparators(QDir::cleanPath(folder)) + "\" cannot hold them. " + cause);

        if (fault == "read-only")
            QVERIFY(disk.makeWritable());
        else if (fault == "full")
            QVERIFY(QFile::remove(disk.path() + "/filler"));
        else
            QVERIFY(QFile::remove(QDir::cleanPath(folder)) && QDir().mkpath(folder));
        // A snapshot as the main window hands it over: written into the folder first.
        writeFile(folder + "c.jpg", jpeg(64, 48));
        writeFile(folder + "c.txt", "results");
        QVERIFY(module->saveFiles({"c.jpg", "c.txt"}, {jpeg(64, 48), "results"}, false));
        QCOMPARE(m_db->getFileNames(1, first), QStringList{"a.jpg"});
        QCOMPARE(m_db->getFileNames(2, second), (QStringList{"b.jpg", "c.jpg", "c.txt"}));
        // The list has an order of its own, so it is compared apart from the folder, which is read
        // sorted by name. It now shows b.jpg too, which could not be written when the case was
        // opened.
        QTRY_COMPARE(texts(*list), (QStringList{"c.jpg", "b.jpg", "c.txt"}));
        QVERIFY(!list->isWithheld());
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"b.jpg", "c.jpg", "c.txt"}));
        // Still the one box from the opening: the recovery says nothing more.
        QCOMPARE(m_prompts->count("warning"), 1);
    }

    void signing()
    {
        makeCase(1);
        window()->summaryAction->trigger();
        QWidget* form = m_module->summaryDocument()->getFormWidget();
        QVERIFY(form);
        // Typed but not stored: signing itself has to bring this value into the database, which
        // the check on density1_R3 below proves.
        form->findChild<QLineEdit*>("density1_R3")->setText("8");
        notesField(m_module->notes())->setPlainText("before signing");
        QVERIFY(window()->deleteAction->isEnabled());
        // The answer must be ready before the click, since the click runs the whole signing, its
        // question included, before it returns.
        m_prompts->answer(QMessageBox::Ok);
        // Takes the first push button found in the notes widget, so this relies on that being the
        // one that signs.
        QTest::mouseClick(m_module->notes()->findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(m_module->isExaminationSigned());
        QVERIFY(!window()->deleteAction->isEnabled());
        QVERIFY(!window()->followUpMenu->isEnabled());
        QVERIFY(!window()->summaryAction->isEnabled());
        QVERIFY(!window()->positionGroup->isEnabled());
        QCOMPARE(storedNotes(m_db, m_exams.first()).first(), QStringLiteral("before signing"));
        QVERIFY(m_module->report()->caseTable()->toPlainText().contains("before signing"));
        // Builds a new form from the stored bytes, so the value read below comes from the database
        // and not from the open form. The caller owns the form.
        QScopedPointer<QWidget> stored(SummaryForm::load(m_db->getSummary(1, m_exams.first())));
        QVERIFY(stored);
        QCOMPARE(stored->findChild<QLineEdit*>("density1_R3")->text(), QStringLiteral("8"));

        // Signed records stay signed; snapshots are refused with one message for the pair.
        m_module->saveNote({"changed", "", "", "", ""}, {false});
        QCOMPARE(storedNotes(m_db, m_exams.first()).last(), QStringLiteral("signed"));
        QVERIFY(!m_module->saveFile("s.jpg", jpeg(64, 48)));
        QVERIFY(!m_module->saveFile("s.txt", "r"));
        QCOMPARE(m_prompts->count("information"), 1);
        QVERIFY(m_db->getFileNames(1, m_exams.first()).isEmpty());
    }

    // Notes and a signature the database does not take: no signature on screen or in the
    // file, and the typed notes stay where they were typed, also across a switch of
    // examinations, until the database takes them. A refused signature is told at once,
    // notes saved while typing once their examination is left.
    void notesTheDatabaseRefuses()
    {
        makeCase(2);
        // Clears the save left over from the opening before changes are refused, so the refusals
        // below concern only what is typed here.
        m_module->notes()->flushPendingSave();
        refuse("report");
        notesField(m_module->notes())->setPlainText("typed on a full disk");
        m_module->notes()->printedNameEdit->setText("Dr. X");
        m_module->notes()->flushPendingSave();
        // Refused while typing: no box yet, as it would interrupt the user at each save.
        QCOMPARE(m_prompts->count("warning"), 0);
        m_prompts->answer(QMessageBox::Ok);
        QTest::mouseClick(m_module->notes()->signButton, Qt::LeftButton);
        QVERIFY(!m_module->isExaminationSigned());
        // Neither the text nor the signature got through, not even in part.
        QCOMPARE(storedNotes(m_db, m_exams.first()), (QStringList{"", "", "", "", "", "open"}));
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Sign Examination"));
        QVERIFY(m_prompts->last("warning")->text.startsWith("The examination was not signed"));
        QVERIFY(notesField(m_module->notes())->isEnabled());
        QVERIFY(m_module->notes()->printedNameEdit->isEnabled());
        QVERIFY(window()->deleteAction->isEnabled());
        QVERIFY(!m_module->report()->caseTable()->toPlainText().contains("typed on a full disk"));

        // Told once: leaving it and coming back shows the kept notes, and the store again
        // 500 ms after they are shown is refused without a box.
        window()->examinationBox->setCurrentIndex(1);
        window()->examinationBox->setCurrentIndex(0);
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QStringLiteral("typed on a full disk"));
        QCOMPARE(m_module->notes()->printedNameEdit->text(), QStringLiteral("Dr. X"));
        // 700 ms covers the 500 ms wait of the save with some to spare, so the refused store has
        // happened when the boxes are counted.
        QTest::qWait(700);
        QCOMPARE(m_prompts->count("warning"), 1);

        allow("report");
        notesField(m_module->notes())->setPlainText("typed on a full disk, then stored");
        m_module->notes()->flushPendingSave();
        QCOMPARE(storedNotes(m_db, m_exams.first()).first(), QStringLiteral("typed on a full disk, then stored"));

        // Notes of the older examination refused while typing: told when it is left.
        window()->examinationBox->setCurrentIndex(1);
        m_module->notes()->flushPendingSave();
        refuse("report");
        notesField(m_module->notes())->setPlainText("older, on a full disk");
        m_module->notes()->flushPendingSave();
        QCOMPARE(m_prompts->count("warning"), 1);
        window()->examinationBox->setCurrentIndex(0);
        // Here nothing has been announced for these notes, so leaving their examination brings the
        // second box, which names it.
        QCOMPARE(m_prompts->count("warning"), 2);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Notes"));
        QVERIFY(m_prompts->last("warning")->text.contains(m_exams.at(1)));
        // Taken back before the test ends, because cleanup() flushes what is still unsaved.
        allow("report");
    }

    // Notes the database refused are in the profile's file at once: after a crash the next
    // opening of their examination shows them and, the database taking them, stores them
    // once; the file lets them go.
    void keptNotesSurviveARestart()
    {
        makeCase(2);
        m_module->notes()->flushPendingSave();
        refuse("report");
        notesField(m_module->notes())->setPlainText("typed on a full disk");
        m_module->notes()->printedNameEdit->setText("Dr. X");
        m_module->notes()->flushPendingSave();
        // The five texts as they were typed, the printed name last. They are in the file as soon
        // as the store is refused, without closing anything.
        QCOMPARE(keptInTheFile(m_db, m_exams.first(), KeptTexts::Kind::Notes),
            std::optional<QStringList>(QStringList {"typed on a full disk", "", "", "", "Dr. X"}));
        // The triggers belong to the database connection, which restart() keeps, so they have to
        // go first.
        allow("report");

        restart();
        m_module->openCase(1);
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QStringLiteral("typed on a full disk"));
        QCOMPARE(m_module->notes()->printedNameEdit->text(), QStringLiteral("Dr. X"));
        m_module->notes()->flushPendingSave();
        QCOMPARE(storedNotes(m_db, m_exams.first()), (QStringList {"typed on a full disk", "", "", "", "Dr. X", "open"}));
        // With its last entry gone the file itself is removed, not just emptied.
        QVERIFY(!QFile::exists(KeptTexts::profileFile()));
        // Stored, they are what the examination shows; the other one never had them.
        window()->examinationBox->setCurrentIndex(1);
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QString());
        // Written past the module, to tell the two sources apart: if the kept text were still held
        // anywhere, it would show here in place of this one.
        QVERIFY(m_db->writeNotes(1, m_exams.first(), {"changed elsewhere", "", "", "", ""}, {false}));
        window()->examinationBox->setCurrentIndex(0);
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QStringLiteral("changed elsewhere"));
        QCOMPARE(m_prompts->count("warning"), 0);
    }

    // Notes kept, then changed in the database by another program before the next opening:
    // both are shown, and nothing is replaced or discarded but by the user's choice.
    void keptNotesOverChangedNotes_data()
    {
        // The shown column is the text expected both in the field and in the database; listed says
        // whether the kept text stays in the file.
        QTest::addColumn<KeptTextChoice::Choice>("choice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("listed");
        QTest::newRow("decide later") << KeptTextChoice::Choice::Later << "changed elsewhere" << true;
        QTest::newRow("keep the stored") << KeptTextChoice::Choice::Stored << "changed elsewhere" << false;
        QTest::newRow("use the kept") << KeptTextChoice::Choice::Kept << "typed on a full disk" << false;
    }
    void keptNotesOverChangedNotes()
    {
        QFETCH(KeptTextChoice::Choice, choice);
        QFETCH(QString, shown);
        QFETCH(bool, listed);
        makeCase(1);
        typeRefusedNotes("typed on a full disk");
        restart();
        // Changed after the restart and before the opening, so the module meets stored notes that
        // differ from those the kept text was typed over.
        QVERIFY(m_db->writeNotes(1, m_exams.first(), {"changed elsewhere", "", "", "", ""}, {false}));
        QString question;
        QString storedShown;
        QString keptShown;
        // Runs in place of the dialog. It refers to the locals by reference, so they have to live
        // through both openings below.
        m_prompts->onDialog([&](QDialog* dialog) {
            auto* box = qobject_cast<KeptTextChoice*>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            // The texts are copied while the box exists, since it is gone when openCase() returns.
            question = box->question()->text();
            storedShown = box->storedView()->toPlainText();
            keptShown = box->keptView()->toPlainText();
            (choice == KeptTextChoice::Choice::Kept ? box->keptButton()
                    : choice == KeptTextChoice::Choice::Stored ? box->storedButton()
                                                                : box->laterButton())
                ->click();
            // The button's own click sets this result, so the choice takes the same way as a
            // user's.
            return box->result();
        });
        m_module->openCase(1);
        QCOMPARE(m_prompts->count("dialog"), 1);
        QVERIFY2(question.contains("the notes of examination " + m_exams.first() + " of John Doe (ID ID-1)"),
            qPrintable(question));
        // A heading, then the text. The other four fields are empty and do not appear.
        QCOMPARE(storedShown, QString("Notes\nchanged elsewhere"));
        QCOMPARE(keptShown, QString("Notes\ntyped on a full disk"));
        QCOMPARE(notesField(m_module->notes())->toPlainText(), shown);
        m_module->notes()->flushPendingSave();
        // What is shown is also what a save leaves in the database, so the choice does not change
        // with the next flush.
        QCOMPARE(storedNotes(m_db, m_exams.first()).first(), shown);
        QCOMPARE(KeptTexts(KeptTexts::profileFile()).listed().size(), listed ? 1 : 0);
        // Holds for "decide later" too: the text is then still listed in the file but no longer
        // found under the examination's key, so it is not asked about again.
        QVERIFY(!keptInTheFile(m_db, m_exams.first(), KeptTexts::Kind::Notes));
        // Asked once: the next opening asks nothing.
        m_module->openCase(1);
        QCOMPARE(m_prompts->count("dialog"), 1);
        QCOMPARE(m_prompts->count("warning"), 0);
    }

    // Kept notes stored at an opening whose profile folder is read-only stay in its file: at
    // the next start they do not replace the notes stored since.
    void keptNotesStoredWithAReadOnlyProfile()
    {
        // Holds every mount until the test ends, as each start copies its file from the one
        // before. The pointers keep the mounts in place when the vector grows.
        std::vector<std::unique_ptr<TmpfsMount>> profiles;
        // The program started anew on a copy of the profile, read-only but for the first.
        auto startOnProfile = [&](bool readOnly) {
            // Taken before the settings path changes, because profileFile() follows it and would
            // then name the new profile.
            const QString before = KeptTexts::profileFile();
            profiles.push_back(std::make_unique<TmpfsMount>(1 << 20));
            TmpfsMount& profile = *profiles.back();
            // Failures come back as false, since QVERIFY leaves with a plain return and cannot be
            // used in a lambda that returns a value.
            if (!profile.isMounted())
                return false;
            delete m_module;
            m_module = nullptr;
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.path());
            setDatabaseDir(m_root->path() + "/db/");
            QDir().mkpath(QFileInfo(KeptTexts::profileFile()).absolutePath());
            if (QFile::exists(before) && !QFile::copy(before, KeptTexts::profileFile()))
                return false;
            // Only after the copy, which needs to write, and before the module is made, so that it
            // meets a read-only profile from its first access.
            if (readOnly && !profile.makeReadOnly())
                return false;
            createModule();
            return true;
        };
        // The first start is writable, since the refused notes must get into the file once.
        if (!startOnProfile(false))
            QSKIP("mounting a small disk needs root");
        makeCase(1);
        typeRefusedNotes("typed on a full disk");

        QVERIFY(startOnProfile(true));
        m_module->openCase(1);
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QStringLiteral("typed on a full disk"));
        m_module->notes()->flushPendingSave();
        QCOMPARE(storedNotes(m_db, m_exams.first()).first(), QStringLiteral("typed on a full disk"));
        // The database now holds a newer text than the file, whose old entry could not be removed.
        notesField(m_module->notes())->setPlainText("typed later");
        m_module->notes()->flushPendingSave();
        QCOMPARE(storedNotes(m_db, m_exams.first()).first(), QStringLiteral("typed later"));

        // Copies the file of the second start, still with "typed on a full disk" in it. Stored and
        // kept text differ now, so the module has to ask instead of putting the old one back.
        QVERIFY(startOnProfile(true));
        m_module->openCase(1);
        QCOMPARE(m_prompts->count("dialog"), 1);
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QStringLiteral("typed later"));
        m_module->notes()->flushPendingSave();
        QCOMPARE(storedNotes(m_db, m_exams.first()).first(), QStringLiteral("typed later"));
        delete m_module;
        m_module = nullptr;
        // cleanup() calls m_module, so a new module takes the place of the deleted one.
        createModule();
        for (auto& profile : profiles)
            QVERIFY(profile->makeWritable());
    }

    // Sign locks the summary: the form open or values kept from a refused store go to the
    // database first. While it refuses them the examination stays unsigned, one box says
    // why, the notes are stored unsigned and the summary stays open to changes.
    void signingStoresTheSummaryFirst_data()
    {
        // The two rows reach the signing with the same value in two places: kept after the form
        // was closed, or still in the open form.
        QTest::addColumn<bool>("closedBefore");
        QTest::newRow("values kept from a refused store") << true;
        QTest::newRow("summary open") << false;
    }
    void signingStoresTheSummaryFirst()
    {
        QFETCH(bool, closedBefore);
        makeCase(1);
        window()->summaryAction->trigger();
        m_module->summaryDocument()->getFormWidget()->findChild<QLineEdit*>("density1_R3")->setText("8");
        refuse("summary");
        if (closedBefore) {
            // Closing tries to store the summary, is refused, says so in one box and puts the
            // values into the profile's file.
            m_module->summaryDocument()->close();
            QCOMPARE(m_prompts->count("warning"), 1);
            QVERIFY(keptInTheFile(m_db, m_exams.first(), KeptTexts::Kind::Summary));
        }
        // Forgets the box from closing, so that both rows count from zero.
        m_prompts->asked.clear();
        notesField(m_module->notes())->setPlainText("signed with the summary");
        m_prompts->answer(QMessageBox::Ok);
        QTest::mouseClick(m_module->notes()->signButton, Qt::LeftButton);
        QVERIFY(!m_module->isExaminationSigned());
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Sign Examination"));
        QVERIFY2(m_prompts->last("warning")->text.startsWith(
                     "The examination was not signed: the case database could not store the summary of examination "),
            qPrintable(m_prompts->last("warning")->text));
        // The notes table takes changes all the time; only the signature is held back, so the text
        // is stored and the state stays "open".
        QCOMPARE(storedNotes(m_db, m_exams.first()), (QStringList {"signed with the summary", "", "", "", "", "open"}));
        QVERIFY(m_db->getSummary(1, m_exams.first()).isEmpty());
        QVERIFY(window()->summaryAction->isEnabled());
        QVERIFY(notesField(m_module->notes())->isEnabled());
        // True in both rows: the refused signing also puts the values of a form that is still open
        // into the file.
        QVERIFY(keptInTheFile(m_db, m_exams.first(), KeptTexts::Kind::Summary));

        allow("summary");
        m_prompts->answer(QMessageBox::Ok);
        QTest::mouseClick(m_module->notes()->signButton, Qt::LeftButton);
        QVERIFY(m_module->isExaminationSigned());
        QScopedPointer<QWidget> stored(SummaryForm::load(m_db->getSummary(1, m_exams.first())));
        QVERIFY(stored);
        QCOMPARE(stored->findChild<QLineEdit*>("density1_R3")->text(), QStringLiteral("8"));
        // The summary was the only text kept, so the file goes once it is stored.
        QVERIFY(!QFile::exists(KeptTexts::profileFile()));
    }

    // Delete Examination with notes the database refused: the question is the one box.
    void deleteWithUnstoredNotesAsksOnce()
    {
        makeCase(2);
        m_module->notes()->flushPendingSave();
        // Unlike refuse(), this stops inserts only and leaves updates alone. The trigger has a
        // name of its own, so it is dropped by hand below and not by allow().
        exec(connection(), "CREATE TEMP TRIGGER refuse BEFORE INSERT ON report BEGIN SELECT RAISE(ABORT, 'full'); END");
        notesField(m_module->notes())->setPlainText("typed on a full disk");
        m_prompts->answer(int(QMessageBox::Ok));
        window()->deleteAction->trigger();
        // The question before the deletion is a dialog; the refused notes of an examination about
        // to vanish must not add a warning to it.
        QCOMPARE(m_prompts->count("dialog"), 1);
        QCOMPARE(m_prompts->count("warning"), 0);
        QCOMPARE(m_db->getPatientCases(1), QStringList {m_exams.at(1)});
        exec(connection(), "DROP TRIGGER temp.refuse");
    }

    // Edit Case on the open case: header, snapshot initials and report table follow at once.
    void editedCaseShowsAtOnce()
    {
        makeCase(2);
        // Picks the older examination, to see below that following the edit does not jump back to
        // the newest.
        window()->examinationBox->setCurrentIndex(1);
        QVERIFY(m_db->updateCase(1, {"Jane", "Roe", "ID-2", "6-04-1971"}));
        // The case is changed in the database first; this call then makes the open window take
        // over the new data.
        m_module->caseEdited(1);
        QCOMPARE(window()->label1->text(), QStringLiteral("Jane Roe"));
        QCOMPARE(window()->label2->text(), QStringLiteral("ID-2"));
        // The initials come from the new name, Jane Roe giving JR, followed by the finger that is
        // shown.
        QVERIFY(m_module->getDateNFinger().startsWith(QStringLiteral("JR R5-")));
        QCOMPARE(m_module->data()->getCurrentExamination(), m_exams.at(1));
        const QString table = m_module->report()->caseTable()->toPlainText();
        QVERIFY(table.contains("Jane Roe") && table.contains("6-04-1971"));
        QVERIFY(!table.contains("John Doe"));
    }

    void notesAcrossASwitch()
    {
        makeCase(2);
        m_module->notes()->flushPendingSave();
        notesField(m_module->notes())->setPlainText("typed for the newest");
        // There is no flush before this: the switch itself has to store the waiting text, and
        // under the examination being left.
        window()->examinationBox->setCurrentIndex(1);
        QCOMPARE(storedNotes(m_db, m_exams.at(0)).first(), QStringLiteral("typed for the newest"));
        // The text must not end up in the examination switched to.
        QCOMPARE(storedNotes(m_db, m_exams.at(1)).first(), QString());
        QCOMPARE(notesField(m_module->notes())->toPlainText(), QString());

        notesField(m_module->notes())->setPlainText("pending at close");
        // The same call cleanup() makes, standing for the program being closed while a save is
        // waiting.
        m_module->flushPendingWrites();
        QCOMPARE(storedNotes(m_db, m_exams.at(1)).first(), QStringLiteral("pending at close"));
    }

    void report()
    {
        makeCase(1);
        window()->summaryAction->trigger();
        CapiDocument* summary = m_module->summaryDocument();
        QVERIFY(summary->isVisible());
        summary->getFormWidget()->findChild<QLineEdit*>("density1_L2")->setText("6");
        // Opening the report closes the summary, and closing stores it, so the value typed above
        // is in the database without a save of its own.
        window()->reportAction->trigger();
        QVERIFY(!summary->isVisible());
        QVERIFY(!m_db->getSummary(1, m_exams.first()).isEmpty());
        QVERIFY(m_module->isReportVisible());
        QVERIFY(!m_module->report()->mapView()->isHidden());
        QVERIFY(m_module->saveFile("p.jpg", jpeg(64, 48)));
        QVERIFY(m_module->saveFile("p.txt", "results"));
        // The qualifier picks the signal of the base class Module. Emitting it stands for a
        // picture being chosen, which the report puts into its first cell.
        emit m_module->Module::imageSelected(m_folder + "p.jpg");
        QVERIFY(m_module->report()->cells().first()->isImage());
    }

    void exporting()
    {
        makeCase(1);
        QTemporaryDir target;
        // An empty path is what the folder dialog returns when it is cancelled; no message may
        // follow.
        m_prompts->answer(QString());
        window()->exportAction->trigger();
        QCOMPARE(m_prompts->last("getExistingDirectory")->title, QStringLiteral("Export Case Directory"));
        QCOMPARE(m_prompts->count("information"), 0);

        m_prompts->answer(target.path());
        window()->exportAction->trigger();
        QCOMPARE(m_prompts->last("information")->text, QStringLiteral("There are no files to export"));
        QVERIFY(QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        // The chosen folder is remembered although there was nothing to export.
        QCOMPARE(Common::getFolderLocation(), target.path());

        QVERIFY(m_module->saveFile("a.jpg", jpeg(64, 48)));
        QVERIFY(m_module->saveFile("a.txt", "results"));
        QVERIFY(m_module->saveFile("n.wav", "RIFF"));
        m_prompts->answer(target.path());
        window()->exportAction->trigger();
        const QList<FakePrompts::Asked> infos = [&] {
            QList<FakePrompts::Asked> out;
            for (const FakePrompts::Asked& a : m_prompts->asked)
                if (a.kind == "information")
                    out << a;
            return out;
        }();
        // The last two messages are the announcement and the result. The number is one more than
        // the files stored for each examination: three files in one examination give 4.
        QCOMPARE(infos.at(infos.size() - 2).text,
            QStringLiteral("Exporting an examination may take several minutes.\nNumber of Files to write: 4 files"));
        const QStringList folders = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(infos.last().text,
            "The case is exported to current location: " + QDir(target.path()).filePath(folders.first()));
        // No wait cursor may be left behind, neither here nor after the failed export below.
        QVERIFY(!QApplication::overrideCursor());

        // A plain file as the target: the export cannot make a folder inside it, so every file
        // fails, whoever runs the test.
        writeFile(target.filePath("plain"), "a file");
        m_prompts->answer(target.filePath("plain"));
        window()->exportAction->trigger();
        // Said with the count of the first box and the cause.
        const QString told = m_prompts->last("warning")->text;
        QVERIFY2(told.startsWith("The case could not be exported.\n\n4 file(s) could not be written.\n\"")
                && told.endsWith("\" could not be written. The folder that would hold it does not exist."),
            qPrintable(told));
        QVERIFY(!QApplication::overrideCursor());
    }

    // An export that writes nothing leaves no folder behind and says why, counting the
    // files as the first box did.
    void failedExportLeavesNothing_data()
    {
        // The cause is the end of the warning expected for each kind of disk.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only")
            << true << "The disk or folder that holds it cannot be written to (it is read-only).";
        QTest::newRow("full") << false << "The disk that holds it is full.";
    }
    void failedExportLeavesNothing()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, cause);
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        makeCase(2);
        for (const QString& exam : qAsConst(m_exams)) {
            QVERIFY(m_db->writeFileToDatabase(1, {"a.jpg", exam, "R5"}, jpeg(64, 48)));
            QVERIFY(m_db->writeFileToDatabase(1, {"a.txt", exam, "R5"}, "results"));
        }
        QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());
        // Read after the disk is made read-only or filled, so the file that fill() puts there
        // belongs to the state compared at the end.
        const QStringList before = QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        m_prompts->answer(disk.path());
        window()->exportAction->trigger();
        // Two examinations with two files each make 4, and one more for each examination makes 6,
        // by the same count as in exporting().
        QCOMPARE(m_prompts->last("information")->text,
            QStringLiteral("Exporting an examination may take several minutes.\nNumber of Files to write: 6 files"));
        const QString told = m_prompts->last("warning")->text;
        QVERIFY2(told.startsWith("The case could not be exported.\n\n6 file(s) could not be written.\n\"")
                && told.endsWith("\" could not be written. " + cause),
            qPrintable(told));
        // An export folder made before the first write failed would show up here as an extra
        // entry.
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
};

// The include below is needed because a class with Q_OBJECT is defined in this source file, so its
// generated code has to be compiled together with it.
CORVANE_TEST_MAIN(TestCapillaryModuleCapi)
#include "tst_capillarymodulecapi.moc"
