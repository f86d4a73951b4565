/*
 * Tests the QSQLCIPHER database driver both directly through Qt's SQL classes and through
 * TestCaseDatabase, whose key comes from the settings. Each test gets a new settings sandbox,
 * prompt recorder and temporary folder. The tests write a file, close it and open it again with
 * the right key, another key or none, and compare what comes out with what went in; one moves a
 * read-only connection to a writable handle. Declaration order matters, because the last test
 * looks at the libraries the earlier ones caused to be loaded.
 */
#include "framework/database/sql/SqlCipherDriver.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestCaseDatabase.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardPaths>
#include <limits>

namespace {
// The text has 15 characters, so the literal's own terminator is byte 16 of the header.
// startsWith(PlainHeader) compares 15 bytes, a QByteArray built with length 16 the zero byte too.
const char* const PlainHeader = "SQLite format 3";  // followed by a zero byte

QByteArray header(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.read(16);
}

// Runs Debian's sqlcipher tool on a file with the statements on its standard input.
QString runTool(const QString& path, const QString& statements, QString* errors = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("sqlcipher"), {path});
    p.waitForStarted();
    p.write(statements.toUtf8());
    // The tool reads statements until its input ends; without this it would wait for more until
    // the 60 second limit.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Sets the key for databases opened afterwards. The local QSettings saves its pending change when
// destroyed, so the value is stored before the function returns.
void setKey(const QString& key)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
    s.setValue("Database/Key", key);
}

const QStringList Person = {"Anna", "Berg", "0", "19800101-1234", "01-01-1980"};
}

class TestSqlCipher : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;   // a database that does not open says so in a box
    QTemporaryDir* m_tmp = nullptr;

    // A plain connection over the driver, for the driver-level checks.
    QSqlDatabase plain(const QString& file, const QString& connection = QStringLiteral("plain"))
    {
        // No key is sent, so the file stays an ordinary SQLite file, as migratePlainFile()
        // confirms from its header. Adding a connection under a name in use replaces the earlier
        // one.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", connection);
        db.setDatabaseName(m_tmp->filePath(file));
        db.open();
        return db;
    }

private slots:
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_tmp = new QTemporaryDir;
    }
    void cleanup()
    {
        // connectionNames() returns a list of its own, so removing connections inside the loop
        // does not disturb it. They go first so that their files are closed before the folder is
        // deleted.
        for (const QString& c : QSqlDatabase::connectionNames())
            QSqlDatabase::removeDatabase(c);
        delete m_tmp;
        delete m_prompts;
        delete m_sandbox;
    }

    void registrationIsIdempotent()
    {
        registerSqlCipherDriver();
        registerSqlCipherDriver();
        QCOMPARE(QSqlDatabase::drivers().count("QSQLCIPHER"), 1);
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "x");
        QVERIFY(db.isValid());
        QCOMPARE(db.driver()->metaObject()->className(), "SqlCipherDriver");
        // SQLite does not know the number of rows before stepping through them. As the driver says
        // so, QSqlQueryModel fetches in batches, which the two model tests depend on.
        QVERIFY(!db.driver()->hasFeature(QSqlDriver::QuerySize));
        QVERIFY(db.driver()->hasFeature(QSqlDriver::PreparedQueries));
        QVERIFY(db.driver()->hasFeature(QSqlDriver::BLOB));
    }

    void enciphered()
    {
        QString path;
        {
            TestCaseDatabase db;
            QVERIFY(db.open());
            QCOMPARE(db.addCase(Person), 1);
            path = db.filePath();
            QFile::copy(path, m_tmp->filePath("copy.dbb2"));
        }
        path = m_tmp->filePath("copy.dbb2");
        QVERIFY(!header(path).startsWith(PlainHeader));
        {
            TestCaseDatabase db(path);
            QVERIFY(db.open());
            QCOMPARE(db.getPatientInfo(1), Person);
        }
        setKey("372947");
        {
            TestCaseDatabase db(path);
            QVERIFY(!db.open());
            // A failed open must leave no connection registered. The count of boxes covers the
            // whole test, the two successful opens included.
            QVERIFY(!QSqlDatabase::contains("testDatabase"));
            QCOMPARE(m_prompts->count("critical"), 1);
        }

        if (QStandardPaths::findExecutable("sqlcipher").isEmpty())
            QSKIP("the sqlcipher tool is not installed");
        QCOMPARE(runTool(path, "PRAGMA key = '372946';\nSELECT count(*) FROM cases;\n"), QStringLiteral("1"));
        QString errors;
        runTool(path, "SELECT count(*) FROM cases;\n", &errors);
        QVERIFY2(errors.contains("file is encrypted or is not a database"), qPrintable(errors));
    }

    // An apostrophe ends an SQL string literal, so a key holding one would cut short any statement
    // it was put into unescaped. Writing and reopening must both cope with it.
    void quotedKey()
    {
        setKey("37'2946");
        const QString path = m_tmp->filePath("quoted.dbb2");
        {
            TestCaseDatabase db(path);
            QVERIFY(db.open());
            QCOMPARE(db.addCase(Person), 1);
        }
        {
            TestCaseDatabase db(path);
            QVERIFY(db.open());
            QCOMPARE(db.getPatientInfo(1).at(0), QStringLiteral("Anna"));
        }
        // The same key without its apostrophe must fail; if it opened the file, the character
        // would have been lost.
        setKey("372946");
        TestCaseDatabase db(path);
        QVERIFY(!db.open());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::newRow("256 byte values") << QVariant(all);
        // The length is given because a C string would end at the first zero: a, 0, b, 0, 0, c
        // makes 6 bytes.
        QTest::newRow("embedded zeros") << QVariant(QByteArray("a\0b\0\0c", 6));
        // Empty but not null, like the empty text below; both must come back as values and not as
        // NULL.
        QTest::newRow("empty blob") << QVariant(QByteArray("", 0));
        QTest::newRow("micro square") << QVariant(QString::fromUtf8("µm²"));
        QTest::newRow("japanese") << QVariant(QString::fromUtf8("日本語"));
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("int64 min") << QVariant(std::numeric_limits<qlonglong>::min());
        QTest::newRow("int64 max") << QVariant(std::numeric_limits<qlonglong>::max());
        QTest::newRow("double") << QVariant(-1234.5678e-9);
        QTest::newRow("null") << QVariant();
    }
    // Stores the value twice, by position as k = 1 and by name as k = 2, then compares null state,
    // type and content of both rows.
    void roundTrip()
    {
        QFETCH(QVariant, value);
        QSqlDatabase db = plain("values.db");
        QSqlQuery q(db);
        // Column v has no declared type, so SQLite keeps the type that was bound. A text column
        // would turn the integers into text.
        QVERIFY(q.exec("CREATE TABLE t (k int, v)"));
        QVERIFY(q.prepare("INSERT INTO t VALUES (?, ?)"));
        q.addBindValue(1);
        q.addBindValue(value);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.prepare("INSERT INTO t VALUES (:k, :v)"));
        // Bound in the reverse of their order in the statement, so a driver that ignored the names
        // would swap the two.
        q.bindValue(":v", value);
        q.bindValue(":k", 2);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

        QVERIFY(q.exec("SELECT v, v IS NULL, typeof(v) FROM t ORDER BY k"));
        for (int row = 0; row < 2; ++row) {
            QVERIFY(q.next());
            const QVariant back = q.value(0);
            QCOMPARE(back.isNull(), value.isNull());
            QCOMPARE(q.value(1).toInt() == 1, value.isNull());
            if (value.isNull())
                continue;
            QCOMPARE(back.userType(), value.userType() == QMetaType::LongLong ? int(QMetaType::LongLong)
                                                                                : value.userType());
            QCOMPARE(back, value);
        }
        QVERIFY(!q.next());
    }

    // SQLite steps through a result in one direction, so going back relies on rows kept from the
    // first pass. The model is read at its last row, then its first, then the middle.
    void modelScrollsBack()
    {
        QSqlDatabase db = plain("model.db");
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE t (id int, name text)"));
        QVERIFY(db.transaction());
        QVERIFY(q.prepare("INSERT INTO t VALUES (?, ?)"));
        for (int i = 0; i < 300; ++i) {
            q.addBindValue(i);
            q.addBindValue(QString("row %1").arg(i));
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
        {
            QSqlQueryModel model;
            model.setQuery("SELECT id, name FROM t ORDER BY id", db);
            QCOMPARE(model.record().fieldName(1), QStringLiteral("name"));
            QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("name"));
            // 300 rows are more than the model fetches at once, so rowCount() is complete only
            // after this loop.
            while (model.canFetchMore())
                model.fetchMore();
            QCOMPARE(model.rowCount(), 300);
            QCOMPARE(model.data(model.index(299, 1)).toString(), QStringLiteral("row 299"));
            QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("row 0"));
            QCOMPARE(model.data(model.index(150, 0)).toInt(), 150);
        }
        // A forward-only query cannot go back.
        QSqlQuery f(db);
        f.setForwardOnly(true);
        QVERIFY(f.exec("SELECT id FROM t ORDER BY id"));
        QVERIFY(f.seek(5));
        QCOMPARE(f.value(0).toInt(), 5);
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::seek: cannot seek backwards in a forward only query");
        QVERIFY(!f.previous());
        QVERIFY(f.last());
        QCOMPARE(f.value(0).toInt(), 299);

        QCOMPARE(db.tables(), QStringList{"t"});
        const QSqlRecord rec = db.record("t");
        QCOMPARE(rec.count(), 2);
        QCOMPARE(rec.fieldName(0), QStringLiteral("id"));
    }

    // A file that SQLite could only open for reading moves to a handle opened afresh once its
    // disk takes writes: prepared statements and the rows a model has read go along, and a
    // model part-way through its rows reads the rest first. Not while a forward-only query is
    // part-way through its rows, nor inside a transaction.
    void reopenedForWritingOnceTheDiskTakesWrites()
    {
        TmpfsMount disk(4 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const QString file = disk.path() + "/rows.db";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "fill");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("pragma key = 'k';"));
            QVERIFY(q.exec("CREATE TABLE t (id int, name text)"));
            // Counts i from 0 to 599, which makes 600 rows, more than the model reads in its first
            // batch.
            QVERIFY(q.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599) "
                           "INSERT INTO t SELECT i, 'row ' || i FROM n"));
            db.close();
        }
        // Outside the block, because db and q must be gone before their connection is removed. The
        // file must be closed by now: Linux refuses to make a mounted disk read-only while a file
        // on it is open for writing.
        QSqlDatabase::removeDatabase("fill");
        QVERIFY(disk.makeReadOnly());
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "rw");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        auto* driver = static_cast<SqlCipherDriver*>(db.driver());
        QSqlQuery q(db);
        QVERIFY(q.exec("pragma key = 'k';"));
        QSqlQueryModel model;
        model.setQuery("SELECT id, name FROM t ORDER BY id", db);
        QVERIFY(model.canFetchMore());
        QSqlQuery insert(db);
        QVERIFY(insert.prepare("INSERT INTO t VALUES (?, ?)"));
        // Bound once only: the values must survive both the failed exec() and the move to the new
        // handle, since the later exec() is given none.
        insert.addBindValue(600);
        insert.addBindValue("row 600");
        QVERIFY(driver->isReadOnly());
        QVERIFY(!insert.exec());
        QVERIFY(!driver->reopenWritable("pragma key = 'k';"));   // the disk takes no writes yet

        QVERIFY(disk.makeWritable());
        QSqlQuery partWay(db);
        partWay.setForwardOnly(true);
        QVERIFY(partWay.exec("SELECT id FROM t ORDER BY id") && partWay.next());
        QVERIFY(!driver->reopenWritable("pragma key = 'k';"));
        // Gives up the rows but keeps the statement, which is run again further down on the new
        // handle.
        partWay.finish();
        QVERIFY(db.transaction());
        QVERIFY(!driver->reopenWritable("pragma key = 'k';"));
        QVERIFY(db.rollback());
        QVERIFY(driver->reopenWritable("pragma key = 'k';"));
        QVERIFY(!driver->isReadOnly());

        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        while (model.canFetchMore())
            model.fetchMore();
        // The remaining rows were read before the move, hence before the insert, so the model ends
        // at 600 rows and not 601.
        QCOMPARE(model.rowCount(), 600);
        QCOMPARE(model.data(model.index(599, 1)).toString(), QStringLiteral("row 599"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("row 0"));
        // Run anew, the query does see the inserted row, so its last id is 600.
        QVERIFY(partWay.exec() && partWay.last());
        QCOMPARE(partWay.value(0).toInt(), 600);
        QVERIFY(!driver->reopenWritable("pragma key = 'k';"));   // writable already
        db.close();
    }

    void errorsAndTransactions()
    {
        QSqlDatabase db = plain("tx.db");
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE t (id int)"));
        QVERIFY(db.transaction());
        QVERIFY(q.exec("INSERT INTO t VALUES (1)"));
        QVERIFY(db.rollback());
        QVERIFY(q.exec("SELECT count(*) FROM t") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);

        // One statement at a time, and no statement text in the error.
        QVERIFY(!q.exec("INSERT INTO t VALUES (1); DROP TABLE t"));
        // The second statement of the refused text must not have run, so the table is still there.
        QVERIFY(db.tables().contains("t"));
        QVERIFY(!q.exec("pragma key = 'secret-key'; SELECT nothing FROM nowhere"));
        QVERIFY(!q.exec("SELECT secret FROM nowhere_secret"));
        QVERIFY(q.lastError().isValid());
        // These checks concern the failed SELECT just above: the error carries a native code,
        // while its text leaves out the statement.
        QVERIFY(!q.lastError().nativeErrorCode().isEmpty());
        QVERIFY(!q.lastError().text().contains("SELECT"));
    }

    void migratePlainFile()
    {
        const QString plainPath = m_tmp->filePath("old.dbb");
        const QString newPath = m_tmp->filePath("new.dbb2");
        {
            QSqlDatabase db = plain("old.dbb");
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE cases (id int primary key, name varchar(40))"));
            QVERIFY(q.exec("INSERT INTO cases VALUES (1, 'Anna')"));
            QVERIFY(q.exec("INSERT INTO cases VALUES (2, 'Bo')"));
        }
        QVERIFY(header(plainPath).startsWith(QByteArray(PlainHeader, 16)));
        {
            QSqlDatabase db = QSqlDatabase::database("plain");
            QSqlQuery q(db);
            QVERIFY2(q.exec("ATTACH DATABASE '" + newPath + "' AS encrypted KEY '372946';"),
                qPrintable(q.lastError().text()));
            // Copies the schema and data of the main database into the attached one, which ATTACH
            // with KEY created as an enciphered file.
            QVERIFY2(q.exec("SELECT sqlcipher_export('encrypted');"), qPrintable(q.lastError().text()));
            QVERIFY(q.exec("DETACH DATABASE encrypted;"));
        }
        QSqlDatabase::removeDatabase("plain");
        QVERIFY(!header(newPath).startsWith(PlainHeader));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "keyed");
            db.setDatabaseName(newPath);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("pragma key = '372946';"));
            // Setting a key succeeds even when it is wrong, since SQLCipher tests it on first
            // reading the file; this query is the proof.
            QVERIFY(q.exec("SELECT name FROM cases ORDER BY id"));
            QStringList names;
            while (q.next())
                names << q.value(0).toString();
            QCOMPARE(names, (QStringList{"Anna", "Bo"}));
        }
    }

    // Must run last: everything above has used the driver and a model.
    void zzNoSystemSqlite()
    {
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray text = maps.readAll();
        QVERIFY(text.contains("libsqlcipher"));
        // libsqlcipher exports the same function names as libsqlite3, so with both loaded a call
        // could reach the library that cannot decipher.
        QVERIFY2(!text.contains("libsqlite3"), "the system libsqlite3 is loaded");
        QVERIFY2(!text.contains("libqsqlite"), "Qt's QSQLITE plugin is loaded");
    }
};

CORVANE_TEST_MAIN(TestSqlCipher)
#include "tst_sqlcipher.moc"
