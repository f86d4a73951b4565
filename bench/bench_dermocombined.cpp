// The combined module while the user waits: another examination chosen in the body tab of
// a case with 1,000 examinations, until both tabs show it.
#include "modules/dermatoscopy/module/DermoModuleCombined.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/window/CapillaryModuleGUI.h"
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "modules/dermatoscopy/module/DermoModuleCapi.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "platform/portabledevice/PortableDevices.h"
#include "platform/portabledevice/SimulatedPortableDevices.h"
#include "bench/SetUpCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// First called in main, before QApplication is made; being static, the folder outlives the locals
// of main and of the benchmark.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}
}

static void BM_BodyTabChoosesAmong1000Examinations(benchmark::State& state)
{
    // Set before open(), so the database goes into the temporary folder. path() ends without a
    // slash, so one is added.
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), tmp().path() + QLatin1Char('/'));
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    QDateTime when(QDate(2020, 1, 1), QTime(8, 0));
    // The clock reads the variable by reference, so moving it on by an hour below changes the time
    // the database sees for the next examination.
    db.setClock([&when] { return when; });
    // One transaction for all the rows; otherwise SQLite would commit each insert on its own. The
    // false takes the connection as db.open() left it instead of opening it.
    QSqlDatabase::database(QStringLiteral("dermoDatabase"), false).transaction();
    for (int i = 0; i < 1000; ++i) {
        setUpStored(!db.addExamination(caseId).isEmpty(), "addExamination");
        when = when.addSecs(3600);
    }
    QSqlDatabase::database(QStringLiteral("dermoDatabase"), false).commit();

    DermoModuleCombined module(nullptr, &db);
    module.openCase(caseId);
    QComboBox* bodySelector = module.bodyTab()->getWindow()->examinationBox;
    // Alternates between entries 1 and 500, because setCurrentIndex() with the index already
    // chosen signals no change and the round would time nothing.
    int index = 1;
    for (auto _ : state) {
        bodySelector->setCurrentIndex(index);
        index = index == 1 ? 500 : 1;
        // No event loop runs in between, so the hand tab must have followed by the time
        // setCurrentIndex() returns.
        if (module.handTab()->getModuleData()->getCurrentExamination() != bodySelector->currentText())
            state.SkipWithError("the hand tab did not follow");
    }
}
BENCHMARK(BM_BodyTabChoosesAmong1000Examinations)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Environment variables come first: QApplication reads the platform when constructed, and the
    // data folder must be redirected before anything looks it up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", tmp().filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    registerSqlCipherDriver();
    SimulatedPortableDevices devices;
    // Only a pointer to a local of main is handed over, so it is taken back below before the
    // object is destroyed.
    PortableDevices::install(&devices);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PortableDevices::install(nullptr);
    return 0;
}
