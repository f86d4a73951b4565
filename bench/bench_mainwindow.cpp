// Drawing in the program's own main window, built by the program's start-up as main() builds
// it, maximised on a 1366 x 768 screen (bench/mainwindow.sh runs it so, under Xvfb with
// openbox; the offscreen platform's screen is too small for it): a 2592 x 1944 photo
// opened as File -> Open Image opens it, shown at 100 % (Full Size), the results table shown,
// the Line tool chosen. Lines are added as the Line tool adds them, in random directions and
// 20 to 1000 pixels long: none, 1,000 inside the part of the picture that shows, then 10,000
// scattered over the whole picture. Over each:
// - one more line dragged as a hand drags it: pointer events through the X server (XTEST, as
//   xdotool sends them), a press, 20 moves 8 to 16 ms apart along a diagonal of 600 x 350
//   pixels inside the shown part, and the release; the GUI thread's CPU time from the press
//   until everything it set off is done, split at the release (median and range of several
//   lines);
// - a whole repaint of the shown part (the view's viewport repainted at once), with the view's
//   still picture kept, and after a change of every line (a new calibration relabels them
//   all; all of it painted afresh);
// - the Crosshair toggled, until painted;
// - one zoom step (Zoom In) to where nothing is kept (every line relabelled before it), and
//   the step back (Zoom Out), each until painted;
// - the window minimised and brought back as a task bar does it, until it is shown again
//   and the program is idle;
// - a line from the middle of the list moved whole with the Select tool: picked with a click
//   (from the menu, where others lie under the pointer), then dragged 150 x 90 pixels by a
//   hand as above, back and forth.
// Each with the GUI thread's CPU time. The load average is printed first: the figures mean
// little without it. Each figure's median is also printed alone on a line "figure <what>
// <ms>", which bench/mainwindow.sh reads to set two builds side by side. A timing program,
// run by hand: bash bench/mainwindow.sh [build folder] [lines lines ...] (default 0 1000
// 10000; the first count above 0 lies inside the shown part, the others over the whole
// picture).
// To see where the time goes, run it under valgrind --tool=callgrind --collect-atstart=no
// with CORVANE_BENCH_COLLECT set to drag, select, repaint, fresh, toggle, zoom, back or
// restore: only that step is counted. CORVANE_BENCH_PACE (a factor,
// default 1) slows the hand down to the program's pace under valgrind, so that its moves are
// not merged.
#include "app/mainwindow/MainWindow.h"
#include "app/startup/MainWindowStartup.h"
#include "app/startup/Startup.h"
#include "bench/BenchClock.h"
#include "bench/PaintCounter.h"
#include "bench/HandPointer.h"
#include "framework/settings/AppSettings.h"
#include "imaging/items/LineMeasurement.h"
#include "imaging/items/SceneTextItem.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/imaging/support/LinesScene.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {
constexpr int Lines = 9;     // lines dragged over each count
constexpr int Repaints = 5;
constexpr int Restores = 5;

// Splits the GUI thread's CPU time among what it was doing: handling the pointer (mouse
// events from the window system, with all they set off at once) and painting the window
// (its repaints and their flush to the X server).
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    double pointerMs = 0;
    double paintingMs = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
        // Mouse events go to the window first, repaints to the top-level widget: neither
        // comes inside the other.
        double* into = nullptr;
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            into = qobject_cast<QWindow*>(receiver) ? &pointerMs : nullptr;
            break;
        case QEvent::UpdateRequest:
            into = receiver->isWidgetType() ? &paintingMs : nullptr;
            break;
        default:
            break;
        }
        const double start = into ? threadMs() : 0;
        const bool done = QApplication::notify(receiver, event);
        if (into)
            *into += threadMs() - start;
        return done;
    }
};

TimedApplication* timed()
{
    return static_cast<TimedApplication*>(qApp);
}

// Counts the instructions of one kind of step under callgrind (see above), or samples it
// under perf record --control: CORVANE_BENCH_PERF_CTL and CORVANE_BENCH_PERF_ACK name its
// control and acknowledgement fifos.
class Collect
{
public:
    explicit Collect(const char* step) : m_on(qgetenv("CORVANE_BENCH_COLLECT") == step)
    {
        if (m_on) {
            CALLGRIND_TOGGLE_COLLECT;
            perf("enable\n");
        }
    }
    ~Collect()
    {
        if (m_on) {
            perf("disable\n");
            CALLGRIND_TOGGLE_COLLECT;
        }
    }
    Collect(const Collect&) = delete;
    Collect& operator=(const Collect&) = delete;

private:
    static void perf(const char* command)
    {
        const QByteArray control = qgetenv("CORVANE_BENCH_PERF_CTL");
        if (control.isEmpty())
            return;
        QFile out(QString::fromLocal8Bit(control));
        QFile ack(QString::fromLocal8Bit(qgetenv("CORVANE_BENCH_PERF_ACK")));
        if (!out.open(QIODevice::WriteOnly) || out.write(command) < 0 || !out.flush())
            return;
        if (ack.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            ack.read(5);
    }

    bool m_on;
};

int pace()
{
    return qMax(1, qEnvironmentVariableIntValue("CORVANE_BENCH_PACE"));
}

// The GUI thread's CPU time when the viewport receives a mouse release.
class ReleaseClock : public QObject
{
public:
    explicit ReleaseClock(QWidget* widget) { widget->installEventFilter(this); }
    double at = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            at = threadMs();
        return false;
    }
};

struct Figures
{
    QList<double> values;
    void add(double value) { values << value; }
    double median() const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? -1 : sorted.at(sorted.size() / 2);
    }
    QString text() const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.isEmpty())
            return QStringLiteral("-");
        return QStringLiteral("%1 ms (%2 to %3)")
            .arg(sorted.at(sorted.size() / 2), 0, 'f', 1)
            .arg(sorted.first(), 0, 'f', 1)
            .arg(sorted.last(), 0, 'f', 1);
    }
};

// A photo of a camera's size with something to see in it, as Open Image reads it.
QString writePhoto(const QString& folder)
{
    QImage photo(2592, 1944, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 2592, 1944);
    gradient.setColorAt(0, QColor(120, 60, 40));
    gradient.setColorAt(1, QColor(230, 190, 170));
    painter.fillRect(photo.rect(), gradient);
    painter.setPen(QPen(QColor(90, 20, 20), 9));
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPoint(100 + i * 61, 300 + (i * 137) % 1400), 40 + i % 7 * 9, 120);
    painter.end();
    const QString path = folder + QStringLiteral("/photo.jpg");
    photo.save(path, "JPG", 92);
    return path;
}

class Bench
{
public:
    Bench(MainWindow& window, FakePrompts& prompts) : m_window(window), m_prompts(prompts) {}

    bool pointerWorks() const { return m_pointer.isOpen(); }

    bool open(const QString& photo)
    {
        Ui_MainWindow* ui = m_window.ui;
        // The photo has no results file: the box saying so is answered.
        m_prompts.answer(photo);
        m_prompts.answer(int(QMessageBox::Ok));
        ui->actionOpen->trigger();
        settle();
        ui->actionFullSize->trigger();
        if (!ui->actionTable->isChecked())
            ui->actionTable->trigger();
        ui->dockWidgetTable->raise();
        ui->actionLine->trigger();
        for (int i = 0; i < 5; ++i)
            settle();
        QWidget* viewport = m_window.graphicsView->viewport();
        const QRect shown = viewport->visibleRegion().boundingRect();
        std::printf("window %dx%d, picture %dx%d at %d %%, shown part %dx%d, results table %s\n", m_window.width(),
            m_window.height(), m_window.imageWidth, m_window.imageHeight, m_window.digitalZoom, shown.width(),
            shown.height(), m_window.resultsTableWidget->isVisible() ? "shown" : "hidden");
        return m_window.imageWidth == 2592 && shown.width() >= 700 && shown.height() >= 450
            && m_window.resultsTableWidget->isVisible();
    }

    // The shown part of the picture, in scene coordinates.
    QRectF shownPart() const
    {
        GraphicsView* view = m_window.graphicsView;
        const QRect shown = view->viewport()->visibleRegion().boundingRect();
        return view->mapToScene(shown).boundingRect() & view->sceneRect();
    }

    void run(int count, bool scattered)
    {
        MeasurementsScene* scene = m_window.measurementsScene;
        scene->clearMeasure();
        const QRectF area = scattered ? scene->sceneRect() : shownPart();
        addRandomLines(*scene, m_window.measureData, count, area, quint32(count));
        scene->updateTable();
        m_window.graphicsView->viewport()->update();
        idle(200);
        const QString key = QStringLiteral("n%1").arg(count);

        Figures moves, releases, lines;
        const double pointerBefore = timed()->pointerMs;
        const double paintingBefore = timed()->paintingMs;
        for (int i = 0; i < Lines; ++i) {
            double movesMs = 0;
            double releaseMs = 0;
            if (!drag(i, movesMs, releaseMs)) {
                std::printf("%d lines: the line was not drawn, painted or listed\n", count);
                return;
            }
            moves.add(movesMs);
            releases.add(releaseMs);
            lines.add(movesMs + releaseMs);
        }
        double all = 0;
        for (const double ms : qAsConst(lines.values))
            all += ms;
        const double pointer = timed()->pointerMs - pointerBefore;
        const double painting = timed()->paintingMs - paintingBefore;
        const QString split = QStringLiteral("of a line on average: pointer events %1 ms, painting %2 ms, other %3 ms")
                                  .arg(pointer / Lines, 0, 'f', 1)
                                  .arg(painting / Lines, 0, 'f', 1)
                                  .arg((all - pointer - painting) / Lines, 0, 'f', 1);
        figure(key + QStringLiteral(".line"), lines);
        figure(key + QStringLiteral(".lineRelease"), releases);
        if (count == 0) {
            std::printf("empty picture (load %s): one more line %s (press and moves %s, release %s); %s\n",
                qPrintable(loadAverage()), qPrintable(lines.text()), qPrintable(moves.text()),
                qPrintable(releases.text()), qPrintable(split));
            std::fflush(stdout);
            return;
        }

        QWidget* viewport = m_window.graphicsView->viewport();
        PaintCounter paints(viewport);
        // The view keeps a still picture of the lines: a repaint that changes none strokes none.
        Figures kept;
        for (int i = 0; i < Repaints; ++i) {
            Collect collect("repaint");
            const double start = threadMs();
            viewport->repaint(viewport->visibleRegion());
            kept.add(threadMs() - start);
        }
        // After a change of every line (a calibration) all of it is painted afresh.
        Figures fresh;
        for (int i = 0; i < Repaints; ++i) {
            relabel();
            Collect collect("fresh");
            const double start = threadMs();
            viewport->repaint(viewport->visibleRegion());
            fresh.add(threadMs() - start);
        }
        Figures toggles;
        for (int i = 0; i < Repaints; ++i)
            toggles.add(untilPainted(paints, "toggle", [this] { m_window.ui->actionCross->trigger(); }));
        if (m_window.ui->actionCross->isChecked())
            m_window.ui->actionCross->trigger();
        idle(50);
        // A zoom step to where the view shows nothing kept, and back to where it does.
        Figures zooms, backs;
        for (int i = 0; i < Repaints; ++i) {
            relabel();
            idle(100);
            zooms.add(untilPainted(paints, "zoom", [this] { m_window.ui->actionZoom_In->trigger(); }));
            idle(50);
            backs.add(untilPainted(paints, "back", [this] { m_window.ui->actionZoom_Out->trigger(); }));
            m_window.ui->actionFullSize->trigger();
            idle(50);
        }
        Figures restores;
        int restorePaints = 0;
        for (int i = 0; i < Restores; ++i) {
            int painted = 0;
            const double ms = restore(painted);
            if (ms < 0) {
                std::printf("%d lines: the window did not go or come back\n", count);
                return;
            }
            restores.add(ms);
            restorePaints = qMax(restorePaints, painted);
        }
        Figures selectMoves, selectReleases, selects;
        for (int i = 0; i < Lines; ++i) {
            double movesMs = 0;
            double releaseMs = 0;
            if (!selectMove(i, movesMs, releaseMs)) {
                std::printf("%d lines: no line was moved in Select mode\n", count);
                break;
            }
            selectMoves.add(movesMs);
            selectReleases.add(releaseMs);
            selects.add(movesMs + releaseMs);
        }
        m_window.ui->actionLine->trigger();
        idle(50);
        figure(key + QStringLiteral(".repaintKept"), kept);
        figure(key + QStringLiteral(".repaintFresh"), fresh);
        figure(key + QStringLiteral(".toggle"), toggles);
        figure(key + QStringLiteral(".zoom"), zooms);
        figure(key + QStringLiteral(".zoomBack"), backs);
        figure(key + QStringLiteral(".restore"), restores);
        figure(key + QStringLiteral(".select"), selects);
        figure(key + QStringLiteral(".selectRelease"), selectReleases);
        std::printf("%d lines %s (load %s): one more line %s (press and moves %s, release %s; %s); "
                    "whole repaint %s, all painted afresh %s; Crosshair toggled %s; zoom step %s, back %s; "
                    "restore from minimised %s (%d paints of the picture); a line moved in Select mode %s "
                    "(release %s)\n",
            count, scattered ? "over the picture" : "inside the shown part", qPrintable(loadAverage()),
            qPrintable(lines.text()), qPrintable(moves.text()), qPrintable(releases.text()), qPrintable(split),
            qPrintable(kept.text()), qPrintable(fresh.text()), qPrintable(toggles.text()), qPrintable(zooms.text()),
            qPrintable(backs.text()), qPrintable(restores.text()), restorePaints, qPrintable(selects.text()),
            qPrintable(selectReleases.text()));
        std::fflush(stdout);
    }

private:
    // Every line changes: a calibration of 0.01 or 0.011 mm per pixel, the other than before,
    // relabels them all. What that sets off is done before anything is timed.
    // The view is told, but paints nothing yet (the next paint paints all of it afresh).
    void relabel()
    {
        measureData& data = m_window.measureData;
        data.unit = QStringLiteral("mm");
        data.calibration = data.calibration == 0.01 ? 0.011 : 0.01;
        MeasurementsScene* scene = m_window.measurementsScene;
        scene->calibrateValues();
        QWidget* viewport = m_window.graphicsView->viewport();
        viewport->setUpdatesEnabled(false);
        QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
        viewport->setUpdatesEnabled(true);
    }

    // One line a machine reads: bench/mainwindow.sh takes the figures of two builds from them.
    static void figure(const QString& key, const Figures& figures)
    {
        std::printf("figure %s %.2f\n", qPrintable(key), figures.median());
    }

    // The GUI thread's CPU time from `step` until the picture is painted and the program idle.
    template <typename Step> double untilPainted(PaintCounter& paints, const char* collected, Step step)
    {
        const int before = paints.paints;
        Collect collect(collected);
        const double start = threadMs();
        step();
        while (paints.paints == before)
            settle();
        settle();
        return threadMs() - start;
    }

    // Press at `from`, 20 moves 8 to 16 ms apart to `to`, release, through the X server as a
    // hand sends them: the GUI thread's CPU time from the press to the release, and from the
    // release until all it set off is done. False when the release was never seen or nothing
    // was painted.
    bool handDrag(QPoint from, QPoint to, double& movesMs, double& releaseMs, const char* collected)
    {
        QWidget* viewport = m_window.graphicsView->viewport();
        // The pointer is brought over the start first, as a hand brings it before it presses.
        m_pointer.play({{HandPointer::Step::Move, from, std::chrono::milliseconds(0)}});
        idle(100);

        std::vector<HandPointer::Step> steps;
        steps.push_back({HandPointer::Step::Press, from, std::chrono::milliseconds(0)});
        for (int i = 1; i <= 20; ++i)
            steps.push_back({HandPointer::Step::Move, from + (to - from) * i / 20,
                std::chrono::milliseconds((8 + (i * 5) % 9) * pace())});
        steps.push_back({HandPointer::Step::Release, to, std::chrono::milliseconds(12 * pace())});

        PaintCounter paints(viewport);
        ReleaseClock released(viewport);
        QEventLoop loop;
        std::atomic<bool> sent {false};
        Collect collect(collected);
        const double begin = threadMs();
        std::thread hand([&] {
            m_pointer.play(steps);
            sent = true;
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
        loop.exec();
        hand.join();
        const bool seen = waitFor([&] { return released.at >= 0; }, 3000 * pace());
        // Until the release's paints are done and the loop is idle.
        settle();
        idle(20 * pace());
        const double end = threadMs();
        movesMs = (seen ? released.at : end) - begin;
        releaseMs = end - (seen ? released.at : end);
        return seen && sent && paints.paints > 0;
    }

    // One more line with the Line tool, along 600 x 350 pixels inside the shown part; a little
    // further on for each line.
    bool drag(int index, double& movesMs, double& releaseMs)
    {
        QWidget* viewport = m_window.graphicsView->viewport();
        const QRect shown = viewport->visibleRegion().boundingRect();
        const QPoint from = viewport->mapToGlobal(shown.topLeft() + QPoint(40 + index * 7, 40 + index * 5));
        const int rows = m_window.resultsTableWidget->rowCount();
        return handDrag(from, from + QPoint(600, 350), movesMs, releaseMs, "drag")
            && m_window.resultsTableWidget->rowCount() == rows + 1;
    }

    // A line from the middle of the list, and a point of it in the shown part to grab it by:
    // on the line, away from its ends and its label. None when no line has one.
    LineMeasurement* lineToMove(QPointF& grab) const
    {
        const QList<SceneItemBase*>& items = m_window.measurementsScene->items;
        const QRectF shown = shownPart().adjusted(150, 150, -250, -150);
        for (int i = items.size() / 2; i < items.size(); ++i) {
            auto* line = dynamic_cast<LineMeasurement*>(items.at(i));
            if (!line || line->getLength() < 300)
                continue;
            const QGraphicsItem* label = nullptr;
            for (const QGraphicsItem* child : line->childItems())
                if (child->type() == SceneTextItem::Type)
                    label = child;
            for (double t = 0.25; t < 0.8; t += 0.05) {
                grab = line->mapToScene(line->getStart() * (1 - t) + line->getEnd() * t);
                if (shown.contains(grab) && !(label && label->contains(label->mapFromScene(grab))))
                    return line;
            }
        }
        return nullptr;
    }

    // A line among the others moved whole with the Select tool, as a hand moves it: selected
    // with a click (picked from the menu where others lie under the pointer), then dragged
    // 150 x 90 pixels, back and forth.
    bool selectMove(int index, double& movesMs, double& releaseMs)
    {
        MeasurementsScene* scene = m_window.measurementsScene;
        GraphicsView* view = m_window.graphicsView;
        if (index == 0) {
            m_window.ui->actionSelect->trigger();
            idle(50);
            m_moved = lineToMove(m_grab);
            if (!m_moved)
                return false;
            const QPoint at = view->viewport()->mapToGlobal(view->mapFromScene(m_grab));
            // Under the pointer with others, the line is picked from the menu the click opens.
            QStringList names;
            const QList<QGraphicsItem*> under = scene->QGraphicsScene::items(
                QRectF(m_grab - QPointF(5, 5), m_grab + QPointF(5, 5)), Qt::IntersectsItemShape, Qt::DescendingOrder);
            for (QGraphicsItem* item : under)
                if (auto* owner = dynamic_cast<SceneItemBase*>(item->parentItem()))
                    if (!names.contains(owner->getName()))
                        names << owner->getName();
            if (names.size() > 1)
                m_prompts.answer(QCoreApplication::translate("GraphicsScene", "Select") + QStringLiteral(": ")
                    + m_moved->getName());
            m_pointer.play({{HandPointer::Step::Move, at, std::chrono::milliseconds(0)},
                {HandPointer::Step::Press, at, std::chrono::milliseconds(50)},
                {HandPointer::Step::Release, at, std::chrono::milliseconds(50)}});
            idle(300 * pace());
            if (!scene->selectedItems.contains(m_moved))
                return false;
        }
        const QPointF before = m_moved->pos();
        const QPointF step = index % 2 ? QPointF(-150, -90) : QPointF(150, 90);
        const QPoint from = view->viewport()->mapToGlobal(view->mapFromScene(m_grab));
        const QPoint to = view->viewport()->mapToGlobal(view->mapFromScene(m_grab + step));
        if (!handDrag(from, to, movesMs, releaseMs, "select"))
            return false;
        m_grab += step;
        return m_moved->pos() == before + step;
    }

    // Minimised and brought back by the window manager: the GUI thread's CPU time from the
    // request to bring it back until it is shown and idle; -1 when it did not go or come back.
    double restore(int& painted)
    {
        QWindow* window = m_window.windowHandle();
        m_pointer.minimise(window->winId());
        if (!waitFor([&] { return (m_window.windowState() & Qt::WindowMinimized) && !window->isExposed(); }, 3000 * pace()))
            return -1;
        idle(300);
        PaintCounter paints(m_window.graphicsView->viewport());
        double ms = 0;
        {
            Collect collect("restore");
            const double begin = threadMs();
            m_pointer.restore(window->winId());
            if (!waitFor([&] { return !(m_window.windowState() & Qt::WindowMinimized) && window->isExposed(); },
                    3000 * pace()))
                return -1;
            idle(300 * pace());
            ms = threadMs() - begin;
        }
        painted = paints.paints;
        idle(200);
        return ms;
    }

    MainWindow& m_window;
    FakePrompts& m_prompts;
    HandPointer m_pointer;
    LineMeasurement* m_moved = nullptr;
    QPointF m_grab;
};
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "corvane.*.debug=false");
    // As main() does.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    TimedApplication app(argc, argv);
    SettingsSandbox sandbox;
    FakePrompts prompts;
    // No camera: the picture stays still. English, stored, so start-up asks nothing.
    simdevices::setDescription("");
    AppSettings().setValue(QStringLiteral("Language/Select Language"), 0);
    const QString photo = writePhoto(sandbox.path());

    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QString::fromLocal8Bit(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {0, 1000, 10000};

    MainWindow* mainWindow = nullptr;
    Startup::Seams seams;
    seams.createWindow = [&mainWindow] {
        auto window = std::make_unique<MainWindowStartup>();
        mainWindow = static_cast<MainWindow*>(window->widget());
        return window;
    };
    int code = 1;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Only once start-up has entered the event loop: it runs events before, while the
        // splash screen waits for the window, and an exit then would not end the loop.
        if (QThread::currentThread()->loopLevel() < 1 || !mainWindow || !mainWindow->isVisible()
            || !mainWindow->windowHandle() || !mainWindow->windowHandle()->isExposed())
            return;
        poll.stop();
        // Start-up's last step runs a second after the window shows: the user opens the
        // photo after it.
        QTest::qWait(2000);
        std::printf("load average %s at the start\n", qPrintable(loadAverage()));
        Bench bench(*mainWindow, prompts);
        if (!bench.pointerWorks()) {
            std::printf("no X display with the XTEST extension: run it through bench/mainwindow.sh\n");
        } else if (bench.open(photo)) {
            bool inside = true;
            for (const int count : qAsConst(counts)) {
                bench.run(count, count > 0 && !inside);
                inside = inside && count == 0;
            }
            code = 0;
        } else {
            std::printf("the photo was not shown as asked\n");
        }
        QCoreApplication::exit(code);
    });
    poll.start();
    Startup startup(seams);
    startup.run();
    return code;
}
