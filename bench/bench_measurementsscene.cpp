// One more line drawn on a scene that holds N finished lines (N the benchmark's first
// argument): the press runs the numbering and the list clean-up, the release the table
// refresh. Each iteration adds its line, as a user does; the few added do not change N
// noticeably. The lines are drawn as users draw them, in random directions, 20 to 1000
// pixels long: with the second argument 0 all inside the part of the picture the view shows,
// with 1 scattered over the whole picture.
// "Shown" does it as on screen, in the main window's setting: the view fixed to a 2592 x 1944
// picture at 100 % inside a frameless scroll area whose 1200 x 900 viewport shows part of it,
// the results table shown, real mouse events on the view (press, 20 moves, release) along a
// diagonal of about 600 x 350 pixels inside the visible part, and the event loop run to idle
// after each, so every repaint is paid; each line must have been painted in the view and
// its row in the table. The time is the GUI thread's CPU time (Google Benchmark's "CPU").
// "Zoomed" drags one line the same way at 20 x, where the view is 51840 x 38880 pixels, and
// reports how much the process's address space grew during the drag and how much of that
// stayed after it. "Repaint" is one whole repaint of the 1200 x 900 viewport, for scale.
#include "bench/PaintCounter.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"
#include "tests/imaging/support/MainViewArea.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
const QSize Picture(2592, 1944);
const QSize Shown(1200, 900);

QRectF linesArea(const benchmark::State& state)
{
    return state.range(1) ? QRectF(QPointF(0, 0), Picture) : QRectF(QPointF(0, 0), Shown);
}

void BM_DrawLine(benchmark::State& state)
{
    LinesScene f(int(state.range(0)), Picture, linesArea(state));
    // Each iteration adds its line: a few dozen over thousands change nothing measurable.
    for (auto _ : state)
        f.drawOne();
    state.counters["items"] = f.scene.items.size();
}
BENCHMARK(BM_DrawLine)->Unit(benchmark::kMillisecond)->Iterations(20)->Args({1000, 0})->Args({10000, 1});

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The process's address space in MiB.
double addressSpace()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The picture in the main window's view, the results table shown beside it.
struct ShownScene
{
    ShownScene(int lines, QRectF area)
        : f(lines, Picture, area)
        , view(new GraphicsView(&f.scene))
        , held(view, Picture, Shown)
    {
        f.host.table->resize(400, 900);
        f.host.table->show();
        for (int i = 0; i < 5; ++i)
            settle();
    }

    // Press, 20 moves along the diagonal of about 600 x 350 pixels from (300, 300) in
    // the viewport, release, through the window as the
    // platform delivers a mouse; `step` runs after each event. False when the line was not
    // drawn, painted or listed.
    bool drag(const std::function<void()>& step)
    {
        QWindow* window = held.area.windowHandle();
        const QPoint from = held.area.viewport()->mapTo(&held.area, QPoint(300, 300));
        const QPoint to = from + QPoint(600, 350);
        const int rows = f.host.table->rowCount();
        const int paintsBefore = paints.paints;
        f.data.mode = MeasurementType::Line;
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        step();
        for (int i = 1; i <= 20; ++i) {
            QTest::mouseMove(window, from + (to - from) * i / 20);
            step();
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        step();
        return f.host.table->rowCount() == rows + 1 && paints.paints != paintsBefore;
    }

    LinesScene f;
    GraphicsView* view;   // held by the area
    MainViewArea held;
    PaintCounter paints{view->viewport()};
};

void BM_DrawLineShown(benchmark::State& state)
{
    ShownScene s(int(state.range(0)), linesArea(state));
    PaintCounter tablePaints(s.f.host.table->viewport());
    const int paintsBefore = s.paints.paints;
    int drawn = 0;
    for (auto _ : state) {
        if (!s.drag(settle)) {
            state.SkipWithError("the line was not drawn, painted or listed");
            break;
        }
        ++drawn;
    }
    state.counters["rows"] = s.f.host.table->rowCount();
    state.counters["view paints/line"] = drawn ? double(s.paints.paints - paintsBefore) / drawn : 0;
    state.counters["table paints/line"] = drawn ? double(tablePaints.paints) / drawn : 0;
}
BENCHMARK(BM_DrawLineShown)->Unit(benchmark::kMillisecond)->Iterations(20)->Args({1000, 0})->Args({3000, 1})->Args({10000, 1});

void BM_DrawLineZoomed(benchmark::State& state)
{
    ShownScene s(int(state.range(0)), linesArea(state));
    s.held.zoom(20);
    // The middle of where the lines lie.
    s.held.scrollTo((linesArea(state).center() * 20).toPoint());
    for (int i = 0; i < 5; ++i)
        settle();
    double grown = 0;
    double kept = 0;
    for (auto _ : state) {
        const double before = addressSpace();
        double most = before;
        const bool drawn = s.drag([&most] {
            settle();
            most = std::max(most, addressSpace());
        });
        if (!drawn) {
            state.SkipWithError("the line was not drawn, painted or listed");
            break;
        }
        grown = std::max(grown, most - before);
        kept = std::max(kept, addressSpace() - before);
    }
    state.counters["address space grown MiB"] = grown;
    state.counters["kept after MiB"] = kept;
}
BENCHMARK(BM_DrawLineZoomed)->Unit(benchmark::kMillisecond)->Iterations(5)->Args({1000, 0});

void BM_RepaintShown(benchmark::State& state)
{
    ShownScene s(int(state.range(0)), linesArea(state));
    QWidget* viewport = s.view->viewport();
    const int paintsBefore = s.paints.paints;
    for (auto _ : state)
        viewport->repaint(viewport->visibleRegion());
    if (s.paints.paints - paintsBefore < int(state.iterations()))
        state.SkipWithError("the view was not painted");
}
BENCHMARK(BM_RepaintShown)->Unit(benchmark::kMillisecond)->Iterations(5)->Args({1000, 0})->Args({10000, 1});
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "corvane.*.debug=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
