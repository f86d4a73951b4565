/*
 * Exercises CapillaryModuleDataCapi against a real SQL database in a temporary folder, covering
 * files, finger flags, notes, signing, deletion and export. Before each test init() builds the
 * folders, a CapiDatabase and the data object on top of it; cleanup() takes them down in reverse.
 * A test usually calls openCase(), seeds rows through store() or m_db, acts through m_data, then
 * compares rows, folder contents and failure texts. Both clocks are fixed, so examination names
 * and export folders are exact strings. Refused writes are provoked with triggers, page limits,
 * altered tables or small mounted disks.
 */
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

#include "framework/database/StorageProblem.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/capillaroscopy/data/FingerFlag.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

using namespace capi;

namespace {
// The data object's clock. Its seconds show up in the export folder's name, "JD 05-03-2014
// 14.22.33".
const QDateTime Now(QDate(2014, 3, 5), QTime(14, 22, 33));
// Picture and Results differ only in suffix. That shared base name is what makes them a pair:
// deleting the picture takes the results along.
const QString Picture = QStringLiteral("JD R3-A 05-03-2014 14.22.33.jpg");
const QString Results = QStringLiteral("JD R3-A 05-03-2014 14.22.33.txt");

// Sorted by name and without subfolders, so the result can be compared with a literal list.
QStringList folderFiles(const QString& path)
{
    QStringList names = QDir(path).entryList(QDir::Files, QDir::Name);
    return names;
}
}

// Each test function, and each row of its data function, gets its own folders and database, so no
// test may count on rows left by another.
class TestCapillaryModuleData : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_root = nullptr;
    QString m_dbDir;     // the database folder, ending in "/"
    QString m_module;    // the module folder, ending in "/"
    // Owned here together with m_data, which is built on this pointer. Both are replaced or freed
    // only in reopenOn().
    CapiDatabase* m_db = nullptr;
    CapillaryModuleDataCapi* m_data = nullptr;

    // Case 1 "John Doe" with the given number of examinations, the newest open.
    void openCase(int examinations)
    {
        // The database is new, so the first case gets number 1; the tests use that literal
        // wherever a case number is needed.
        QCOMPARE(m_db->addCase({"John", "Doe", "ID-1", "5-03-1970"}), 1);
        for (int i = 0; i < examinations; ++i)
            QVERIFY(!m_db->addExamination(1).isEmpty());
        // Opening the case already selects the newest examination, which is why its name can be
        // read back and passed on to openExamination().
        m_data->openCase(1);
        m_data->openExamination(m_data->getCurrentExamination());
    }
    // Writes the row straight through the database, past the data object's checks on names and
    // signatures and without touching the finger's flag. Tests can thus seed repeated or unsafe
    // names, and must write the flag themselves when they need one.
    void store(const QString& name, const QByteArray& data, const QString& finger)
    {
        QVERIFY(m_db->writeFileToDatabase(1, {name, m_data->getCurrentExamination(), finger}, data));
    }
    // The database and data object afresh on the file in that folder; none for "".
    void reopenOn(const QString& folder)
    {
        // The data object goes first because it was built on the database pointer. Both are set to
        // null so that a second call, or one after a failed open, deletes nothing twice.
        delete m_data;
        m_data = nullptr;
        delete m_db;
        m_db = nullptr;
        if (folder.isEmpty())
            return;
        // The folder has to be set before the database object is made and opened, since neither of
        // those calls is told where the file is.
        setDatabaseDir(folder);
        m_db = new CapiDatabase;
        QVERIFY(m_db->open());
        // Stands still at 14:22. Examination names carry only minutes, so further examinations
        // take the next free minute instead of repeating a name.
        m_db->setClock([] { return QDateTime(QDate(2014, 3, 5), QTime(14, 22)); });
        m_data = new CapillaryModuleDataCapi(m_db, m_module);
        m_data->setClock([] { return Now; });
    }
    // Every row of the case's tables, as text.
    QString allRows()
    {
        // Builds a snapshot to compare before and after a refused store. Rows come in rowid order,
        // so equal contents give equal text; NULL and empty values read the same.
        QString rows;
        for (const char* table : {"examinations", "files", "flags", "report", "summary"}) {
            QSqlQuery query(connection());
            if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
                return QStringLiteral("unreadable");
            while (query.next()) {
                // The bar after each value and the newline after each row keep neighbouring values
                // from running together, so "ab" and "c" differ from "a" and "bc".
                for (int i = 0; i < query.record().count(); ++i)
                    rows += query.value(i).toString() + QLatin1Char('|');
                rows += QLatin1Char('\n');
            }
        }
        return rows;
    }
    // The single state true is what signs the examination; the five notes are left empty, which
    // signedExaminationRefusesWrites() relies on when it reads them back.
    void sign()
    {
        QVERIFY(m_data->writeNotes({"", "", "", "", ""}, {true}));
        QVERIFY(m_data->isSigned());
    }

private slots:
    // Runs once, before the first init(), because the database opened there needs the driver
    // registered.
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_root = new QTemporaryDir;
        // Creates db as well. Videos is the folder from which deleteFile() may remove recordings
        // on disk.
        QDir(m_root->path()).mkpath("db/Videos");
        QDir(m_root->path()).mkpath("module");
        m_dbDir = m_root->path() + "/db/";
        m_module = m_root->path() + "/module/";
        reopenOn(m_dbDir);
    }
    void cleanup()
    {
        // The empty folder name closes the database without opening another, so its file is no
        // longer in use when m_root removes the temporary folder.
        reopenOn(QString());
        delete m_root;
        delete m_prompts;
        delete m_sandbox;
    }

    void openingACase()
    {
        openCase(3);
        QCOMPARE(m_data->getName(), QStringLiteral("Capillaroscopy"));
        QCOMPARE(m_data->getFirstName(), QStringLiteral("John"));
        QCOMPARE(m_data->getLastName(), QStringLiteral("Doe"));
        QCOMPARE(m_data->getCurrentIdNumber(), QStringLiteral("ID-1"));
        QCOMPARE(m_data->getBirthDate(), QStringLiteral("5-03-1970"));
        // Three examinations added at a clock fixed to 14:22 become 14.22, 14.23 and 14.24, and
        // the list gives the newest first.
        QCOMPARE(m_data->getExaminations(),
            (QStringList{"05-03-2014 14.24", "05-03-2014 14.23", "05-03-2014 14.22"}));
        QCOMPARE(m_data->getCurrentExamination(), QStringLiteral("05-03-2014 14.24"));
        QCOMPARE(m_data->getCurrentFinger(), QStringLiteral("R5"));
        QCOMPARE(m_data->getCaseId(), 1);
    }

    void carryingFlags_data()
    {
        // The flag numbers are the ones named by the rows: 0 taken, 1 follow up, 2 remove, 4
        // carried. 1000 is the answer for a finger without a flag.
        QTest::addColumn<QString>("finger");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<int>("previousAfter");
        QTest::addColumn<int>("newAfter");
        for (const char* finger : {"L1", "R3"}) {
            // Starts a row named for instance "L1 follow up" and streams the finger into the first
            // column, so each call below adds just the remaining four values.
            auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s %s", finger, name) << QString(finger); };
            row("follow up") << 1 << false << 1 << 4;
            row("carried with files") << 4 << true << 1 << 4;
            // A carried mark moves on whole when the finger got no files: the old examination ends
            // with 1000 and the new one with 4. With files, as in the row above, the old one keeps
            // a plain follow up, 1.
            row("carried without files") << 4 << false << 1000 << 4;
            row("taken") << 0 << true << 0 << 1000;
            row("remove") << 2 << true << 2 << 1000;
            row("none") << 1000 << false << 1000 << 1000;
        }
    }
    // Sets one flag on the middle of three examinations, creates a fourth and checks the flag on
    // both sides. A previous 1 stays 1 and puts 4 in the new examination, while 0 and 2 put
    // nothing there.
    void carryingFlags()
    {
        QFETCH(QString, finger);
        QFETCH(int, previous);
        QFETCH(bool, withFiles);
        QFETCH(int, previousAfter);
        QFETCH(int, newAfter);
        openCase(3);
        // The selected examination, not the newest, is the one carried from.
        const QString selected = m_data->getExaminations().at(1);
        m_data->openExamination(selected);
        if (previous != 1000)
            QVERIFY(m_db->writeFlags(1, selected, finger, previous));
        if (withFiles)
            store("a.jpg", "x", finger);
        QVERIFY(m_data->newExamination());
        const QString created = m_data->getCurrentExamination();
        // 14.22 to 14.24 are taken, so the new examination gets 14.25 although the clock still
        // says 14:22.
        QCOMPARE(created, QStringLiteral("05-03-2014 14.25"));
        QCOMPARE(m_data->getExaminations().size(), 4);
        QCOMPARE(m_data->getCurrentFinger(), QStringLiteral("R5"));
        QCOMPARE(m_db->getFlag(1, selected, finger), previousAfter);
        QCOMPARE(m_db->getFlag(1, created, finger), newAfter);
        // The list has an entry for each of the ten fingers, flagged or not.
        QCOMPARE(m_data->getExaminationFlags().size(), 10);
    }

    void newExaminationThatFailsChangesNothing_data()
    {
        // Each row holds raw SQL: one statement that makes a step of newExamination() fail and one
        // that reverses it.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("undo");
        QTest::newRow("examination") << "ALTER TABLE examinations RENAME TO examinationsAway"
                                     << "ALTER TABLE examinationsAway RENAME TO examinations";
        // The examination is written, then its carried flag is not.
        QTest::newRow("carried flag") << "CREATE TRIGGER refuse BEFORE INSERT ON flags BEGIN SELECT RAISE(ABORT, 'full'); END"
                                      << "DROP TRIGGER refuse";
    }

    void newExaminationThatFailsChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, undo);
        openCase(1);
        const QString before = m_data->getCurrentExamination();
        // Gives newExamination() something to carry. Without this follow up it would write no
        // flag, and the trigger on flags would not fire.
        QVERIFY(m_db->writeFlags(1, before, "R3", FingerFlag::FollowUp));
        exec(connection(), fault);
        QVERIFY(!m_data->newExamination());
        // Undone before the checks, because they read the very tables the fault renamed or
        // guarded.
        exec(connection(), undo);
        QCOMPARE(m_data->getCurrentExamination(), before);
        QCOMPARE(m_data->getExaminations(), QStringList{before});
        // Asks the database as well as the object's own list: in the "carried flag" row the
        // examination had already been inserted and must have been taken back.
        QCOMPARE(m_db->getPatientCases(1), QStringList{before});
        QCOMPARE(m_db->getFlag(1, before, "R3"), int(FingerFlag::FollowUp));
    }

    void writingFiles_data()
    {
        // Storing a file turns no flag, taken or remove into taken, 0. The follow-up marks 1 and 4
        // outlast it.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("none") << 1000 << 0;
        QTest::newRow("taken") << 0 << 0;
        QTest::newRow("remove") << 2 << 0;
        QTest::newRow("follow up") << 1 << 1;
        QTest::newRow("carried") << 4 << 4;
    }
    void writingFiles()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        openCase(1);
        m_data->setCurrentFinger("R3");
        if (before != 1000)
            QVERIFY(m_db->writeFlags(1, m_data->getCurrentExamination(), "R3", before));
        // The answer 3 means stored; a refusal by the database gives WriteFailed instead.
        QCOMPARE(m_data->writeFile(Picture, jpeg(64, 48)), 3);
        QCOMPARE(m_data->getCurrentFingerFlag(), after);
        QCOMPARE(m_data->getFileNames("R3"), QStringList{Picture});
        QCOMPARE(m_data->getFileData(Picture), jpeg(64, 48));
    }

    // A picture, its results and the finger's marker are stored together or not at all:
    // whichever of them the database refuses, none is kept.
    void storingTogetherOrNothing_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::newRow("a full disk") << "space";
        QTest::newRow("the results") << "results";
        QTest::newRow("the finger's marker") << "marker";
    }
    void storingTogetherOrNothing()
    {
        QFETCH(QString, refused);
        openCase(1);
        m_data->setCurrentFinger("R3");
        // Large enough that free space inside the existing pages cannot hold it, so the page limit
        // below is sure to be hit.
        const QByteArray picture = jpeg(2000, 1500);
        if (refused == "space") {
            // Capping the file at its present page count makes SQLite report a full database as
            // soon as it needs another page, without a disk that is really full.
            const QString pages = scalar(connection(), "PRAGMA page_count").toString();
            exec(connection(), "PRAGMA max_page_count = " + pages);
        } else {
            // A TEMP trigger belongs to the connection and leaves the case file's schema alone.
            // For "results" the WHEN clause lets the picture's row through and refuses only the
            // .txt row; for "marker" both files pass and the flag is refused.
            exec(connection(), QString("CREATE TEMP TRIGGER refuse BEFORE INSERT ON %1 %2 BEGIN "
                                       "SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(refused == "results" ? "files" : "flags",
                                       refused == "results" ? "WHEN NEW.filename LIKE '%.txt'" : ""));
        }
        QCOMPARE(m_data->writeFiles({Picture, Results}, {picture, "results"}, false), int(ModuleDataBase::WriteFailed));
        QCOMPARE(m_data->getFileNames("R3"), QStringList());
        QCOMPARE(m_data->getCurrentFingerFlag(), 1000);

        // Once the database takes them again, all is stored.
        if (refused == "space")
            exec(connection(), "PRAGMA max_page_count = 1073741823");
        else
            exec(connection(), "DROP TRIGGER temp.refuse");
        // Replacing is off here, so a row left over from the failed attempt would make this call
        // fail on the stored name.
        QCOMPARE(m_data->writeFiles({Picture, Results}, {picture, "results"}, false), 3);
        QCOMPARE(m_data->getFileNames("R3"), (QStringList{Picture, Results}));
        QCOMPARE(m_data->getCurrentFingerFlag(), int(FingerFlag::Taken));
    }

    // Save Image over a stored name: the old picture and its results go in the step that
    // stores the new ones, and the finger's follow-up mark stays; a full disk keeps the old.
    void replacingAPicture()
    {
        openCase(1);
        m_data->setCurrentFinger("R3");
        store(Picture, "old picture", "R3");
        store(Results, "old results", "R3");
        // Follow up is used because a write would turn any lesser flag into taken; only a mark
        // like this one shows that replacing keeps it.
        QVERIFY(m_db->writeFlags(1, m_data->getCurrentExamination(), "R3", FingerFlag::FollowUp));
        const QByteArray picture = jpeg(2000, 1500);
        exec(connection(), "PRAGMA max_page_count = " + scalar(connection(), "PRAGMA page_count").toString());
        QCOMPARE(m_data->writeFiles({Picture, Results}, {picture, "new results"}, true),
            int(ModuleDataBase::WriteFailed));
        QCOMPARE(m_data->getFileNames("R3"), (QStringList{Picture, Results}));
        // The names are the same before and after a replacement, so only the contents tell whether
        // the old pair survived.
        QCOMPARE(m_data->getFileData(Picture), QByteArray("old picture"));
        QCOMPARE(m_data->getFileData(Results), QByteArray("old results"));

        exec(connection(), "PRAGMA max_page_count = 1073741823");
        QCOMPARE(m_data->writeFiles({Picture, Results}, {picture, "new results"}, true), 3);
        QCOMPARE(m_data->getFileNames("R3"), (QStringList{Picture, Results}));
        QCOMPARE(m_data->getFileData(Picture), picture);
        QCOMPARE(m_data->getFileData(Results), QByteArray("new results"));
        QCOMPARE(m_data->getCurrentFingerFlag(), int(FingerFlag::FollowUp));
    }

    // An examination holds a name once: another finger's name is refused, saying which
    // finger holds it; the finger that holds it replaces its own pair only when asked to.
    void oneNamePerExamination()
    {
        openCase(1);
        // Seeded under R5, while the writes below are made with R4 and then R5 as the current
        // finger; storedName() answers "here" or "elsewhere" relative to that finger.
        store("KeepMe.jpg", "R5 picture", "R5");
        store("KeepMe.txt", "R5 results", "R5");
        const QStringList pair{"KeepMe.jpg", "KeepMe.txt"};
        m_data->setCurrentFinger("R4");
        QVERIFY(!m_data->storedName("KeepMe.txt").here);
        QCOMPARE(m_data->storedName("KeepMe.txt").elsewhere, QStringLiteral("finger R5"));
        // Asking to replace makes no difference here: it covers only the current finger's own
        // files, so both passes are refused with the same text.
        for (const bool replace : {false, true}) {
            QCOMPARE(m_data->writeFiles(pair, {"R4 picture", "R4 results"}, replace),
                int(ModuleDataBase::WriteFailed));
            QCOMPARE(m_data->writeFailureText(),
                QStringLiteral("\"KeepMe.jpg\" is stored already in this examination (finger R5).\n"
                               "An examination holds one file of a name: choose another name."));
        }
        QVERIFY(m_data->getFileNames("R4").isEmpty());
        QCOMPARE(m_data->getCurrentFingerFlag(), 1000);

        m_data->setCurrentFinger("R5");
        QVERIFY(m_data->storedName("KeepMe.jpg").here);
        QVERIFY(m_data->storedName("KeepMe.jpg").elsewhere.isEmpty());
        // The finger that holds the name is refused too unless replacing is asked for, so a stored
        // pair is not overwritten unnoticed.
        QCOMPARE(m_data->writeFiles(pair, {"new picture", "new results"}, false), int(ModuleDataBase::WriteFailed));
        QCOMPARE(m_data->writeFiles(pair, {"new picture", "new results"}, true), 3);
        QCOMPARE(m_data->getFileNames("R5"), pair);
        QCOMPARE(m_data->getFileData("KeepMe.jpg"), QByteArray("new picture"));
        // A failure of the disk is said as such again.
        exec(connection(), "PRAGMA max_page_count = " + scalar(connection(), "PRAGMA page_count").toString());
        // A failure of another kind follows the name refusal, to show that writeFailureText()
        // describes the latest failure and does not repeat the earlier one.
        QCOMPARE(m_data->writeFile("other.jpg", jpeg(2000, 1500)), int(ModuleDataBase::WriteFailed));
        QVERIFY(!m_data->writeFailureText().contains("KeepMe"));
    }

    // Older versions stored one name under several fingers: every operation on one finger's
    // file leaves the other finger's rows and marker as they were.
    void repeatedNamesStayApart_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("delete the picture") << "delete";
        QTest::newRow("delete the results alone") << "delete results";
        QTest::newRow("replace") << "replace";
        QTest::newRow("write comments") << "comments";
    }
    void repeatedNamesStayApart()
    {
        QFETCH(QString, operation);
        openCase(1);
        const QString exam = m_data->getCurrentExamination();
        // store() bypasses the check for one name per examination, which is the only way to get
        // the same pair under two fingers here. The contents begin with the finger's name, so a
        // mix-up shows.
        for (const QString finger : {"R5", "R4"}) {
            store("KeepMe.jpg", finger.toLatin1() + " picture", finger);
            store("KeepMe.txt", finger.toLatin1() + " results", finger);
            QVERIFY(m_db->writeFlags(1, exam, finger, FingerFlag::Taken));
        }
        m_data->setCurrentFinger("R4");
        if (operation == "delete") {
            // The answer 5 means the picture went together with its results. R4 then has no files
            // left, so its taken flag goes as well and reads 1000.
            QCOMPARE(m_data->deleteFile("KeepMe.jpg"), 5);
            QVERIFY(m_data->getFileNames("R4").isEmpty());
            QCOMPARE(m_data->getCurrentFingerFlag(), 1000);
        } else if (operation == "delete results") {
            QCOMPARE(m_data->deleteFile("KeepMe.txt"), 4);
            QCOMPARE(m_data->getFileNames("R4"), QStringList{"KeepMe.jpg"});
        } else if (operation == "replace") {
            // R5 holds the name too, but R4 already has it itself, so the name is not refused and
            // the pair can be replaced.
            QVERIFY(!m_data->storedName("KeepMe.jpg").refusesNewFile());
            QCOMPARE(m_data->writeFiles({"KeepMe.jpg", "KeepMe.txt"}, {"new", "new results"}, true), 3);
            QCOMPARE(m_data->getFileNames("R4"), (QStringList{"KeepMe.jpg", "KeepMe.txt"}));
            QCOMPARE(m_data->getFileData("KeepMe.jpg"), QByteArray("new"));
        } else {
            QVERIFY(m_data->changeFileWithData("KeepMe.txt", "edited"));
            QCOMPARE(m_data->getFileData("KeepMe.txt"), QByteArray("edited"));
        }
        // Whatever was done to R4, the checks from here on are the same: R5 keeps both files,
        // their contents and its flag.
        m_data->setCurrentFinger("R5");
        QCOMPARE(m_data->getFileNames("R5"), (QStringList{"KeepMe.jpg", "KeepMe.txt"}));
        QCOMPARE(m_data->getFileData("KeepMe.jpg"), QByteArray("R5 picture"));
        QCOMPARE(m_data->getFileData("KeepMe.txt"), QByteArray("R5 results"));
        QCOMPARE(m_data->getCurrentFingerFlag(), int(FingerFlag::Taken));
    }

    // A deletion the database refuses deletes nothing, the recording on disk included.
    void refusedDeletionKeepsEverything_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("picture") << Picture;
        QTest::newRow("recording") << "v.avi";
    }
    void refusedDeletionKeepsEverything()
    {
        QFETCH(QString, name);
        openCase(1);
        m_data->setCurrentFinger("R3");
        writeFile(m_dbDir + "Videos/v.avi", "frames");
        store(Picture, "p", "R3");
        store(Results, "r", "R3");
        // A recording's row holds the path of the file on disk, not the frames.
        store("v.avi", (m_dbDir + "Videos/v.avi").toUtf8(), "R3");
        QVERIFY(m_db->writeFlags(1, m_data->getCurrentExamination(), "R3", FingerFlag::Taken));
        exec(connection(), "CREATE TEMP TRIGGER refuse BEFORE DELETE ON files BEGIN SELECT RAISE(ABORT, 'no'); END");
        // The answer 0 means nothing was deleted. The recording may leave the disk only once its
        // row is gone; removed earlier, it would be lost while the row still named it.
        QCOMPARE(m_data->deleteFile(name), 0);
        QCOMPARE(m_data->getFileNames("R3"), (QStringList{Picture, Results, "v.avi"}));
        QVERIFY(QFileInfo::exists(m_dbDir + "Videos/v.avi"));
        QCOMPARE(m_data->getCurrentFingerFlag(), int(FingerFlag::Taken));
    }

    void signedExaminationRefusesWrites()
    {
        openCase(2);
        m_data->setCurrentFinger("R3");
        store(Picture, "p", "R3");
        QVERIFY(m_db->writeFlags(1, m_data->getCurrentExamination(), "R3", FingerFlag::FollowUp));
        // The menu finger is separate from the current finger, so both are set to R3 before the
        // flag calls below.
        m_data->setMenuFinger("R3");
        QVERIFY(m_data->saveSummary("before"));
        sign();
        QList<int> results;
        // Refused writes answer 0 and 2 in turn, so four calls show the alternation twice over.
        for (int i = 0; i < 4; ++i)
            results << m_data->writeFile("s.jpg", "x");
        QCOMPARE(results, (QList<int>{0, 2, 0, 2}));
        QCOMPARE(m_data->deleteFile(Picture), 0);
        QVERIFY(!m_data->setMenuFingerFlag(FingerFlag::Taken));
        QVERIFY(!m_data->deleteMenuFingerFlag());
        QVERIFY(!m_data->saveSummary("after"));
        // Sends the state false as well, which would lift the signature if it were accepted.
        QVERIFY(!m_data->writeNotes({"changed", "", "", "", ""}, {false}));
        QVERIFY(!m_data->deleteCurrentExamination());
        QCOMPARE(m_data->getFileNames("R3"), QStringList{Picture});
        QCOMPARE(m_data->getMenuFingerFlag(), int(FingerFlag::FollowUp));
        QCOMPARE(m_data->getSummary(), QByteArray("before"));
        QVERIFY(m_data->isSigned());
        QStringList notes;
        QList<bool> states;
        m_data->getNotes(&notes, &states);
        // The first note is still the empty one sign() wrote, not "changed".
        QCOMPARE(notes.first(), QString());
        QCOMPARE(states, QList<bool>{true});
        QCOMPARE(m_data->getExaminations().size(), 2);
        // Opening it again keeps it signed.
        m_data->openExamination(m_data->getCurrentExamination());
        QVERIFY(m_data->isSigned());
    }

    void deletingFiles()
    {
        openCase(1);
        m_data->setCurrentFinger("R3");
        store(Picture, "p", "R3");
        store(Results, "r", "R3");
        store("n.wav", "w", "R3");
        QVERIFY(m_db->writeFlags(1, m_data->getCurrentExamination(), "R3", FingerFlag::FollowUp));
        // The results text chosen alone takes nothing else along.
        QCOMPARE(m_data->deleteFile(Results), 4);
        // The answer 4 stands for one file deleted. The picture stays, and the results are stored
        // again below so that the pair can be deleted together.
        QCOMPARE(m_data->getFileNames("R3"), (QStringList{Picture, "n.wav"}));
        store(Results, "r", "R3");
        QCOMPARE(m_data->deleteFile(Picture), 5);
        QCOMPARE(m_data->getFileNames("R3"), QStringList{"n.wav"});
        // One file is left, so the follow up stays. It goes only with the last file, n.wav, a few
        // lines down.
        QCOMPARE(m_data->getCurrentFingerFlag(), int(FingerFlag::FollowUp));
        QCOMPARE(m_data->deleteFile("n.wav"), 4);
        QVERIFY(m_data->getFileNames("R3").isEmpty());
        QCOMPARE(m_data->getCurrentFingerFlag(), int(FingerFlag::None));

        // A carried follow-up stays without pictures.
        m_data->setCurrentFinger("L2");
        store("c.wav", "w", "L2");
        QVERIFY(m_db->writeFlags(1, m_data->getCurrentExamination(), "L2", FingerFlag::Carried));
        QCOMPARE(m_data->deleteFile("c.wav"), 4);
        QCOMPARE(m_data->getCurrentFingerFlag(), int(FingerFlag::Carried));
    }

    void deletingRecordings_data()
    {
        QTest::addColumn<QString>("file");        // the file on disk, from the root
        QTest::addColumn<QByteArray>("stored");    // what the row holds; "@" stands for the root
        QTest::addColumn<bool>("removed");
        QTest::newRow("in Videos") << "db/Videos/v.avi" << QByteArray("@/db/Videos/v.avi") << true;
        // The row spells the accented letter as the single byte e9, which is not valid UTF-8,
        // while the file on disk has the proper name. The path has to be read as Latin-1 to find
        // it.
        QTest::newRow("Latin-1 row") << QString::fromUtf8("db/Videos/vid\xc3\xa9o.avi")
                                     << QByteArray("@/db/Videos/vid\xe9o.avi") << true;
        // Begins with the Videos folder but resolves to keep.avi in the root, two levels up, so
        // comparing the start of the path is not enough.
        QTest::newRow("climbing out") << "keep.avi" << QByteArray("@/db/Videos/../../keep.avi") << false;
        QTest::newRow("database folder") << "db/keep.avi" << QByteArray("@/db/keep.avi") << false;
        QTest::newRow("wrong suffix") << "db/Videos/v.avi.txt" << QByteArray("@/db/Videos/v.avi.txt") << false;
        // No file is created for this row; only the empty recordingPath() and the deleted row are
        // checked.
        QTest::newRow("system file") << QString() << QByteArray("/etc/hostname") << false;
    }
    void deletingRecordings()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, stored);
        QFETCH(bool, removed);
        openCase(1);
        m_data->setCurrentFinger("R3");
        const QString onDisk = file.isEmpty() ? QString() : m_root->path() + "/" + file;
        if (!onDisk.isEmpty())
            writeFile(onDisk, "frames");
        // The temporary folder is not known when the rows are built, so its path is filled in
        // here.
        stored.replace("@", m_root->path().toUtf8());
        store("v.avi", stored, "R3");
        QCOMPARE(m_data->recordingPath(stored).isEmpty(), !removed);
        // The row is deleted and the answer is 3 in each case; only the file on disk depends on
        // whether the path was accepted.
        QCOMPARE(m_data->deleteFile("v.avi"), 3);
        QVERIFY(m_data->getFileNames("R3").isEmpty());
        if (!onDisk.isEmpty())
            QCOMPARE(QFileInfo::exists(onDisk), !removed);
    }

    void listingAFinger()
    {
        openCase(1);
        store("r3.jpg", "p3", "R3");
        store("l3.jpg", "p", "L3");
        store("l3.txt", "line1\nline2", "L3");
        store("report.txt", "comments", "L3");
        // A leftover from an earlier listing, which getFiles() has to clear out.
        writeFile(m_module + "stale.jpg", "old");
        m_data->setCurrentFinger("L3");
        QVERIFY(m_data->getFiles());
        // Only the current finger's files are written out: r3.jpg belongs to R3, and report.txt is
        // left out although it is stored under L3.
        QCOMPARE(folderFiles(m_module), (QStringList{"l3.jpg", "l3.txt"}));
        // Text files get CRLF line ends when written out; the stored row has a bare newline.
        QCOMPARE(readAll(m_module + "l3.txt"), QByteArray("line1\r\nline2"));
        // No menu finger is set yet, so the list is empty although L3 is the current finger. Once
        // set, it counts three files, report.txt included.
        QCOMPARE(m_data->getMenuFingerFiles(), QStringList());
        m_data->setMenuFinger("L3");
        QCOMPARE(m_data->getMenuFingerFiles().size(), 3);

        QByteArray text;
        QPixmap picture;
        store("pic.jpg", jpeg(64, 48), "L3");
        store("pic.txt", "results", "L3");
        // Given only the picture's name, it finds the text through the shared base name, pic.
        m_data->getImageAndText("pic.jpg", &text, &picture);
        QCOMPARE(text, QByteArray("results"));
        QCOMPARE(picture.size(), QSize(64, 48));
    }

    void deletingTheExamination()
    {
        openCase(2);
        const QString newest = m_data->getCurrentExamination();
        QVERIFY(m_data->deleteCurrentExamination());
        QCOMPARE(m_data->getExaminations(), QStringList{"05-03-2014 14.22"});
        // The deleted examination's name stays current until another is opened, so the test opens
        // the remaining one itself before going on.
        QCOMPARE(m_data->getCurrentExamination(), newest);
        QCOMPARE(m_db->getPatientCases(1), QStringList{"05-03-2014 14.22"});
        // A failed deletion keeps the list.
        m_data->openExamination("05-03-2014 14.22");
        // With this table gone one step of the deletion fails, and the examination has to stay
        // listed.
        exec(connection(), "DROP TABLE report");
        QVERIFY(!m_data->deleteCurrentExamination());
        QCOMPARE(m_data->getExaminations(), QStringList{"05-03-2014 14.22"});
    }

    void exportingACase_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("folder");
        QTest::newRow("initials") << "John" << "JD 05-03-2014 14.22.33";
        // A slash cannot be part of a folder name, so the initial becomes an underscore; an empty
        // first name adds no initial at all.
        QTest::newRow("slash") << "/x" << "_D 05-03-2014 14.22.33";
        QTest::newRow("empty") << "" << "D 05-03-2014 14.22.33";
    }
    void exportingACase()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, folder);
        // Does the work of openCase() by hand because the first name differs from row to row.
        QCOMPARE(m_db->addCase({firstName, "Doe", "ID-1", "5-03-1970"}), 1);
        QVERIFY(!m_db->addExamination(1).isEmpty());
        QVERIFY(!m_db->addExamination(1).isEmpty());
        m_data->openCase(1);
        const QStringList dates = m_data->getExaminations();
        m_data->openExamination(dates.at(0));
        const QByteArray picture = jpeg(64, 48);
        store(Picture, picture, "R3");
        store("r.txt", "a\nb\n", "R3");
        // Written under its stored name it would land one level up, beside the examination
        // folders.
        store("../evil.jpg", "evil", "R3");
        store("n", "no suffix\n", "NA");
        writeFile(m_dbDir + "Videos/v.avi", "frames");
        store("v.avi", (m_dbDir + "Videos/v.avi").toUtf8(), "R3");
        // Names repeated by older versions, and one the notes take, are all written.
        store("r.txt", "L2 results", "L2");
        store("notes.txt", "stored", "R3");
        // Text outside ASCII, so that comparing bytes below shows notes.txt is written as UTF-8.
        const QString cyrillic = QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xbc\xd0\xb5\xd1\x80");
        QVERIFY(m_data->writeNotes({cyrillic + "\nline", "an", "st", "ac", "Dr. X"}, {false}));
        // Seven stored files, the unsafe name among them, plus a notes.txt for each of the two
        // examinations.
        QCOMPARE(m_data->amountOfFilesToExport(), 9);   // with each examination's notes.txt

        QTemporaryDir target;
        const QString path = m_data->exportCaseToDir(target.path());
        QCOMPARE(path, QDir(target.path()).filePath(folder));
        QCOMPARE(QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed), dates);
        const QString newest = path + "/" + dates.at(0) + "/";
        // The recording may still be copying when the export returns, so both checks poll: first
        // for the file, then for its full contents.
        QTRY_VERIFY(QFileInfo::exists(newest + "v.avi"));
        QTRY_COMPARE(readAll(newest + "v.avi"), QByteArray("frames"));
        // The first r.txt keeps its name and the one from L2 gets its finger in front. The stored
        // notes.txt gives way in the same manner, since that name is kept for the examination's
        // own notes.
        QCOMPARE(folderFiles(newest),
            (QStringList{Picture, "L2 r.txt", "R3 notes.txt", "n", "notes.txt", "r.txt", "v.avi"}));
        QCOMPARE(readAll(newest + "L2 r.txt"), QByteArray("L2 results"));
        QCOMPARE(readAll(newest + "R3 notes.txt"), QByteArray("stored"));
        QCOMPARE(readAll(newest + Picture), picture);
        QCOMPARE(readAll(newest + "r.txt"), QByteArray("a\r\nb\r\n"));
        // Without a .txt suffix the bytes are copied as they are, with the bare newline kept.
        QCOMPARE(readAll(newest + "n"), QByteArray("no suffix\n"));
        QVERIFY(!QFileInfo::exists(path + "/evil.jpg"));
        QCOMPARE(readAll(newest + "notes.txt"),
            "Current document includes the notes\r\n\r\nNotes:\r\n" + cyrillic.toUtf8()
                + "\r\nline\r\n\r\nAnamnesis:\r\nan\r\n\r\nStatus:\r\nst\r\n\r\nActions:\r\nac\r\n\r\n"
                  "Printed name:\r\nDr. X\r\n\r\n");
        // The older examination has no notes, yet its file is written with all the headings.
        QCOMPARE(readAll(path + "/" + dates.at(1) + "/notes.txt"),
            QByteArray("Current document includes the notes\r\n\r\nNotes:\r\n\r\n\r\nAnamnesis:\r\n\r\n\r\n"
                       "Status:\r\n\r\n\r\nActions:\r\n\r\n\r\nPrinted name:\r\n\r\n\r\n"));
        // The unsafe name is left out, apart from what could not be written.
        QCOMPARE(m_data->exportFailures().text(),
            QStringLiteral("1 file(s) were left out: under their stored names they would have been written outside "
                           "the case's folder."));
    }

    // Names older versions repeated across fingers: each picture is exported beside its own
    // results text or none, never beside another finger's.
    void exportKeepsPairsApart()
    {
        openCase(1);
        for (const QString finger : {"R5", "R3"}) {
            store("KeepMe.jpg", finger.toLatin1() + " picture", finger);
            store("KeepMe.txt", finger.toLatin1() + " results", finger);
        }
        m_data->setCurrentFinger("R5");
        // Leaves R5 a picture without results, and R3 a full pair under the same names.
        QCOMPARE(m_data->deleteFile("KeepMe.txt"), 4);
        QTemporaryDir target;
        const QString folder = m_data->exportCaseToDir(target.path()) + "/" + m_data->getCurrentExamination() + "/";
        // The plain KeepMe.txt would have been free, but R3's results take the finger's prefix
        // along with their picture; otherwise they would lie beside R5's picture as if they were
        // its own.
        QCOMPARE(folderFiles(folder), (QStringList{"KeepMe.jpg", "R3 KeepMe.jpg", "R3 KeepMe.txt", "notes.txt"}));
        QCOMPARE(readAll(folder + "KeepMe.jpg"), QByteArray("R5 picture"));
        QCOMPARE(readAll(folder + "R3 KeepMe.jpg"), QByteArray("R3 picture"));
        QCOMPARE(readAll(folder + "R3 KeepMe.txt"), QByteArray("R3 results"));
    }

    // A file that does not fit is named with the cause; the others are written.
    void exportToAFullDisk()
    {
        TmpfsMount disk(2 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        openCase(1);
        store(Picture, QByteArray(600 * 1024, 'p'), "R3");
        store(Results, "results", "R3");
        // The space left has to be too small for the 600 KiB picture and enough for the results
        // and the notes.
        QVERIFY(disk.fill(300 * 1024));
        const QString path = m_data->exportCaseToDir(disk.path());
        const QString examination = path + "/" + m_data->getCurrentExamination() + "/";
        // The picture is missing altogether: no truncated copy stays behind.
        QCOMPARE(folderFiles(examination), (QStringList{Results, "notes.txt"}));
        QCOMPARE(m_data->exportFailures().text(),
            "1 file(s) could not be written.\n\"" + examination + Picture
                + "\" could not be written. The disk that holds it is full.");
    }

    void exportIntoAFileFails()
    {
        openCase(1);
        QTemporaryDir target;
        // A folder cannot be created beneath a plain file, so the export gives back an empty path.
        writeFile(target.filePath("plain"), "a file");
        QCOMPARE(m_data->exportCaseToDir(target.filePath("plain")), QString());
    }

    // Every store of the data layer on a case database whose disk is full or read-only
    // answers false and says why; every row stays as it was, and a signature is none.
    void storesOnADiskThatTakesNoWrites_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("operation");
        // Two kinds of disk times seven operations, fourteen rows in all.
        for (const bool readOnly : {false, true}) {
            for (const char* operation :
                {"notes", "sign", "summary", "follow up", "unfollow", "comments", "delete examination"})
                QTest::addRow("%s, %s", readOnly ? "read-only" : "full", operation) << readOnly << QString(operation);
        }
    }
    void storesOnADiskThatTakesNoWrites()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, operation);
        TmpfsMount disk(1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QStringList notes{"stored", "", "", "", ""};
        // Moves the database onto the small disk; everything the operations need has to be stored
        // before that disk is filled or made read-only.
        reopenOn(disk.path() + "/");
        openCase(2);
        const QString exam = m_data->getCurrentExamination();
        store(Picture, jpeg(64, 48), "R3");
        store(Results, "Comments:\nstored", "R3");
        QVERIFY(m_db->writeFlags(1, exam, "R3", FingerFlag::Taken));
        QVERIFY(m_db->writeFlags(1, exam, "L2", FingerFlag::FollowUp));
        QVERIFY(m_data->saveSummary("stored form"));
        QVERIFY(m_data->writeNotes(notes, {false}));
        if (readOnly) {
            // A disk with a file open for writing cannot be made read-only.
            reopenOn(QString());
            QVERIFY(disk.makeReadOnly());
        } else {
            QVERIFY(disk.fill());
        }
        reopenOn(disk.path() + "/");
        // Calls the data object's own method, not the helper of the same name, which would try to
        // add a case.
        m_data->openCase(1);
        m_data->openExamination(exam);
        // Taken after reopening, so that anything opening the case changes is not blamed on the
        // operation.
        const QString before = allRows();

        bool stored = true;
        if (operation == "notes") {
            stored = m_data->writeNotes({"typed", "", "", "", ""}, {false});
        } else if (operation == "sign") {
            stored = m_data->writeNotes(notes, {true});
        } else if (operation == "summary") {
            stored = m_data->saveSummary("typed form");
        } else if (operation == "follow up") {
            m_data->setMenuFinger("R3");
            stored = m_data->setMenuFingerFlag(FingerFlag::FollowUp);
        } else if (operation == "unfollow") {
            m_data->setMenuFinger("L2");
            stored = m_data->deleteMenuFingerFlag();
        } else if (operation == "comments") {
            m_data->setCurrentFinger("R3");
            stored = m_data->changeFileWithData(Results, "Comments:\ntyped");
        } else {
            stored = m_data->deleteCurrentExamination();
        }
        QVERIFY(!stored);
        // The text depends only on the disk's condition, not on which operation was refused.
        QCOMPARE(m_data->writeFailureText(),
            StorageProblem::sentence(readOnly ? StorageProblem::Kind::ReadOnly : StorageProblem::Kind::Full));
        QCOMPARE(allRows(), before);
        // A refused signature must not linger in the object either, or the examination would look
        // signed until it is opened again.
        QVERIFY(!m_data->isSigned());
        QCOMPARE(m_data->getExaminations().size(), 2);
        // The stored record sent again is no store at all: nothing to refuse.
        QVERIFY(m_data->writeNotes(notes, {false}));
        // The disk is destroyed at the end of this function, before cleanup() runs, so the
        // database on it has to be closed here.
        reopenOn(QString());
    }

    // Hands the data object a database that is not a CapiDatabase. Calls then give the same
    // answers as for rows that do not exist: false, 0, 1000 or empty.
    void otherDatabasesAnswerLikeMissingRows()
    {
        TestCaseDatabase other;
        QVERIFY(other.open());
        // Declared after the database it points to, so it is destroyed first.
        CapillaryModuleDataCapi data(&other, m_module);
        data.openCase(1);
        data.openExamination("x");
        QVERIFY(!data.newExamination());
        QCOMPARE(data.writeFile("a.jpg", "x"), int(ModuleDataBase::WriteFailed));
        QCOMPARE(data.deleteFile("a.jpg"), 0);
        QCOMPARE(data.getCurrentFingerFlag(), 1000);
        QCOMPARE(data.getExaminationFlags(), QList<int>() << 1000 << 1000 << 1000 << 1000 << 1000 << 1000 << 1000
                                                         << 1000 << 1000 << 1000);
        QVERIFY(data.getSummary().isEmpty());
        QCOMPARE(data.exportCaseToDir(m_root->path()), QString());
        QCOMPARE(data.amountOfFilesToExport(), 0);
    }
};

// Supplies main() for this class. The moc include after it is needed because a class with Q_OBJECT
// is declared in a .cpp file.
CORVANE_TEST_MAIN(TestCapillaryModuleData)
#include "tst_capillarymoduledata.moc"
