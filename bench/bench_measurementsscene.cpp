// One more line drawn on a scene that holds N finished lines (N the benchmark's argument):
// the press runs the numbering and the list clean-up, the release the table refresh. Each
// iteration adds its line, as a user does; the few added do not change N noticeably.
// "Shown" does it as on screen: a 2592 x 1944 picture at 100 % in a 1200 x 900 view and the
// results table shown, real mouse events on the view (press, 20 moves, release) inside its
// visible part, and the event loop run to idle after each, so every repaint is paid; each
// line must have been painted in the view and its row in the table. "Repaint" is one whole
// repaint of that view, for scale.
#include "bench/PaintCounter.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "tests/imaging/support/LinesScene.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {
void BM_DrawLine(benchmark::State& state)
{
    LinesScene f(int(state.range(0)));
    // Each iteration adds its line: a few dozen over thousands change nothing measurable.
    for (auto _ : state)
        f.drawOne();
    state.counters["items"] = f.scene.items.size();
}
BENCHMARK(BM_DrawLine)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(1000)->Arg(3000)->Arg(10000);

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The picture at 100 % in a 1200 x 900 view beside the shown results table.
struct ShownScene
{
    explicit ShownScene(int lines)
        : f(lines, QSize(2592, 1944))
        , view(&f.scene)
    {
        lookAsMainView(view);
        view.resize(1200, 900);
        view.show();
        f.host.table->resize(400, 900);
        f.host.table->show();
        if (!QTest::qWaitForWindowExposed(&view))
            qFatal("the view was not shown");
        for (int i = 0; i < 5; ++i)
            settle();
    }
    LinesScene f;
    GraphicsView view;
};

void BM_DrawLineShown(benchmark::State& state)
{
    ShownScene s(int(state.range(0)));
    QWidget* viewport = s.view.viewport();
    PaintCounter viewPaints(viewport);
    PaintCounter tablePaints(s.f.host.table->viewport());
    // A drag across the middle of what the view shows, where the user draws, through the
    // window as the platform delivers a mouse.
    QWindow* window = s.view.windowHandle();
    const QPoint from = viewport->mapTo(&s.view, QPoint(viewport->width() / 4, viewport->height() / 2));
    const QPoint to = viewport->mapTo(&s.view, QPoint(viewport->width() * 3 / 4, viewport->height() / 2 + 30));
    int drawn = 0;
    for (auto _ : state) {
        const int rows = s.f.host.table->rowCount();
        const int paintsBefore = viewPaints.paints;
        s.f.data.mode = MeasurementType::Line;
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        settle();
        for (int i = 1; i <= 20; ++i) {
            QTest::mouseMove(window, from + (to - from) * i / 20);
            settle();
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        settle();
        if (s.f.host.table->rowCount() != rows + 1 || viewPaints.paints == paintsBefore) {
            state.SkipWithError("the line was not drawn, painted or listed");
            break;
        }
        ++drawn;
    }
    state.counters["rows"] = s.f.host.table->rowCount();
    state.counters["view paints/line"] = drawn ? double(viewPaints.paints) / drawn : 0;
    state.counters["table paints/line"] = drawn ? double(tablePaints.paints) / drawn : 0;
}
BENCHMARK(BM_DrawLineShown)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(1000)->Arg(3000)->Arg(10000);

void BM_RepaintShown(benchmark::State& state)
{
    ShownScene s(int(state.range(0)));
    PaintCounter paints(s.view.viewport());
    for (auto _ : state)
        s.view.viewport()->repaint();
    if (paints.paints < int(state.iterations()))
        state.SkipWithError("the view was not painted");
}
BENCHMARK(BM_RepaintShown)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(1000)->Arg(3000)->Arg(10000);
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
