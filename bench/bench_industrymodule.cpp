// The industrial module widget: opening a case of 1,000 inspections whose newest holds 100
// pictures of 300 KB, until the newest inspection is shown (files written to the module
// folder, picture list, notes and report filled).
#include "framework/database/sql/SqlCipherDriver.h"
#include "modules/industry/database/IndustryDatabase.h"
#include "modules/industry/module/IndustryModuleIndustry.h"
#include "bench/SetUpCheck.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Inspections = 1000;
constexpr int Pictures = 100;
// A multiple of four, as the fill below writes whole 32-bit words: 307,200 bytes are 76,800 words.
constexpr int PictureSize = 300 * 1024;

void BM_OpenCase(benchmark::State& state)
{
    QTemporaryDir dir;
    // Stored before the database object is built. main() has already pointed this format and scope
    // at a temporary folder, so the user's own settings stay untouched.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane")
        .setValue("Industry/databaseDir", dir.path() + "/");
    IndustryDatabase db;
    setUpStored(db.open(), "open");
    const int id = db.addCase({"Pump", "P-7", "Company", "Operator"});
    // Looked up by name after open(); false returns the connection as it stands instead of opening
    // it.
    QSqlDatabase conn = QSqlDatabase::database(db.name, false);
    conn.transaction();
    QSqlQuery q(conn);
    QString newest;
    for (int i = 1; i <= Inspections; ++i) {
        // One hour later per row, so the last is the newest: i = 1 gives "01-01-2020 01.00", i =
        // 1000 gives "11-02-2020 16.00". The loop leaves that text in newest, under which the
        // pictures are stored.
        newest = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i * 3600).toString("dd-MM-yyyy hh.mm");
        q.prepare("INSERT INTO examinations VALUES (?, ?, ?)");
        q.addBindValue(i);
        q.addBindValue(newest);
        q.addBindValue(id);
        q.exec();
    }
    QByteArray data(PictureSize, Qt::Uninitialized);
    for (int i = 0; i < Pictures; ++i) {
        // Fresh random bytes make the pictures differ and leave nothing to gain from compression.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(data.data()), PictureSize / 4);
        setUpStored(db.writeFileToDatabase(id, {QString("picture%1.jpg").arg(i)}, data, newest), "writeFileToDatabase");
    }
    conn.commit();
    QTemporaryDir folder;
    IndustryModuleIndustry module(nullptr, &db, folder.path() + "/");
    for (auto _ : state)
        module.openCase(id);
    // Outside the loop, so not timed, but still before the module, its folder and the database are
    // destroyed in reverse order.
    module.flushPendingWrites();
}
BENCHMARK(BM_OpenCase)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path() + "/config");
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
