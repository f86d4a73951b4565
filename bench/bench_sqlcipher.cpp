// Cost of the "QSQLCIPHER" driver against Debian's sqlcipher tool doing the same work:
// 1,000 blobs of 100 KB inserted in one transaction, then read back. The tool's start-up
// with key derivation is measured on its own so it can be taken off its totals.
#include "framework/database/sql/SqlCipherDriver.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {
// The driver and the tool share these two numbers, so both sides move the same load: 1000 x 102400
// = 102,400,000 bytes of blobs per pass.
constexpr int Rows = 1000;
constexpr int BlobSize = 102400;
const char* const Key = "'372946'";
const char* const Schema = "CREATE TABLE files (id int primary key, caseId int, examinationDate varchar(40), "
                           "finger varchar(40), filename varchar(1024), data blob)";

// Made on first use and kept until the process ends, because the read benchmarks open files that
// the insert benchmarks left here.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// The key has to be the first statement on a new connection, before anything touches the database
// pages. Callers hold the returned handle in an inner block, so that it is gone before they call
// removeDatabase("bench") and the name can be used again.
QSqlDatabase keyedConnection(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLCIPHER", "bench");
    db.setDatabaseName(path);
    db.open();
    QSqlQuery(db).exec(QString("PRAGMA key = %1;").arg(Key));
    return db;
}

bool runTool(const QString& path, const QString& script)
{
    QProcess p;
    p.start("sqlcipher", {path});
    if (!p.waitForStarted())
        return false;
    p.write(script.toUtf8());
    // Closing the channel gives the tool end of input, on which it finishes; without it the
    // unlimited wait below would not end.
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return p.exitCode() == 0;
}

void BM_DriverInsert(benchmark::State& state)
{
    QList<QByteArray> blobs;
    for (int i = 0; i < Rows; ++i) {
        QByteArray b(BlobSize, Qt::Uninitialized);
        // The blobs are filled before the timed loop, as 102400 / 4 = 25,600 random 32-bit words
        // each, so making them is not counted.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(b.data()), BlobSize / 4);
        blobs << b;
    }
    int round = 0;
    for (auto _ : state) {
        // Each round needs a new file, since CREATE TABLE fails where the table already exists.
        // Three iterations leave driver0.db to driver2.db behind.
        const QString path = tmp().filePath(QString("driver%1.db").arg(round++));
        {
            QSqlDatabase db = keyedConnection(path);
            QSqlQuery q(db);
            q.exec(Schema);
            // One transaction around all rows; otherwise every insert would be committed, and
            // written out, by itself.
            db.transaction();
            q.prepare("INSERT INTO files VALUES (?, 1, '01-01-2024 10.00', 'L1', ?, ?)");
            for (int i = 0; i < Rows; ++i) {
                // The three calls fill the question marks in order, and after exec() binding
                // starts at the first one again. Round i = 0 stores id 1 with image0.jpg.
                q.addBindValue(i + 1);
                q.addBindValue(QString("image%1.jpg").arg(i));
                q.addBindValue(blobs.at(i));
                q.exec();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase("bench");
    }
}
BENCHMARK(BM_DriverInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DriverRead(benchmark::State& state)
{
    // This is the file of BM_DriverInsert's first round, so that benchmark has to run earlier in
    // the same process; registration order sees to it.
    const QString path = tmp().filePath("driver0.db");
    for (auto _ : state) {
        qint64 bytes = 0;
        {
            QSqlDatabase db = keyedConnection(path);
            QSqlQuery q(db);
            // Set before exec(): the rows are walked once, so earlier ones need not be kept for
            // going back.
            q.setForwardOnly(true);
            q.exec("SELECT data FROM files");
            while (q.next())
                bytes += q.value(0).toByteArray().size();
        }
        QSqlDatabase::removeDatabase("bench");
        // Failed opens and queries are not checked above; they show up here as a byte count short
        // of 102,400,000. The cast keeps the product in 64 bits.
        if (bytes != qint64(Rows) * BlobSize)
            state.SkipWithError("wrong byte count");
    }
}
BENCHMARK(BM_DriverRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToolStartAndKey(benchmark::State& state)
{
    const QString path = tmp().filePath("driver0.db");
    for (auto _ : state) {
        if (!runTool(path, QString("PRAGMA key = %1;\nSELECT 1;\n").arg(Key)))
            state.SkipWithError("sqlcipher tool failed");
    }
}
BENCHMARK(BM_ToolStartAndKey)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToolInsert(benchmark::State& state)
{
    int round = 0;
    for (auto _ : state) {
        const QString path = tmp().filePath(QString("tool%1.db").arg(round++));
        // The recursive query counts i from 1 to 1000 and inserts one row for each, with the
        // random blobs made inside the tool and therefore within the measured time. Key and Schema
        // are replaced together in one pass, then %3 takes the row count and %4 the blob size.
        const QString script = QString("PRAGMA key = %1;\n%2;\nBEGIN;\n"
                                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %3) "
                                       "INSERT INTO files SELECT i, 1, '01-01-2024 10.00', 'L1', 'image' || i || '.jpg', "
                                       "randomblob(%4) FROM n;\nCOMMIT;\n")
                                   .arg(Key, Schema)
                                   .arg(Rows)
                                   .arg(BlobSize);
        if (!runTool(path, script))
            state.SkipWithError("sqlcipher tool failed");
    }
}
BENCHMARK(BM_ToolInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToolRead(benchmark::State& state)
{
    // Written by the first round of BM_ToolInsert, which has to run before this one.
    const QString path = tmp().filePath("tool0.db");
    for (auto _ : state) {
        // max(data) compares every blob, so every page is read and deciphered.
        if (!runTool(path, QString("PRAGMA key = %1;\nSELECT length(max(data)) FROM files;\n").arg(Key)))
            state.SkipWithError("sqlcipher tool failed");
    }
}
BENCHMARK(BM_ToolRead)->Unit(benchmark::kMillisecond)->Iterations(3);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The driver must be registered before keyedConnection() asks for it by name.
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
