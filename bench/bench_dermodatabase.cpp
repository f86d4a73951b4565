// The combined module's database: what opening the module waits for (opening a large
// file, the one-time upgrade of an old one), and the mole lookups the body map makes while
// the mouse moves over it (history popup, count labels, mole marks).
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/database/CheckedFileStamp.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "bench/SetUpCheck.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {
// Created on first use and deleted with all its databases when the program exits.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// Points the database folder at a folder of its own and clears it.
QString useFolder(const QString& name)
{
    const QString folder = tmp().filePath(name) + QLatin1Char('/');
    QDir().mkpath(folder);
    // A benchmark function can run more than once, for instance once for each Arg, and would
    // otherwise insert its rows into the file of the earlier run.
    QFile::remove(folder + QStringLiteral("dermoDatabase.dbb2"));
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder);
    return folder;
}

// A photo-like picture: a gradient with detail, so the JPEG has a realistic size.
QByteArray photo(int seed)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1600, 1200);
    gradient.setColorAt(0, QColor::fromHsv(seed % 360, 120, 220));
    gradient.setColorAt(1, QColor::fromHsv((seed * 7) % 360, 200, 90));
    // A new QImage has undefined pixels; this fill covers all of them before the ellipses go on
    // top.
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 400; ++i)
        painter.drawEllipse(QPoint((i * 37 + seed) % 1600, (i * 53) % 1200), 3 + i % 20, 2 + i % 15);
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 90);
    return data;
}

void BM_OpenLargeDatabase(benchmark::State& state)
{
    const QString folder = useFolder(QStringLiteral("large"));
    {
        // The block ends the set-up: the query, the handle and db are gone before the file is
        // opened again in the timed loop.
        DermoDatabase db;
        setUpStored(db.open(), "open");
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        QSqlQuery q(connection);
        for (int e = 1; e <= 1000; ++e) {
            q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, ?)"));
            q.addBindValue(e);
            q.addBindValue(QStringLiteral("01-02-2024 10.%1").arg(e % 60, 2, 10, QLatin1Char('0')));
            // Whole-number division puts about ten examinations in a case: 1 to 9 belong to case
            // 1, 10 to 19 to case 2, 1000 to case 101.
            q.addBindValue(1 + e / 10);
            q.exec();
        }
        // Each of the 5000 rows carries this block and a second one of 3000 bytes, 23,000
        // together, so the file grows to about 115 MB.
        const QByteArray data(20000, 'x');
        for (int f = 1; f <= 5000; ++f) {
            q.prepare(QStringLiteral("INSERT INTO files VALUES (?, 'e', ?, 2, ?, ?, ?, ?, ?)"));
            q.addBindValue(f);
            // The files spread over the same 101 cases: 1 to 49 go to case 1, 5000 to case 101.
            q.addBindValue(1 + f / 50);
            q.addBindValue(f % 300);
            q.addBindValue(f % 200);
            q.addBindValue(QStringLiteral("f%1.jpg").arg(f));
            q.addBindValue(data);
            q.addBindValue(QByteArray(3000, 't'));
            q.exec();
        }
        connection.commit();
    }
    // Arg 1: a file written since the program last closed it, which gets the integrity check.
    const bool changed = state.range(0) == 1;
    const QString path = folder + QStringLiteral("dermoDatabase.dbb2");
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            // Needed in every round, because the round before has opened and closed the file
            // since. Pausing keeps the call itself out of the time.
            CheckedFileStamp::forget(path);
            state.ResumeTiming();
        }
        // Declared inside the loop, so each round opens with a new object; its destruction at the
        // end of the round is timed too.
        DermoDatabase db;
        benchmark::DoNotOptimize(db.open());
    }
}
// The function runs once for each Arg and builds the large file anew both times, outside the timed
// loop.
BENCHMARK(BM_OpenLargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(0)->Arg(1);

void BM_UpgradeFromVersion100(benchmark::State& state)
{
    const QString folder = useFolder(QStringLiteral("v100"));
    // An enciphered file of the old layout: no version table, no thumbnails.
    const QString old = tmp().filePath(QStringLiteral("v100.dbb2"));
    {
        // A connection of its own name, apart from the one DermoDatabase uses. The block ends
        // before removeDatabase(), which requires that no handle or query still uses the
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("fixture"));
        db.setDatabaseName(old);
        db.open();
        QSqlQuery q(db);
        // SQLCipher needs the key before the first statement that touches the file, so this comes
        // ahead of the tables.
        q.exec(QStringLiteral("pragma key = '372946';"));
        q.exec(QStringLiteral("create table cases (id int primary key, name varchar(40), lastname varchar(40), "
                              "gender int, idNumber varchar(40),birthDate varchar(40))"));
        q.exec(QStringLiteral("create table files(id int primary key ,examinationDate varchar(40), caseId int, "
                              "imageId int, x int, y int, filename varchar(1024), data blob)"));
        db.transaction();
        QList<QByteArray> photos;
        // Ten pictures serve all 1000 rows, chosen by f % 10, which avoids drawing and encoding
        // one for each row.
        for (int i = 0; i < 10; ++i)
            photos << photo(i);
        for (int f = 1; f <= 1000; ++f) {
            q.prepare(QStringLiteral("INSERT INTO files VALUES (?, 'e', ?, 2, ?, ?, ?, ?)"));
            q.addBindValue(f);
            q.addBindValue(1 + f / 20);
            // Scatters the files over the 1600 x 1200 picture; the remainders keep them inside it.
            // File 1000 lands at (200, 1000) in case 51.
            q.addBindValue((f * 13) % 1600);
            q.addBindValue((f * 7) % 1200);
            q.addBindValue(QStringLiteral("p%1.jpg").arg(f));
            q.addBindValue(photos.at(f % photos.size()));
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    for (auto _ : state) {
        state.PauseTiming();
        // open() upgrades the file in place, so every round needs the old one back. The removal
        // comes first because QFile::copy() doesn't overwrite an existing file.
        QFile::remove(folder + QStringLiteral("dermoDatabase.dbb2"));
        QFile::copy(old, folder + QStringLiteral("dermoDatabase.dbb2"));
        state.ResumeTiming();
        DermoDatabase db;
        benchmark::DoNotOptimize(db.open());
    }
}
BENCHMARK(BM_UpgradeFromVersion100)->Unit(benchmark::kMillisecond)->Iterations(2);

// 50 examinations of one case, 20 pictures each at 20 moles of view 2; the history popup
// asks every examination for the thumbnails at one mole.
void BM_MoleHistory(benchmark::State& state)
{
    useFolder(QStringLiteral("history"));
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const QByteArray picture = photo(1);
    QStringList examinations;
    {
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        for (int e = 0; e < 50; ++e) {
            // The day repeats after 28 examinations, so the number is appended to keep the names
            // apart: 0 gives "01-02-2024 10.000", 28 gives "01-02-2024 10.0028".
            examinations << QStringLiteral("%1-02-2024 10.00").arg(1 + e % 28, 2, 10, QLatin1Char('0'))
                    + QString::number(e);
            for (int m = 0; m < 20; ++m) {
                // The 20 moles lie 60 apart in one row, x from 40 to 1180. All pictures may share
                // one name, as their places or examinations differ.
                setUpStored(db.writeFileToDatabase(
                                1, examinations.last(), 2, 40 + 60 * m, 300, QStringLiteral("p.jpg"), picture),
                    "writeFileToDatabase");
                setUpStored(db.writeFlags(1, examinations.last(), 2, 40 + 60 * m, 300, 0), "writeFlags");
            }
        }
        connection.commit();
    }
    for (auto _ : state) {
        int found = 0;
        // qAsConst keeps the loop from detaching the shared list, which could copy it inside the
        // timed part.
        for (const QString& examination : qAsConst(examinations)) {
            QStringList names;
            QList<QByteArray> thumbnails;
            // 580 is 40 + 60 * 9, exactly the place of the mole with m = 9, which has one picture
            // in each of the 50 examinations.
            db.getThumbnailsForXY(1, examination, 2, 580, 300, &names, &thumbnails);
            found += thumbnails.size();
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_MoleHistory)->Unit(benchmark::kMillisecond);

// A view with 300 files on 150 moles: the count labels and the mole marks.
void BM_ViewOf300Files(benchmark::State& state)
{
    useFolder(QStringLiteral("view"));
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const QByteArray picture = photo(2);
    {
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        for (int m = 0; m < 150; ++m) {
            // A grid of 15 columns and 10 rows, 100 apart: m = 37 is column 7, row 2, at (730,
            // 230). The last mole, at (1430, 930), is still inside the picture.
            const int x = 30 + (m % 15) * 100;
            const int y = 30 + (m / 15) * 100;
            setUpStored(
                db.writeFileToDatabase(1, QStringLiteral("e"), 2, x, y, QStringLiteral("p%1.jpg").arg(m), picture),
                "writeFileToDatabase");
            // The text goes to the same place as its picture, which makes two files at each mole.
            setUpStored(
                db.writeFileToDatabase(1, QStringLiteral("e"), 2, x, y, QStringLiteral("p%1.txt").arg(m), "results"),
                "writeFileToDatabase");
            // The flag values 0, 1 and 2 come in turn, 50 moles each.
            setUpStored(db.writeFlags(1, QStringLiteral("e"), 2, x, y, m % 3), "writeFlags");
        }
        connection.commit();
    }
    for (auto _ : state) {
        // Made anew each round, so no flags are left over from the round before.
        QList<int> flags;
        benchmark::DoNotOptimize(db.amountOfMoles(1, QStringLiteral("e"), 2));
        benchmark::DoNotOptimize(db.getFlags(1, QStringLiteral("e"), 2, &flags));
    }
}
BENCHMARK(BM_ViewOf300Files)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    // Set before QApplication, whose constructor loads the platform plugin; an outside choice is
    // respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only QSettings objects made after this call use the temporary path, so it precedes every
    // useFolder().
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    // Both DermoDatabase and the "fixture" connection need the driver, so it is registered before
    // any benchmark runs.
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
