/*
 * Runs DermoDatabase against real files in a temporary folder and checks what it leaves on disk,
 * in the tables and in the message boxes. A test prepares the folder, often with a legacy file
 * from writePlain, then calls openDatabase, which replaces the DermoDatabase object and so repeats
 * whatever opening does: creation, migration or upgrade. Results are then read by plain SQL over
 * the connection "dermoDatabase", separately from the methods under test. Settings, prompts,
 * folder and database object are made anew before each test or data row and destroyed after it.
 */
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Trace.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {
const char PlainHeader[] = "SQLite format 3";   // with its terminating zero: 16 bytes

// Returns the bytes of a one-colour JPEG. JPEG is lossy, so a colour decoded from it must be
// compared with some slack, not for equality.
QByteArray picture(int width, int height, Qt::GlobalColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg");
    return data;
}

// Bytes that are no picture, or no bytes at all, decode to a null image, whose size is 0 x 0. The
// tests use that size to mean "no thumbnail".
QSize pictureSize(const QByteArray& data)
{
    return QImage::fromData(data).size();
}

// Every row of the statement, its values joined by "|".
QStringList rows(const QSqlDatabase& db, const QString& sql)
{
    // A failed statement comes back as a single "<error>" row, so the comparison in the test fails
    // with the SQL error in its output. NULL turns into an empty string and cannot be told from
    // empty text here.
    QSqlQuery q(db);
    if (!q.exec(sql))
        return {QStringLiteral("<error> ") + q.lastError().text()};
    QStringList result;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

// A legacy file: plain SQLite written without a key, through our own driver. Each bound
// statement is run once per row of values.
void writePlain(const QString& path, const QStringList& statements,
    const QList<QPair<QString, QVariantList>>& bound = {})
{
    {
        // The inner block ends the life of the handle and the query before removeDatabase below;
        // Qt warns that a connection is still in use if it is removed while such objects exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(db.transaction());
        for (const QString& sql : statements)
            QVERIFY2(q.exec(sql), qPrintable(sql + ": " + q.lastError().text()));
        for (const auto& statement : bound) {
            // Values are bound by position, so each list must follow the order of the question
            // marks in its statement.
            q.prepare(statement.first);
            for (const QVariant& v : statement.second)
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(statement.first + ": " + q.lastError().text()));
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// The old layout: no version table, no thumbnail column, report without the note columns.
const QStringList V100Schema = {
    "create table cases (id int primary key, name varchar(40), lastname varchar(40), gender int, "
    "idNumber varchar(40),birthDate varchar(40))",
    "create table examinations (id int primary key , date varchar(40), caseId int)",
    "create table views(id int primary key ,examinationDate varchar(40), caseId int, imageId int, data blob)",
    "create table files(id int primary key ,examinationDate varchar(40), caseId int, imageId int, x int, y int, "
    "filename varchar(1024), data blob)",
    "create table report(id int primary key ,examinationDate VARCHAR(40), caseId INT, data TEXT)",
    "create table flags(id int primary key ,examinationDate varchar(40), caseId int, imageId int, x int, y int, "
    "flag int)",
};

// Filled by collect and read by traceOf. It is global because a Qt message handler is a plain
// function pointer and cannot carry an object of its own.
QStringList g_trace;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_trace << message;
}

// The trace written while `work` runs.
template <typename Work>
QString traceOf(Work work)
{
    // lcTrace() hands out a const category while setEnabled is not const, hence the cast. Debug
    // messages of the category must be on before the work runs, or they would not reach the
    // handler.
    auto& category = const_cast<QLoggingCategory&>(lcTrace());
    category.setEnabled(QtDebugMsg, true);
    g_trace.clear();
    // The handler is process-wide, so the previous one is kept and put back as soon as the work is
    // done.
    QtMessageHandler previous = qInstallMessageHandler(collect);
    work();
    qInstallMessageHandler(previous);
    category.setEnabled(QtDebugMsg, false);
    return g_trace.join(QLatin1Char('\n'));
}

// Kept in sorted order, since the test sorts the names it reads from the database before
// comparing.
const QStringList Tables = {"additionalFields", "cases", "examinations", "files", "flags", "images", "report",
    "summary", "version", "views"};
}

// Qt Test runs each private slot as a test, with init and cleanup around it; a slot whose name
// ends in _data supplies the rows for the test of the same name.
class TestDermoDatabase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_dir = nullptr;
    DermoDatabase* m_db = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString dbb2() const { return path("dermoDatabase.dbb2"); }
    QString dbb() const { return path("dermoDatabase.dbb"); }
    // The false keeps Qt from opening the connection by itself, so a query works only while
    // DermoDatabase has it open.
    QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("dermoDatabase"), false); }

    // The old object goes first, because both use the same connection name and file. The new one
    // stays in m_db even when open() fails, so that a test can check how an unopened database
    // behaves.
    bool openDatabase()
    {
        delete m_db;
        m_db = new DermoDatabase;
        return m_db->open();
    }
    void exec(const QString& sql)
    {
        QSqlQuery q(db());
        QVERIFY2(q.exec(sql), qPrintable(sql + ": " + q.lastError().text()));
    }
private slots:
    // Runs once, before the first test; writePlain relies on the "QSQLCIPHER" driver being
    // registered.
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        // The sandbox has to exist before the setting is written below. The folder setting is what
        // leads DermoDatabase to the temporary folder.
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_dir = new QTemporaryDir;
        AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), m_dir->path() + "/");
    }
    void cleanup()
    {
        // The database is closed before its folder is deleted. m_db must return to null because
        // openDatabase deletes whatever it points to; the other pointers are simply assigned anew
        // by init.
        delete m_db;
        m_db = nullptr;
        delete m_dir;
        delete m_prompts;
        delete m_sandbox;
    }

    void freshFolderCreatesTheEncipheredSchema()
    {
        QVERIFY(openDatabase());
        QVERIFY(m_prompts->asked.isEmpty());
        // Length 16 is given explicitly so that the terminating zero counts as part of the header.
        // A plain SQLite file begins with these bytes, an enciphered one does not.
        QVERIFY(!readAll(dbb2()).startsWith(QByteArray(PlainHeader, 16)));
        QStringList tables = db().tables();
        tables.sort();
        QCOMPARE(tables, Tables);
        QCOMPARE(rows(db(), "SELECT * FROM summary"), QStringList{"1|0|0|0"});
        // Row id 0 holds the schema number, 120.
        QCOMPARE(rows(db(), "SELECT * FROM version"), QStringList{"0|120"});
        QCOMPARE(m_db->model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Last Name"));

        // A second opening creates nothing more.
        QVERIFY(openDatabase());
        QCOMPARE(rows(db(), "SELECT * FROM summary"), QStringList{"1|0|0|0"});
        QCOMPARE(rows(db(), "SELECT * FROM version"), QStringList{"0|120"});
    }

    void unusableFileIsNotOpened_data()
    {
        QTest::addColumn<bool>("wrongKey");
        QTest::newRow("file of another key") << true;
        QTest::newRow("text file") << false;
    }
    void unusableFileIsNotOpened()
    {
        QFETCH(bool, wrongKey);
        if (wrongKey) {
            QVERIFY(openDatabase());
            exec("INSERT INTO cases VALUES (1, 'Anna', 'Berg', 0, '512', '7-03-1984')");
            // The file is written with the first key and closed before the setting changes, so the
            // next opening meets a well-formed database that its key does not fit.
            delete m_db;
            m_db = nullptr;
            AppSettings().setValue(QStringLiteral("Database/Key"), QStringLiteral("111111"));
        } else {
            writeFile(dbb2(), "no database here\n");
        }
        // Compared again after the failed opening, to show that not a byte of the user's file was
        // changed.
        const QByteArray before = readAll(dbb2());

        QVERIFY(!openDatabase());
        QCOMPARE(m_prompts->count("critical"), 1);
        QCOMPARE(m_prompts->last("critical")->title, QStringLiteral("Cannot open database"));
        QVERIFY(m_prompts->last("critical")->text.contains(
            wrongKey ? "cannot be read with the database key" : "is not a case database"));
        // The box names the kind of failure but must not show the key itself.
        QVERIFY(!m_prompts->last("critical")->text.contains("111111"));
        QCOMPARE(readAll(dbb2()), before);
        // The object is still there after the failure, but it offers no model, and its connection
        // has been taken off Qt's list.
        QVERIFY(!m_db->getModel());
        QVERIFY(!m_db->searchModel("A", "name", "name", true));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("dermoDatabase")));
    }

    void legacyFileMigration_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("box");
        QTest::newRow("only the legacy file") << "legacy" << true << "";
        QTest::newRow("enciphered file beside it") << "both" << true << "";
        QTest::newRow("stale export file") << "stale" << true << "";
        // A single quote would end an SQL string literal early if the key were put into one
        // without doubling it.
        QTest::newRow("key with a quote") << "quote" << true << "";
        QTest::newRow("legacy file is text") << "text" << false << "Cannot open database";
        QTest::newRow("export target blocked") << "blocked" << false << "Cannot create database";
    }
    void legacyFileMigration()
    {
        QFETCH(QString, situation);
        QFETCH(bool, opens);
        QFETCH(QString, box);
        // Compared after the opening: migration must leave the process's working directory as it
        // was, whether it succeeds or not.
        const QString workingDirectory = QDir::currentPath();
        if (situation == "quote")
            AppSettings().setValue(QStringLiteral("Database/Key"), QStringLiteral("ab'c"));
        // The enciphered file gets case 9 while the legacy file below gets cases 1 to 3, so the
        // ids read later tell which of the two files was used.
        if (situation == "both") {
            QVERIFY(openDatabase());
            exec("INSERT INTO cases VALUES (9, 'Kept', 'Enciphered', 1, '9', '1-01-1990')");
            delete m_db;
            m_db = nullptr;
        }
        if (situation == "text") {
            writeFile(dbb(), "plain words, no database\n");
        } else {
            QStringList legacy = V100Schema;
            legacy << "CREATE TABLE version(id int primary key, number int)"
                   << "INSERT INTO version VALUES (0, 110)";
            for (int c = 1; c <= 3; ++c)
                legacy << QString("INSERT INTO cases VALUES (%1, 'N%1', 'L%1', 1, 'ID%1', '1-01-1980')").arg(c);
            // The case number 1 + f % 3 gives 2, 3, 1, 2, 3 for files 1 to 5, so each case has at
            // least one file.
            for (int f = 1; f <= 5; ++f)
                legacy << QString("INSERT INTO files VALUES (%1, '01-02-2024 10.00', %2, 2, %1, %1, 'f%1.wav', 'x')")
                              .arg(f)
                              .arg(1 + f % 3);
            writePlain(dbb(), legacy);
        }
        if (situation == "stale")
            writeFile(path("encrypted.db"), "junk of an interrupted run");
        // A folder under the export's name cannot be overwritten by a file, which forces the
        // export to fail.
        if (situation == "blocked")
            QVERIFY(QDir(m_dir->path()).mkdir("encrypted.db"));
        const QByteArray legacyBefore = readAll(dbb());

        QCOMPARE(openDatabase(), opens);
        QCOMPARE(QDir::currentPath(), workingDirectory);
        // A failed migration shows one box, leaves the legacy file byte for byte as it was and
        // leaves no enciphered file behind.
        if (!opens) {
            QCOMPARE(m_prompts->count("critical"), 1);
            QCOMPARE(m_prompts->last("critical")->title, box);
            QCOMPARE(readAll(dbb()), legacyBefore);
            QVERIFY(!QFile::exists(dbb2()));
            return;
        }
        QVERIFY(m_prompts->asked.isEmpty());
        // An existing enciphered file wins: the legacy file is neither merged into it nor removed.
        if (situation == "both") {
            QCOMPARE(rows(db(), "SELECT id FROM cases"), QStringList{"9"});
            QCOMPARE(readAll(dbb()), legacyBefore);
            return;
        }
        // After a migration the enciphered file is alone in the folder, so both the legacy file
        // and the export file, stale or new, are gone.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{"dermoDatabase.dbb2"});
        QVERIFY(!readAll(dbb2()).startsWith(QByteArray(PlainHeader, 16)));
        QCOMPARE(rows(db(), "SELECT id, name FROM cases ORDER BY id"), (QStringList{"1|N1", "2|N2", "3|N3"}));
        QCOMPARE(rows(db(), "SELECT count(*) FROM files"), QStringList{"5"});
        // Opened again with the same key, it is an ordinary enciphered file.
        QVERIFY(openDatabase());
        QCOMPARE(rows(db(), "SELECT count(*) FROM cases"), QStringList{"3"});
    }

    // Without a version table the file is upgraded from the oldest layout in one opening:
    // thumbnails are made, missing flags added, views reduced and the version stored.
    void upgradeFromVersion100()
    {
        const QByteArray first = picture(1600, 1200, Qt::red);
        const QByteArray second = picture(1000, 1000, Qt::blue);
        const QString insert = "INSERT INTO files (id, examinationDate, caseId, imageId, x, y, filename, data) "
                               "VALUES (?, 'e', ?, 2, ?, ?, ?, ?)";
        QStringList statements = V100Schema;
        // Slots 0, 1 and 2 become rows 1, 2 and 3; the upgrade keeps only slot 2.
        for (int slot : {0, 1, 2})
            statements << QString("INSERT INTO views VALUES (%1, 'e', 1, %2, 'p')").arg(slot + 1).arg(slot);
        // Stored flags of two moles: surgical removal (a step inside the mole's window) and
        // follow-up; they stay, and only the mole without one gets a 0.
        statements << "INSERT INTO flags VALUES (1, 'e', 1, 2, 11, 9, 2)"
                   << "INSERT INTO flags VALUES (2, 'e', 1, 2, 50, 60, 1)";
        // Two rows named "a.jpg" of different cases, with pictures of their own.
        writePlain(dbb(), statements,
            {{insert, {1, 1, 10, 10, "a.jpg", first}}, {insert, {2, 2, 10, 10, "a.jpg", second}},
                {insert, {3, 1, 10, 10, "a.txt", QByteArray("results")}},
                {insert, {4, 1, 10, 10, "a.wav", QByteArray("RIFF")}}, {insert, {5, 1, 50, 60, "b.jpg", first}}});

        QVERIFY(openDatabase());
        QSqlQuery q(db());
        QVERIFY(q.exec("SELECT id, thumbnail FROM files ORDER BY id"));
        QList<QSize> sizes;
        QList<QByteArray> thumbnails;
        while (q.next()) {
            thumbnails << q.value(1).toByteArray();
            sizes << pictureSize(thumbnails.last());
        }
        // A thumbnail fits into 100 x 75 with its proportions kept: 1600 x 1200 shrinks by 16 to
        // 100 x 75, while 1000 x 1000 is bound by the height and becomes 75 x 75. The text and
        // sound rows get none.
        QCOMPARE(sizes, (QList<QSize>{{100, 75}, {75, 75}, {0, 0}, {0, 0}, {100, 75}}));
        QCOMPARE(QImage::fromData(thumbnails.at(0)).pixelColor(50, 37).red() > 200, true);
        // Blue here and red above show that each thumbnail came from its own row's picture,
        // although both rows are named "a.jpg".
        QCOMPARE(QImage::fromData(thumbnails.at(1)).pixelColor(37, 37).blue() > 200, true);
        QVERIFY(thumbnails.at(2).isEmpty());
        // The five files lie at three moles. Case 1 at (10, 10) is covered by the stored flag at
        // (11, 9), one step away on each axis, and (50, 60) matches exactly, so only case 2 gains
        // a row with flag 0.
        QCOMPARE(rows(db(), "SELECT caseId, imageId, x, y, flag FROM flags ORDER BY caseId, x"),
            (QStringList{"1|2|11|9|2", "1|2|50|60|1", "2|2|10|10|0"}));
        QCOMPARE(rows(db(), "SELECT imageId FROM views"), QStringList{"2"});
        QCOMPARE(rows(db(), "SELECT * FROM version"), QStringList{"0|120"});
    }

    void storedVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("views");
        // From 110 the views of slots 0 and 1 are still dropped. At 120 they stay, and a higher
        // number such as 130 also keeps them but is set back to 120.
        QTest::newRow("110") << 110 << QStringList{"2"};
        QTest::newRow("130") << 130 << QStringList{"0", "1", "2"};
        QTest::newRow("120") << 120 << QStringList{"0", "1", "2"};
    }
    void storedVersions()
    {
        QFETCH(int, version);
        QFETCH(QStringList, views);
        QVERIFY(openDatabase());
        // The number is changed in a finished database, so the second opening takes its upgrade
        // steps from this value alone.
        exec(QString("UPDATE version SET number = %1").arg(version));
        exec("INSERT INTO files (id, examinationDate, caseId, imageId, x, y, filename, data) "
             "VALUES (1, 'e', 1, 2, 10, 10, 'a.jpg', 'no picture')");
        for (int slot : {0, 1, 2})
            exec(QString("INSERT INTO views VALUES (%1, 'e', 1, %2, 'p')").arg(slot + 1).arg(slot));

        QVERIFY(openDatabase());
        QCOMPARE(rows(db(), "SELECT imageId FROM views ORDER BY imageId"), views);
        // The file at (10, 10) has no flag and gets none: filling in flags belongs to the upgrade
        // from version 100, not to later ones.
        QCOMPARE(rows(db(), "SELECT count(*) FROM flags"), QStringList{"0"});
        QCOMPARE(rows(db(), "SELECT * FROM version"), QStringList{"0|120"});
    }

    // The stored version is already 120 but the tables have the old columns, so the columns must
    // be added by looking at the tables, not at the number.
    void missingColumnsAreAdded()
    {
        QStringList old = V100Schema;
        old << "CREATE TABLE version(id int primary key, number int)"
            << "INSERT INTO version VALUES (0, 120)"
            << "INSERT INTO report VALUES (1, 'e', 1, 'free notes')"
            << "INSERT INTO files VALUES (1, 'e', 1, 2, 5, 5, 'a.jpg', 'x')";
        writePlain(dbb(), old);

        QVERIFY(openDatabase());
        // The four added note columns are NULL in the old row and read as empty strings, hence the
        // trailing bars; the old text stays in data.
        QCOMPARE(rows(db(), "SELECT id, data, anamnesis, printedName, acceptPhoto, signed FROM report"),
            QStringList{"1|free notes||||"});
        QCOMPARE(rows(db(), "SELECT id, filename, thumbnail FROM files"), QStringList{"1|a.jpg|"});
    }

    void writers()
    {
        QVERIFY(openDatabase());
        const QString e = QStringLiteral("01-02-2024 10.00");
        // This flag fixes the mole at (100, 100); the files below are placed by their distance
        // from it.
        QVERIFY(m_db->writeFlags(1, e, 2, 100, 100, 1));
        // (104, 96) is 4 away on both axes, inside the default window, so the file is stored at
        // the mole's own (100, 100). The next one, 5 away at (105, 100), lies outside and keeps
        // its point.
        QVERIFY(m_db->writeFileToDatabase(1, e, 2, 104, 96, "m.jpg", picture(40, 30)));
        QVERIFY(m_db->writeFileToDatabase(1, e, 2, 105, 100, "n.jpg", picture(40, 30)));
        QVERIFY(m_db->writeFlags(1, e, 2, 105, 100, 0));
        // The window is per case, examination and view.
        QVERIFY(m_db->writeFileToDatabase(1, e, 3, 100, 100, "o.txt", "results"));
        QCOMPARE(rows(db(), "SELECT id, imageId, x, y, filename FROM files ORDER BY id"),
            (QStringList{"1|2|100|100|m.jpg", "2|2|105|100|n.jpg", "3|3|100|100|o.txt"}));
        QCOMPARE(rows(db(), "SELECT id, x, y, flag FROM flags ORDER BY id"),
            (QStringList{"1|100|100|1", "2|105|100|0"}));

        // writeFlags inside the window of (100, 100) only changes that flag, not its place.
        QVERIFY(m_db->writeFlags(1, e, 2, 98, 103, 2));
        QCOMPARE(rows(db(), "SELECT id, x, y, flag FROM flags ORDER BY id"),
            (QStringList{"1|100|100|2", "2|105|100|0"}));

        // Tolerance 0 means exact match only: 101 stays 101, though the default window would have
        // moved it to 100.
        m_db->moleTolerance = 0;
        QVERIFY(m_db->writeFileToDatabase(1, e, 2, 101, 100, "p.jpg", QByteArray()));
        QVERIFY(m_db->writeFileToDatabase(1, e, 2, 100, 100, "q.jpg", QByteArray()));
        QCOMPARE(rows(db(), "SELECT x FROM files WHERE filename IN ('p.jpg', 'q.jpg') ORDER BY id"),
            (QStringList{"101", "100"}));

        // With no picture on show the module sets -1: a flag is still found at its point.
        m_db->moleTolerance = -1;
        QVERIFY(m_db->writeFlags(1, e, 2, 100, 100, 4));
        QCOMPARE(rows(db(), "SELECT count(*), max(flag) FROM flags WHERE x = 100 AND y = 100"),
            QStringList{"1|4"});
        // A negative tolerance is handled inside the call; the public field keeps the value the
        // module gave it.
        QCOMPARE(m_db->moleTolerance, -1);

        // The id of the deleted largest row is given again.
        exec("DELETE FROM files WHERE id = 5");
        // Ids 1 to 4 remain, and the next id is one above the largest, so 5 is used again.
        QVERIFY(m_db->writeFileToDatabase(2, e, 2, 0, 0, "r.jpg", QByteArray()));
        QCOMPARE(rows(db(), "SELECT id FROM files WHERE filename = 'r.jpg'"), QStringList{"5"});

        // A table that cannot be read gets nothing written.
        exec("ALTER TABLE files RENAME TO filesAway");
        QVERIFY(!m_db->writeFileToDatabase(2, e, 2, 0, 0, "s.jpg", QByteArray()));
        exec("ALTER TABLE flags RENAME TO flagsAway");
        QVERIFY(!m_db->writeFlags(2, e, 2, 0, 0, 1));
        // Rows 1 to 4 and the new 5 are all there is, and the two flags are unchanged: the refused
        // writes left nothing behind.
        QCOMPARE(rows(db(), "SELECT count(*) FROM filesAway"), QStringList{"5"});
        QCOMPARE(rows(db(), "SELECT count(*) FROM flagsAway"), QStringList{"2"});
    }

    void thumbnails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600 x 1200") << "a.jpg" << picture(1600, 1200) << QSize(100, 75);
        QTest::newRow("1000 x 1000") << "a.jpg" << picture(1000, 1000) << QSize(75, 75);
        // Small pictures are scaled up too: 40 x 30 grows by 2.5 to 100 x 75.
        QTest::newRow("40 x 30, enlarged") << "a.jpg" << picture(40, 30) << QSize(100, 75);
        // The bytes are a real picture, so it is the file name that decides whether a thumbnail is
        // made.
        QTest::newRow("results text") << "a.txt" << picture(40, 30) << QSize(0, 0);
        QTest::newRow("sound note") << "A01022024_100000.wav" << QByteArray("RIFF....WAVE") << QSize(0, 0);
    }
    void thumbnails()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        QVERIFY(openDatabase());
        QVERIFY(m_db->writeFileToDatabase(1, "e", 2, 1, 1, name, data));
        QSqlQuery q(db());
        QVERIFY(q.exec("SELECT thumbnail, data FROM files") && q.next());
        QCOMPARE(pictureSize(q.value(0).toByteArray()), size);
        // Not merely undecodable: where no thumbnail is due, the column must hold no bytes at all.
        QCOMPARE(q.value(0).toByteArray().isEmpty(), size.isEmpty());
        // The original is stored unchanged; scaling affects the thumbnail only.
        QCOMPARE(q.value(1).toByteArray(), data);
    }

    void casesAndGender()
    {
        QVERIFY(openDatabase());
        // The values follow the table's columns after the id: name, last name, gender, ID number,
        // birth date. The result is the new case's id.
        QCOMPARE(m_db->addCase({"Anna", "Berg", "0", "512", "7-03-1984"}), 1);
        QCOMPARE(m_db->addCase({"Bo", "Berg", "1", "513", "8-03-1984"}), 2);
        // ID number 512 already belongs to case 1, so nothing is added and -1 comes back.
        QCOMPARE(m_db->addCase({"Copy", "Berg", "1", "512", "8-03-1984"}), -1);
        QCOMPARE(m_db->getGender(1), 0);
        QCOMPARE(m_db->getGender(2), 1);
        // An unknown case also gives 0, so this result alone does not show that a case exists.
        QCOMPARE(m_db->getGender(7), 0);

        // Four values instead of five are refused as a whole, and the row keeps its old contents.
        QVERIFY(!m_db->updateCase(2, {"Bo", "Lind", "0", "513"}));
        QCOMPARE(m_db->getPatientInfo(2), (QStringList{"Bo", "Berg", "1", "513", "8-03-1984"}));
        // Keeping its own ID number 513 does not count as a duplicate.
        QVERIFY(m_db->updateCase(2, {"Bo", "Lind", "0", "513", "9-03-1984"}));
        QCOMPARE(m_db->getPatientInfo(2), (QStringList{"Bo", "Lind", "0", "513", "9-03-1984"}));
        // Case 7 does not exist yet; updating it creates the row, which is why the model below has
        // three rows: 1, 2 and 7.
        QVERIFY(m_db->updateCase(7, {"Cy", "Dahl", "1", "700", "1-01-2000"}));
        QCOMPARE(m_db->getGender(7), 1);

        QSqlQueryModel* model = m_db->getModel();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
    }

    void tracesHoldNoKeyOrCaseData()
    {
        // The legacy file written next makes the traced opening go through migration as well,
        // where the key is in use.
        AppSettings().setValue(QStringLiteral("Database/Key"), QStringLiteral("Sesame'42"));
        writePlain(dbb(), V100Schema);
        const QString trace = traceOf([this] {
            QVERIFY(openDatabase());
            QVERIFY(m_db->addCase({"Zelda", "Quist", "0", "870101-9999", "01-01-1987"}) > 0);
            QVERIFY(m_db->updateCase(1, {"Zelda", "Quist", "0", "870101-9999", "02-01-1987"}));
            QVERIFY(m_db->writeFileToDatabase(1, "e", 2, 5, 5, "Zelda_knee.jpg", "secret bytes"));
        });
        // These two checks prove that tracing was on; with an empty trace the search for secrets
        // would pass without meaning anything.
        QVERIFY(trace.contains("DermoDatabase::open"));
        QVERIFY(trace.contains("DermoDatabase::updateCase"));
        // Fragments are searched for instead of whole values, so a partly printed or re-quoted
        // value is found too: "Sesame" stops before the quote, and "1987" covers both birth dates.
        for (const char* secret : {"Sesame", "Zel", "Quist", "870101", "1987", "knee", "secret bytes"})
            QVERIFY2(!trace.contains(secret), secret);
    }
};

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
CORVANE_TEST_MAIN(TestDermoDatabase)
#include "tst_dermodatabase.moc"
