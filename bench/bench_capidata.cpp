// The capillaroscopy data layer: exporting a case of 500 files in 10 examinations, and
// writing one finger's 40 pictures into the module folder (what a click on the hand map does).
#include <QCoreApplication>
#include <QDir>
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
// One temporary folder serves the whole process: it is created at the first call and removed, with
// the databases, exports and settings under it, when the static is destroyed at exit.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// The same seed gives the same bytes in every run. The generator writes whole 32-bit words, so
// size has to be a multiple of 4 for the array to be filled: 300 * 1024 bytes take 76,800 words.
QByteArray noise(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// A database in its own folder with case 1; the rows go in through one transaction.
CapiDatabase* openDatabase(const QString& name)
{
    const QString folder = tmp().filePath(name) + QLatin1Char('/');
    QDir().mkpath(folder);
    // The constructor and open() are given no path, so the folder has to be in the settings before
    // the database is opened.
    AppSettings().setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    // The caller owns the returned object and deletes it at the end of its benchmark.
    auto* database = new CapiDatabase;
    setUpStored(database->open(), "open");
    setUpStored(database->addCase(
        { QStringLiteral("John"), QStringLiteral("Doe"), QStringLiteral("ID-1"), QStringLiteral("5-03-1970") }) > 0, "addCase");
    return database;
}

// Writes past the data layer on the connection that the open CapiDatabase uses, so openDatabase()
// has to come first. The case is fixed at 1, and the caller keeps the ids unique.
void insertRow(int id, const QString& exam, const QString& finger, const QString& name, const QByteArray& data)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("CorvaneData"), false));
    q.prepare(QStringLiteral("INSERT INTO files VALUES (?, 1, ?, ?, ?, ?, '')"));
    q.addBindValue(id);
    q.addBindValue(exam);
    q.addBindValue(finger);
    q.addBindValue(name);
    q.addBindValue(data);
    q.exec();
}

void BM_ExportCase(benchmark::State& state)
{
    CapiDatabase* database = openDatabase(QStringLiteral("export"));
    {
        // The block ends the handle and its queries before the database is deleted; a live copy
        // would keep the connection in use.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
        db.transaction();
        const QByteArray picture = noise(300 * 1024, 1);
        const QByteArray results("Line 1\nLength 12.5 um\n");
        // Runs on across the examinations: 10 examinations of 25 pictures and 25 texts take the
        // ids 1 to 500.
        int id = 1;
        for (int e = 0; e < 10; ++e) {
            const QString exam = QStringLiteral("%1-03-2014 10.00").arg(10 + e);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, 1)"));
            q.addBindValue(e + 1);
            q.addBindValue(exam);
            q.exec();
            for (int f = 0; f < 25; ++f) {
                // The picture and its results share a stem, and p0 to p24 come back in each
                // examination, so only the examination and the id tell such rows apart.
                insertRow(id++, exam, QStringLiteral("R3"), QStringLiteral("p%1.jpg").arg(f), picture);
                insertRow(id++, exam, QStringLiteral("R3"), QStringLiteral("p%1.txt").arg(f), results);
            }
        }
        db.commit();
    }
    CapillaryModuleDataCapi data(database, tmp().filePath(QStringLiteral("exportModule")));
    data.openCase(1);
    int round = 0;
    for (auto _ : state) {
        // A new target each round keeps an export from meeting the files of the one before.
        const QString target = tmp().filePath(QStringLiteral("exported%1").arg(round++));
        QDir().mkpath(target);
        // The lambda copies round after its increment, so the first export is stamped 14:22:01;
        // the remainder keeps the seconds valid for QTime.
        data.setClock([round] { return QDateTime(QDate(2014, 3, 5), QTime(14, 22, round % 60)); });
        if (data.exportCaseToDir(target).isEmpty())
            state.SkipWithError("export failed");
    }
    state.counters["files"] = data.amountOfFilesToExport();
    delete database;
}
BENCHMARK(BM_ExportCase)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListFinger(benchmark::State& state)
{
    CapiDatabase* database = openDatabase(QStringLiteral("list"));
    const QString exam = database->addExamination(1);
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
        db.transaction();
        // The picture number is the seed, so the 40 pictures of 1 MiB all differ. They are filed
        // under the name that addExamination() returned, the same one opened below.
        for (int f = 0; f < 40; ++f)
            insertRow(f + 1, exam, QStringLiteral("R5"), QStringLiteral("p%1.jpg").arg(f), noise(1024 * 1024, f));
        db.commit();
    }
    const QString module = tmp().filePath(QStringLiteral("listModule")) + QLatin1Char('/');
    QDir().mkpath(module);
    CapillaryModuleDataCapi data(database, module);
    data.openCase(1);
    data.openExamination(exam);
    for (auto _ : state) {
        if (!data.getFiles()) {
            state.SkipWithError("the finger's files were not laid out");
            break;
        }
    }
    delete database;
}
BENCHMARK(BM_ListFinger)->Unit(benchmark::kMillisecond)->Iterations(10);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The path applies only to settings objects made afterwards, so it is set before a benchmark
    // writes the database folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
