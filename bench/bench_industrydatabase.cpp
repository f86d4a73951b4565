// The industrial case database: the case search that runs on every keystroke of the case
// manager (5,000 cases, by a case column and by an additional field's title), and reading
// an inspection of 200 files of 500 KB (names, then contents).
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "bench/SetUpCheck.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Cases = 5000;
constexpr int Files = 200;
// A multiple of four, because the fill below writes 32-bit words: 512,000 bytes are 128,000 words.
constexpr int FileSize = 500 * 1024;
// The files are written under this date and read back with it, so both sides must use the same
// text.
const char* const Date = "01-03-2026 09.30";

QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// The temporary QSettings object writes its change out when it is destroyed, so objects made
// afterwards find the value.
void setSetting(const QString& key, const QVariant& value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane");
    s.setValue(key, value);
}

// One database for the whole run, filled once.
IndustryDatabase& database()
{
    // Filled at the first call. Each benchmark takes the reference before its loop, so the filling
    // is not timed, whichever benchmark runs first.
    static IndustryDatabase* db = [] {
        setSetting("Industry/databaseDir", tmp().path() + "/");
        // The name and the tick share index 0 and set up the additional field "Serial" that
        // BM_SearchByTitle searches by.
        setSetting("Industry/additionalFields/fields/0", "Serial");
        setSetting("Industry/additionalFields/checkbox/0", true);
        auto* d = new IndustryDatabase;
        setUpStored(d->open(), "open");
        QSqlDatabase conn = QSqlDatabase::database(d->name, false);
        // One transaction for the cases and the files, which saves a commit for each row.
        conn.transaction();
        for (int i = 1; i <= Cases; ++i) {
            setUpStored(d->addCase({QString("Pump %1").arg(i), QString("P-%1").arg(i), "Company", "Operator"}) > 0, "addCase");
            // Uses the loop counter as the case id, which relies on a new database numbering its
            // cases from 1. Serials repeat after 977 cases: cases 1 and 978 both get S1.
            setUpStored(d->writeAdditionalFields(i, {"Serial"}, {QString("S%1").arg(i % 977)}), "writeAdditionalFields");
        }
        QByteArray data(FileSize, Qt::Uninitialized);
        for (int i = 0; i < Files; ++i) {
            // The buffer is reused but filled anew for each picture, so no two files are stored
            // with the same content by design.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(data.data()), FileSize / 4);
            setUpStored(d->writeFileToDatabase(1, {QString("picture%1.jpg").arg(i)}, data, Date), "writeFileToDatabase");
        }
        conn.commit();
        return d;
    }();
    return *db;
}

// QSqlQueryModel may load its rows in batches, and rowCount() covers the rows loaded so far.
// Fetching to the end makes the whole result count.
int fetchAll(QSqlQueryModel* model)
{
    while (model->canFetchMore())
        model->fetchMore();
    return model->rowCount();
}

void BM_SearchByName(benchmark::State& state)
{
    IndustryDatabase& db = database();
    // "Pump 1" also begins Pump 10, Pump 100 and Pump 1000: 1,111 of the 5,000 names start with
    // it.
    for (auto _ : state)
        benchmark::DoNotOptimize(fetchAll(db.searchModel("Pump 1", "caseName", "caseName", false)));
}
BENCHMARK(BM_SearchByName)->Unit(benchmark::kMillisecond);

void BM_SearchFirstScreen(benchmark::State& state)
{
    // What a keystroke costs when the view only fetches the first batch of rows.
    IndustryDatabase& db = database();
    // Reads rowCount() without fetchAll(), so rows beyond the first batch are left unloaded.
    for (auto _ : state)
        benchmark::DoNotOptimize(db.searchModel("", "caseID", "caseName", true)->rowCount());
}
BENCHMARK(BM_SearchFirstScreen)->Unit(benchmark::kMillisecond);

void BM_SearchByTitle(benchmark::State& state)
{
    IndustryDatabase& db = database();
    // The title of the additional field stands where the other searches pass a case column.
    // Serials starting with S1 belong to 582 of the 5,000 cases.
    for (auto _ : state)
        benchmark::DoNotOptimize(fetchAll(db.searchModel("S1", "caseName", "Serial", true)));
}
BENCHMARK(BM_SearchByTitle)->Unit(benchmark::kMillisecond);

void BM_InspectionFiles(benchmark::State& state)
{
    IndustryDatabase& db = database();
    for (auto _ : state) {
        const QStringList names = db.getFileNames(1, Date);
        const QList<QByteArray> files = db.getFiles(1, Date);
        // Both lists must hold all 200 entries, so a short read is reported as an error instead of
        // passing for a fast one.
        if (names.size() != Files || files.size() != Files)
            state.SkipWithError("files missing");
    }
    // Reports throughput: 200 files of 512,000 bytes make 102,400,000 bytes an iteration. The
    // product is formed in 64 bits, which leaves room for many iterations.
    state.SetBytesProcessed(state.iterations() * qint64(Files) * FileSize);
}
BENCHMARK(BM_InspectionFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Has to precede the first database() call, whose settings would otherwise go to the user's
    // real configuration.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().path() + "/config");
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
