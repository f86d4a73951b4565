/*
 * Checks how a keyed case database file is opened, refused, re-checked, replaced and numbered,
 * working on real files in temporary folders. Before each test a fresh settings sandbox is made
 * and the message list emptied, while one message handler serves the whole run and gathers what Qt
 * reports. The tests that need a large file build it first and close it, which also leaves a stamp
 * of its size and time. They then alter the bytes, the time or the path, open the file again and
 * compare the prompts, return values and remaining bytes with what is expected.
 */
#include "framework/database/CheckedFileStamp.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Everything but debug output counts, so a Qt warning about a connection still in use ends up
    // in the list that rebuildSameNameWithoutWarnings wants empty.
    if (type != QtDebugMsg)
        g_messages << message;
    // Passing the message on keeps it in the normal test output as well.
    if (g_previous)
        g_previous(type, context, message);
}

QStringList person(int n)
{
    return {QString("First%1").arg(n), QString("Last%1").arg(n), "1", QString("ID-%1").arg(n), "01-02-1990"};
}

// Gives -99 when the statement fails or finds no row, a value no id or count here takes, so a
// failed query cannot pass for a real 0.
int scalar(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    q.exec(sql);
    return q.next() ? q.value(0).toInt() : -99;
}

// Gives a file the modification time `seconds` after now, as a write in a later session does
// (a write within the same clock tick as the last close would keep its time).
void setTimeLater(const QString& path, int seconds)
{
    // The time can be set on an open file only. ReadWrite keeps the content, where WriteOnly alone
    // would empty the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

// A keyed database of many pages: cases with long names.
QByteArray manyPages(const QString& path)
{
    {
        // The block closes the database before the file is read. Inside it, the query and the
        // connection copy are declared after the database and so are destroyed before it, which
        // leaves no user of the connection when it goes.
        TestCaseDatabase db(path);
        // A failed open gives an empty array, which the size check in refusedFiles then reports.
        if (!db.open())
            return QByteArray();
        QSqlDatabase connection = db.db();
        connection.transaction();
        QSqlQuery insert(connection);
        for (int n = 1; n <= 200; ++n)
            insert.exec(QString("INSERT INTO cases VALUES (%1, '%2', 'Last', 1, 'ID-%1', '01-02-1990')")
                            .arg(n)
                            .arg(QString(300, QChar('a' + n % 26))));
        connection.commit();
    }
    return readAll(path);
}
}

class TestCaseDatabaseBase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;

private slots:
    void initTestCase()
    {
        registerSqlCipherDriver();
        g_previous = qInstallMessageHandler(collect);
    }
    void init()
    {
        // Made anew for each test and each data row, so a key or folder set by one does not reach
        // the next.
        m_sandbox = new SettingsSandbox;
        g_messages.clear();
    }
    void cleanup() { delete m_sandbox; }

    void baseOpenReadsTheFolderOnly()
    {
        // The temporary QSettings is destroyed at the end of the statement and writes the value
        // out then, before open() reads it.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane").setValue("Database/dir", "/data/x");
        PatientDatabase db;
        QVERIFY(db.dir.isEmpty() && db.name.isEmpty() && !db.model);
        db.name = "plainBase";
        QVERIFY(db.open());
        QCOMPARE(db.dir, QStringLiteral("/data/x"));
        // The base class takes over the folder but adds no connection and no model. The
        // DatabaseManager below does even less: its calls give the failure values false and -1.
        QVERIFY(!QSqlDatabase::contains("plainBase"));
        QVERIFY(!db.model);
        DatabaseManager manager;
        QVERIFY(!manager.open());
        QCOMPARE(manager.addCase(person(1)), -1);
        QVERIFY(!manager.deleteCase(1));
    }

    void rebuildSameNameWithoutWarnings()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("again.dbb2");
        // Each round opens the same file under the same connection name, so the cases add up:
        // round 3 must get id 3 and see 3 rows. A connection left behind by an earlier round would
        // show as a message.
        for (int round = 1; round <= 3; ++round) {
            TestCaseDatabase db(path);
            QVERIFY(db.open());
            QCOMPARE(db.addCase(person(round)), round);
            // Leave a model row fetched and a file read, as the case manager would.
            QCOMPARE(db.getModel()->rowCount(), round);
            QVERIFY(db.writeFileToDatabase(round, {"a.jpg", "01-01-2020 10.00", "L1"}, "x"));
        }
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
        QVERIFY(!QSqlDatabase::contains("testDatabase"));
    }

    void neverOpenedLeavesOthersAlone()
    {
        TestCaseDatabase owner;
        QVERIFY(owner.open());
        QCOMPARE(owner.addCase(person(1)), 1);
        // Its destructor must not remove a connection it did not add, though the name is the same.
        // The second case added through the owner shows that the connection still works.
        delete new TestCaseDatabase;  // same name, never opened
        QVERIFY(QSqlDatabase::contains("testDatabase"));
        QCOMPARE(owner.addCase(person(2)), 2);
        QCOMPARE(owner.getModel()->rowCount(), 2);
    }

    void modelKeepsItsTitles()
    {
        TestCaseDatabase db;
        QVERIFY(db.open());
        QVERIFY(db.addCase(person(1)) > 0);
        QCOMPARE(db.getModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("First Name"));
        QSqlQueryModel* found = db.searchModel("", "name", "name", true);
        // A search runs in the model the database already holds, so a view attached to it stays
        // valid, and the new query must not bring the raw column names back into the header.
        QCOMPARE(found, db.model);
        QCOMPARE(found->headerData(1, Qt::Horizontal).toString(), QStringLiteral("First Name"));
    }

    // A file that does not open is refused with what failed in the user's terms, and left
    // byte for byte as it was: nothing is created in it or written to it.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("says");
        QTest::newRow("wrong key") << "wrongKey" << "cannot be read with the database key";
        QTest::newRow("whole pages of random bytes") << "randomPages" << "cannot be read with the database key";
        QTest::newRow("random bytes") << "random" << "is not a case database";
        QTest::newRow("plain database") << "plain" << "is not a case database";
        QTest::newRow("cut short of its first page") << "firstPageCut" << "is not a case database";
        QTest::newRow("cut in half") << "halved" << "is damaged";
        QTest::newRow("a damaged page") << "damagedPage" << "is damaged";
        QTest::newRow("no such folder") << "noFolder" << "cannot be opened or created";
    }
    void refusedFiles()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, says);
        QTemporaryDir tmp;
        QString path = tmp.filePath("refused.dbb2");
        const QByteArray made = manyPages(path);
        QVERIFY(made.size() > 100 * 1024);
        QByteArray bytes = made;
        if (fixture == "wrongKey") {
            // Changed after the file was made, so the file is sound and just the key differs.
            AppSettings().setValue("Database/Key", "111111");
        } else if (fixture == "randomPages" || fixture == "random") {
            // The two sizes lead to different messages: 8192 bytes are whole pages and might be a
            // keyed file, while 5000 bytes cannot be one.
            bytes.resize(fixture == "random" ? 5000 : 8192);
            // A fixed formula gives the same bytes on every run. They start with 13 and 151, so
            // they do not look like the header of a plain database.
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) % 251);
        } else if (fixture == "plain") {
            QFile::remove(path);
            {
                // Opened without a key, which makes the file start with the readable SQLite header
                // checked below. The handle has to leave its block before removeDatabase, or Qt
                // warns that the connection is still in use.
                QSqlDatabase plain = QSqlDatabase::addDatabase("QSQLCIPHER", "plainFixture");
                plain.setDatabaseName(path);
                QVERIFY(plain.open());
                QSqlQuery(plain).exec("CREATE TABLE cases (id int primary key)");
                plain.close();
            }
            QSqlDatabase::removeDatabase("plainFixture");
            bytes = readAll(path);
            QVERIFY(bytes.startsWith("SQLite format 3"));
        } else if (fixture == "firstPageCut") {
            bytes.truncate(700);
        } else if (fixture == "halved") {
            // The extra 100 bytes make the cut fall inside a page. The first page stays whole, so
            // the key still fits and the message speaks of damage instead.
            bytes.truncate(bytes.size() / 2 + 100);
        } else if (fixture == "damagedPage") {
            // Flipping one bit changes the byte whatever it was, and keeps the size. The place is
            // far from the first page, so the key still fits.
            bytes[bytes.size() - 3000] = char(bytes.at(bytes.size() - 3000) ^ 0x40);
        } else if (fixture == "noFolder") {
            path = tmp.filePath("missing/refused.dbb2");
        }
        if (fixture != "noFolder") {
            writeFile(path, bytes);
            // manyPages closed a sound file at this path a moment ago. With the same size and time
            // the opening would skip its check, so the time is moved on to force it.
            setTimeLater(path, 2);
        }

        FakePrompts prompts;
        TestCaseDatabase db(path);
        QVERIFY(!db.open());
        QVERIFY(!db.isOpen());
        QVERIFY(!QSqlDatabase::contains("testDatabase"));
        QCOMPARE(prompts.count("critical"), 1);
        QCOMPARE(prompts.last("critical")->title, QStringLiteral("Cannot open database"));
        QVERIFY2(prompts.last("critical")->text.contains(says), qPrintable(prompts.last("critical")->text));
        QVERIFY(prompts.last("critical")->text.contains(QDir::toNativeSeparators(path)));
        // With no folder there are no bytes to compare; what counts is that the refused opening
        // created nothing.
        if (fixture == "noFolder")
            QVERIFY(!QFileInfo::exists(path));
        else
            QCOMPARE(readAll(path), bytes);
    }

    // A file left unchanged since the program's last close opens without the check, which
    // then runs in the background: a sound file takes writes as ever; damage that kept the
    // size and time is named at the first write, and no write reaches the file. Its next
    // opening checks it at once and refuses it.
    void checkSkippedOnlyForAnUnchangedFile()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("checked.dbb2");
        QByteArray bytes = manyPages(path);
        // The close inside manyPages noted the file, which is what lets the next opening skip the
        // check.
        QVERIFY(CheckedFileStamp::isUnchanged(path));
        {
            FakePrompts prompts;
            TestCaseDatabase db(path);
            QVERIFY(db.open());
            QVERIFY(!db.addExamination(1).isEmpty());
            QCOMPARE(prompts.asked.size(), 0);
        }
        QVERIFY(CheckedFileStamp::isUnchanged(path));

        bytes = readAll(path);
        // Taken after the close and put back after the damage. With the size also unchanged, the
        // file still matches its stamp.
        const QDateTime closed = QFileInfo(path).lastModified();
        bytes[bytes.size() - 3000] = char(bytes.at(bytes.size() - 3000) ^ 0x40);
        writeFile(path, bytes);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(closed, QFileDevice::FileModificationTime));
        }
        {
            FakePrompts prompts;
            TestCaseDatabase db(path);
            // The opening succeeds in spite of the damage, since the check has been put off to the
            // background.
            QVERIFY(db.open());
            QCOMPARE(prompts.asked.size(), 0);
            QCOMPARE(db.addExamination(1), QString());
            QCOMPARE(prompts.count("critical"), 1);
            QCOMPARE(prompts.last("critical")->title, QStringLiteral("Damaged database"));
            QVERIFY(prompts.last("critical")->text.contains(QDir::toNativeSeparators(path) + "\" is damaged"));
            // Later writes fail as well, but without a second box: the count stays at 1.
            QVERIFY(!db.writeAdditionalFields(1, {"Title"}, {"text"}));
            QCOMPARE(prompts.count("critical"), 1);
        }
        QCOMPARE(readAll(path), bytes);
        // Finding the damage has withdrawn the stamp, so the last opening below checks the file at
        // once and refuses it.
        QVERIFY(!CheckedFileStamp::isUnchanged(path));
        FakePrompts prompts;
        TestCaseDatabase db(path);
        QVERIFY(!db.open());
        QVERIFY(prompts.last("critical")->text.contains("is damaged"));
        QCOMPARE(readAll(path), bytes);
    }

    void movedWhileOpen_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("says");
        QTest::newRow("replaced by a restore") << true << "Another file took its place while it was open";
        QTest::newRow("deleted") << false << "It is no longer there";
    }
    // A file that another one replaced while it was open (a restore, a sync tool), or that
    // went away, takes no writes: the failure says so, not "read-only". The replacement is
    // not noted as checked at the close, so its next opening checks it.
    void movedWhileOpen()
    {
        QFETCH(bool, replaced);
        QFETCH(QString, says);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("moved.dbb2");
        {
            TestCaseDatabase db(path);
            QVERIFY(db.open());
            QCOMPARE(db.addCase(person(1)), 1);
        }
        const QByteArray copy = readAll(path);
        TestCaseDatabase db(path);
        QVERIFY(db.open());
        QCOMPARE(db.writeProblem(), StorageProblem::Kind::Unknown);
        // The open connection goes on holding the removed file, so a write could seem to succeed
        // and still be lost.
        QVERIFY(QFile::remove(path));
        if (replaced) {
            // Written under another name and then renamed, as a restore does it. QFile::rename
            // does not overwrite, so the old file has to be gone first.
            writeFile(tmp.filePath("restored"), copy);
            QVERIFY(QFile::rename(tmp.filePath("restored"), path));
        }
        QCOMPARE(db.addCase(person(2)), -1);
        QVERIFY(!db.updateCase(1, person(3)));
        QCOMPARE(db.writeProblem(), replaced ? StorageProblem::Kind::Replaced : StorageProblem::Kind::Missing);
        QVERIFY2(db.writeFailureText().startsWith(says), qPrintable(db.writeFailureText()));
        QVERIFY(db.remove());
        if (replaced) {
            QCOMPARE(readAll(path), copy);
            QVERIFY(!CheckedFileStamp::isUnchanged(path));
        }
    }

    void idRule()
    {
        TestCaseDatabase db;
        QVERIFY(db.open());
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(db.addCase(person(n)), n);
            QCOMPARE(db.addExamination(n).isEmpty(), false);
            QVERIFY(db.writeFileToDatabase(n, {"a.jpg", "e", "L1"}, "x"));
            QVERIFY(db.writeAdditionalFields(n, {"t"}, {"v"}));
        }
        // Each table numbers its own rows from 1, so three rounds give 1, 2, 3 in all four.
        for (const char* table : {"cases", "examinations", "files", "additionalFields"}) {
            QSqlQuery q(db.db());
            QVERIFY(q.exec(QString("SELECT id FROM %1 ORDER BY id").arg(table)));
            QList<int> ids;
            while (q.next())
                ids << q.value(0).toInt();
            QCOMPARE(ids, (QList<int>{1, 2, 3}));
        }
        // A freed largest id is given out again.
        QSqlQuery q(db.db());
        // Deleted by SQL, so just this one row goes. The largest id left is 2, and the next case
        // gets 2 + 1 = 3.
        QVERIFY(q.exec("DELETE FROM cases WHERE id = 3"));
        QCOMPARE(db.addCase(person(4)), 3);
        QVERIFY(q.exec("DELETE FROM files WHERE id = 3"));
        QVERIFY(db.writeFileToDatabase(1, {"b.jpg", "e", "L1"}, "y"));
        QCOMPARE(scalar(db.db(), "SELECT id FROM files WHERE filename = 'b.jpg'"), 3);
    }
};

CORVANE_TEST_MAIN(TestCaseDatabaseBase)
#include "tst_casedatabase.moc"
