/*
 * Checks how CapiDatabase opens what it finds on disk: nothing at all, a plain CorvaneData.dbb, an
 * enciphered file with the old tables, or something it cannot read. Each test gets its own
 * settings sandbox, fake prompts and temporary directory from init(), puts files into that
 * directory and then opens a database object. Results are read back with raw SQL over the named
 * connection CorvaneData, which is there only while an open object lives, so several tests use
 * inner scopes to close one before going on. The recorded prompts tell a quiet success from a
 * reported failure.
 */
#include "modules/capillaroscopy/database/CapiDatabase.h"

#include <QDir>
#include <QImage>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "tests/modules/capillaroscopy/CapiFixtures.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"

using namespace capi;

namespace {
// Sorted by name, so a test can compare the whole list whatever order the tables were created in.
// Indexes have another type in sqlite_master and do not show up here.
QStringList tables(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    q.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QStringList columns(QSqlDatabase db, const QString& table)
{
    QStringList names;
    QSqlQuery q(db);
    q.exec(QString("PRAGMA table_info(%1)").arg(table));
    while (q.next())
        names << q.value(1).toString();
    return names;
}

// The old layout: cases and files without thumbnails, no version table.
void version100Tables(QSqlDatabase db)
{
    // In SQLite "int primary key" is not an alias of the rowid, so no id is filled in by itself.
    // Every insert into these tables has to bring its own.
    exec(db, "create table cases (id int primary key, name varchar(40), lastname varchar(40), "
             "idNumber varchar(40), birthDate varchar(40), caseFolder varchar(40))");
    exec(db, "create table examinations (id int primary key, date varchar(40), caseId int)");
    exec(db, "create table files (id int primary key, caseId int, examinationDate varchar(40), "
             "finger varchar(40), filename varchar(1024), data blob)");
}

void addFile(QSqlDatabase db, int id, int caseId, const QString& exam, const QString& finger, const QString& name,
    const QByteArray& data)
{
    // The values go in by position and fit only the six columns of the old layout. Once the
    // thumbnail column has been added, this statement no longer matches the table.
    exec(db, "INSERT INTO files VALUES (?, ?, ?, ?, ?, ?)", {id, caseId, exam, finger, name, data});
}
}

class TestCapiDatabase : public QObject
{
    Q_OBJECT
    SettingsSandbox* m_sandbox = nullptr;
    FakePrompts* m_prompts = nullptr;
    QTemporaryDir* m_dir = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // A keyed connection of the open database object.
    QSqlDatabase db() const { return QSqlDatabase::database("CorvaneData", false); }

private slots:
    void initTestCase() { registerSqlCipherDriver(); }
    void init()
    {
        m_sandbox = new SettingsSandbox;
        m_prompts = new FakePrompts;
        m_dir = new QTemporaryDir;
        // Has to come before a test opens a database, or the object would not look in this test's
        // directory.
        setDatabaseDir(m_dir->path());
    }
    void cleanup()
    {
        // The database objects are locals of the tests and are gone by now, so their files are
        // closed before the temporary directory removes them.
        delete m_dir;
        delete m_prompts;
        delete m_sandbox;
    }

    void newFileHasTheSchemaAndIsKeyed()
    {
        {
            // The extra scope destroys the object, so that the checks below it can see the
            // connection gone and open the file a second time.
            CapiDatabase database;
            QCOMPARE(database.name, QStringLiteral("CorvaneData"));
            QVERIFY(database.open());
            QVERIFY(QFileInfo::exists(path("CorvaneData.dbb2")));
            QCOMPARE(tables(db()), (QStringList{"additionalFields", "cases", "examinations", "files", "flags",
                                       "report", "summary", "version"}));
            QCOMPARE(columns(db(), "report"), (QStringList{"id", "examinationDate", "caseId", "data", "anamnesis",
                                                  "status", "actions", "printedName", "signed"}));
            QCOMPARE(columns(db(), "files").last(), QStringLiteral("thumbnail"));
            QCOMPARE(columns(db(), "additionalFields").size(), 16);
            QSqlQuery q(db());
            // A new file starts with one seed row in summary and one in report, both with id 1.
            // Rows written later therefore start at id 2.
            QVERIFY(q.exec("SELECT id, caseId, examinationDate, data FROM summary") && q.next());
            QCOMPARE((QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString()}),
                (QStringList{"1", "0", "0", "0"}));
            QVERIFY(!q.next());
            QVERIFY(q.exec("SELECT id, examinationDate, caseId, data, anamnesis, signed FROM report") && q.next());
            QCOMPARE(q.value(0).toInt(), 1);
            QCOMPARE(q.value(3).toString(), QStringLiteral("0"));
            QCOMPARE(q.value(5).toInt(), 0);
            QVERIFY(q.exec("SELECT id, number FROM version") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            QCOMPARE(q.value(1).toInt(), 110);
            // The last SELECT was not read to its end, and SQLite keeps a read open for such a
            // statement. Finishing it releases that before the model runs its own query.
            q.finish();
            QSqlQueryModel* model = database.getModel();
            QVERIFY(model);
            const QStringList headers = {"ID", "First Name", "Last Name", "ID Number", "Birth Date"};
            for (int i = 0; i < 5; ++i)
                QCOMPARE(model->headerData(i, Qt::Horizontal).toString(), headers.at(i));
        }
        QCOMPARE(m_prompts->asked.size(), 0);
        // Destroying the object must also remove its connection from Qt's list, or the next object
        // would meet a name already in use.
        QVERIFY(!QSqlDatabase::contains("CorvaneData"));
        // Without the key the file does not read.
        withPlainFile(path("CorvaneData.dbb2"), [](QSqlDatabase plain) {
            QSqlQuery q(plain);
            // SQLite reads the file only when a statement needs it, so opening proves nothing. The
            // first query is what fails.
            QVERIFY(!q.exec("SELECT count(*) FROM sqlite_master"));
        });
    }

    // The history popup's lookup reads only the thumbnail index: from the rows it would read
    // every overflow page of each picture stored before the thumbnail.
    void historyLookupReadsOnlyTheThumbnailIndex()
    {
        CapiDatabase database;
        QVERIFY(database.open());
        QSqlQuery q(db());
        // The index covers this query only because it holds filename and thumbnail besides the
        // three searched columns; the rowid is part of every index entry. Adding data to the
        // selected columns would send SQLite back to the table rows.
        QVERIFY(q.prepare("EXPLAIN QUERY PLAN SELECT rowid, filename, thumbnail FROM files WHERE caseId = ? "
                          "AND examinationDate = ? AND finger = ?"));
        // EXPLAIN QUERY PLAN does not run the SELECT, so the values need not match a row; the
        // table is empty here.
        q.addBindValue(1);
        q.addBindValue("05-03-2014 14.22");
        q.addBindValue("R3");
        QVERIFY(q.exec());
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        // SQLite versions word the rest differently ("SEARCH files", "SEARCH TABLE files").
        QCOMPARE(plan.size(), 1);
        // Field 3 of a plan row is its description. The test wants the word COVERING and all three
        // equality terms, since an index used for caseId alone would still visit too many entries.
        QVERIFY2(plan.first().contains("USING COVERING INDEX files_thumbnails (caseId=? AND examinationDate=? AND "
                                       "finger=?)"),
            qPrintable(plan.first()));
    }

    void legacyFileIsMigrated()
    {
        // The apostrophe in the key would end an SQL string literal too early if it were pasted in
        // unquoted, so this test also covers the quoting of the key.
        AppSettings().setValue("Database/Key", "37'2946");
        withPlainFile(path("CorvaneData.dbb"), [](QSqlDatabase plain) {
            version100Tables(plain);
            exec(plain, "INSERT INTO cases VALUES (1, 'Anna', 'A', 'A-1', '1-01-1970', '')");
            exec(plain, "INSERT INTO cases VALUES (2, 'Bo', 'B', 'B-1', '2-02-1970', '')");
            for (int id = 1; id <= 3; ++id)
                addFile(plain, id, 1, "01-01-2014 10.00", "R3", QString("n%1.txt").arg(id), "text");
        });
        {
            CapiDatabase database;
            QVERIFY(database.open());
            // After a good migration neither the plain source nor the export target may remain;
            // only CorvaneData.dbb2 holds the data.
            QVERIFY(!QFileInfo::exists(path("CorvaneData.dbb")));
            QVERIFY(!QFileInfo::exists(path("encrypted.db")));
            QCOMPARE(scalar(db(), "SELECT count(*) FROM cases").toInt(), 2);
            QCOMPARE(scalar(db(), "SELECT count(*) FROM files").toInt(), 3);
        }
        {
            // Opens with the same key, straight from the enciphered file.
            CapiDatabase database;
            QVERIFY(database.open());
            QCOMPARE(scalar(db(), "SELECT count(*) FROM files").toInt(), 3);
            // The legacy file had no version table, so the number shows that the migrated data
            // went through the upgrade as well.
            QCOMPARE(scalar(db(), "SELECT number FROM version").toInt(), 110);
        }
        QCOMPARE(m_prompts->asked.size(), 0);
    }

    void version100IsUpgraded()
    {
        const QByteArray red = jpeg(1600, 1200, Qt::red);
        const QByteArray blue = jpeg(400, 300, Qt::blue);
        // The parameter is called plain, but this connection is keyed. The file already has its
        // final name, so only the upgrade is tested and no migration.
        withKeyedFile(path("CorvaneData.dbb2"), [&](QSqlDatabase plain) {
            version100Tables(plain);
            exec(plain, "INSERT INTO cases VALUES (1, 'Anna', 'A', 'A-1', '1-01-1970', '')");
            exec(plain, "INSERT INTO cases VALUES (2, 'Bo', 'B', 'B-1', '2-02-1970', '')");
            // Both pictures are named a.jpg but belong to different cases. An upgrade that found
            // its rows by filename alone would give one of them the other's thumbnail.
            addFile(plain, 1, 1, "E1", "R3", "a.jpg", red);
            addFile(plain, 2, 2, "E2", "L2", "a.jpg", blue);
            addFile(plain, 3, 1, "E1", "R3", "a.txt", "results");
            // The comments of an examination are stored as report.txt under the finger NA. The
            // upgrade copies them into the report table.
            addFile(plain, 4, 1, "E1", "NA", "report.txt", "first comments");
            addFile(plain, 5, 2, "E2", "NA", "report.txt", "second comments");
            // A follow-up flag stored before the upgrade stays.
            exec(plain, "create table flags (id int primary key, caseId int, examinationDate varchar(40), "
                        "finger varchar(40), flag int)");
            exec(plain, "INSERT INTO flags VALUES (1, 1, 'E1', 'R3', 1)");
        });
        CapiDatabase database;
        QVERIFY(database.open());
        QVERIFY(columns(db(), "files").contains("thumbnail"));

        QSqlQuery q(db());
        QVERIFY(q.exec("SELECT id, thumbnail FROM files ORDER BY id"));
        QMap<int, QByteArray> thumbnails;
        while (q.next())
            thumbnails[q.value(0).toInt()] = q.value(1).toByteArray();
        QImage first = QImage::fromData(thumbnails[1]);
        QImage second = QImage::fromData(thumbnails[2]);
        // Both pictures are 4:3 and end at the same size: 1600x1200 divided by 16 and 400x300
        // divided by 4 both give 100x75.
        QCOMPARE(first.size(), QSize(100, 75));
        QCOMPARE(second.size(), QSize(100, 75));
        // JPEG is lossy, so the middle pixel is tested against a threshold and not for the exact
        // colour.
        QVERIFY(QColor(first.pixel(50, 37)).red() > 200);
        QVERIFY(QColor(second.pixel(50, 37)).blue() > 200);
        QVERIFY(thumbnails[3].isEmpty());
        QVERIFY(thumbnails[4].isEmpty());

        QVERIFY(q.exec("SELECT caseId, examinationDate, finger, flag FROM flags ORDER BY caseId"));
        QStringList flags;
        while (q.next())
            flags << QString("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString());
        // Case 1 keeps its stored flag 1, although it has two files for R3. Case 2 had none and
        // gets a row with 0 for L2. The NA rows lead to no flag.
        QCOMPARE(flags, (QStringList{"1 E1 R3 1", "2 E2 L2 0"}));

        // Row 1 is the seed row, so the copied comments start at id 2. They follow the order of
        // the files rows: file 4 becomes report 2 and file 5 becomes report 3.
        QVERIFY(q.exec("SELECT id, caseId, examinationDate, data FROM report WHERE id > 1 ORDER BY id"));
        QStringList reports;
        while (q.next())
            reports << QString("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString());
        QCOMPARE(reports, (QStringList{"2 1 E1 first comments", "3 2 E2 second comments"}));
        QCOMPARE(scalar(db(), "SELECT number FROM version").toInt(), 110);
        // The comments rows stay where they were.
        QCOMPARE(scalar(db(), "SELECT count(*) FROM files WHERE filename = 'report.txt'").toInt(), 2);
    }

    void oldReportTableGetsItsColumnsOnce()
    {
        withKeyedFile(path("CorvaneData.dbb2"), [](QSqlDatabase plain) {
            version100Tables(plain);
            // Only the first four of the nine columns are there; the upgrade has to append the
            // other five behind them.
            exec(plain, "create table report (id int primary key, examinationDate VARCHAR(40), caseId INT, data TEXT)");
            exec(plain, "INSERT INTO report VALUES (1, 'E1', 1, 'old notes')");
        });
        // The second round opens a file that already has the new columns. SQLite refuses to add a
        // column twice, so the upgrade must notice them. The object is local to the loop body,
        // which closes the file between the rounds.
        for (int round = 0; round < 2; ++round) {
            CapiDatabase database;
            QVERIFY(database.open());
            QCOMPARE(columns(db(), "report"), (QStringList{"id", "examinationDate", "caseId", "data", "anamnesis",
                                                  "status", "actions", "printedName", "signed"}));
            // Id 1 is also the id of the seed row in a new file. Here it belongs to a real report,
            // which must not be overwritten.
            QCOMPARE(scalar(db(), "SELECT data FROM report WHERE id = 1").toString(), QStringLiteral("old notes"));
        }
    }

    void failures_data()
    {
        // The fixture text picks the branch in failures() that prepares the files; the title is
        // what the critical prompt must show.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("title");
        QTest::newRow("wrong key") << "wrongKey" << "Cannot open database";
        QTest::newRow("random bytes") << "random" << "Cannot open database";
        QTest::newRow("plain file as .dbb2") << "plainDbb2" << "Cannot open database";
        QTest::newRow("export target is a folder") << "targetFolder" << "Cannot create database";
        QTest::newRow("legacy of text") << "legacyText" << "Cannot open database";
    }
    void failures()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, title);
        if (fixture == "wrongKey") {
            {
                // Creates the file under the key of the moment and closes it again, so that the
                // key set afterwards is the wrong one.
                CapiDatabase made;
                QVERIFY(made.open());
            }
            AppSettings().setValue("Database/Key", "111111");
        } else if (fixture == "random") {
            QByteArray bytes;
            // A formula instead of a random generator gives the same bytes on every run: 13, 151,
            // 38 and so on.
            for (int i = 0; i < 4096; ++i)
                bytes.append(char((i * 7919 + 13) % 251));
            writeFile(path("CorvaneData.dbb2"), bytes);
        } else if (fixture == "plainDbb2") {
            withPlainFile(path("CorvaneData.dbb2"), [](QSqlDatabase plain) { version100Tables(plain); });
        } else if (fixture == "targetFolder") {
            withPlainFile(path("CorvaneData.dbb"), [](QSqlDatabase plain) { version100Tables(plain); });
            // A folder cannot be replaced by a database file, so the export has nowhere to go
            // while the legacy file itself is readable.
            QVERIFY(QDir(m_dir->path()).mkdir("encrypted.db"));
        } else if (fixture == "legacyText") {
            writeFile(path("CorvaneData.dbb"), QByteArray("just some text, no database\n").repeated(40));
        }
        // Taken before opening, to prove afterwards that a failure changed nothing. The .dbb2 file
        // exists beforehand for the wrong key, the random bytes and the plain file; in the two
        // legacy cases it does not, and a failed migration must not leave one.
        const QByteArray legacyBefore = readAll(path("CorvaneData.dbb"));
        const bool hadTarget = QFileInfo::exists(path("CorvaneData.dbb2"));

        CapiDatabase database;
        QVERIFY(!database.open());
        QCOMPARE(m_prompts->count("critical"), 1);
        QCOMPARE(m_prompts->last("critical")->title, title);
        if (title == "Cannot open database")
            QVERIFY(m_prompts->last("critical")->text.endsWith("The file was left as it is."));
        // The object is still alive here, so open() itself has to remove both connections when it
        // fails and cannot leave that to the destructor.
        QVERIFY(!QSqlDatabase::contains("CorvaneData"));
        QVERIFY(!QSqlDatabase::contains("CorvaneData_legacy"));
        QVERIFY(!database.model);
        // Asking for the model after a failed open must not create one either.
        QVERIFY(!database.getModel());
        QCOMPARE(readAll(path("CorvaneData.dbb")), legacyBefore);
        QCOMPARE(QFileInfo::exists(path("CorvaneData.dbb2")), hadTarget);
        // Tests for a file and not for mere existence, because one fixture made a folder of this
        // name, which stays.
        QVERIFY(!QFileInfo(path("encrypted.db")).isFile());
    }

    void staleExportTargetIsReplaced()
    {
        withPlainFile(path("CorvaneData.dbb"), [](QSqlDatabase plain) {
            version100Tables(plain);
            exec(plain, "INSERT INTO cases VALUES (1, 'Anna', 'A', 'A-1', '1-01-1970', '')");
        });
        // SQLite cannot read this text as a database, so the migration succeeds only if the
        // leftover is out of the way before the export.
        writeFile(path("encrypted.db"), "half an export from an earlier run");
        CapiDatabase database;
        QVERIFY(database.open());
        QCOMPARE(m_prompts->asked.size(), 0);
        QVERIFY(!QFileInfo::exists(path("encrypted.db")));
        QVERIFY(!QFileInfo::exists(path("CorvaneData.dbb")));
        QCOMPARE(scalar(db(), "SELECT count(*) FROM cases").toInt(), 1);
    }

    void legacyBesideEncipheredIsLeftAlone()
    {
        {
            CapiDatabase made;
            QVERIFY(made.open());
            // The two files get different ids, 1 here and 7 in the legacy file, so the ids found
            // at the end tell which file was used.
            QCOMPARE(made.addCase(person(1)), 1);
        }
        withPlainFile(path("CorvaneData.dbb"), [](QSqlDatabase plain) {
            version100Tables(plain);
            exec(plain, "INSERT INTO cases VALUES (7, 'Old', 'O', 'O-1', '1-01-1960', '')");
        });
        const QByteArray legacy = readAll(path("CorvaneData.dbb"));
        CapiDatabase database;
        QVERIFY(database.open());
        QCOMPARE(m_prompts->asked.size(), 0);
        QCOMPARE(readAll(path("CorvaneData.dbb")), legacy);
        // A merge would give both ids and a second migration would give 7.
        QCOMPARE(scalar(db(), "SELECT group_concat(id) FROM cases").toString(), QStringLiteral("1"));
    }

    void thumbnailRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        // An invalid size stands for "no thumbnail expected".
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << "a.jpg" << jpeg(1600, 1200) << QSize(100, 75);
        // The shape of the picture is kept: 1000x200 divided by 10 gives 100x20, with no padding
        // to the usual 75.
        QTest::newRow("wide png") << "b.png" << png(1000, 200) << QSize(100, 20);
        // Smaller pictures grow to the same width: 40x30 times 2.5 gives 100x75.
        QTest::newRow("small is scaled up") << "c.jpg" << jpeg(40, 30) << QSize(100, 75);
        // The bytes are a real JPEG, so only the name can be the reason for the empty result. The
        // next row is the reverse: a good name with bytes that do not decode.
        QTest::newRow("text file") << "r.txt" << jpeg(400, 300) << QSize();
        QTest::newRow("no picture") << "x.jpg" << QByteArray("not a picture") << QSize();
    }
    void thumbnailRule()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        const QByteArray thumbnail = CapiDatabase::makeThumbnail(name, data);
        QCOMPARE(thumbnail.isEmpty(), !size.isValid());
        if (size.isValid()) {
            // These two bytes start every JPEG, so the thumbnail of a PNG is a JPEG as well.
            QVERIFY(thumbnail.startsWith("\xff\xd8"));
            QCOMPARE(QImage::fromData(thumbnail).size(), size);
        }
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output must be included below, after the
// class is complete.
CORVANE_TEST_MAIN(TestCapiDatabase)
#include "tst_capidatabase.moc"
