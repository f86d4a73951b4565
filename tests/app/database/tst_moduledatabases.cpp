// Every module's case database at sizes a clinic reaches: the case search by an additional
// field past SQLite's limit of bound values, and a file from before the indexes.
#include "app/folders/FileNameCodec.h"
#include "framework/cases/NewCase.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/capillaroscopy/cases/CapiGUI.h"
#include "modules/dermatoscopy/cases/DermoGUI.h"
#include "modules/industry/cases/IndustryGUI.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/database/XYZDatabase.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestMain.h"
#include "tests/support/TmpfsMount.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>

#include <memory>

namespace {
// What differs between the modules' databases for these tests.
struct Module
{
    QString settingsGroup;   // of the folder and the additional fields
    QString sortColumn;      // a column of its `cases` table
    // Returns a new object that the caller owns. It is not open yet: either open() of the test
    // class or the case manager does that.
    std::function<PatientDatabase*()> make;
    QString baseName;        // of its file
    std::function<QStringList(int)> record;   // a case record the module takes
    // Its case manager, which opens the database.
    std::function<PatientGUI*(PatientDatabase*)> manager;
};

// The number goes into the names and the ID, so record 3 written over record 1 shows up in every
// field but the birth date.
QStringList clinicalRecord(int n)
{
    return {QString("First%1").arg(n), QString("Last%1").arg(n), QString("ID-%1").arg(n), "1-01-1980"};
}

// Turns a row's key into what the tests need to drive that module. A key that matches none of the
// comparisons ends as the XYZ module, so a misspelt key would run the wrong module without
// failing. The casts in the manager functions hold only for a database made by the same Module's
// make.
Module module(const QString& key)
{
    if (key == QLatin1String("capillaroscopy"))
        return {"Capillaroscopy", "lastname", [] { return new CapiDatabase; }, "CorvaneData", clinicalRecord,
            [](PatientDatabase* db) { return new CapiGUI(nullptr, static_cast<CapiDatabase*>(db)); }};
    if (key == QLatin1String("combined"))
        return {"Capillaroscopy Perlan", "lastname", [] { return new DermoDatabase; }, "dermoDatabase",
            [](int n) {
                QStringList record = clinicalRecord(n);
                // This module takes one more field, third in the list: First1, Last1, 1, ID-1,
                // 1-01-1980.
                record.insert(2, "1");
                return record;
            },
            [](PatientDatabase* db) { return new DermoGUI(nullptr, static_cast<DermoDatabase*>(db)); }};
    const auto industrial = [](int n) {
        return QStringList{QString("Case%1").arg(n), QString("ID-%1").arg(n), "Company", "Operator"};
    };
    const QString group = key == QLatin1String("industry") ? "Industry" : "XYZMeasurements";
    // Both industrial modules share this manager class and differ by the settings group. The group
    // is captured by value because the function object outlives this call.
    const auto manager = [group](PatientDatabase* db) {
        return new IndustryGUI(nullptr, static_cast<IndustryDatabase*>(db), group);
    };
    if (key == QLatin1String("industry"))
        return {group, "caseName", [] { return new IndustryDatabase; }, "industryDatabase", industrial, manager};
    return {group, "caseName", [] { return new XYZDatabase; }, "XYZDatabase", industrial, manager};
}

const char* const Keys[] = {"capillaroscopy", "combined", "industry", "xyz"};

// A file that cannot be opened gives the same empty array as an empty file, so a comparison of two
// readings means something only when the first one held data.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setSetting(const QString& key, const QVariant& value)
{
    // The local QSettings writes its change out when it is destroyed at the end of this function,
    // so a QSettings object created afterwards reads the new value.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
    s.setValue(key, value);
}

QSqlDatabase connectionOf(const PatientDatabase& database)
{
    // The false keeps Qt from opening a closed connection as a side effect of asking for it. The
    // returned handle shares the connection of the database under test.
    return QSqlDatabase::database(database.name, false);
}

// Values are bound by position, in the order of the question marks. A failed check returns from
// this helper only: the test is marked as failed, but the caller runs on.
void exec(QSqlQuery& query, const QString& sql, const QVariantList& values = {})
{
    QVERIFY2(query.prepare(sql), qPrintable(sql + ": " + query.lastError().text()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(sql + ": " + query.lastError().text()));
}

QStringList indexNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    // SQLite makes the sqlite_autoindex entries itself for unique and primary key constraints and
    // does not let them be dropped, so they are left out. The fixed order lets two lists be
    // compared directly.
    q.exec("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_autoindex%' ORDER BY name");
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// The shade is the red part of one flat colour, so it must lie within 0 to 255. Different shades
// are meant to give pictures that can be told apart by their bytes.
QByteArray jpeg(int shade)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(shade, 100, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return bytes;
}

const QStringList Examinations = {"01-02-2024 10.00", "05-03-2024 11.30"};
}

// Runs the same scenarios against each module's database, with the module's key as a column of the
// test data. Qt Test calls init() and cleanup() around every data row, so each row starts with its
// own settings, prompts and folder. Tests that reopen a database do so within one row, through
// open() and the settings it leaves behind. The disk tests first prepare a file with storeOnDisk()
// and then compare its bytes after the attempts to change it.
class TestModuleDatabases : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // Made anew for each row, so the counts of boxes cover one row only, including its
    // preparation.
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Opens the module's database in a fresh folder (or in `folder`).
    PatientDatabase* open(const Module& m, const QString& folder = QString())
    {
        // The database finds its folder through this setting, so it has to be written before the
        // open. It stays in force afterwards: editCaseOnAFullDisk relies on it when the case
        // manager opens the file itself.
        setSetting(m.settingsGroup + "/databaseDir", (folder.isEmpty() ? m_dir->path() : folder) + "/");
        PatientDatabase* database = m.make();
        // Failure is answered with null and the object is deleted here; on success the caller
        // takes ownership.
        if (!database->open()) {
            delete database;
            return nullptr;
        }
        return database;
    }

    // Case 1 stored in the module's database on the disk and `prepare` run while it is open;
    // then the disk made full or read-only. `before`: the file's bytes once closed.
    void storeOnDisk(TmpfsMount& disk, const Module& m, bool full,
        const std::function<void(PatientDatabase&)>& prepare, QByteArray* before)
    {
        {
            // The inner block closes the database before its bytes are read and the disk is
            // changed, so the snapshot is of a finished file. Checks that fail in here or in
            // prepare return from that function only, which is why callers ask
            // QTest::currentTestFailed() afterwards.
            std::unique_ptr<PatientDatabase> database(open(m, disk.path()));
            QVERIFY(database);
            QCOMPARE(database->addCase(m.record(1)), 1);
            prepare(*database);
        }
        *before = bytesOf(disk.path() + "/" + m.baseName + ".dbb2");
        QVERIFY(full ? disk.fill() : disk.makeReadOnly());
    }

    // Files stored in an order that interleaves examinations and places (fingers, moles),
    // so that any answer in another order than the storage order shows.
    void storeFiles(PatientDatabase* database)
    {
        // The names run backwards, from p11.jpg at i = 0 to p00.jpg at i = 11. Even i go to the
        // first examination and odd i to the second, while every third file goes to the other
        // place. The first examination thus has L2 files at i = 0 and 6, named p11 and p05, and R3
        // files at 2, 4, 8 and 10.
        for (int i = 0; i < 12; ++i) {
            const QString examination = Examinations.at(i % 2);
            const QString name = QString("p%1.jpg").arg(11 - i, 2, 10, QChar('0'));
            // The casts pick the writer by the database's real class, as each module takes other
            // arguments for the place. What is neither of the first two is taken as industrial,
            // which has no place at all.
            if (auto* capi = qobject_cast<CapiDatabase*>(database))
                QVERIFY(capi->writeFileToDatabase(1, {name, examination, i % 3 ? "R3" : "L2"}, jpeg(i * 20)));
            else if (auto* dermo = qobject_cast<DermoDatabase*>(database))
                QVERIFY(dermo->writeFileToDatabase(1, examination, i % 3 ? 2 : 1000, 40, 50 + i % 2, name, jpeg(i * 20)));
            else
                QVERIFY(static_cast<IndustryDatabase*>(database)->writeFileToDatabase(1, {name}, jpeg(i * 20), examination));
        }
    }

    // What the per-examination and per-place readers of the module answer.
    QStringList answers(PatientDatabase* database)
    {
        // Names and picture hashes go into one flat list in the order the readers gave them. Two
        // lists are equal only if names, contents and order agree, so one comparison covers the
        // readers called here.
        QStringList result;
        for (const QString& examination : Examinations) {
            result << database->getFileNames(1, examination);
            for (const QByteArray& data : database->getFiles(1, examination))
                result << QString::number(qHash(data));
            if (auto* capi = qobject_cast<CapiDatabase*>(database)) {
                QStringList names;
                QList<QByteArray> thumbnails;
                capi->getThumbnails(1, examination, "R3", &names, &thumbnails);
                result << names << database->getFileNames(1, examination, "L2");
                for (const QByteArray& thumbnail : thumbnails)
                    result << QString::number(qHash(thumbnail));
            } else if (auto* dermo = qobject_cast<DermoDatabase*>(database)) {
                QStringList names;
                QList<QByteArray> thumbnails;
                dermo->getThumbnailsForXY(1, examination, 2, 40, 50, &names, &thumbnails);
                dermo->getFiles(1, examination, 1000, &names, nullptr);
                result << names;
                for (const QByteArray& thumbnail : thumbnails)
                    result << QString::number(qHash(thumbnail));
            }
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        // As the program: every name a folder can have reaches the file system as its bytes.
        FileNameCodec::install();
        // The driver has to be known to Qt before the first database is opened.
        // foreignFilesAreRefused also asks for it by name.
        registerSqlCipherDriver();
    }
    void init()
    {
        m_sandbox.reset(new SettingsSandbox);
        m_prompts.reset(new FakePrompts);
        m_dir.reset(new QTemporaryDir);
    }
    void cleanup()
    {
        // Undone in the reverse order of init(), so the folder goes while the settings sandbox is
        // still in place.
        m_dir.reset();
        m_prompts.reset();
        m_sandbox.reset();
    }

    void aFolderNamedInAnotherEncoding_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : Keys)
            QTest::newRow(key) << QString(key);
    }
    // A home folder with a Latin-1 byte in its name ("K\xe4se"): the database is made,
    // written and opened again there, at the folder's own bytes.
    void aFolderNamedInAnotherEncoding()
    {
        QFETCH(QString, key);
        const Module m = module(key);
        // The byte 0xE4 followed by an ASCII letter is not valid UTF-8, so an ordinary decoding
        // would lose it. The path is therefore built as bytes and turned into a QString only
        // through QFile::decodeName.
        const QByteArray folder = QFile::encodeName(m_dir->path()) + "/K\xe4se";
        QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
        // The first round makes the file and stores the case, the second only reads it back. That
        // the second finds the case proves both rounds reached the same folder.
        for (int opening = 0; opening < 2; ++opening) {
            std::unique_ptr<PatientDatabase> database(open(m, QFile::decodeName(folder)));
            QVERIFY2(database, qPrintable(key));
            if (opening == 0)
                QCOMPARE(database->addCase(m.record(1)), 1);
            QVERIFY(database->getPatientInfo(1).contains(m.record(1).first()));
        }
        QVERIFY(QFileInfo::exists(QFile::decodeName(folder + "/" + QFile::encodeName(m.baseName) + ".dbb2")));
        // fromUtf8 puts a replacement character in place of the lone byte. A folder under that
        // name would mean that the path had been decoded with loss somewhere and a second folder
        // made.
        QVERIFY(!QFileInfo::exists(QString::fromUtf8(folder)));
    }

    void searchByAdditionalFieldListsEveryMatch_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("matches");
        for (const char* key : {"capillaroscopy", "combined", "industry", "xyz"}) {
            QTest::addRow("%s, 1500 matches", key) << QString(key) << 1500;
            QTest::addRow("%s, 3000 matches", key) << QString(key) << 3000;
        }
    }
    // Far more matching cases than SQLite takes bound values (999), some matching in two
    // fields, beside cases that do not match.
    void searchByAdditionalFieldListsEveryMatch()
    {
        QFETCH(QString, key);
        QFETCH(int, matches);
        const Module m = module(key);
        // The settings count fields from 0 and the table's columns from 1: field 0 belongs to
        // title1 and text1, field 3 to title4 and text4.
        setSetting(m.settingsGroup + "/additionalFields/fields/0", "Ward");
        setSetting(m.settingsGroup + "/additionalFields/checkbox/0", true);
        setSetting(m.settingsGroup + "/additionalFields/fields/3", "Referrer");
        setSetting(m.settingsGroup + "/additionalFields/checkbox/3", true);
        std::unique_ptr<PatientDatabase> database(open(m));
        QVERIFY(database);
        QSqlDatabase db = connectionOf(*database);
        // One transaction holds up to 3500 cases and their fields. Without it SQLite would commit
        // each insert on its own, which is far slower.
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        const int cases = matches + 500;
        for (int id = 1; id <= cases; ++id) {
            // Sorted by the sort column, the cases come in descending id order.
            exec(q, QString("INSERT INTO cases (id, %1) VALUES (?, ?)").arg(m.sortColumn),
                {id, QString("Name %1").arg(cases - id, 5, 10, QChar('0'))});
            // The last 500 cases do not match. Their referrer, Nurse Dr, holds the searched text
            // but does not begin with it, and their Dr Who stands under Ward, another title. The
            // lower-case dr Jones has to match, so case is ignored.
            const bool match = id <= matches;
            const QString referrer = match ? (id % 2 ? "Dr Smith" : "dr Jones") : "Nurse Dr";
            // Every third match holds the title twice, both matching.
            const QString second = match && id % 3 == 0 ? "Referrer" : "Ward";
            exec(q, "INSERT INTO additionalFields (id, caseId, title1, text1, title4, text4) VALUES (?, ?, ?, ?, ?, ?)",
                {id, id, second, "Dr Who", "Referrer", referrer});
        }
        QVERIFY(db.commit());

        // With 1500 matches of 2000 cases, case 1500 is named Name 00500 and case 1 Name 01999, so
        // ascending names list the ids from 1500 down to 1. The set has the same size as the list
        // only if no case with two matching fields is listed twice.
        const QList<int> ids = modelIds(database->searchModel("Dr", m.sortColumn, "Referrer", true));
        QCOMPARE(ids.size(), matches);
        QCOMPARE(ids.first(), matches);
        QCOMPARE(ids.last(), 1);
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), matches);

        // Only even ids hold dr Jones, so 1500 matches give 750. Descending names mean ascending
        // ids, which puts case 2 first.
        const QList<int> descending = modelIds(database->searchModel("Dr J", m.sortColumn, "Referrer", false));
        QCOMPARE(descending.size(), matches / 2);
        QCOMPARE(descending.first(), 2);
        QVERIFY(modelIds(database->searchModel("Nobody", m.sortColumn, "Referrer", true)).isEmpty());
    }

    void olderFileGainsIndexesAndAnswersAlike_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"capillaroscopy", "combined", "industry", "xyz"})
            QTest::newRow(key) << QString(key);
    }
    void olderFileGainsIndexesAndAnswersAlike()
    {
        QFETCH(QString, key);
        const Module m = module(key);
        QStringList created;
        QStringList before;
        {
            std::unique_ptr<PatientDatabase> database(open(m));
            QVERIFY(database);
            created = indexNames(connectionOf(*database));
            // Guards the test itself: with no index created, dropping and regaining them would
            // prove nothing.
            QVERIFY(created.contains("files_examination"));
            // A file written before the indexes existed.
            QSqlQuery q(connectionOf(*database));
            for (const QString& index : created)
                exec(q, "DROP INDEX " + index);
            QVERIFY(indexNames(connectionOf(*database)).isEmpty());
            storeFiles(database.get());
            // Taken while there are no indexes. An index can change the order in which SQLite
            // returns rows where a query does not fix it, so these answers are the measure for
            // those after the reopening.
            before = answers(database.get());
        }
        // The twelve file names alone would give 12 entries, so the list must also hold answers
        // about pictures.
        QVERIFY(before.size() > 12);

        std::unique_ptr<PatientDatabase> database(open(m));
        QVERIFY(database);
        QCOMPARE(indexNames(connectionOf(*database)), created);
        QCOMPARE(answers(database.get()), before);
    }

    // Shared rows for the two tests that run on both kinds of disk. Qt Test does not run a slot
    // whose name ends in _data as a test of its own.
    void disks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("full");
        for (const char* key : Keys) {
            QTest::addRow("%s, full disk", key) << QString(key) << true;
            QTest::addRow("%s, read-only disk", key) << QString(key) << false;
        }
    }
    // On a disk that is full or read-only every store of the cases answers false and the
    // rows stay as they were, the cause told as it is.
    void storesOnAFullOrReadOnlyDisk_data() { disks_data(); }
    void storesOnAFullOrReadOnlyDisk()
    {
        QFETCH(QString, key);
        QFETCH(bool, full);
        // Declared before the database, so it is destroyed after it and the file is closed before
        // the disk goes.
        TmpfsMount disk(4 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const Module m = module(key);
        QString examination;
        QByteArray before;
        // The name of the examination is kept by reference, as it is needed again after the file
        // has been closed and reopened.
        storeOnDisk(disk, m, full, [&](PatientDatabase& database) {
            QVERIFY(database.writeAdditionalFields(1, {"Ward"}, {"W1"}));
            examination = database.addExamination(1);
            QVERIFY(!examination.isEmpty());
        }, &before);
        if (QTest::currentTestFailed())
            return;
        const QString file = disk.path() + "/" + m.baseName + ".dbb2";

        std::unique_ptr<PatientDatabase> database(open(m, disk.path()));
        QVERIFY(database);
        QCOMPARE(database->addCase(m.record(2)), -1);
        // A store that failed because of the disk must not be reported as a refused record.
        QVERIFY(!database->lastAddRefused());
        QVERIFY(!database->updateCase(1, m.record(3)));
        QVERIFY(!database->writeAdditionalFields(1, {"Ward"}, {"W2"}));
        QCOMPARE(database->addExamination(1), QString());
        QVERIFY(!database->deleteExamination(1, examination));
        QVERIFY(!database->deleteCase(1));
        QCOMPARE(database->writeProblem(), full ? StorageProblem::Kind::Full : StorageProblem::Kind::ReadOnly);

        // getPatientInfo may give more values than the record has, so only the leading ones are
        // compared.
        QCOMPARE(database->getPatientInfo(1).mid(0, m.record(1).size()), m.record(1));
        QStringList titles, texts;
        database->getAdditionalFields(1, &titles, &texts);
        QCOMPARE(texts.value(0), QStringLiteral("W1"));
        QCOMPARE(database->getPatientCases(1), QStringList{examination});
        // Closed first, so that the bytes compared are those left after the close as well.
        database.reset();
        QCOMPARE(bytesOf(file), before);
    }

    // A file from before this version on such a disk: on a full one the opening is refused
    // with the reason and the file stays as it was (no half-made schema), and the next
    // opening with room brings it up to date; a read-only one opens for viewing as it is.
    void olderFileOnAFullOrReadOnlyDisk_data() { disks_data(); }
    void olderFileOnAFullOrReadOnlyDisk()
    {
        QFETCH(QString, key);
        QFETCH(bool, full);
        TmpfsMount disk(4 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const Module m = module(key);
        QByteArray before;
        storeOnDisk(disk, m, full, [](PatientDatabase& database) {
            // As the oldest files: no version table.
            QSqlQuery q(connectionOf(database));
            // Without this table the file counts as an older one, and the next opening has to
            // write to it, which this disk does not allow.
            exec(q, "DROP TABLE version");
        }, &before);
        if (QTest::currentTestFailed())
            return;
        const QString file = disk.path() + "/" + m.baseName + ".dbb2";

        std::unique_ptr<PatientDatabase> database(open(m, disk.path()));
        // open() gives null on the full disk, so the branch for it below must not touch the
        // database.
        QCOMPARE(bool(database), !full);
        if (full) {
            QCOMPARE(m_prompts->count("critical"), 1);
            const QString told = m_prompts->last("critical")->text;
            QVERIFY2(told.contains("could not be brought up to date") && told.contains("The disk that holds it is full.")
                    && told.endsWith("The file was left as it is."),
                qPrintable(told));
        } else {
            QCOMPARE(m_prompts->count("warning"), 1);
            QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Read-only database"));
            QCOMPARE(database->getPatientInfo(1).mid(0, m.record(1).size()), m.record(1));
            QVERIFY(!connectionOf(*database).tables().contains("version"));
            database.reset();
        }
        QCOMPARE(bytesOf(file), before);
        if (!full)
            return;
        // This is the file that fill() left on the disk; removing it makes the room for the second
        // opening.
        QVERIFY(QFile::remove(disk.path() + "/filler"));
        database.reset(open(m, disk.path()));
        QVERIFY(database);
        QSqlQuery q(connectionOf(*database));
        QVERIFY(q.exec("SELECT number FROM version") && q.next());
        // A lower bound rather than an exact number, so a later schema number passes too.
        QVERIFY(q.value(0).toInt() >= 110);
        QCOMPARE(database->getPatientInfo(1).mid(0, m.record(1).size()), m.record(1));
    }

    void readOnlyThenWritable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("older");
        for (const char* key : Keys) {
            QTest::addRow("%s", key) << QString(key) << false;
            QTest::addRow("%s, older file", key) << QString(key) << true;
        }
    }
    // Opened while its disk was read-only, the database stores once the disk takes writes
    // again, without being opened again: read-only is the state of a store, not of the run.
    // An older file opened as it was gets its schema then.
    void readOnlyThenWritable()
    {
        QFETCH(QString, key);
        QFETCH(bool, older);
        TmpfsMount disk(4 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const Module m = module(key);
        QByteArray before;
        storeOnDisk(disk, m, false, [older](PatientDatabase& database) {
            if (older) {
                QSqlQuery q(connectionOf(database));
                exec(q, "DROP TABLE version");
            }
        }, &before);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<PatientDatabase> database(open(m, disk.path()));
        QVERIFY(database);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Read-only database"));
        // These failures come before the disk is made writable, so the stores below also show that
        // an earlier failure does not stick to the open database.
        QCOMPARE(database->addCase(m.record(2)), -1);
        QCOMPARE(database->writeProblem(), StorageProblem::Kind::ReadOnly);
        QCOMPARE(database->addExamination(1), QString());

        QVERIFY(disk.makeWritable());
        // The new case gets id 2, so the failed attempt above used up no number.
        QCOMPARE(database->addCase(m.record(2)), 2);
        QVERIFY(!database->addExamination(2).isEmpty());
        QVERIFY(database->updateCase(1, m.record(3)));
        QVERIFY(database->writeAdditionalFields(2, {"Ward"}, {"W2"}));
        QCOMPARE(database->getModel()->rowCount(), 2);
        QSqlQuery q(connectionOf(*database));
        QVERIFY(q.exec("SELECT number FROM version") && q.next());
        QVERIFY(q.value(0).toInt() >= 110);
        // The query object outlives the reset below, so its statement is released before the
        // database closes.
        q.finish();
        database.reset();

        // A fresh opening reads from the disk, which shows that the stores reached the file and
        // not only the open connection. Case 1 now holds record 3.
        database.reset(open(m, disk.path()));
        QVERIFY(database);
        QCOMPARE(database->getPatientInfo(2).mid(0, m.record(2).size()), m.record(2));
        QCOMPARE(database->getPatientInfo(1).mid(0, m.record(3).size()), m.record(3));
        QCOMPARE(database->getPatientCases(2).size(), 1);
        // Only the first opening warned. Neither the refused stores nor the opening of the
        // writable disk adds a box.
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->count("critical"), 0);
    }

    void editCaseOnAFullDisk_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : Keys)
            QTest::newRow(key) << QString(key);
    }
    // Each module's Edit Case on a full disk: the form stays open with what was typed, one
    // box says the disk is full, and nothing of the case changes.
    void editCaseOnAFullDisk()
    {
        QFETCH(QString, key);
        TmpfsMount disk(4 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small disk needs root");
        const Module m = module(key);
        // One field is switched on, so the form has exactly one text edit for the additional
        // fields, as checked below.
        setSetting(m.settingsGroup + "/additionalFields/fields/0", "Ward");
        setSetting(m.settingsGroup + "/additionalFields/checkbox/0", true);
        QByteArray before;
        storeOnDisk(disk, m, true, [](PatientDatabase& database) {
            QVERIFY(database.writeAdditionalFields(1, {"Ward"}, {"W1"}));
        }, &before);
        if (QTest::currentTestFailed())
            return;
        // Made but not opened here, because the case manager opens it. The manager is declared
        // second and so destroyed first, while the database it was given still exists.
        std::unique_ptr<PatientDatabase> database(m.make());
        std::unique_ptr<PatientGUI> gui(m.manager(database.get()));
        QVERIFY(database->isOpen());
        QSignalSpy edited(gui.get(), &PatientGUI::caseEdited);
        gui->ui->tableView->selectRow(0);
        // The handler has to be in place before editCase(), which brings up the form and gets its
        // answer from here.
        m_prompts->onDialog([&](QDialog* dialog) {
            auto* form = qobject_cast<NewCase*>(dialog);
            // The checks return without a value when they fail, which a function returning int
            // does not allow, so they sit in an inner function that is called at once.
            [&] {
                QVERIFY(form);
                QCOMPARE(form->textEdits.size(), 1);
                form->textEdits.at(0)->setText("W2, as typed");
                form->okReleased();
                // A dialog's result stays Rejected until it is accepted, so this shows that the OK
                // did not go through.
                QCOMPARE(form->result(), int(QDialog::Rejected));
                QCOMPARE(form->textEdits.at(0)->text(), QStringLiteral("W2, as typed"));
            }();
            return int(QDialog::Rejected);
        });
        gui->editCase();
        QCOMPARE(m_prompts->count("dialog"), 1);
        QCOMPARE(m_prompts->count("warning"), 1);
        QCOMPARE(m_prompts->last("warning")->title, QStringLiteral("Case not stored"));
        QVERIFY(m_prompts->last("warning")->text.contains("The disk that holds it is full."));
        QCOMPARE(edited.count(), 0);
        QStringList titles, texts;
        database->getAdditionalFields(1, &titles, &texts);
        QCOMPARE(texts.value(0), QStringLiteral("W1"));
        gui.reset();
        database.reset();
        QCOMPARE(bytesOf(disk.path() + "/" + m.baseName + ".dbb2"), before);
    }

    void foreignFilesAreRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fixture");
        for (const char* key : Keys) {
            for (const char* fixture :
                {"only foo", "cases only a view", "cases of other columns", "another module's file", "legacy foo"})
                QTest::addRow("%s, %s", key, fixture) << QString(key) << QString(fixture);
        }
    }
    // A file keyed as ours but of another layout (or a plain legacy file of one) is not
    // this module's case database: refused with a word, and left byte for byte.
    void foreignFilesAreRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, fixture);
        const Module m = module(key);
        const bool legacy = fixture == "legacy foo";
        // The legacy file differs in its ending and, below, in being written without a key.
        const QString file = m_dir->filePath(m.baseName + (legacy ? ".dbb" : ".dbb2"));
        if (fixture == "another module's file") {
            // The industrial modules share one layout: theirs is a clinical one.
            const Module other = module(key == "capillaroscopy" ? "combined" : "capillaroscopy");
            QTemporaryDir elsewhere;
            {
                std::unique_ptr<PatientDatabase> database(open(other, elsewhere.path()));
                QVERIFY(database);
                QCOMPARE(database->addCase(other.record(1)), 1);
            }
            // The copy carries the name this module expects, so only the content can give it away.
            QVERIFY(QFile::copy(elsewhere.filePath(other.baseName + ".dbb2"), file));
        } else {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "foreign");
                db.setDatabaseName(file);
                QVERIFY(db.open());
                QSqlQuery q(db);
                // SQLCipher needs the key before the first access to the file, so this comes ahead
                // of the statements that create anything.
                if (!legacy)
                    exec(q, "pragma key = '372946';");
                // The column names all fit here, so a check of names alone would accept the file;
                // that it is no table has to count.
                if (fixture == "cases only a view") {
                    // No table at all: a view with the columns of every module's cases.
                    exec(q, "CREATE VIEW cases AS SELECT 1 AS id, 'x' AS name, 'x' AS lastname, 1 AS gender, 'x' AS "
                            "idNumber, 'x' AS birthDate, 'x' AS caseFolder, 'x' AS caseName, 'x' AS caseID, 'x' AS "
                            "caseCompany, 'x' AS caseOperator");
                } else {
                    exec(q, fixture == "cases of other columns" ? "CREATE TABLE cases (id int primary key, title text)"
                                                                : "CREATE TABLE foo (id int primary key, bar text)");
                    exec(q, fixture == "cases of other columns" ? "INSERT INTO cases VALUES (1, 'x')"
                                                                : "INSERT INTO foo VALUES (1, 'x')");
                }
                db.close();
            }
            // Qt wants no handle or query of a connection left when it is removed, hence the block
            // that ends just before.
            QSqlDatabase::removeDatabase("foreign");
        }
        const QByteArray before = bytesOf(file);
        QVERIFY(!before.isEmpty());

        QVERIFY(!open(m));
        QCOMPARE(m_prompts->count("critical"), 1);
        const QString told = m_prompts->last("critical")->text;
        QVERIFY2(told.contains("is not a case database") && told.contains(QDir::toNativeSeparators(file)),
            qPrintable(told));
        QCOMPARE(bytesOf(file), before);
        // Nothing may appear beside the refused file, such as a new database next to the legacy
        // one or a leftover journal.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    }
};

CORVANE_TEST_MAIN(TestModuleDatabases)
#include "tst_moduledatabases.moc"
