// The capillaroscopy database: opening a version-100 file (thumbnails made once, at the
// first opening) and a large version-110 file; storing one snapshot; reading the
// thumbnails of one finger, as the history popup does on hover; and, in a file of N file
// rows, the database part of opening a case, of the history popup and of storing a snapshot
// through the data layer.
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/data/CapillaryModuleDataCapi.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "bench/SetUpCheck.h"

namespace {
// Shared by the rows written and the queries that look for them; a lookup by examination matches
// on this exact text.
const QString Exam = QStringLiteral("05-03-2014 14.22");

// Holds the database files that several benchmarks build once and reuse, so they last until the
// process ends.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// Takes the folder without its closing slash and adds it here. The setting is shared by the whole
// process, so it stays in force for each later CapiDatabase until the next call.
void setFolder(const QString& folder)
{
    AppSettings().setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder + QLatin1Char('/'));
}

QByteArray jpeg(int width, int height, int seed)
{
    // Noise compresses like a real camera picture, not like a flat colour.
    QImage picture(width, height, QImage::Format_RGB32);
    // A fixed seed repeats the picture exactly. Red falls in 128 to 191 and green in 90 to 121,
    // while blue stays at 80.
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(128 + int(random.bounded(64)), 90 + int(random.bounded(32)), 80);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg", 90);
    return bytes;
}

// Builds a keyed database file with the work done on it.
void buildFile(const QString& path, const std::function<void(QSqlDatabase)>& work)
{
    {
        // The handle lives in an inner block because removeDatabase() below needs every copy of
        // the connection gone. The connection has a name of its own, apart from the one
        // CapiDatabase uses.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("build"));
        db.setDatabaseName(path);
        db.open();
        // SQLCipher needs the key before the first statement that touches the file, so this comes
        // ahead of the transaction and the work.
        QSqlQuery(db).exec(QStringLiteral("pragma key = '372946'"));
        // One transaction for all the work: without it each INSERT would be committed by itself,
        // which makes thousands of rows very slow.
        db.transaction();
        work(db);
        db.commit();
        db.close();
    }
    // Frees the name, so the next buildFile() can add a connection called "build" again.
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
}

void insertFile(QSqlDatabase db, int id, int caseId, const QString& finger, const QString& name,
    const QByteArray& data, bool withThumbnail)
{
    QSqlQuery q(db);
    // The INSERT names no columns, so the number of values has to match the table: six in a
    // version-100 file, seven where the thumbnail column exists.
    q.prepare(withThumbnail ? QStringLiteral("INSERT INTO files VALUES (?, ?, ?, ?, ?, ?, ?)")
                            : QStringLiteral("INSERT INTO files VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(caseId);
    q.addBindValue(Exam);
    q.addBindValue(finger);
    q.addBindValue(name);
    q.addBindValue(data);
    if (withThumbnail)
        q.addBindValue(CapiDatabase::makeThumbnail(name, data));
    q.exec();
}

void BM_OpenVersion100(benchmark::State& state)
{
    const QString pristine = tmp().filePath(QStringLiteral("v100.dbb2"));
    // Built once and then only copied, because opening a version-100 file changes it; each round
    // needs one that has not been opened.
    if (!QFile::exists(pristine)) {
        buildFile(pristine, [](QSqlDatabase db) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                                  "idNumber varchar(40), birthDate varchar(40), caseFolder varchar(40))"));
            // The old layout: no thumbnail column in files and no examinations table. The rows
            // below therefore go in without a thumbnail.
            q.exec(QStringLiteral("create table files (id int primary key, caseId int, examinationDate varchar(40), "
                                  "finger varchar(40), filename varchar(1024), data blob)"));
            q.exec(QStringLiteral("INSERT INTO cases VALUES (1, 'A', 'B', 'C', 'D', '')"));
            // A handful of distinct pictures: encoding 500 noise pictures would dominate the set-up.
            QList<QByteArray> pictures;
            for (int i = 0; i < 8; ++i)
                pictures << jpeg(1280, 960, i);
            // The rows cycle through R2 to R5, 125 each, and through the eight pictures: i = 9
            // goes to R3 with picture 1.
            for (int i = 0; i < 500; ++i)
                insertFile(db, i + 1, 1, QStringLiteral("R%1").arg(2 + i % 4), QStringLiteral("p%1.jpg").arg(i),
                    pictures.at(i % pictures.size()), false);
        });
    }
    int round = 0;
    for (auto _ : state) {
        // Copying the file and switching the folder stay off the clock.
        state.PauseTiming();
        const QString folder = tmp().filePath(QStringLiteral("v100-%1").arg(round++));
        QDir().mkpath(folder);
        QFile::copy(pristine, folder + QStringLiteral("/CorvaneData.dbb2"));
        setFolder(folder);
        state.ResumeTiming();
        // Declared inside the loop, so its destruction at the end of the round is timed along with
        // the opening.
        CapiDatabase database;
        if (!database.open())
            state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenVersion100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenVersion110(benchmark::State& state)
{
    const QString folder = tmp().filePath(QStringLiteral("v110"));
    // The tables come from CapiDatabase itself, whose object is gone before buildFile() opens the
    // same file on its own connection and adds the rows.
    if (!QFile::exists(folder + QStringLiteral("/CorvaneData.dbb2"))) {
        QDir().mkpath(folder);
        setFolder(folder);
        { CapiDatabase create; setUpStored(create.open(), "open"); }
        buildFile(folder + QStringLiteral("/CorvaneData.dbb2"), [](QSqlDatabase db) {
            QSqlQuery q(db);
            for (int c = 1; c <= 1000; ++c) {
                q.prepare(QStringLiteral("INSERT INTO cases VALUES (?, 'First', 'Last', ?, '1-01-1970', '')"));
                q.addBindValue(c);
                q.addBindValue(QStringLiteral("ID-%1").arg(c));
                q.exec();
            }
            const QByteArray small(2048, 'x');
            // f % 1000 spreads the files evenly, 20 to a case: f = 1 goes to case 2, f = 999 to
            // case 1000 and f = 1000 to case 1.
            for (int f = 1; f <= 20000; ++f)
                insertFile(db, f, 1 + f % 1000, QStringLiteral("R3"), QStringLiteral("f%1.txt").arg(f), small, true);
        });
    }
    // Needed even when the file was already there: the branch above is then skipped, and the
    // setting may still name another benchmark's folder.
    setFolder(folder);
    for (auto _ : state) {
        CapiDatabase database;
        if (!database.open())
            state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenVersion110)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WriteSnapshot(benchmark::State& state)
{
    const QString folder = tmp().filePath(QStringLiteral("snap"));
    QDir().mkpath(folder);
    setFolder(folder);
    CapiDatabase database;
    setUpStored(database.open(), "open");
    // Encoded once before the loop, so the JPEG compression of the full picture is not part of the
    // time.
    const QByteArray picture = jpeg(2592, 1944, 1);
    // Gives each snapshot a name of its own. The rows stay, so each round writes into a file one
    // picture larger than the round before.
    int n = 0;
    for (auto _ : state)
        setUpStored(database.writeFileToDatabase(1, {QStringLiteral("s%1.jpg").arg(n++), Exam, QStringLiteral("R5")}, picture), "writeFileToDatabase");
    // The size of the encoded picture, to set the time against the amount of data stored.
    state.counters["bytes"] = picture.size();
}
BENCHMARK(BM_WriteSnapshot)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HistoryThumbnails(benchmark::State& state)
{
    const QString folder = tmp().filePath(QStringLiteral("history"));
    QDir().mkpath(folder);
    setFolder(folder);
    { CapiDatabase create; setUpStored(create.open(), "open"); }
    buildFile(folder + QStringLiteral("/CorvaneData.dbb2"), [](QSqlDatabase db) {
        // Only the 40 rows of the hovered finger carry this 2 MiB blob, about 80 MiB in all; the
        // others hold 4 KB. A query that read the pictures along with the thumbnails would show
        // clearly in the time.
        QByteArray big(2 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
        const QByteArray thumb = jpeg(100, 75, 3);
        const QByteArray small(4096, 'x');
        for (int f = 1; f <= 2000; ++f) {
            // True for f = 50, 100 and so on up to 2000, which is where the 40 expected below
            // comes from.
            const bool hovered = f % 50 == 0;   // 40 rows of the finger, spread over the table
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO files VALUES (?, 1, ?, ?, ?, ?, ?)"));
            q.addBindValue(f);
            q.addBindValue(Exam);
            q.addBindValue(hovered ? QStringLiteral("R3") : QStringLiteral("L2"));
            q.addBindValue(QStringLiteral("f%1.jpg").arg(f));
            q.addBindValue(hovered ? big : small);
            q.addBindValue(thumb);
            q.exec();
        }
    });
    // Opened only after buildFile() has committed and closed its own connection to the same file.
    CapiDatabase database;
    setUpStored(database.open(), "open");
    for (auto _ : state) {
        // New lists each round, so the count below covers one call only.
        QStringList names;
        QList<QByteArray> thumbnails;
        database.getThumbnails(1, Exam, QStringLiteral("R3"), &names, &thumbnails);
        if (names.size() != 40)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_HistoryThumbnails)->Unit(benchmark::kMillisecond)->Iterations(10);

// A file of `rows` file rows of 4 KB: case 1 has 100 examinations of ten files at R5 and
// L2, the other rows belong to 999 other cases. Made once per size.
QString rowsFolder(int rows)
{
    const QString folder = tmp().filePath(QStringLiteral("rows%1").arg(rows));
    // This early return leaves the database folder setting as it was, so callers pass the result
    // to setFolder() themselves.
    if (QFile::exists(folder + QStringLiteral("/CorvaneData.dbb2")))
        return folder;
    QDir().mkpath(folder);
    setFolder(folder);
    { CapiDatabase create; setUpStored(create.open(), "open"); }
    buildFile(folder + QStringLiteral("/CorvaneData.dbb2"), [rows](QSqlDatabase db) {
        QSqlQuery q(db);
        for (int c = 1; c <= 1000; ++c) {
            q.prepare(QStringLiteral("INSERT INTO cases VALUES (?, 'First', 'Last', ?, '1-01-1970', '')"));
            q.addBindValue(c);
            q.addBindValue(QStringLiteral("ID-%1").arg(c));
            q.exec();
        }
        for (int e = 1; e <= 100; ++e) {
            q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, 1)"));
            q.addBindValue(e);
            // Examination e is e days after 1 January 2010: e = 1 gives "02-01-2010 08.00" and e =
            // 100 gives "11-04-2010 08.00". The file rows and BM_HistoryInRows build the same
            // text, and a change of format in one place would leave their rows unmatched.
            q.addBindValue(QDateTime(QDate(2010, 1, 1), QTime(8, 0)).addDays(e).toString(QStringLiteral("dd-MM-yyyy hh.mm")));
            q.exec();
        }
        QByteArray data(4096, Qt::Uninitialized);
        QRandomGenerator random(11);
        const QByteArray thumbnail = jpeg(100, 75, 5);
        for (int f = 1; f <= rows; ++f) {
            // Refilled for every row, so no two rows share their data, while the fixed seed
            // repeats the same file contents in each run.
            random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
            // Case 1's rows are spread over the whole table, as years of work leave them.
            const bool own = f % (rows / 1000) == 0;
            // Every (rows / 1000)th row is case 1's, 1000 in all. With 30,000 rows the step is 30:
            // f = 30 gives e = 2 at R5, and f = 3000 gives e = 1 at L2. The finger changes after
            // each hundred steps, so each examination gets five files at R5 and five at L2. The
            // divisor is zero for fewer than 1000 rows, and the counts hold for multiples of 1000.
            const int e = 1 + (f / (rows / 1000)) % 100;
            const bool right = (f / (rows / 1000) / 100) % 2 == 0;
            QSqlQuery row(db);
            row.prepare(QStringLiteral("INSERT INTO files VALUES (?, ?, ?, ?, ?, ?, ?)"));
            row.addBindValue(f);
            // The remainder runs from 0 to 998, so the other rows go to cases 2 to 1000 and none
            // of them lands on case 1.
            row.addBindValue(own ? 1 : 2 + f % 999);
            row.addBindValue(QDateTime(QDate(2010, 1, 1), QTime(8, 0)).addDays(e).toString(QStringLiteral("dd-MM-yyyy hh.mm")));
            row.addBindValue(right ? QStringLiteral("R5") : QStringLiteral("L2"));
            row.addBindValue(QStringLiteral("f%1.jpg").arg(f));
            row.addBindValue(data);
            row.addBindValue(thumbnail);
            row.exec();
        }
    });
    return folder;
}

void BM_OpenCaseInRows(benchmark::State& state)
{
    setFolder(rowsFolder(int(state.range(0))));
    CapiDatabase database;
    setUpStored(database.open(), "open");
    // The size is part of the name, so each one lays its files out in a folder of its own.
    const QString temp = tmp().filePath(QStringLiteral("openTemp%1").arg(state.range(0))) + QLatin1Char('/');
    QDir().mkpath(temp);
    CapillaryModuleDataCapi data(&database, temp);
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the folder of the files the last round laid out, off the clock, so that each
        // timed round starts from an empty one.
        if (!data.cleanFiles()) {
            state.SkipWithError("the folder was not emptied");
            break;
        }
        state.ResumeTiming();
        data.openCase(1);
        // The list is read after openCase(), as it belongs to the open case; value(0) yields an
        // empty string instead of failing when there is none.
        data.openExamination(data.getExaminations().value(0));
        benchmark::DoNotOptimize(data.getExaminationFlags());
        QStringList notes;
        QList<bool> states;
        data.getNotes(&notes, &states);
        benchmark::DoNotOptimize(data.getSummary());
        if (!data.getFiles()) {
            state.SkipWithError("the finger's files were not laid out");
            break;
        }
    }
    // Counted after the loop, so it shows what the last round left in the folder.
    state.counters["files"] = QDir(temp).entryList(QDir::Files).size();
}
BENCHMARK(BM_OpenCaseInRows)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(10000)->Arg(30000)->Arg(100000);

// The history popup of R5 over case 1's 100 examinations (five pictures each), as a hover
// fills it; the counter is the file's size.
void BM_HistoryInRows(benchmark::State& state)
{
    const QString folder = rowsFolder(int(state.range(0)));
    setFolder(folder);
    CapiDatabase database;
    setUpStored(database.open(), "open");
    QStringList examinations;
    // Rebuilds the names that rowsFolder() stored, from the same start date and format.
    for (int e = 1; e <= 100; ++e)
        examinations << QDateTime(QDate(2010, 1, 1), QTime(8, 0)).addDays(e).toString(QStringLiteral("dd-MM-yyyy hh.mm"));
    for (auto _ : state) {
        QStringList names;
        QList<QByteArray> thumbnails;
        // The same two lists go through all 100 calls, each of which adds to them: five pictures
        // at R5 in each examination make the 500 checked below.
        for (const QString& examination : examinations)
            database.getThumbnails(1, examination, QStringLiteral("R5"), &names, &thumbnails);
        if (names.size() != 500)
            state.SkipWithError("wrong row count");
    }
    // In millions of bytes, read from the file on disk.
    state.counters["MB"] = QFileInfo(folder + QStringLiteral("/CorvaneData.dbb2")).size() / 1e6;
}
BENCHMARK(BM_HistoryInRows)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(10000)->Arg(30000)->Arg(100000);

// Adds rows to the file that rowsFolder() shares between benchmarks of one size. The library runs
// them in the order they are registered, so BM_HistoryInRows has made its count of 500 before
// these snapshots exist. Keep this one after it.
void BM_SnapshotInRows(benchmark::State& state)
{
    setFolder(rowsFolder(int(state.range(0))));
    CapiDatabase database;
    setUpStored(database.open(), "open");
    const QString temp = tmp().filePath(QStringLiteral("snapTemp%1").arg(state.range(0))) + QLatin1Char('/');
    QDir().mkpath(temp);
    CapillaryModuleDataCapi data(&database, temp);
    // The case and the examination are opened before the loop, as writeFile() is given only a name
    // and the data; where the snapshot belongs comes from what is open.
    data.openCase(1);
    data.openExamination(data.getExaminations().value(0));
    const QByteArray picture = jpeg(640, 480, 2);
    int n = 0;
    for (auto _ : state) {
        const QString base = QStringLiteral("snapshot%1").arg(n++);
        // A snapshot is two writes with one stem, the picture and its results text, so a round
        // times both. The check accepts only a return of 3.
        setUpStored(data.writeFile(base + QStringLiteral(".jpg"), picture) == 3, "writeFile");
        setUpStored(data.writeFile(base + QStringLiteral(".txt"), "Image Name:\tsnapshot\n") == 3, "writeFile");
    }
}
BENCHMARK(BM_SnapshotInRows)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(10000)->Arg(30000)->Arg(100000);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Comes before the first AppSettings object, since QSettings applies a new path only to
    // objects made later.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    // The "QSQLCIPHER" driver has to be registered before buildFile() asks for it by name.
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
