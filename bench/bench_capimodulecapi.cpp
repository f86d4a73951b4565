// The capillaroscopy module: a snapshot's hand-over (picture and results text) into a
// finger that already holds N such pictures, until the picture list shows it; and
// opening a case of N examinations (selector, notes, report feed, summary read).
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/module/PicFolderModule.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/module/CapillaryModuleCapi.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "bench/SetUpCheck.h"

namespace {
// Made at the first call and kept until exit, so that every database and module folder below it
// outlives the benchmark that uses it.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// A noisy picture, so that the JPEG has a realistic size; a flat colour would shrink to almost
// nothing. The fixed seed makes it the same in every run.
QByteArray snapshot()
{
    QImage picture(2592, 1944, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb(150 + int(random.bounded(60)), 80 + int(random.bounded(40)), 70);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg", 90);
    return bytes;
}

// Counts hours from 08:00 on 1 January 2010, so i = 1 is "01-01-2010 09.00" and i = 16 is
// "02-01-2010 00.00". Each i has a name of its own.
QString examination(int i)
{
    return QDateTime(QDate(2010, 1, 1), QTime(8, 0)).addSecs(3600 * i).toString(QStringLiteral("dd-MM-yyyy hh.mm"));
}

// A database in its own folder with case 1 and `count` examinations, the newest last.
void prepare(const QString& name, CapiDatabase& database, int count)
{
    const QString folder = tmp().filePath(name) + QLatin1Char('/');
    QDir().mkpath(folder);
    // Stored before open(), because the caller's database object is given no path. The caller
    // hands it over unopened and keeps ownership.
    AppSettings().setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    setUpStored(database.open(), "open");
    setUpStored(database.addCase({QStringLiteral("John"), QStringLiteral("Doe"), QStringLiteral("ID-1"), QStringLiteral("1-01-1970")}) > 0, "addCase");
    // Gets the connection that open() has set up; false keeps Qt from opening it by itself.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
    db.transaction();
    QSqlQuery q(db);
    for (int i = 1; i <= count; ++i) {
        q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, 1)"));
        q.addBindValue(i);
        q.addBindValue(examination(i));
        q.exec();
    }
    db.commit();
}

// Counts all entries of the picture list, results texts as well as pictures.
int listed(CapillaryModuleCapi& module)
{
    return module.moduleWindow()->picFolder->count();
}

void BM_SnapshotHandOver(benchmark::State& state)
{
    const int pictures = int(state.range(0));
    CapiDatabase database;
    prepare(QStringLiteral("snapshot%1").arg(pictures), database, 1);
    const QByteArray picture = snapshot();
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
        db.transaction();
        QSqlQuery q(db);
        // Made once and bound to every row, as all rows hold the same picture.
        const QByteArray thumbnail = CapiDatabase::makeThumbnail(QStringLiteral("t.jpg"), picture);
        for (int i = 1; i <= pictures; ++i) {
            q.prepare(QStringLiteral("INSERT INTO files VALUES (?, 1, ?, 'R5', ?, ?, ?)"));
            q.addBindValue(i);
            q.addBindValue(examination(1));
            // The number is padded to three digits, so i = 7 gives "08.007.00"; the names differ
            // and keep their order as text.
            q.addBindValue(QStringLiteral("JD R5-A 01-01-2010 08.%1.00.jpg").arg(i, 3, 10, QLatin1Char('0')));
            q.addBindValue(picture);
            q.addBindValue(thumbnail);
            q.exec();
        }
        db.commit();
    }
    const QString folder = tmp().filePath(QStringLiteral("snapshotModule%1").arg(pictures)) + QLatin1Char('/');
    QDir().mkpath(folder);
    // Made after the rows are committed and after the database, so it is destroyed before the
    // database it points to.
    CapillaryModuleCapi module(nullptr, &database, folder);
    module.openCase(1);
    int n = 0;
    for (auto _ : state) {
        const QString base = QStringLiteral("JD R5-A 02-01-2010 09.00.%1").arg(n++, 2, 10, QLatin1Char('0'));
        // Taken before the first save; the picture and its text each add an entry, hence 2 more.
        const int expected = listed(module) + 2;
        setUpStored(module.saveFile(base + QStringLiteral(".jpg"), picture), "saveFile");
        setUpStored(module.saveFile(base + QStringLiteral(".txt"), "Image Name:\tsnapshot\n"), "saveFile");
        QElapsedTimer guard;
        guard.start();
        // The list is refreshed from the event loop, not by the time saveFile() returns, so events
        // are run until both entries show, and that wait is part of the time. The 60-second limit
        // turns a list that is not refreshed into an error instead of an endless loop.
        while (listed(module) < expected && guard.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (listed(module) < expected)
            state.SkipWithError("the list was not refreshed");
    }
    // Writes still waiting are finished off the clock, while the module and its database both
    // exist.
    module.flushPendingWrites();
}
BENCHMARK(BM_SnapshotHandOver)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(10)->Arg(30)->Arg(100);

// The number of examinations is the size measured; the case has no files. One module serves all
// rounds, so from the second round on the case is opened again over itself.
void BM_OpenCase(benchmark::State& state)
{
    const int examinations = int(state.range(0));
    CapiDatabase database;
    prepare(QStringLiteral("open%1").arg(examinations), database, examinations);
    const QString folder = tmp().filePath(QStringLiteral("openModule%1").arg(examinations)) + QLatin1Char('/');
    QDir().mkpath(folder);
    CapillaryModuleCapi module(nullptr, &database, folder);
    for (auto _ : state)
        module.openCase(1);
    module.flushPendingWrites();
}
BENCHMARK(BM_OpenCase)->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(100)->Arg(300)->Arg(1000);
}

int main(int argc, char** argv)
{
    // Set ahead of QApplication, which reads the variable as it starts; a value already set from
    // outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Keeps the settings written by prepare() in the temporary folder; it acts only on settings
    // objects made after it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
