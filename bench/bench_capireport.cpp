// The capillaroscopy report's PDF: eight cells of 2592 x 1944 JPEG pictures with results
// texts, six additional fields and the summary page, from "Save Report" to the file written.
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "framework/ui/DesktopOpener.h"
#include "framework/ui/Prompts.h"
#include "modules/capillaroscopy/report/CapiCreateReport.h"

namespace {
// Made on the first call and kept until the program exits, when QTemporaryDir deletes the folder;
// the settings and the PDFs share it.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// Answers the save dialog with the file; opens nothing.
class Answers : public Prompts
{
public:
    QString file;
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return file; }
    QMessageBox::StandardButton information(QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons) override
    {
        // Answers at once, so no message box waits for a click inside the timed loop.
        return QMessageBox::Ok;
    }
};

// Reports success without starting a viewer, so the timed loop leaves no other program running.
class NoViewer : public DesktopOpener
{
public:
    bool openUrl(const QUrl&) override { return true; }
};

// The seed fixes the noise, so each run encodes the same pixels: red 150 to 209, green 80 to 119,
// blue 70.
QPixmap snapshot(int seed)
{
    QImage picture(2592, 1944, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        // The cast holds because Format_RGB32 stores each pixel as one 32-bit QRgb.
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb(150 + int(random.bounded(60)), 80 + int(random.bounded(40)), 70);
    }
    // Through JPEG, as the module reads its pictures from the database.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg", 90);
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    return pixmap;
}

const char* const Results = "Image Name:\tJD R3-A 05-03-2014 14.22.33\n\nDevice:\tTelvaro 5MP Cam\n"
                            "Resolution:\t2592x1944\nMagnification:\t200x\nCalibration:\t0.5\tum\n\n"
                            "Tool\tPhysical quantity\tValue\tUnit\t\nLine 1\tLength\t120.5\tum\t\n"
                            "Line 2\tLength\t98.1\tum\t\nComments:\nDilated loops\n";

void BM_ReportPdf(benchmark::State& state)
{
    Answers answers;
    NoViewer viewer;
    Prompts::install(&answers);
    DesktopOpener::install(&viewer);
    CapiCreateReport report;
    const QStringList titles = {"Ward", "Insurer", "Room", "Doctor", "Referral", "Study"};
    // The order matters, as the values carry no names: four for the patient, one for each of the
    // six titles, then four longer texts, 14 in all.
    QStringList values = {"John Doe", "ID-1", "5-03-1970", "05-03-2014 14.22"};
    for (const QString& title : titles)
        values << title + QStringLiteral(" text");
    values << "anamnesis" << "status" << "actions" << "notes";
    report.writeAllToTable(values, titles);
    QList<QStringList> rows;
    // Nine rows of nine cells: the row's name and eight numbers.
    for (int r = 0; r < 9; ++r)
        rows << QStringList{QStringLiteral("Row %1").arg(r), "10", "9", "8", "7", "6", "5", "4", "3"};
    report.writeToSummary(rows, QString());
    report.writePrintedName("Dr. X");
    report.showReport();
    report.showMap();
    const QStringList fingers = {"R5", "R4", "R3", "R2", "L2", "L3", "L4", "L5"};
    for (int i = 0; i < 8; ++i)
        report.addTarnoviewImage(snapshot(i), QStringLiteral("p%1.jpg").arg(i), fingers.at(i), i % 2,
            QString::fromLatin1(Results));
    int round = 0;
    for (auto _ : state) {
        // A new name each round (report0.pdf, report1.pdf, ...) keeps the existence check below
        // from being met by the file of the round before. It is set before the two calls, since
        // the save dialog's answer is read from this field.
        answers.file = tmp().filePath(QStringLiteral("report%1.pdf").arg(round++));
        report.savingFunc();
        report.createPDF();
        if (!QFile::exists(answers.file))
            state.SkipWithError("no PDF written");
    }
    Prompts::install(nullptr);
    DesktopOpener::install(nullptr);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
}

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is constructed; a
    // platform set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Affects only QSettings objects created later, hence its place before the benchmarks.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
