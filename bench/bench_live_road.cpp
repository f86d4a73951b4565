// The whole live road: device layer → CaptureThread → TrackController → a direct receiver
// calling VideoView::setFrame → the view's 5 ms tick → the pixmap on the scene. Per source:
// delay from the frame's last raw byte to its first showing as the pixmap (median, 95th
// percentile, maximum), frames produced, announced, shown, shown again (an old frame, counted
// apart and without a delay) and replaced unshown, and the events posted to
// the GUI thread per frame; then QPixmap::fromImage per tick at four sizes and the resident
// memory each second of a long run. A timing program run by hand:
//   bench_live_road [seconds per source, default 10] [soak seconds, default 60]
// For the RK410 the last raw byte lies inside the camera library: the figure here is poll to
// shown; add bench_sim_end_to_end's last-byte-to-reader figure to it.
#include "capture/controller/TrackController.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "capture/thread/CaptureThread.h"
#include "imaging/scene/MeasureData.h"
#include "platform/capkit/KitSim.h"
#include "platform/simdevices/SimDevices.h"
#include "platform/videoinput/SimulatedVideoDevice.h"
#include "platform/videoinput/VideoInputKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <unordered_set>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Counts the queued calls and posted events the GUI thread's objects receive.
class PostedCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++posted;
        return false;
    }
    int posted = 0;
};

struct Source {
    const char* label;
    int index;          // in the device list
    int width;          // 0: the device's default
    int height;
    bool numbered;      // frames carry their number (simulated devices)
    const char* kitName = nullptr;   // a capture-kit device: its acquisition times
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void runSource(const Source& source, int seconds, PostedCounter& counter, bool soak)
{
    measureData data;
    VideoScene scene(nullptr, &data);
    VideoView view(&scene);
    view.stopTimer();   // ticked below at 5 ms, so the tick can time the shown pixmap
    std::atomic<int> announced{ 0 };
    std::atomic<int64_t> lastHandOver{ 0 };
    std::atomic<int> replaced{ 0 };
    std::atomic<bool> pending{ false };
    auto* controller = new TrackController;
    QObject::connect(controller, &TrackController::updateVideoSignal, controller, [&](QImage* image) {
        view.setFrame(image);
        ++announced;
        if (pending.exchange(true))
            ++replaced;
        lastHandOver = Clock::now().time_since_epoch().count();
    }, Qt::DirectConnection);
    if (source.width > 0)
        controller->initCamera(source.index, source.width, source.height);
    else
        controller->initCamera(source.index);
    const uint64_t producedBefore = videoinput::SimulatedVideoDevice::framesProduced(source.index);
    counter.posted = 0;
    controller->startTracking();
    std::vector<double> latencies;
    int shown = 0;
    int reshown = 0;
    std::unordered_set<uint32_t> shownNumbers;
    int64_t lastShownHandOver = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const int before = view.shownFrames();
        pending = false;
        view.doUpdate();
        if (view.shownFrames() == before)
            return;
        const auto now = Clock::now();
        // Only a frame's first showing has a delay; showing an old frame again is counted apart.
        if (source.numbered) {
            const QImage picture = view.getFreezedImage().convertToFormat(QImage::Format_RGB888);
            const uint32_t number = simdevices::readFrameNumber(picture.constScanLine(0), picture.width(), 3);
            if (!shownNumbers.insert(number).second) {
                ++reshown;
                return;
            }
            ++shown;
            const auto done = source.kitName ? capkit::sim::acquisitionTime(source.kitName, number)
                                             : videoinput::SimulatedVideoDevice::completionTime(source.index, number);
            if (done)
                latencies.push_back(std::chrono::duration<double, std::milli>(now - *done).count());
        } else {
            const int64_t handOver = lastHandOver.load();
            if (handOver == lastShownHandOver) {
                ++reshown;
                return;
            }
            lastShownHandOver = handOver;
            ++shown;
            const Clock::time_point handed{ Clock::duration(handOver) };
            latencies.push_back(std::chrono::duration<double, std::milli>(now - handed).count());
        }
    });
    tick.start(5);
    QElapsedTimer clock;
    clock.start();
    long startKb = residentKb();
    int second = 0;
    while (clock.elapsed() < seconds * 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (soak && clock.elapsed() >= (second + 1) * 1000) {
            ++second;
            std::printf("  %3d s: resident %ld kB (%+ld kB)\n", second, residentKb(), residentKb() - startKb);
        }
    }
    tick.stop();
    const int posted = counter.posted;
    delete controller;
    const uint64_t produced = videoinput::SimulatedVideoDevice::framesProduced(source.index) - producedBefore;
    std::printf("%-28s delay to first showing ms median %6.1f  p95 %6.1f  max %6.1f | produced %5llu announced %5d "
                "shown %5d re-shown %5d replaced unshown %5d | posted to GUI per frame %.3f\n",
        source.label, percentile(latencies, 0.5), percentile(latencies, 0.95), percentile(latencies, 1.0),
        static_cast<unsigned long long>(source.numbered && !source.kitName ? produced : 0), announced.load(), shown,
        reshown, replaced.load(), announced ? double(posted) / announced : 0.0);
}

void fromImageCost()
{
    for (const QSize size : { QSize(640, 480), QSize(1600, 1200), QSize(2000, 1500), QSize(2592, 1944) }) {
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        QElapsedTimer t;
        t.start();
        int n = 0;
        while (t.elapsed() < 1000) {
            QPixmap pixmap = QPixmap::fromImage(image);
            ++n;
        }
        std::printf("QPixmap::fromImage %4dx%-4d %6.2f ms per tick (tick 5 ms)\n", size.width(), size.height(),
            double(t.elapsed()) / n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VANTACAM_SIMULATOR"))
        qputenv("VANTACAM_SIMULATOR", "devices=0");
    QTemporaryDir profile;
    qputenv("HOME", profile.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", profile.path().toUtf8());
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int soakSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 60;
    simdevices::setDescription("Telvaro 2.0MP Camera;Webcam 640|size=640x480|fps=15;Webcam 1280|size=1280x720|fps=15;"
                               "5MP Camera;DFG/USB2pro");
    VideoInputKit::listDevices();
    PostedCounter counter;
    app.installEventFilter(&counter);
    const Source sources[] = {
        { "webcam 640x480 15 fps", 1, 0, 0, true },
        { "webcam 1280x720 15 fps", 2, 0, 0, true },
        { "RK410 1600x1200 (poll)", 0, 1600, 1200, false },
        { "RK410 800x600 (poll)", 0, 800, 600, false },
        { "portable 1920x1080 15 fps", 3, 1920, 1080, true, "5MP Camera" },
        { "portable 2000x1500 9.28 fps", 3, 0, 0, true, "5MP Camera" },
        { "converter 768x576 25 fps", 4, 0, 0, true, "DFG/USB2pro" },
    };
    for (const Source& source : sources)
        runSource(source, seconds, counter, false);
    fromImageCost();
    std::printf("resident memory, webcam 1280x720, %d s:\n", soakSeconds);
    runSource(sources[1], soakSeconds, counter, true);
    return 0;
}
