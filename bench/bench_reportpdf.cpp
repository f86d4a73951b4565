// Save Report for an examination of 20 pictures (2592 x 1944 JPEGs, each with a results text of
// 30 lines): the time from Save Report to the finished PDF, the PDF's size ("pdf_MB") and the
// highest resolution of the pictures in it on the printed page ("image_ppi"); then one picture
// whose results text has N rows (500, 2,000, 5,000).
#include "framework/report/CreateReportImageView.h"
#include "tests/framework/report/TestReport.h"
#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/SettingsSandbox.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Pictures = 20;

// The cells follow the page's zoom, as a module report's do.
class BenchReport : public TestReport
{
public:
    void rescaleModule() override
    {
        for (CreateReportImageView* cell : qAsConst(imageCells))
            cell->rescaleImage(zoom);
    }
};

// A camera-like picture, different for each n: smooth shading with fine texture, through a JPEG file.
QPixmap cameraPicture(int n, const QString& folder)
{
    QImage image(2592, 1944, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int texture = ((x * 7 + y * 13 + n * 31) ^ (x >> 3)) & 31;
            line[x] = qRgb((x / 12 + n * 9 + texture) & 255, (y / 9 + texture) & 255, ((x + y) / 20 + n * 5) & 255);
        }
    }
    const QString file = folder + QStringLiteral("/picture%1.jpg").arg(n);
    image.save(file, "JPG", 90);
    return QPixmap(file);
}

// The results text the main window writes beside a picture: 30 lines, 20 of them results.
QString resultsText(int n)
{
    QStringList lines{QStringLiteral("Image Name:\tpicture%1").arg(n), QString(),
                      QStringLiteral("Device:\tTelvaro 5MP Cam"), QStringLiteral("Resolution:\t2592x1944"),
                      QStringLiteral("Magnification:\tNo Magnification"), QStringLiteral("Calibration:\t0.01\tmm"),
                      QString(), QStringLiteral("Tool\tPhysical quantity\tValue\tUnit\t")};
    for (int row = 1; row <= 20; ++row)
        lines << QStringLiteral("Line %1\tLength\t%2\tmm\t").arg(row).arg(row * 0.37, 0, 'f', 3);
    lines << QStringLiteral("Comments:") << QStringLiteral("Regular capillaries, no haemorrhages.");
    return lines.join(QLatin1Char('\n'));
}

// The highest resolution, in pixels per inch of the printed page, of any picture in the PDF, as
// poppler's pdfimages lists them: 300 means no picture carries more pixels than the page prints.
double highestImagePpi(const QString& pdf)
{
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list.waitForFinished(60000))
        return -1;
    double highest = 0;
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        bool isRow = false;
        f.value(0).toInt(&isRow);
        if (isRow && f.size() >= 14)
            highest = qMax(highest, qMax(f[12].toDouble(), f[13].toDouble()));
    }
    return highest;
}

// Save Report into `pdf` once per iteration, as a user does: the window shown, the menu entry,
// the file name answered.
void saveEachIteration(benchmark::State& state, BenchReport& report, FakePrompts& prompts, const QString& pdf)
{
    for (auto _ : state) {
        report.showReport();
        prompts.answer(pdf);
        report.saveReportAction->trigger();
        report.createPDF();
    }
}

void BM_ReportPdf(benchmark::State& state)
{
    SettingsSandbox sandbox;
    FakePrompts prompts;
    FakeDesktopOpener opener;
    QTemporaryDir dir;
    BenchReport report;
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    for (int i = 0; i < Pictures; ++i) {
        auto* cell = new CreateReportImageView(i, 1.0, 140, 105);
        layout->addWidget(cell, i / 4, i % 4);
        report.imageCells << cell;
        cell->addPixmap(cameraPicture(i, dir.path()), QStringLiteral("Picture %1").arg(i + 1),
                        QStringLiteral("P%1").arg(i + 1), 0);
        cell->addTextFile(resultsText(i));
    }
    report.bodyLayout->addWidget(grid);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    saveEachIteration(state, report, prompts, pdf);
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / 1e6;
    state.counters["image_ppi"] = highestImagePpi(pdf);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Save Report for one picture whose stored results text has N rows: the time must grow with N
// in proportion, not faster.
void BM_ReportPdfRows(benchmark::State& state)
{
    SettingsSandbox sandbox;
    FakePrompts prompts;
    FakeDesktopOpener opener;
    QTemporaryDir dir;
    BenchReport report;
    auto* cell = new CreateReportImageView(0, 1.0, 140, 105);
    report.bodyLayout->addWidget(cell);
    report.imageCells << cell;
    QPixmap picture(640, 480);
    picture.fill(Qt::darkCyan);
    cell->addPixmap(picture, QStringLiteral("Picture 1"), QStringLiteral("P1"), 0);
    QStringList lines = resultsText(0).split(QLatin1Char('\n')).mid(0, 8);
    for (int row = 1; row <= state.range(0); ++row)
        lines << QStringLiteral("Line %1\tLength\t%2\tmm\t").arg(row).arg(row * 0.37, 0, 'f', 3);
    lines << QStringLiteral("Comments:");
    cell->addTextFile(lines.join(QLatin1Char('\n')));
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    saveEachIteration(state, report, prompts, pdf);
    state.counters["rows"] = double(state.range(0));
}
BENCHMARK(BM_ReportPdfRows)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "corvane.*.debug=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
