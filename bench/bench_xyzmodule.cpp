// The XYZ module storing one height picture of 5184 x 1944 into an inspection that holds
// 100 pictures: the JPEG file in the module folder, the values signal, the row in the case
// and the refresh of the module folder that follows every stored file.
#include "framework/database/sql/SqlCipherDriver.h"
#include "imaging/scene/MeasureData.h"
#include "modules/industry/database/XYZDatabase.h"
#include "modules/industry/module/XYZModuleBase.h"
#include "platform/serial/SerialPortLister.h"
#include "tests/support/FakePrompts.h"
#include "bench/SetUpCheck.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// The inspection starts with 100 x 307,200 bytes, about 29 MB of pictures.
constexpr int Pictures = 100;
constexpr int PictureSize = 300 * 1024;

// No instrument: the module's first connection attempt finds nothing.
class NoPorts : public SerialPortLister
{
public:
    QList<SerialPortEntry> availablePorts() override { return {}; }
};

void BM_SaveHeightPicture(benchmark::State& state)
{
    QTemporaryDir dir;
    // The temporary QSettings object writes its value out when it is destroyed at the end of this
    // statement. main() has already pointed the user scope at a temporary folder, so no real
    // settings are touched.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Telvaro", "Corvane")
        .setValue("XYZMeasurements/databaseDir", dir.path() + "/");
    NoPorts ports;
    // The lister is installed by address, so it has to be taken out again before ports goes out of
    // scope.
    SerialPortLister::install(&ports);
    FakePrompts prompts;
    XYZDatabase db;
    setUpStored(db.open(), "open");
    const int id = db.addCase({"Pump", "P-7", "Company", "Operator"});
    const QString date = db.addExamination(id);
    QSqlDatabase conn = QSqlDatabase::database(db.name, false);
    // Passing false above takes the connection as it stands, without opening it. The transaction
    // spares the setup writes on it a commit each.
    conn.transaction();
    QByteArray data(PictureSize, Qt::Uninitialized);
    for (int i = 0; i < Pictures; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(data.data()), PictureSize / 4);
        setUpStored(db.writeFileToDatabase(id, {QString("picture%1.jpg").arg(i)}, data, date), "writeFileToDatabase");
    }
    conn.commit();

    // The module gets the addresses of record, current and db and the path of folder. All are
    // declared before it and are therefore destroyed after it.
    measureData record;
    GraphicsScene* current = nullptr;
    QTemporaryDir folder;
    XYZModuleBase module(nullptr, &db, folder.path() + "/", &current, &record);
    module.openCase(id);
    QImage picture(5184, 1944, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); x += 8)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    int n = 0;
    for (auto _ : state)
        module.saveXYZImage(picture, QString("ZMeasurement-%1.jpg").arg(n++));
    // Called after the loop, so its time is not counted, and while the database and folders still
    // exist.
    module.flushPendingWrites();
    SerialPortLister::install(nullptr);
}
BENCHMARK(BM_SaveHeightPicture)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QStandardPaths::setTestModeEnabled(true);
    // Has to come before the first QSettings object is made, or that one would use the real
    // location.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path() + "/config");
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
