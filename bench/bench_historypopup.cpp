// The body map's history popup as a hand opens it: the combined module shown as the main
// window's dock shows it (470 x 740, the body tab in front), a case whose mole is followed up
// through 50 examinations with three pictures each, and the pointer moved onto the mole
// through the X server (XTEST, as xdotool moves it). Timed from the move until the popup is
// painted and the program idle: the GUI thread's CPU time and the wall time to the popup's
// first paint, medians of 9 openings, the pointer taken off the mole (the popup gone) before
// each. A timing program, run by hand through bench/historypopup.sh (a 1366 x 768 Xvfb
// screen with openbox); without an X display with the XTEST extension it says so.
// CORVANE_BENCH_COLLECT=popup under valgrind --tool=callgrind --collect-atstart=no counts
// the openings alone.
#include "app/startup/AppStyle.h"
#include "bench/BenchClock.h"
#include "bench/BodyMapPictures.h"
#include "bench/HandPointer.h"
#include "bench/PaintCounter.h"
#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "modules/capillaroscopy/history/DermoHistory.h"
#include "modules/capillaroscopy/history/DermoHistoryView.h"
#include "modules/dermatoscopy/bodymap/DermoView.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"
#include "modules/dermatoscopy/module/DermoModuleBase.h"
#include "modules/dermatoscopy/module/DermoModuleCombined.h"
#include "modules/dermatoscopy/window/DermoModuleGUI.h"
#include "tests/support/SettingsSandbox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTabWidget>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
constexpr int Openings = 9;

// The wall time at which a widget's paint event ends.
class PaintEnd : public QObject
{
public:
    explicit PaintEnd(QWidget* widget) { widget->installEventFilter(this); }
    double at = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && at < 0) {
            // Past the view's own painting: timed once the event is through.
            QTimer::singleShot(0, this, [this] {
                if (at < 0)
                    at = wallMs();
            });
        }
        return false;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "corvane.*.debug=false");
    // As main() and the start-up do.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QApplication::setStyle(new AppStyle);
    SettingsSandbox sandbox;
    registerSqlCipherDriver();
    HandPointer hand;
    if (!hand.isOpen()) {
        std::printf("no X display with the XTEST extension: run it through bench/historypopup.sh\n");
        return 1;
    }

    const QString folder = sandbox.path() + QStringLiteral("/database/");
    QDir().mkpath(folder + QStringLiteral("temp"));
    AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder);
    DermoDatabase db;
    setUpStored(db.open(), "open");
    const int caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
    BodyMapPictures::followMole(db, caseId, 50);

    auto* module = new DermoModuleCombined(nullptr, &db);
    module->setGeometry(400, 10, 470, 740);
    module->show();
    module->openCase(caseId);
    auto* body = module->findChild<QTabWidget*>();
    DermoModuleBase* tab = module->findChild<DermoModuleBase*>();
    body->setCurrentWidget(tab);
    tab->imageIconClicked(BodyMapPictures::MoleSlot);
    idle(1000);
    DermoView* view = tab->getWindow()->dermoView;
    DermoHistory* popup = tab->getWindow()->history;
    const QPointF offset = view->getOffset();
    const QPoint mole = view->markOnScreen(int(BodyMapPictures::MoleX - offset.x()),
        int(BodyMapPictures::MoleY - offset.y())).center();
    const QPoint away = view->mapToGlobal(QPoint(view->width() - 10, view->height() - 10));

    std::printf("load average %s at the start\n", qPrintable(loadAverage()));
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int i = 0; i < Openings; ++i) {
        // Off the mole, over the body, then out of the window: the popup goes.
        hand.play({{HandPointer::Step::Move, away, std::chrono::milliseconds(0)},
            {HandPointer::Step::Move, QPoint(5, 5), std::chrono::milliseconds(30)}});
        if (!waitFor([&] { return !popup->isVisible(); }, 3000, 2)) {
            std::printf("the popup stayed up off the mole\n");
            return 1;
        }
        idle(300);
        PaintEnd painted(popup->view()->viewport());
        const bool collect = qgetenv("CORVANE_BENCH_COLLECT") == "popup";
        if (collect)
            CALLGRIND_TOGGLE_COLLECT;
        const double begin = threadMs();
        const double beginWall = wallMs();
        hand.play({{HandPointer::Step::Move, mole, std::chrono::milliseconds(0)}});
        const bool shown = waitFor([&] { return painted.at >= 0; }, 3000, 2);
        idle(50);
        const double end = threadMs();
        if (collect)
            CALLGRIND_TOGGLE_COLLECT;
        if (!shown) {
            std::printf("the popup was not painted over the mole\n");
            return 1;
        }
        cpu.push_back(end - begin);
        wall.push_back(painted.at - beginWall);
    }
    std::printf("history popup of 50 examinations, hover to painted (median of %d): GUI thread %.1f ms "
                "CPU, %.1f ms wall to its first paint  [",
        Openings, median(cpu), median(wall));
    for (const double ms : cpu)
        std::printf(" %.1f", ms);
    std::printf(" ]\nload average %s at the end\n", qPrintable(loadAverage()));
    delete module;
    return 0;
}
