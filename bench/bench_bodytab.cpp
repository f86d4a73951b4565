// The body-map tab while the user waits: opening a case whose newest examination has ten
// 2000 x 1500 photo views and 300 files, until the front picture, its moles and its files
// are shown; the history popup of a mole followed up through 50 examinations with three
// pictures each; and a received 2592 x 1944 photo from its arrival to the filled slot.
#include "modules/dermatoscopy/module/DermoModuleBase.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/device/Camera.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 160, 140));
    QPainter painter(&image);
    for (int i = 0; i < 300; ++i)
        painter.drawEllipse(QPoint((i * 67) % width, (i * 41) % height), 4 + i % 25, 3 + i % 18);
    return image;
}

QByteArray jpeg(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 90);
    return data;
}

// A database of its own with one case, and the tab on it.
struct Tab
{
    explicit Tab(const QString& name)
    {
        const QString folder = tmp().filePath(name) + QLatin1Char('/');
        QDir().mkpath(folder + QStringLiteral("temp"));
        AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder);
        db.open();
        caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
        tempFolder = folder + QStringLiteral("temp/");
    }
    ~Tab() { delete tab; }
    void start() { tab = new DermoModuleBase(nullptr, &db, tempFolder); }
    QSqlDatabase connection() const { return QSqlDatabase::database(QStringLiteral("dermoDatabase"), false); }

    DermoDatabase db;
    int caseId = 0;
    QString tempFolder;
    DermoModuleBase* tab = nullptr;
};
}

static void BM_OpenCaseWithTenViews(benchmark::State& state)
{
    Tab t(QStringLiteral("open"));
    const QString exam = t.db.addExamination(t.caseId);
    const QByteArray view = jpeg(photo(2000, 1500));
    const QByteArray picture = jpeg(photo(1600, 1200));
    t.connection().transaction();
    t.db.moleTolerance = 0;
    for (int slot = 2; slot < 12; ++slot)
        t.db.writeViewsToDatabase(t.caseId, exam, slot, view);
    for (int i = 0; i < 150; ++i) {
        const int slot = i % 2;   // the body pictures' moles
        const QPoint at(40 + (i % 15) * 15, 60 + (i / 15) * 35);
        t.db.writeFileToDatabase(t.caseId, exam, slot, at.x(), at.y(), QStringLiteral("p%1.jpg").arg(i), picture);
        t.db.writeFileToDatabase(t.caseId, exam, slot, at.x(), at.y(), QStringLiteral("p%1.txt").arg(i), "results");
        t.db.writeFlags(t.caseId, exam, slot, at.x(), at.y(), i % 3);
    }
    t.connection().commit();
    t.start();
    for (auto _ : state)
        t.tab->openCase(t.caseId);
}
BENCHMARK(BM_OpenCaseWithTenViews)->Unit(benchmark::kMillisecond);

static void BM_HistoryOf50Examinations(benchmark::State& state)
{
    Tab t(QStringLiteral("history"));
    int day = 0;
    t.db.setClock([&day] { return QDateTime(QDate(2020, 1, 1).addDays(day++), QTime(10, 0)); });
    const QByteArray view = jpeg(photo(400, 300));
    const QByteArray picture = jpeg(photo(1600, 1200));
    t.connection().transaction();
    t.db.moleTolerance = 0;
    for (int e = 0; e < 50; ++e) {
        const QString exam = t.db.addExamination(t.caseId);
        t.db.writeViewsToDatabase(t.caseId, exam, 2, view);
        for (int p = 0; p < 3; ++p) {
            t.db.writeFileToDatabase(t.caseId, exam, 2, 150, 80, QStringLiteral("e%1p%2.jpg").arg(e).arg(p), picture);
            t.db.writeFileToDatabase(t.caseId, exam, 2, 150, 80, QStringLiteral("e%1p%2.txt").arg(e).arg(p), "r");
        }
        t.db.writeFlags(t.caseId, exam, 2, 150, 80, e == 49 ? 4 : 1);
    }
    t.connection().commit();
    t.start();
    t.tab->openCase(t.caseId);
    t.tab->imageIconClicked(2);
    for (auto _ : state) {
        t.tab->getWindow()->history->hide();
        t.tab->mouseHoverEvent(150, 80, 100, 100, true);
    }
}
BENCHMARK(BM_HistoryOf50Examinations)->Unit(benchmark::kMillisecond);

static void BM_ReceivedPhotoToSlot(benchmark::State& state)
{
    Tab t(QStringLiteral("received"));
    t.db.addExamination(t.caseId);
    t.start();
    t.tab->openCase(t.caseId);
    const QByteArray received = jpeg(photo(2592, 1944));
    const QString path = t.tab->getCamera()->getDestinationFolder() + QStringLiteral("IMG_0001.JPG");
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(received);
        file.close();
        state.ResumeTiming();
        t.tab->imageReceived(path);
        state.PauseTiming();
        t.tab->getModuleData()->deleteView(2);
        t.tab->getWindow()->clearIconView(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReceivedPhotoToSlot)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
