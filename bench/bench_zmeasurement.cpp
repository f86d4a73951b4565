// The Z view's stop point: composing the 2592 x 1944 live frame with its circle and
// captions and the kept start picture into one picture (a user waits after pressing).
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "imaging/scene/MeasureData.h"
#include "modules/industry/measurement/ZMeasurement.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void BM_StopPointPicture(benchmark::State& state)
{
    measureData record;
    // Font and brush are set before the scene is built on this record.
    record.textFont = QFont("Verdana", 18);
    record.textBrush = QBrush(Qt::yellow);
    VideoScene scene(nullptr, &record);
    VideoView view(&scene);
    QImage frame(2592, 1944, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    view.setFrame(&frame);
    view.doUpdate();
    // The measurement takes the address of this pointer, so current has to stay alive as long as z
    // does.
    GraphicsScene* current = &scene;
    ZMeasurement z(nullptr, &current, &record);
    // The start picture is made once, before the counter is connected, so it is neither timed nor
    // counted. The timed call differs from it in its text and its last argument.
    z.saveImage("Z-Measurment: Start z:1.234 [mm]", "ZMeasurement-", 10, 10, false, false);
    int pictures = 0;
    // Connected without a receiver object, the lambda runs directly inside the emitting call, so
    // the counter is up to date when the loop ends.
    QObject::connect(&z, &XYZMeasurement::saveImageSignal, [&pictures](QImage, QString) { ++pictures; });
    for (auto _ : state)
        z.saveImage("Z-Measurment: Stop z:3.5 [mm]\nZ-Measurment: From Start:2.266 [mm]", "ZMeasurement-", 10, 10,
            false, true);
    // Every timed call must have delivered exactly one picture; otherwise the timing would
    // describe work that was not done.
    if (pictures != int(state.iterations()))
        state.SkipWithError("no picture");
}
BENCHMARK(BM_StopPointPicture)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path() + "/config");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
