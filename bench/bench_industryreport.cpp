// The industrial report page: writing the PDF of a page with twelve pictures of 2592 x 1944
// and a filled case table (the user waits for it), and one wheel zoom step of that page.
#include "modules/industry/report/IndustryCreateReport.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

namespace {
QTemporaryDir& tmp()
{
    // Created on the first call and removed at exit, so the settings and the PDFs of a run share
    // one folder.
    static QTemporaryDir dir;
    return dir;
}

class BenchReport : public IndustryCreateReport
{
public:
    using IndustryCreateReport::saveReportAction;
};

BenchReport& page()
{
    // Built once, on first use, because a widget needs the QApplication from main(). Both
    // benchmarks share the page, and it is never deleted, so no widget outlives the application
    // into static destruction.
    static BenchReport* report = [] {
        auto* r = new BenchReport;
        QStringList values = {"Pump", "P-7", "Company A", "01-03-2026 09.00", "S-1", "B-2", "L-3", ""};
        values << QString("Inspection notes. ").repeated(60);
        r->writeAllToTable(values, {"Serial", "Batch", "Line"});
        r->writePrintedName("Operator 1");
        QImage picture(2592, 1944, QImage::Format_RGB32);
        for (int i = 0; i < 12; ++i) {
            // Hues 0, 30 up to 330 stay within the valid 0 to 359 and give each picture its own
            // colour.
            picture.fill(QColor::fromHsv(i * 30, 200, 200));
            r->addTarnoviewImage(QPixmap::fromImage(picture), QString("picture%1.jpg").arg(i), "Length\t12.3\tmm");
        }
        r->showReport();
        return r;
    }();
    return *report;
}

void BM_WritePdf(benchmark::State& state)
{
    BenchReport& report = page();
    FakePrompts prompts;
    FakeDesktopOpener opener;
    int n = 0;
    for (auto _ : state) {
        // The answer is queued before the action is triggered. The counter gives each pass a new
        // name, report0.pdf, report1.pdf and so on, so no pass overwrites the last one's file.
        prompts.answer(tmp().filePath(QString("report%1.pdf").arg(n++)));
        report.saveReportAction->trigger();
        report.createPDF();
    }
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WheelZoomStep(benchmark::State& state)
{
    BenchReport& report = page();
    bool in = true;
    for (auto _ : state) {
        // 120 is one notch of a common wheel. The sign alternates, so the zoom swings between two
        // neighbouring levels however many iterations the library chooses, instead of drifting
        // further with each.
        QWheelEvent wheel(QPointF(300, 400), QPointF(300, 400), QPoint(), QPoint(0, in ? 120 : -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        report.scroll(&wheel);
        in = !in;
    }
}
BENCHMARK(BM_WheelZoomStep)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Must come before the first page() call, since QSettings objects that already exist keep
    // their old path.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().path() + "/config");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
