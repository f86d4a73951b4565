// The hand-map module widget: opening a case of 1,000 examinations (flags on all eight
// fingers, 10 pictures at R5 of the newest), and selecting the second examination; and
// filling the history popup of a finger followed up through N older examinations with
// 6 stored pictures each.
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/database/CapiDatabase.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "tests/modules/capillaroscopy/TestCapillaryModule.h"
#include "bench/SetUpCheck.h"

namespace {
// Each benchmark puts its database and its module folder under this one folder, which is deleted
// with all its contents when the process exits.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// A plain picture is enough here: it is encoded before the loops and serves as the stored picture
// or as the source of a thumbnail.
QByteArray picture()
{
    QImage image(1280, 960, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 90);
    return bytes;
}

// Examination i is i hours after 08:00 on 1 January 2010: i = 1 gives "01-01-2010 09.00" and i =
// 24 gives "02-01-2010 08.00". The day comes first, so these names do not sort by date as plain
// text.
QString examination(int i)
{
    return QDateTime(QDate(2010, 1, 1), QTime(8, 0)).addSecs(3600 * i).toString(QStringLiteral("dd-MM-yyyy hh.mm"));
}

// Expects an empty database, since the examination ids 1 to 1000 are fixed and all rows refer to
// case 1. The examinations go in by direct SQL in one transaction; the flags and pictures follow
// through CapiDatabase once that is committed.
void fill(CapiDatabase& database)
{
    setUpStored(database.addCase({QStringLiteral("John"), QStringLiteral("Doe"), QStringLiteral("ID-1"), QStringLiteral("1-01-1970")}) > 0, "addCase");
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
    db.transaction();
    QSqlQuery q(db);
    for (int i = 1; i <= 1000; ++i) {
        q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, 1)"));
        q.addBindValue(i);
        q.addBindValue(examination(i));
        q.exec();
    }
    db.commit();
    const QString newest = examination(1000);
    // Writes an entry for each finger in FingerOrder, with 0 for R5 and 1 for the others.
    for (const QString& finger : FingerOrder)
        setUpStored(database.writeFlags(1, newest, finger, finger == QLatin1String("R5") ? 0 : 1), "writeFlags");
    const QByteArray data = picture();
    for (int p = 0; p < 10; ++p)
        setUpStored(database.writeFileToDatabase(1, {QStringLiteral("p%1.jpg").arg(p), newest, QStringLiteral("R5")}, data), "writeFileToDatabase");
}

void BM_OpenCaseAndSelect(benchmark::State& state)
{
    const QString folder = tmp().filePath(QStringLiteral("db")) + QLatin1Char('/');
    const QString module = tmp().filePath(QStringLiteral("module")) + QLatin1Char('/');
    QDir().mkpath(folder);
    QDir().mkpath(module);
    AppSettings().setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    CapiDatabase database;
    setUpStored(database.open(), "open");
    // The rows are in place before the widget is made, so filling is neither timed nor seen by it.
    fill(database);
    TestCapillaryModule widget(&database, module);
    for (auto _ : state) {
        widget.openCase(1);
        // Index 1 is the second entry. QComboBox signals only a real change of index, so the
        // selection costs something only when openCase() has left the selector on another entry.
        widget.window()->examinationBox->setCurrentIndex(1);
    }
}
BENCHMARK(BM_OpenCaseAndSelect)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HistoryPopup(benchmark::State& state)
{
    const int older = int(state.range(0));
    // Each size has its own folder, so its database starts empty and the fixed ids do not clash
    // with those of another size.
    const QString folder = tmp().filePath(QStringLiteral("history%1").arg(older)) + QLatin1Char('/');
    const QString module = tmp().filePath(QStringLiteral("historyModule%1").arg(older)) + QLatin1Char('/');
    QDir().mkpath(folder);
    QDir().mkpath(module);
    AppSettings().setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    CapiDatabase database;
    setUpStored(database.open(), "open");
    setUpStored(database.addCase({QStringLiteral("John"), QStringLiteral("Doe"), QStringLiteral("ID-1"), QStringLiteral("1-01-1970")}) > 0, "addCase");
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("CorvaneData"), false);
        db.transaction();
        QSqlQuery q(db);
        // Snapshot-sized rows; their thumbnails are what the popup reads.
        QByteArray data(300 * 1024, Qt::Uninitialized);
        // A cheap fixed pattern in place of random bytes: the low byte of i * 131, mixed with i /
        // 128. For i = 128 that is 0x80 xor 1, or 0x81.
        for (int i = 0; i < data.size(); ++i)
            data[i] = char((i * 131) ^ (i >> 7));
        // Made once from a real picture and bound to every row, because the filler data is not an
        // image a thumbnail could be made from.
        const QByteArray thumbnail = CapiDatabase::makeThumbnail(QStringLiteral("t.jpg"), picture());
        int id = 1;
        // One examination more than the older ones: the newest is stored without files, and the
        // loop ends there. With older = 10 there are 11 examinations and 60 file rows.
        for (int e = 1; e <= older + 1; ++e) {
            q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, 1)"));
            q.addBindValue(e);
            q.addBindValue(examination(e));
            q.exec();
            if (e == older + 1)
                break;
            for (int p = 0; p < 6; ++p) {
                q.prepare(QStringLiteral("INSERT INTO files VALUES (?, 1, ?, 'R3', ?, ?, ?)"));
                q.addBindValue(id++);
                q.addBindValue(examination(e));
                q.addBindValue(QStringLiteral("p%1.jpg").arg(p));
                q.addBindValue(data);
                q.addBindValue(thumbnail);
                q.exec();
            }
        }
        db.commit();
    }
    TestCapillaryModule widget(&database, module);
    // Opened once, off the clock; the loop times only the hover.
    widget.openCase(1);
    for (auto _ : state) {
        widget.mouseHoverEvent(4, QStringLiteral("R3"));
        // Hides the popup without timing it, so that each timed hover starts with it hidden.
        state.PauseTiming();
        widget.window()->history->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryPopup)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(10)->Arg(30)->Arg(100);
}

int main(int argc, char** argv)
{
    // Lets the widgets run without a display unless a platform was chosen from outside.
    // QApplication picks its platform when it is constructed, so this has to come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
