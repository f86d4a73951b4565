// The combined module's data layer: opening a case of 1,000 examinations, a new
// examination that carries 200 followed-up moles on ten photo views and eight fingers,
// the window's views of an examination, and a case export.
#include "modules/dermatoscopy/data/DermoModuleData.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/map/MapScene.h"
#include "bench/SetUpCheck.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {
// One folder for the whole program, deleted at exit; useFolder() gives each benchmark its own part
// of it.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// Creates the subfolder and stores it as the database folder, with the closing slash. The
// benchmarks call it before DermoDatabase::open(), and their different names keep their databases
// apart.
QString useFolder(const QString& name)
{
    const QString folder = tmp().filePath(name) + QLatin1Char('/');
    QDir().mkpath(folder);
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder);
    return folder;
}

// The seed turns the hue and shifts the ellipses, so views get different pictures: seed 2 gives
// hue 74, seed 11 gives 407 % 360 = 47. The same seed gives the same picture again.
QByteArray photo(int seed)
{
    QImage image(2000, 1500, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 100, 200));
    QPainter painter(&image);
    for (int i = 0; i < 300; ++i)
        painter.drawEllipse(QPoint((i * 67 + seed) % 2000, (i * 41) % 1500), 4 + i % 25, 3 + i % 18);
    // Painting has to end before the image is read for saving.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 90);
    return data;
}

void BM_OpenCaseOf1000Examinations(benchmark::State& state)
{
    useFolder(QStringLiteral("open"));
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    {
        // The block drops this handle and its query before the measurement starts. The false takes
        // the connection that db.open() made without opening it again.
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        QSqlQuery q(connection);
        for (int e = 1; e <= 1000; ++e) {
            q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, ?)"));
            q.addBindValue(e);
            // Hour and minute come from e / 60 and e % 60, so no two of the 1000 texts are equal,
            // though the day repeats every 28: 61 gives "6-01-2000 1.1", 1000 gives "21-01-2000
            // 16.40".
            q.addBindValue(QStringLiteral("%1-01-2000 %2.%3").arg(1 + e % 28).arg(e / 60 % 24).arg(e % 60));
            q.addBindValue(caseId);
            q.exec();
        }
        connection.commit();
    }
    DermoModuleData data(&db, tmp().path());
    for (auto _ : state) {
        data.openCase(caseId);
        // The examination is named by the data object itself, so this opens whichever one
        // openCase() made current.
        data.openExamination(data.getCurrentExamination());
    }
}
BENCHMARK(BM_OpenCaseOf1000Examinations)->Unit(benchmark::kMillisecond);

void BM_NewExaminationCarrying200Moles(benchmark::State& state)
{
    useFolder(QStringLiteral("carry"));
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    DermoModuleData data(&db, tmp().path());
    int day = 1;
    // Time moves only when day does: the first examination is dated 2 January 2024, and the first
    // timed round, with day at 2, falls on 3 January.
    db.setClock([&day] { return QDateTime(QDate(2024, 1, 1).addDays(day), QTime(10, 0)); });
    const QString first = db.addExamination(caseId);
    {
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        // Set before the flags are written; the finger loop below uses another value.
        db.moleTolerance = 27;
        for (int view = 2; view < 12; ++view) {
            setUpStored(db.writeViewsToDatabase(caseId, first, view, photo(view)), "writeViewsToDatabase");
            for (int m = 0; m < 20; ++m)
                setUpStored(db.writeFlags(caseId, first, view, 60 + 90 * m, 100 + 60 * view, 1), "writeFlags");
        }
        for (const char* finger : {"L2", "L3", "L4", "L5", "R2", "R3", "R4", "R5"}) {
            // The fingers have no photo here: their flags go under view 1000, at the points
            // MapScene gives for their names.
            const QPoint p = MapScene::fingerToPoint(QString::fromLatin1(finger));
            db.moleTolerance = 1;
            setUpStored(db.writeFlags(caseId, first, 1000, p.x(), p.y(), 1), "writeFlags");
        }
        connection.commit();
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Goes back to the first examination, so each round carries over the same moles and not
        // those of the examination deleted at the end of the last round.
        data.openCase(caseId);
        data.openExamination(first);
        // Gives the new examination a date of its own.
        ++day;
        // The set-up ended with a tolerance of 1 for the fingers, so the value for the photo views
        // is put back.
        db.moleTolerance = 27;
        state.ResumeTiming();
        setUpStored(data.newExamination(), "newExamination");
        state.PauseTiming();
        // Takes the round's examination out again, untimed, so that the case doesn't grow from
        // round to round.
        setUpStored(db.deleteExamination(caseId, data.getCurrentExamination()), "deleteExamination");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewExaminationCarrying200Moles)->Unit(benchmark::kMillisecond)->Iterations(5);

// Ten photo views of 2000 x 1500, each with a few moles: what the window shows per examination.
void BM_ViewsOfAnExamination(benchmark::State& state)
{
    useFolder(QStringLiteral("views"));
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    const QString examination = db.addExamination(caseId);
    for (int view = 2; view < 12; ++view) {
        setUpStored(db.writeViewsToDatabase(caseId, examination, view, photo(view)), "writeViewsToDatabase");
        // Five moles in a row at y 700, with x from 100 to 1300.
        for (int m = 0; m < 5; ++m)
            setUpStored(db.writeFlags(caseId, examination, view, 100 + 300 * m, 700, 0), "writeFlags");
    }
    DermoModuleDataDermo data(&db, tmp().path());
    // The case and the examination are opened once, outside the loop, so only getViews() is timed.
    data.openCase(caseId);
    data.openExamination(examination);
    for (auto _ : state)
        benchmark::DoNotOptimize(data.getViews());
}
BENCHMARK(BM_ViewsOfAnExamination)->Unit(benchmark::kMillisecond);

// Five examinations, 500 files: 200 pictures of 1600 x 1200 with their texts and 100 sound
// notes, on photo views of 2000 x 1500.
void BM_ExportCase(benchmark::State& state)
{
    useFolder(QStringLiteral("export"));
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    int day = 1;
    // Steps on at every reading, so the five examinations created below fall on different days
    // without any change to day in the loop.
    db.setClock([&day] { return QDateTime(QDate(2024, 1, 1).addDays(day++), QTime(10, 0)); });
    QByteArray picture;
    {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(QColor(200, 160, 140));
        QPainter painter(&image);
        for (int i = 0; i < 200; ++i)
            painter.drawEllipse(QPoint((i * 53) % 1600, (i * 31) % 1200), 3 + i % 20, 2 + i % 14);
        painter.end();
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "jpg", 90);
    }
    const QByteArray view = photo(7);
    // Filler of 400,000 bytes, stored under a .wav name; it isn't playable sound.
    const QByteArray sound(400000, 'w');
    {
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        db.moleTolerance = 4;
        for (int e = 0; e < 5; ++e) {
            const QString examination = db.addExamination(caseId);
            for (int v = 2; v < 6; ++v)
                setUpStored(db.writeViewsToDatabase(caseId, examination, v, view), "writeViewsToDatabase");
            for (int p = 0; p < 40; ++p) {
                // The remainder picks one of views 2 to 5 and the quotient one of ten columns, so
                // each picture has a place of its own: p = 5 goes to view 3 at x 250, p = 39 to
                // view 5 at x 1450.
                const int v = 2 + p % 4;
                const int x = 100 + 150 * (p / 4);
                setUpStored(
                    db.writeFileToDatabase(caseId, examination, v, x, 500, QStringLiteral("p%1.jpg").arg(p), picture),
                    "writeFileToDatabase");
                // Same view, place and base name as the picture, so the text lies beside it:
                // p5.txt with p5.jpg.
                setUpStored(
                    db.writeFileToDatabase(caseId, examination, v, x, 500, QStringLiteral("p%1.txt").arg(p), "results"),
                    "writeFileToDatabase");
                setUpStored(db.writeFlags(caseId, examination, v, x, 500, 0), "writeFlags");
            }
            // The same formula as for the pictures, so the 20 notes share the places of the first
            // 20 pictures: note 7 and picture 7 are both in view 5 at x 250.
            for (int n = 0; n < 20; ++n)
                setUpStored(db.writeFileToDatabase(caseId, examination, 2 + n % 4, 100 + 150 * (n / 4), 500,
                                QStringLiteral("A%1.wav").arg(n), sound),
                    "writeFileToDatabase");
        }
        connection.commit();
    }
    DermoModuleDataDermo data(&db, tmp().path());
    data.openCase(caseId);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new folder each round (out0, out1) means an export never meets the files of the one
        // before; making it is left out of the time.
        const QString target = tmp().filePath(QStringLiteral("out%1").arg(round++));
        QDir().mkpath(target);
        state.ResumeTiming();
        benchmark::DoNotOptimize(data.exportCaseToDir(target));
    }
}
BENCHMARK(BM_ExportCase)->Unit(benchmark::kMillisecond)->Iterations(2);
}

int main(int argc, char** argv)
{
    // Must precede QApplication, which chooses its platform plugin in its constructor. A platform
    // set from outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QSettings objects that already exist keep their old path, so this comes before useFolder()
    // writes its first setting.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    // The driver has to be known to Qt before the first benchmark opens a database.
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
