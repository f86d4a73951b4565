// The industrial data layer: one snapshot stored into an inspection that already holds
// 200 pictures of 300 KB with their results files, followed by the refresh of the module
// folder that every snapshot causes; and the export of a case with 500 files.
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/industry/data/IndustryModuleData.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "bench/SetUpCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Pictures = 200;
// A multiple of four, as randomBytes() fills whole 32-bit words: 307,200 bytes are 76,800 words.
constexpr int PictureSize = 300 * 1024;
// Counts pictures and results files together, so the export case is built from half as many
// pictures, 250.
constexpr int ExportFiles = 500;

QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// Random content hardly compresses, so the full size has to be carried through every write. The
// size must be a multiple of four, or the last bytes stay uninitialised.
QByteArray randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(data.data()), size / 4);
    return data;
}

IndustryDatabase& database()
{
    // Built at the first call, which must come after main() has redirected the settings and
    // registered the driver. Both benchmarks share it, and it is kept until the process ends.
    static IndustryDatabase* db = [] {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
        s.setValue("Industry/databaseDir", tmp().path() + "/");
        auto* d = new IndustryDatabase;
        setUpStored(d->open(), "open");
        return d;
    }();
    return *db;
}

// Asks the table itself, over the database's own connection. A failed query gives -1, which can
// never equal the number of files expected.
int storedFiles(int caseId)
{
    QSqlQuery query(QSqlDatabase::database(database().name, false));
    query.prepare("SELECT count(*) FROM files WHERE caseId = ?");
    query.addBindValue(caseId);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// A case whose single inspection holds `pictures` pictures with their results files, in one
// transaction of the database's own (the data layer's writes join it); 0 when not all were
// stored.
int addCase(const QString& caseId, int pictures, IndustryModuleData& data)
{
    IndustryDatabase& db = database();
    const int id = db.addCase({"Pump", caseId, "Company", "Operator"});
    setUpStored(!db.addExamination(id).isEmpty(), "addExamination");
    data.openCase(id);
    // The callback gives false at the first write that does not return 3, and the transaction as a
    // whole is also expected to end with 3.
    setUpStored(db.inTransaction([&] {
        for (int i = 0; i < pictures; ++i) {
            if (data.writeFile(QString("picture%1.jpg").arg(i), randomBytes(PictureSize)) != 3
                || data.writeFile(QString("picture%1.txt").arg(i),
                       QByteArray("Image Name:\nLength 12.3 µm\n").repeated(10)) != 3)
                return false;
        }
        return true;
    }) == 3, "inTransaction");
    // Each picture has a results file, so 200 pictures must show as 400 rows. The 0 for a mismatch
    // lets callers test the id as a plain condition.
    return storedFiles(id) == 2 * pictures ? id : 0;
}

// Counts files at any depth but not the folders, so the result does not depend on how the data
// layer nests them.
int filesBelow(const QString& folder)
{
    int count = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

void BM_SnapshotIntoFullInspection(benchmark::State& state)
{
    QTemporaryDir folder;
    IndustryModuleData data(&database(), folder.path() + "/");
    // The inspection is filled before the loop, so its 400 files cost no measured time.
    if (!addCase("snap", Pictures, data)) {
        state.SkipWithError("the inspection's files were not stored");
        return;
    }
    const QByteArray picture = randomBytes(PictureSize);
    int n = 0;
    for (auto _ : state) {
        // The counter gives every snapshot a new name, so each one is added to the inspection
        // instead of meeting an earlier one.
        if (data.writeFile(QString("snap%1.jpg").arg(n++), picture) != 3) {
            state.SkipWithError("the snapshot was not stored");
            break;
        }
        // Timed together with the write, since the refresh is part of what a snapshot costs.
        if (!data.getFiles()) {
            state.SkipWithError("the inspection's files were not laid out");
            break;
        }
    }
    state.counters["files shown"] = filesBelow(folder.path());
}
// Each iteration leaves one more picture behind. Ten of them take the inspection from 200 to 210,
// so the load stays nearly level.
BENCHMARK(BM_SnapshotIntoFullInspection)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ExportCase(benchmark::State& state)
{
    QTemporaryDir folder;
    IndustryModuleData data(&database(), folder.path() + "/");
    if (!addCase("export", ExportFiles / 2, data)) {
        state.SkipWithError("the case's files were not stored");
        return;
    }
    for (auto _ : state) {
        // A fresh folder for each export, so the file count below cannot include an earlier one.
        // Making and removing it falls inside the timed iteration.
        QTemporaryDir target;
        // Connected before the export starts, so a signal sent during the call is recorded too.
        QSignalSpy copies(&data, &IndustryModuleData::exportCopiesFinished);
        if (data.exportCaseToDir(target.path()).isEmpty()) {
            state.SkipWithError("the case's folder was not made");
            break;
        }
        // wait() looks for a new signal, so it is skipped when one has already come. After 60
        // seconds it gives up, and the file count below decides whether the export worked.
        if (copies.isEmpty())
            copies.wait(60000);
        // The files and the inspection's notes.
        if (filesBelow(target.path()) < ExportFiles) {
            state.SkipWithError("the case's files were not exported");
            break;
        }
    }
}
BENCHMARK(BM_ExportCase)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Sends Qt's standard locations to test folders, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().path() + "/config");
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
