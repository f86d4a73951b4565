// The body-map report: "Create Examination Report" to a PDF with eight 2000 x 1500
// pictures, twelve map views and a full table; and the combined module's report with the
// hand map's summary page and eight 1600 x 1200 pictures. The wait a user sees after "Save".
#include "modules/dermatoscopy/report/DermoCapiCreateReport.h"
#include "modules/dermatoscopy/report/DermoCreateReport.h"
#include "modules/dermatoscopy/resources/DermoResources.h"

#include "framework/ui/DesktopOpener.h"
#include "framework/ui/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Made at the first call and removed with its contents at normal process exit; the settings and
// the saved PDF share it.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// Answers the save dialog with a file of the temporary folder and every box with Ok.
class BenchPrompts : public Prompts
{
public:
    // Each call gives the same path, so repeated saves name one file and the folder does not fill
    // with reports.
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return tmp().filePath(QStringLiteral("report.pdf"));
    }
    // Returns at once instead of opening a modal box, which would hold up the run until someone
    // clicked.
    QMessageBox::StandardButton information(QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons) override
    {
        return QMessageBox::Ok;
    }
};

// Reports success without starting a PDF viewer, so no outside program runs during the timing.
class NoOpener : public DesktopOpener
{
public:
    bool openUrl(const QUrl&) override { return true; }
};

// The seed sets the background hue and shifts the ellipses sideways, so pictures differ but come
// out the same on every run. Seed 40 gives hue 40 * 29 % 360 = 80.
QPixmap photo(int width, int height, int seed)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor::fromHsv(seed * 29 % 360, 90, 200));
    QPainter painter(&pixmap);
    for (int i = 0; i < 200; ++i)
        painter.drawEllipse(QPoint((i * 97 + seed) % width, (i * 61) % height), 5 + i % 30, 4 + i % 20);
    return pixmap;
}

// "Save Report" and the PDF, once per iteration.
void savePdfs(benchmark::State& state, CreateReport& report)
{
    report.showReport();
    QAction* save = nullptr;
    // The action is found by its exact label, so this string has to follow any change of that text
    // in the report window. With several matches the last one is used.
    for (QAction* action : report.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Save Report"))
            save = action;
    }
    for (auto _ : state) {
        // trigger() runs directly connected slots before it returns, so their work falls inside
        // the timed iteration, and createPDF() follows on the same report.
        save->trigger();
        report.createPDF();
    }
}

void BM_ExaminationReportPdf(benchmark::State& state)
{
    // Everything up to savePdfs() is preparation outside the timed loop: the report is filled once
    // and the iterations work on that one object.
    DermoCreateReport report;
    QList<QPixmap> views;
    QList<int> ids;
    for (int v = 0; v < 12; ++v) {
        // The first two views are upright, 600 x 1200, and the other ten are 2000 x 1500. The ids
        // run from 0 to 11 in step with the list of views.
        views << photo(v < 2 ? 600 : 2000, v < 2 ? 1200 : 1500, v);
        ids << v;
    }
    report.loadViews(views, ids);
    // The order matters, as the values carry no names. The seven entries from "Oslo" to "Tall"
    // line up with the seven titles passed below, "Town" to "Height".
    QStringList values{"Anna", "Berg", "7-03-1984", "01-02-2024 10.00", "Oslo", "Smith", "Cat", "Chess",
        "Piano", "Blue", "Tall", ""};
    // Adds seven long texts, 19 values in all. One is a 20-character phrase repeated 12 times, 240
    // characters.
    for (int i = 0; i < 7; ++i)
        values << QStringLiteral("Notes of section %1, ").arg(i).repeated(12);
    report.writeAllToTable(values, {"Town", "Job", "Pet", "Game", "Music", "Colour", "Height"});
    report.writePrintedName(QStringLiteral("Dr. Lind"));
    for (int p = 0; p < 8; ++p)
        report.addTarnoviewImage(photo(2000, 1500, 40 + p), QStringLiteral("p%1.jpg").arg(p),
            QPoint(100 + 50 * p, 200), p % 6, p % 3, QStringLiteral("Image Name:\tp.jpg\n"));
    savePdfs(state, report);
}
// The fixed count makes the library skip its trial runs, so the costly filling of the report is
// not repeated to find an iteration number.
BENCHMARK(BM_ExaminationReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CombinedReportPdf(benchmark::State& state)
{
    DermoCapiCreateReport report;
    // The third picture comes from the Qt resources, which main() initialises before any benchmark
    // runs; a resource that is not registered would give a null pixmap.
    report.loadViews({photo(600, 1200, 1), photo(600, 1200, 2),
                         QPixmap(QStringLiteral(":/Corvane/images/capillaroscopy/Hand_320x230 pixles_1.jpg"))},
        {0, 1, 1000});
    report.writeAllToTable({"Anna", "Berg", "7-03-1984", "01-02-2024 10.00", "a", "h", "s", "p", "st", "ac", "n"},
        {});
    QList<QStringList> rows;
    // Nine rows of nine cells each: a label and eight figures.
    for (int r = 0; r < 9; ++r)
        rows << QStringList{QStringLiteral("Row %1").arg(r), "1", "2", "3", "4", "5", "6", "7", "8"};
    report.writeToSummary(rows, QStringLiteral("CSURI Index = 1.20"));
    for (int p = 0; p < 8; ++p)
        report.addTarnoviewImage(photo(1600, 1200, 60 + p), QStringLiteral("p%1.jpg").arg(p),
            QPoint(100 + 50 * p, 200), p % 2, 0, QStringLiteral("Image Name:\tp.jpg\n"));
    savePdfs(state, report);
}
BENCHMARK(BM_CombinedReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the first QPixmap, which needs a running GUI application.
    QApplication app(argc, argv);
    initDermatoscopyResources();
    BenchPrompts prompts;
    Prompts::install(&prompts);
    NoOpener opener;
    DesktopOpener::install(&opener);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    DesktopOpener::install(nullptr);
    Prompts::install(nullptr);
    return 0;
}
