// The body-map tab while the user waits, set up as the program has it: the combined module
// shown with both tabs, photos of a camera's detail (JPEGs of a camera's size, not flat
// colour), and the event loop run until the screen is painted.
// - opening a case whose newest examination has ten 2000 x 1500 photo views: the first opening in a fresh process (run as a child of this benchmark, so no earlier
//   opening warmed anything) and the reopening in that process;
// - the same reopening in this process, many times;
// - the history popup of a mole followed up through 50 examinations with three pictures each;
// - a received 4000 x 3000 photo from its arrival to the filled slot with the report page
//   refreshed, with N views already stored (0, 4, 9), so any growth with the views shows.
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "modules/dermatoscopy/module/DermoModuleCombined.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/device/Camera.h"
#include "modules/dermatoscopy/window/DermoIconView.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "bench/BodyMapPictures.h"
#include "bench/SetUpCheck.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {
const char* const FreshProcessFlag = "--open-in-fresh-process";

QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

using BodyMapPictures::jpeg;
using BodyMapPictures::photo;

// Runs the event loop until nothing is left to do: what the screen shows is painted.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void useDatabaseIn(const QString& folder)
{
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder);
}

// A database of its own with one case, in a folder named after the benchmark.
struct Case
{
    explicit Case(const QString& name)
        : folder(tmp().filePath(name) + QLatin1Char('/'))
    {
        QDir().mkpath(folder + QStringLiteral("temp"));
        useDatabaseIn(folder);
        setUpStored(db.open(), "open");
        caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    }
    QSqlDatabase connection() const { return QSqlDatabase::database(QStringLiteral("dermoDatabase"), false); }
    // Photo views of slots 2 onwards, stored as a received photo is (JPEG of quality 100).
    void addViews(const QString& exam, int count)
    {
        connection().transaction();
        for (int i = 0; i < count; ++i) {
            const QByteArray view = jpeg(photo(2000, 1500, i), 100);
            viewBytes += view.size();
            setUpStored(db.writeViewsToDatabase(caseId, exam, 2 + i, view), "writeViewsToDatabase");
        }
        connection().commit();
    }

    QString folder;
    DermoDatabase db;
    int caseId = 0;
    qint64 viewBytes = 0;
};

// The case of the opening benchmarks: ten photo views on its one examination.
void fillOpeningCase(Case& c)
{
    c.addViews(c.db.addExamination(c.caseId), 10);
}

// The module as the main window shows it in its dock.
DermoModuleCombined* shownModule(PatientDatabase* db)
{
    auto* module = new DermoModuleCombined(nullptr, db);
    module->resize(470, 740);
    module->show();
    settle();
    return module;
}

double openCase(DermoModuleCombined* module, int caseId)
{
    QElapsedTimer clock;
    clock.start();
    module->openCase(caseId);
    settle();
    return clock.nsecsElapsed() / 1e6;
}

// The child's part: the first opening in this process, then the reopening; prints both in ms.
int openInFreshProcess(const QString& folder, int caseId)
{
    useDatabaseIn(folder);
    DermoDatabase db;
    if (!db.open())
        return 1;
    DermoModuleCombined* module = shownModule(&db);
    const double first = openCase(module, caseId);
    const double again = openCase(module, caseId);
    std::printf("%.3f %.3f\n", first, again);
    delete module;
    return 0;
}
}

static void BM_FirstOpeningInAFreshProcess(benchmark::State& state)
{
    Case c(QStringLiteral("fresh"));
    fillOpeningCase(c);
    double again = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(FreshProcessFlag), c.folder, QString::number(c.caseId)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        const QList<QByteArray> times = child.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(times.value(0).toDouble() / 1000);
        again += times.value(1).toDouble();
    }
    state.counters["reopening_ms"] = again / std::max<qint64>(1, state.iterations());
}
BENCHMARK(BM_FirstOpeningInAFreshProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

static void BM_ReopenCaseWithTenViews(benchmark::State& state)
{
    Case c(QStringLiteral("open"));
    fillOpeningCase(c);
    DermoModuleCombined* module = shownModule(&c.db);
    openCase(module, c.caseId);
    for (auto _ : state)
        openCase(module, c.caseId);
    state.counters["views_MB"] = c.viewBytes / 1e6;
    delete module;
}
BENCHMARK(BM_ReopenCaseWithTenViews)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_HistoryOf50Examinations(benchmark::State& state)
{
    Case c(QStringLiteral("history"));
    BodyMapPictures::followMole(c.db, c.caseId, 50);
    DermoModuleBase tab(nullptr, &c.db, c.folder + QStringLiteral("temp/"));
    tab.openCase(c.caseId);
    tab.imageIconClicked(BodyMapPictures::MoleSlot);
    for (auto _ : state) {
        tab.getWindow()->history->hide();
        tab.mouseHoverEvent(BodyMapPictures::MoleX, BodyMapPictures::MoleY, 100, 100, true);
    }
}
BENCHMARK(BM_HistoryOf50Examinations)->Unit(benchmark::kMillisecond);

static void BM_ReceivedPhotoToSlot(benchmark::State& state)
{
    const int stored = int(state.range(0));
    Case c(QStringLiteral("received%1").arg(stored));
    c.addViews(c.db.addExamination(c.caseId), stored);
    DermoModuleCombined* module = shownModule(&c.db);
    module->openCase(c.caseId);
    auto* body = module->findChild<QTabWidget*>();
    DermoModuleBase* tab = module->findChild<DermoModuleBase*>();
    body->setCurrentWidget(tab);
    settle();
    const int slot = 2 + stored;
    const QByteArray received = jpeg(photo(4000, 3000, 7), 92);
    const QString path = tab->getCamera()->getDestinationFolder() + QStringLiteral("IMG_0001.JPG");
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(received);
        file.close();
        state.ResumeTiming();
        tab->imageReceived(path);
        settle();
        state.PauseTiming();
        if (!tab->getWindow()->iconViews.at(slot)->getHasPicture())
            state.SkipWithError("the slot was not filled");
        if (!tab->getModuleData()->deleteView(slot))
            state.SkipWithError("the view was not deleted");
        tab->getWindow()->clearIconView(slot);
        settle();
        state.ResumeTiming();
    }
    state.counters["photo_MB"] = received.size() / 1e6;
    delete module;
}
BENCHMARK(BM_ReceivedPhotoToSlot)->Arg(0)->Arg(4)->Arg(9)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    if (argc == 4 && qstrcmp(argv[1], FreshProcessFlag) == 0)
        return openInFreshProcess(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
