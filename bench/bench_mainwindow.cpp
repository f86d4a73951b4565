// Drawing in the program's own main window, built by the program's start-up as main() builds
// it, maximised on a 1366 x 768 screen (bench/mainwindow.sh runs it so, under Xvfb with
// openbox; the offscreen platform's screen is too small for it): a 2592 x 1944 photo
// opened as File -> Open Image opens it, shown at 100 % (Full Size), the results table shown,
// the Line tool chosen. Lines are added as the Line tool adds them, in random directions and
// 20 to 1000 pixels long: 1,000 inside the part of the picture that shows, then 10,000
// scattered over the whole picture. Over each:
// - one more line dragged through the window along a diagonal of 600 x 350 pixels inside the
//   shown part (press, 20 moves, release), the event loop run to idle after each event, so
//   every repaint is paid: the GUI thread's CPU time of the press and moves, of the release,
//   and of the whole line (median and range of several lines);
// - a whole repaint of the shown part (the view's viewport repainted at once), and one zoom
//   step (Zoom In) until it is painted, each with the GUI thread's CPU time.
// The load average is printed first: the figures mean little without it. A timing program,
// run by hand: bash bench/mainwindow.sh [build folder] [lines lines ...] (default 1000 10000;
// the first count lies inside the shown part, the others over the whole picture).
#include "app/mainwindow/MainWindow.h"
#include "app/startup/MainWindowStartup.h"
#include "app/startup/Startup.h"
#include "bench/PaintCounter.h"
#include "framework/settings/AppSettings.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"
#include "platform/simdevices/SimDevices.h"
#include "tests/imaging/support/LinesScene.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"

#include "ui_mainwindow.h"

#include <QApplication>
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

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
constexpr int Lines = 9;     // lines dragged over each count
constexpr int Repaints = 5;

double threadMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

struct Figures
{
    QList<double> values;
    void add(double value) { values << value; }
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
        for (int i = 0; i < 5; ++i)
            settle();

        Figures moves, releases, lines;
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

        QWidget* viewport = m_window.graphicsView->viewport();
        PaintCounter paints(viewport);
        Figures repaints;
        for (int i = 0; i < Repaints; ++i) {
            const double start = threadMs();
            viewport->repaint(viewport->visibleRegion());
            repaints.add(threadMs() - start);
        }
        Figures zooms;
        for (int i = 0; i < Repaints; ++i) {
            const int before = paints.paints;
            const double start = threadMs();
            m_window.ui->actionZoom_In->trigger();
            while (paints.paints == before)
                settle();
            settle();
            zooms.add(threadMs() - start);
            m_window.ui->actionFullSize->trigger();
            for (int j = 0; j < 3; ++j)
                settle();
        }
        std::printf("%d lines %s (load %s): one more line %s (press and moves %s, release %s); "
                    "whole repaint %s; zoom step %s\n",
            count, scattered ? "over the picture" : "inside the shown part", qPrintable(loadAverage()),
            qPrintable(lines.text()), qPrintable(moves.text()), qPrintable(releases.text()),
            qPrintable(repaints.text()), qPrintable(zooms.text()));
        std::fflush(stdout);
    }

private:
    // Press, 20 moves along 600 x 350 pixels, release, through the window as the platform
    // delivers a mouse, inside the shown part; a little further on for each line.
    bool drag(int index, double& movesMs, double& releaseMs)
    {
        QWidget* viewport = m_window.graphicsView->viewport();
        QWindow* window = m_window.windowHandle();
        const QRect shown = viewport->visibleRegion().boundingRect();
        const QPoint start = shown.topLeft() + QPoint(40 + index * 7, 40 + index * 5);
        const QPoint from = viewport->mapTo(&m_window, start);
        const QPoint to = from + QPoint(600, 350);
        const int rows = m_window.resultsTableWidget->rowCount();
        PaintCounter paints(viewport);
        double begin = threadMs();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        settle();
        for (int i = 1; i <= 20; ++i) {
            QTest::mouseMove(window, from + (to - from) * i / 20);
            settle();
        }
        movesMs = threadMs() - begin;
        begin = threadMs();
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        settle();
        releaseMs = threadMs() - begin;
        return m_window.resultsTableWidget->rowCount() == rows + 1 && paints.paints > 0;
    }

    MainWindow& m_window;
    FakePrompts& m_prompts;
};
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "corvane.*.debug=false");
    // As main() does.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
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
        counts = {1000, 10000};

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
        if (bench.open(photo)) {
            for (int i = 0; i < counts.size(); ++i)
                bench.run(counts.at(i), i > 0);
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
