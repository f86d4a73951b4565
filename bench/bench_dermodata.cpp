// The combined module's data layer: opening a case of 1,000 examinations, and a new
// examination that carries 200 followed-up moles on ten photo views and eight fingers.
#include "modules/dermatoscopy/data/DermoModuleData.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/map/MapScene.h"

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
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

QString useFolder(const QString& name)
{
    const QString folder = tmp().filePath(name) + QLatin1Char('/');
    QDir().mkpath(folder);
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder);
    return folder;
}

QByteArray photo(int seed)
{
    QImage image(2000, 1500, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 100, 200));
    QPainter painter(&image);
    for (int i = 0; i < 300; ++i)
        painter.drawEllipse(QPoint((i * 67 + seed) % 2000, (i * 41) % 1500), 4 + i % 25, 3 + i % 18);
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
    db.open();
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    {
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        QSqlQuery q(connection);
        for (int e = 1; e <= 1000; ++e) {
            q.prepare(QStringLiteral("INSERT INTO examinations VALUES (?, ?, ?)"));
            q.addBindValue(e);
            q.addBindValue(QStringLiteral("%1-01-2000 %2.%3").arg(1 + e % 28).arg(e / 60 % 24).arg(e % 60));
            q.addBindValue(caseId);
            q.exec();
        }
        connection.commit();
    }
    DermoModuleData data(&db, tmp().path());
    for (auto _ : state) {
        data.openCase(caseId);
        data.openExamination(data.getCurrentExamination());
    }
}
BENCHMARK(BM_OpenCaseOf1000Examinations)->Unit(benchmark::kMillisecond);

void BM_NewExaminationCarrying200Moles(benchmark::State& state)
{
    useFolder(QStringLiteral("carry"));
    DermoDatabase db;
    db.open();
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    DermoModuleData data(&db, tmp().path());
    int day = 1;
    db.setClock([&day] { return QDateTime(QDate(2024, 1, 1).addDays(day), QTime(10, 0)); });
    const QString first = db.addExamination(caseId);
    {
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        db.moleTolerance = 27;
        for (int view = 2; view < 12; ++view) {
            db.writeViewsToDatabase(caseId, first, view, photo(view));
            for (int m = 0; m < 20; ++m)
                db.writeFlags(caseId, first, view, 60 + 90 * m, 100 + 60 * view, 1);
        }
        for (const char* finger : {"L2", "L3", "L4", "L5", "R2", "R3", "R4", "R5"}) {
            const QPoint p = MapScene::fingerToPoint(QString::fromLatin1(finger));
            db.moleTolerance = 1;
            db.writeFlags(caseId, first, 1000, p.x(), p.y(), 1);
        }
        connection.commit();
    }
    for (auto _ : state) {
        state.PauseTiming();
        data.openCase(caseId);
        data.openExamination(first);
        ++day;
        db.moleTolerance = 27;
        state.ResumeTiming();
        data.newExamination();
        state.PauseTiming();
        db.deleteExamination(caseId, data.getCurrentExamination());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewExaminationCarrying200Moles)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
