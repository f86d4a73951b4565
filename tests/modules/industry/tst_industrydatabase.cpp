/*
 * Tests the industrial and XYZ databases directly, without the windows: creating, migrating and
 * refusing files, the case and file records, searching, and what the traces reveal. The database
 * object is created for each test but left closed, so a test can first put files in the folder or
 * change the key and then call open. Results are checked both through the class and by plain SQL
 * on the same named connection. Some tests replace the object to prove that data is in the file
 * and not only in memory.
 */
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/ui/Trace.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/database/XYZDatabase.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {
// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_trace;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_trace << message;
}

QStringList record(const QString& name, const QString& caseId)
{
    return {name, caseId, "Company A", "Operator 1"};
}

// Gives the first column of the first row; a failing statement and an empty result both give the
// text "<failed>".
QVariant scalar(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QVariant(QStringLiteral("<failed>"));
    return q.value(0);
}

// The settings object lives only for this call, and its destructor writes the change to the file.
void setSetting(const QString& key, const QVariant& value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
    s.setValue(key, value);
}

// A plain (legacy) industrial database with three cases, written without a key.
void writeLegacy(const QString& path)
{
    {
        // The inner block ends the life of the connection and the query before removeDatabase,
        // which would otherwise complain that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "legacyFixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("create table cases (id int primary key, caseName varchar(40), caseID varchar(40),"
                       "caseCompany varchar(40),caseOperator varchar(40))"));
        // arg replaces each %1 in the text, so case 2 becomes (2, 'Pump 2', 'P-2', 'Co', 'Op').
        for (int i = 1; i <= 3; ++i)
            QVERIFY(q.exec(QString("INSERT INTO cases VALUES (%1, 'Pump %1', 'P-%1', 'Co', 'Op')").arg(i)));
    }
    QSqlDatabase::removeDatabase("legacyFixture");
}

const QString CannotOpen = "Cannot open database";
}

// Holds everything by pointer so that each test starts with new settings, prompts, folder and
// database. Ids therefore start at 1 in each test.
class TestIndustryDatabase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_dir = nullptr;
    IndustryDatabase* m_db = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Finds the connection by its name and does not open it, so it is of use only after
    // m_db->open() succeeded.
    QSqlDatabase db() const { return QSqlDatabase::database("industryDatabase", false); }
    // A failing QVERIFY2 returns from this helper only: the test is marked as failed but its next
    // lines still run.
    void exec(const QString& sql)
    {
        QSqlQuery q(db());
        QVERIFY2(q.exec(sql), qPrintable(sql + ": " + q.lastError().text()));
    }
    // Case 'id' with one inspection dated 'date', one file and notes.
    void addFilledCase(int id, const QString& date)
    {
        // Inserted directly instead of through addCase, so that the test picks the id. The
        // inspection gets the same id as its case.
        exec(QString("INSERT INTO cases VALUES (%1, 'n', 'c%1', 'co', 'op')").arg(id));
        exec(QString("INSERT INTO examinations VALUES (%1, '%2', %1)").arg(id).arg(date));
        QVERIFY(m_db->writeFileToDatabase(id, {"a.jpg"}, "jpeg", date));
        QVERIFY(m_db->saveFile(id, date, "notes"));
        QVERIFY(m_db->writeAdditionalFields(id, {"Serial"}, {"S1"}));
    }

private slots:
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        // The sandbox comes first, as the settings written below must land in it.
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_dir = new QTemporaryDir;
        setSetting("Industry/databaseDir", m_dir->path() + "/");
        setSetting("XYZMeasurements/databaseDir", m_dir->path() + "/");
        m_db = new IndustryDatabase;
    }
    void cleanup()
    {
        // Deleted in reverse order: the database closes its file before the folder is removed.
        delete m_db;
        m_db = nullptr;
        delete m_dir;
        delete m_prompts;
        delete m_sandbox;
    }

    void firstAndSecondOpening()
    {
        QVERIFY(m_db->open());
        QCOMPARE(m_db->dir, m_dir->path() + "/");
        QVERIFY(QFile::exists(path("industryDatabase.dbb2")));
        // A plain SQLite file begins with this text, so its absence shows that the new file is not
        // stored in the clear.
        QVERIFY(!readAll(path("industryDatabase.dbb2")).startsWith("SQLite format 3"));
        QStringList tables;
        QSqlQuery q(db());
        QVERIFY(q.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (q.next())
            tables << q.value(0).toString();
        QCOMPARE(tables, (QStringList {"additionalFields", "cases", "examinations", "files", "report", "version"}));
        QCOMPARE(scalar(db(), "SELECT number FROM version WHERE id = 0").toInt(), 110);

        QSqlQueryModel* model = m_db->getModel();
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 0);
        QStringList headers;
        for (int i = 0; i < model->columnCount(); ++i)
            headers << model->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList {"ID", "Case Name", "Case ID", "Case Company", "Case Operator"}));
        QCOMPARE(m_db->addCase(record("Pump", "P-7")), 1);

        // The first object is deleted before the second opens the file, so what is read next comes
        // from disk.
        delete m_db;
        m_db = new IndustryDatabase;
        QVERIFY(m_db->open());
        QCOMPARE(m_db->getCaseInfo(1), record("Pump", "P-7"));
        QCOMPARE(modelIds(m_db->getModel()), QList<int> {1});
        QCOMPARE(m_prompts->asked.size(), 0);

        // The XYZ database lives beside it in a file of its own.
        XYZDatabase xyz;
        QVERIFY(xyz.open());
        QVERIFY(QFile::exists(path("XYZDatabase.dbb2")));
        // Ids are counted per database: both hold a case 1, and the checks below show that they do
        // not mix.
        QCOMPARE(xyz.addCase(record("Gauge", "G-1")), 1);
        QCOMPARE(xyz.getCaseInfo(1), record("Gauge", "G-1"));
        QCOMPARE(m_db->getCaseInfo(1), record("Pump", "P-7"));
        QCOMPARE(xyz.getModel()->headerData(4, Qt::Horizontal).toString(), QString("Case Operator"));
    }

    void unsetFolderIsTheWorkingDirectory()
    {
        setSetting("Industry/databaseDir", QVariant());
        // Storing an empty value is not the same as having no key, so the key is removed
        // altogether.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane").remove("Industry/databaseDir");
        const QString before = QDir::currentPath();
        // The working directory is the temporary folder while opening, so the database file is
        // created there.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        // The result is kept and checked only after the directory is restored, because a failing
        // QVERIFY would leave the test at once.
        const bool opened = m_db->open();
        QDir::setCurrent(before);
        QVERIFY(opened);
        QCOMPARE(m_db->dir, m_dir->path() + "/");
        QVERIFY(QFile::exists(path("industryDatabase.dbb2")));
    }

    void badAndLegacyFiles_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("cases");   // in the .dbb2 afterwards; -1: not looked at

        QTest::newRow("wrong key") << "wrongKey" << false << CannotOpen << -1;
        QTest::newRow("text file as .dbb2") << "textFile" << false << CannotOpen << -1;
        QTest::newRow("legacy migrates, key with a quote") << "legacy" << true << QString() << 3;
        QTest::newRow("stale encrypted.db") << "staleExport" << true << QString() << 3;
        // The existing .dbb2 wins: it holds the one case added through the class, and the three
        // legacy cases are not brought in.
        QTest::newRow("legacy and .dbb2 both there") << "both" << true << QString() << 1;
        QTest::newRow("legacy not SQLite") << "legacyJunk" << false << CannotOpen << -1;
    }
    void badAndLegacyFiles()
    {
        QFETCH(QString, setup);
        QFETCH(bool, opens);
        QFETCH(QString, box);
        QFETCH(int, cases);
        const QString legacy = path("industryDatabase.dbb");
        const QString current = path("industryDatabase.dbb2");

        // The block closes this earlier database before the key is changed or a legacy file is put
        // beside it.
        if (setup == "wrongKey" || setup == "both") {
            IndustryDatabase earlier;
            QVERIFY(earlier.open());
            QCOMPARE(earlier.addCase(record("Kept", "K-1")), 1);
        }
        if (setup == "wrongKey")
            setSetting("Database/Key", "not the key");
        if (setup == "textFile")
            writeFile(current, "just some text\n");
        if (setup == "legacy" || setup == "staleExport" || setup == "both")
            writeLegacy(legacy);
        // A single quote would end an SQL string early if the key were put into a statement
        // unescaped, so this key must survive both the migration and the reopening.
        if (setup == "legacy")
            setSetting("Database/Key", "ab'c");
        if (setup == "staleExport")
            writeFile(path("encrypted.db"), "junk left behind");
        if (setup == "legacyJunk")
            writeFile(legacy, "not a database at all");
        // The contents before opening are kept to prove below that refused or ignored files are
        // unchanged byte for byte.
        const QByteArray legacyBefore = readAll(legacy);
        const QByteArray currentBefore = readAll(current);
        const QString workingDir = QDir::currentPath();

        QCOMPARE(m_db->open(), opens);
        QCOMPARE(QDir::currentPath(), workingDir);
        // A failure is reported by exactly one box and a success by none.
        QCOMPARE(m_prompts->asked.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(m_prompts->asked.first().kind, QString("critical"));
            QCOMPARE(m_prompts->asked.first().title, box);
            // After a failed opening there is no model to show, so callers get null from both
            // calls.
            QVERIFY(!m_db->getModel());
            QVERIFY(!m_db->searchModel("", "caseName", "caseName", true));
        }
        // Holds for each row, also where a leftover file of that name was there before the
        // opening.
        QVERIFY(!QFile::exists(path("encrypted.db")));
        if (setup == "legacy" || setup == "staleExport") {
            // The legacy file goes only after a migration; in the other rows it must keep its
            // bytes, including the one that is not a database.
            QVERIFY(!QFile::exists(legacy));
            QVERIFY(!readAll(current).startsWith("SQLite format 3"));
        } else {
            QCOMPARE(readAll(legacy), legacyBefore);
        }
        // A refused .dbb2 is neither repaired nor replaced, and none is created in place of an
        // unreadable legacy file.
        if (!opens)
            QCOMPARE(readAll(current), currentBefore);
        if (cases >= 0) {
            QCOMPARE(scalar(db(), "SELECT count(*) FROM cases").toInt(), cases);
            // Reopened with the same key, the data is still there.
            delete m_db;
            // The member is replaced, not a local, so cleanup deletes the new object.
            m_db = new IndustryDatabase;
            QVERIFY(m_db->open());
            QCOMPARE(modelIds(m_db->getModel()).size(), cases);
        }
    }

    void casesAndIds()
    {
        QVERIFY(m_db->open());
        QCOMPARE(m_db->addCase(record("one", "abc")), 1);
        // A case ID already in use gives -1. The comparison is exact in upper and lower case, so
        // "ABC" is accepted beside "abc".
        QCOMPARE(m_db->addCase(record("two", "abc")), -1);
        QCOMPARE(m_db->addCase(record("two", "ABC")), 2);
        // A record with fewer than four fields is refused before anything is stored, as the count
        // below shows.
        QCOMPARE(m_db->addCase({"short", "X"}), -1);
        QCOMPARE(scalar(db(), "SELECT count(*) FROM cases").toInt(), 2);
        QCOMPARE(m_db->addCase(record("three", "x3")), 3);
        QVERIFY(m_db->deleteCase(3));
        // After the deletion both the case ID and the highest id are free again, so the new case
        // gets 3 once more.
        QCOMPARE(m_db->addCase(record("three again", "x3")), 3);
        QCOMPARE(m_db->getId("two", "ABC", "Company A", "Operator 1"), 2);
        // All four fields have to match; no match gives 0, unlike the -1 of a failed addCase.
        QCOMPARE(m_db->getId("two", "ABC", "Company A", "nobody"), 0);
        // An unknown id still gives four entries, all empty, so callers can index the list.
        QCOMPARE(m_db->getCaseInfo(99), (QStringList {"", "", "", ""}));
        QCOMPARE(m_db->getPatientInfo(2), (QStringList {"two", "ABC", "Company A", "Operator 1", ""}));

        // Three fields are too few, and the row must stay as it was instead of being changed in
        // part.
        QVERIFY(!m_db->updateCase(2, {"renamed", "abc", "B"}));
        QCOMPARE(m_db->getCaseInfo(2), record("two", "ABC"));
        QVERIFY(m_db->updateCase(2, {"renamed", "abc", "B", "C"}));
        QCOMPARE(m_db->getCaseInfo(2), (QStringList {"renamed", "abc", "B", "C"}));
    }

    void deletingLeavesOtherCases()
    {
        QVERIFY(m_db->open());
        // The ids share their leading digit and the date, so a deletion that matched by the
        // beginning of the id would hit the other cases too.
        for (int id : {1, 10, 11, 100})
            addFilledCase(id, "01-02-2026 10.00");
        addFilledCase(2, "03-04-2026 12.30");
        addFilledCase(21, "03-04-2026 12.30");

        QVERIFY(m_db->deleteCase(1));
        for (const char* table : {"files", "report", "examinations", "additionalFields"})
            QCOMPARE(scalar(db(), QString("SELECT count(*) FROM %1 WHERE caseId = 1").arg(table)).toInt(), 0);
        for (int id : {10, 11, 100}) {
            for (const char* table : {"files", "report", "examinations", "additionalFields"})
                QCOMPARE(scalar(db(), QString("SELECT count(*) FROM %1 WHERE caseId = %2").arg(table).arg(id)).toInt(), 1);
        }
        // Six cases were added and one deleted.
        QCOMPARE(scalar(db(), "SELECT count(*) FROM cases").toInt(), 5);

        // Cases 2 and 21 have inspections of the same date, so the deletion must go by case and
        // date together.
        QVERIFY(m_db->deleteExamination(2, "03-04-2026 12.30"));
        QCOMPARE(m_db->getExaminations(2), QStringList());
        QCOMPARE(m_db->getExaminations(21), QStringList {"03-04-2026 12.30"});
        QCOMPARE(m_db->getFileNames(21, "03-04-2026 12.30"), QStringList {"a.jpg"});
        QCOMPARE(m_db->loadText(21, "03-04-2026 12.30"), QString("notes"));

        // A failing step undoes the earlier ones.
        exec("DROP TABLE report");
        QVERIFY(!m_db->deleteCase(10));
        QCOMPARE(scalar(db(), "SELECT count(*) FROM files WHERE caseId = 10").toInt(), 1);
        // Deleting a single inspection has to roll back in the same way; case 11 is used because
        // it is still untouched.
        QVERIFY(!m_db->deleteExamination(11, "01-02-2026 10.00"));
        QCOMPARE(scalar(db(), "SELECT count(*) FROM files WHERE caseId = 11").toInt(), 1);
    }

    void filesAndNotes()
    {
        QVERIFY(m_db->open());
        const QString date = "05-06-2026 08.15";
        QStringList names;
        QList<QByteArray> contents;
        for (int i = 0; i < 300; ++i) {
            names << QString("f%1.jpg").arg(i);
            // Lengths and letters vary and the number makes each content unique: for i = 123 it is
            // 123 % 7 + 1 = 5 times 't', then "123".
            contents << QByteArray(i % 7 + 1, char('a' + i % 26)) + QByteArray::number(i);
            QVERIFY(m_db->writeFileToDatabase(4, {names.last()}, contents.last(), date));
        }
        // The names come back in the order they were written; sorted by name, f10.jpg would come
        // before f2.jpg.
        QCOMPARE(m_db->getFileNames(4, date), names);
        QCOMPARE(m_db->getFiles(4, date), contents);
        QCOMPARE(m_db->getFile(4, date, "f123.jpg"), contents.at(123));
        // An unknown name gives an empty array and no error.
        QCOMPARE(m_db->getFile(4, date, "none.jpg"), QByteArray());
        QVERIFY(m_db->removeFile(4, "f0.jpg", date));
        QCOMPARE(m_db->getFileNames(4, date).size(), 299);

        QCOMPARE(m_db->loadText(4, date), QString());
        QVERIFY(m_db->saveFile(4, date, "first"));
        // The length is passed because the literal contains a zero byte, at which a plain C string
        // would end. Loading stops at that byte, so "tail" does not come back.
        QVERIFY(m_db->saveFile(4, date, QString("Prüfung 検査").toUtf8() + QByteArray("\0tail", 5)));
        // The second save replaced the first note for this case and date instead of adding a row.
        QCOMPARE(scalar(db(), "SELECT count(*) FROM report").toInt(), 1);
        QCOMPARE(m_db->loadText(4, date), QString("Prüfung 検査"));

        // A broken table: nothing is written and the failure is reported.
        exec("ALTER TABLE files RENAME TO filesGone");
        QVERIFY(!m_db->writeFileToDatabase(4, {"new.jpg"}, "x", date));
        // The table is renamed back, so the unchanged count proves that the failed write left
        // nothing behind.
        exec("ALTER TABLE filesGone RENAME TO files");
        QCOMPARE(m_db->getFileNames(4, date).size(), 299);
        exec("ALTER TABLE report RENAME TO reportGone");
        QVERIFY(!m_db->saveFile(4, date, "lost"));
    }

    void search()
    {
        setSetting("Industry/additionalFields/fields/0", "Serial");
        setSetting("Industry/additionalFields/checkbox/0", true);
        setSetting("Industry/additionalFields/fields/1", "Batch");
        setSetting("Industry/additionalFields/checkbox/1", true);
        QVERIFY(m_db->open());
        QCOMPARE(m_db->addCase(record("Abc", "1")), 1);
        QCOMPARE(m_db->addCase(record("xab", "2")), 2);
        QCOMPARE(m_db->addCase(record("aBx", "3")), 3);
        // "Batch" is the third title for case 1 but the first for case 3, so the search has to go
        // by title and not by position.
        QVERIFY(m_db->writeAdditionalFields(1, {"", "", "Batch"}, {"", "", "B-77"}));
        QVERIFY(m_db->writeAdditionalFields(3, {"Batch"}, {"B-71"}));
        // The text would match "B-7", but it stands under "Serial", so a search in "Batch" must
        // not find case 2.
        QVERIFY(m_db->writeAdditionalFields(2, {"Serial"}, {"B-7"}));

        // The text must stand at the beginning, in either case of letters: "Abc" and "aBx" match
        // and "xab" does not. The second argument sorts, the third is searched, and the last one
        // chooses ascending order.
        QCOMPARE(modelIds(m_db->searchModel("ab", "caseName", "caseName", true)), (QList<int> {1, 3}));
        QCOMPARE(modelIds(m_db->searchModel("ab", "caseName", "caseName", false)), (QList<int> {3, 1}));
        // An empty text matches each case, which leaves only the sorting to be seen.
        QCOMPARE(modelIds(m_db->searchModel("", "id", "caseID", false)), (QList<int> {3, 2, 1}));
        QCOMPARE(modelIds(m_db->searchModel("B-7", "id", "Batch", true)), (QList<int> {1, 3}));
        QCOMPARE(modelIds(m_db->searchModel("Z", "id", "Batch", true)), QList<int>());

        // Identifiers come only from our own list; anything else lists nothing.
        QCOMPARE(modelIds(m_db->searchModel("", "caseName; DROP TABLE cases", "caseName", true)), QList<int>());
        QCOMPARE(modelIds(m_db->searchModel("", "id", "caseName) OR (1", true)), QList<int>());
        QCOMPARE(modelIds(m_db->searchModel("", "id", "Unknown title", true)), QList<int>());
        // The odd column names above did not reach the database as statements: the three cases are
        // still there.
        QCOMPARE(scalar(db(), "SELECT count(*) FROM cases").toInt(), 3);
        QCOMPARE(m_db->getModel()->headerData(1, Qt::Horizontal).toString(), QString("Case Name"));

        // The XYZ database searches its own group's titles.
        XYZDatabase xyz;
        QVERIFY(xyz.open());
        QCOMPARE(xyz.addCase(record("Gauge", "G")), 1);
        QVERIFY(xyz.writeAdditionalFields(1, {"Batch"}, {"B-70"}));
        // The stored title alone is not enough; it must also be in use in the settings of this
        // group. Once it is, the same search finds the case without reopening the database.
        QCOMPARE(modelIds(xyz.searchModel("B", "id", "Batch", true)), QList<int>());
        setSetting("XYZMeasurements/additionalFields/fields/0", "Batch");
        setSetting("XYZMeasurements/additionalFields/checkbox/0", true);
        QCOMPARE(modelIds(xyz.searchModel("B", "id", "Batch", true)), QList<int> {1});
    }

    void tracesHoldNoCaseDataOrKey()
    {
        setSetting("Database/Key", "key-XYZZY");
        const QString folder = m_dir->path() + "/";
        // A legacy file makes open take the path of the migration, which handles the key, so its
        // traces are checked too.
        writeLegacy(folder + "industryDatabase.dbb");
        g_trace.clear();
        // The accessor returns a constant category, hence the cast. The setting holds for the
        // whole process, so it is switched off again below.
        const_cast<QLoggingCategory&>(lcTrace()).setEnabled(QtDebugMsg, true);
        QtMessageHandler old = qInstallMessageHandler(collect);
        QVERIFY(m_db->open());
        const int id = m_db->addCase(record("SecretName", "SecretId"));
        QVERIFY(m_db->writeFileToDatabase(id, {"SecretFile.jpg"}, "SecretBytes", "01-01-2026 10.00"));
        QVERIFY(m_db->saveFile(id, "01-01-2026 10.00", "SecretNotes"));
        m_db->searchModel("SecretSearch", "caseName", "caseName", true);
        // The old handler is back before the checks, so their own messages are not collected.
        qInstallMessageHandler(old);
        const_cast<QLoggingCategory&>(lcTrace()).setEnabled(QtDebugMsg, false);
        const QString all = g_trace.join('\n');
        // Traces must have been collected in the first place, or the absence of the secrets below
        // would prove nothing.
        QVERIFY(all.contains("PatientDatabase::migrateLegacyFile"));
        QVERIFY(all.contains("IndustryDatabase::saveFile"));
        for (const char* secret : {"key-XYZZY", "SecretName", "SecretId", "SecretFile", "SecretBytes", "SecretNotes",
                 "SecretSearch"})
            QVERIFY2(!all.contains(secret), secret);
    }
};

CORVANE_TEST_MAIN(TestIndustryDatabase)
#include "tst_industrydatabase.moc"
