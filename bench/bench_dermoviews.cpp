// The view pictures of an examination while the user waits for a slot to refresh: storing
// a received 4000 x 3000 photo (scaling, encoding, two rows), and turning a 2000 x 1500 view
// that holds 200 moles with a file each.
#include "modules/dermatoscopy/data/DermoModuleDataDermo.h"
#include "modules/dermatoscopy/database/DermoDatabase.h"

#include "framework/database/sql/SqlCipherDriver.h"
#include "framework/settings/AppSettings.h"
#include "bench/SetUpCheck.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Shared by the settings, the received photo and the examinations' folders; made at the first call
// and removed at normal process exit.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// Draws 300 ellipses at positions computed from the index, so the encoder gets edges to work on
// and the same picture every run.
QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 160, 140));
    QPainter painter(&image);
    for (int i = 0; i < 300; ++i)
        painter.drawEllipse(QPoint((i * 67) % width, (i * 41) % height), 4 + i % 25, 3 + i % 18);
    return image;
}

// Encodes in memory through a QBuffer at quality 90, giving the bytes of a JPEG file without
// touching the disk.
QByteArray jpeg(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", 90);
    return data;
}

// An open database with one case and one examination, in a folder of its own.
struct Examination
{
    explicit Examination(const QString& name)
    {
        // The name keeps the two benchmarks' databases apart. A benchmark function may be called
        // several times while the library looks for an iteration count, and mkpath() also succeeds
        // on a folder that is already there.
        const QString folder = tmp().filePath(name) + QLatin1Char('/');
        QDir().mkpath(folder);
        // db is a member and so already constructed here; the setting is written before open() is
        // called.
        AppSettings().setValue(QStringLiteral("Capillaroscopy Perlan/databaseDir"), folder);
        setUpStored(db.open(), "open");
        caseId = db.addCase({"Anna", "Berg", "0", "512", "7-03-1984"});
        // The examination is added before the case is opened, so that there is one for
        // openExamination() to take up.
        setUpStored(!db.addExamination(caseId).isEmpty(), "addExamination");
        data.openCase(caseId);
        data.openExamination(data.getCurrentExamination());
    }
    DermoDatabase db;
    int caseId = 0;
    // Holds a pointer to db, so it must stay declared after it: members are built in this order
    // and destroyed in reverse. Its folder is the shared temporary one, not the examination's own.
    DermoModuleDataDermo data{&db, tmp().path() + QLatin1Char('/')};
};
}

static void BM_WriteView4000x3000(benchmark::State& state)
{
    Examination exam(QStringLiteral("write"));
    const QString path = tmp().filePath(QStringLiteral("received.jpg"));
    // The photo is drawn and encoded before the loop; an iteration begins with the finished file,
    // as with a received picture.
    photo(4000, 3000).save(path, "jpg", 90);
    for (auto _ : state) {
        const QPixmap stored = exam.data.writeView(2, path).picture;
        benchmark::DoNotOptimize(stored.cacheKey());
    }
}
BENCHMARK(BM_WriteView4000x3000)->Unit(benchmark::kMillisecond);

static void BM_RotateViewWith200Moles(benchmark::State& state)
{
    Examination exam(QStringLiteral("rotate"));
    const QString date = exam.data.getCurrentExamination();
    // The view is stored first, and the moles below use the same case, date and slot 2.
    setUpStored(exam.db.writeViewsToDatabase(exam.caseId, date, 2, jpeg(photo(2000, 1500))), "writeViewsToDatabase");
    {
        QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("dermoDatabase"), false);
        connection.transaction();
        exam.db.moleTolerance = 0;
        for (int i = 0; i < 200; ++i) {
            // A grid of 20 columns and 10 rows, 70 pixels apart. Mole 199 lies at 50 + 19 * 70 =
            // 1380 and 50 + 9 * 70 = 680, inside the 2000 x 1500 picture.
            const int x = 50 + (i % 20) * 70;
            const int y = 50 + (i / 20) * 70;
            setUpStored(exam.db.writeFileToDatabase(exam.caseId, date, 2, x, y, QStringLiteral("m%1.jpg").arg(i), "x"),
                "writeFileToDatabase");
            // Every third mole from index 2 on gets flag 2, 66 of the 200; the others get 0.
            setUpStored(exam.db.writeFlags(exam.caseId, date, 2, x, y, i % 3 == 2 ? 2 : 0), "writeFlags");
        }
        connection.commit();
    }
    // Makes slot 2 the current view for rotateCurrentView(). It is not loaded again between
    // iterations, so the turns follow one another on the same view.
    exam.data.loadView(2);
    for (auto _ : state) {
        const QPixmap turned = exam.data.rotateCurrentView().picture;
        benchmark::DoNotOptimize(turned.cacheKey());
    }
}
BENCHMARK(BM_RotateViewWith200Moles)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp().filePath(QStringLiteral("config")));
    // The driver must be known to Qt before the first Examination opens its database.
    registerSqlCipherDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
