// Saving and opening large pictures in the main window: Save Image's picture and results
// file, a live snapshot (also handed to a module), opening a picture with 200 results rows,
// and pictures whose results files are large (50,000 rows, read) or beyond the reader's
// limits (200,000 rows, one 50 MB line: refused), and a JPEG whose header claims
// 65500 x 65500 (refused before decoding). Median of a few runs; a timing program, run by hand.
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainWindow.h"
#include "bench/ResidentMemory.h"
#include "capture/live/VideoView.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "platform/simdevices/SimDevices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int Runs = 5;
constexpr int Rows = 200;

// A module that only takes the files handed to it.
class SinkModule : public ModuleBase
{
public:
    explicit SinkModule(const QString& folder) : m_folder(folder) { type = 3; }
    void openCase(int) override {}
    QString getName() override { return QStringLiteral("Sink"); }
    QString getHelpFileName() override { return QString(); }
    bool cleanFiles() override { return true; }
    void getFiles() override {}
    QString getFolderPath() override { return m_folder; }
    void reloadPicFolder() override {}
    void videoPaused() override {}
    void videoPlayed() override {}
    bool isExaminationSigned() override { return false; }
    int getCurrentCaseId() override { return 1; }
    QWidget* getNotesWidget() override { return nullptr; }
    QString getDateNFinger() override { return QString(); }
    void setFilter(int, bool) override {}
    QString getTextData(QString) override { return QString(); }
    void removeFolderThumbnail(QString) override {}
    bool saveFile(QString, QByteArray data) override
    {
        m_bytes += data.size();
        return true;
    }
    bool saveFiles(QStringList, QList<QByteArray> contents, bool) override
    {
        for (const QByteArray& data : contents)
            m_bytes += data.size();
        return true;
    }
    bool deleteFile(QString) override { return true; }

private:
    QString m_folder;
    qint64 m_bytes = 0;
};

// The refusal of a results file is said in a box; here it is answered at once.
class AnsweringPrompts : public Prompts
{
public:
    QMessageBox::StandardButton warning(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons,
        QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
};

QImage largePicture()
{
    QImage picture(2592, 1944, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 2592, 1944);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::white, 9));
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPoint(1296, 972), 30 * i, 20 * i);
    return picture;
}

void fillRows(QTableWidget* table)
{
    table->setRowCount(Rows);
    for (int r = 0; r < Rows; ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QString("Line %1").arg(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem("Length"));
        table->setItem(r, 2, new QTableWidgetItem(QString::number(r * 0.37)));
        table->setItem(r, 3, new QTableWidgetItem("mm"));
    }
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

template <typename F> double timed(F work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    QApplication app(argc, argv);
    const QString folder = home.path() + "/pictures/";
    QDir().mkpath(folder);

    // A stored device that is attached keeps start-up's device detection silent (no message
    // and list dialog waiting for an answer), as on a user's machine.
    simdevices::setDescription("Generic Webcam|size=2592x1944|fps=15");
    AppSettings().setValue("deviceName", "Generic Webcam");
    MainWindow window;
    window.readSettings();
    window.AppInit();
    window.generateTree();
    window.setTreePath(folder);
    window.cameraLabel->setText(QStringLiteral("Telvaro 2.0MP Camera"));

    QList<double> save, open, snap, snapModule;
    const QImage picture = largePicture();
    for (int run = 0; run < Runs; ++run) {
        window.changeLabel(picture);
        fillRows(window.resultsTable());
        const QString base = folder + QString("saved%1").arg(run);
        save << timed([&] {
            if (!window.saveImage(base, ".jpg", false) || !window.saveTable(base + ".txt"))
                std::printf("run %d: the picture or its results were not saved\n", run);
        });
        open << timed([&] { window.changeImage(base + ".jpg"); });
    }
    std::printf("Save Image (2592 x 1944 JPEG, %d results rows): median %.1f ms\n", Rows, median(save));
    std::printf("changeImage (the same picture and its %d rows back): median %.1f ms (table %d rows)\n", Rows,
        median(open), window.resultsTable()->rowCount());

    // Large results files beside a small picture: the time until the window is free again.
    AnsweringPrompts prompts;
    Prompts::install(&prompts);
    window.changeLabel(QImage(64, 48, QImage::Format_RGB32));
    if (!window.saveImage(folder + "small", ".jpg", false))
        std::printf("the small picture was not saved\n");
    const QByteArray head = "Image Name:\tsmall\r\n\r\nDevice: \tTelvaro 2.0MP Camera\r\nResolution:\t64x48\r\n"
                            "Magnification:\tNo Magnification\r\nCalibration:\t1\tmm\r\n\r\n"
                            "Tool\tPhysical quantity\tValue\tUnit\r\n";
    auto rows = [](int count) {
        QByteArray text;
        for (int r = 0; r < count; ++r)
            text += "Line " + QByteArray::number(r + 1) + "\tLength\t" + QByteArray::number(r * 0.37) + "\tmm\t\r\n";
        return text;
    };
    const struct {
        const char* what;
        QByteArray text;
    } large[] = {
        { "50,000 rows (read)", head + rows(50000) + "Comments:" },
        { "200,000 rows (refused)", head + rows(200000) + "Comments:" },
        { "one 50 MB line (refused)", "Image Name:\t" + QByteArray(50 * 1024 * 1024, 'x') + "\r\n" },
    };
    for (const auto& file : large) {
        QFile text(folder + "small.txt");
        text.open(QIODevice::WriteOnly);
        text.write(file.text);
        text.close();
        QList<double> times;
        for (int run = 0; run < Runs; ++run)
            times << timed([&] {
                window.changeImage(folder + "small.jpg");
                QCoreApplication::processEvents();
            });
        std::printf("changeImage with a results file of %s: median %.1f ms (table %d rows)\n", file.what,
            median(times), window.resultsTable()->rowCount());
    }

    // Four changed bytes of small.jpg: a header that claims 65500 x 65500 (a full decode
    // would take 17 GB). Refused with a box, answered at once.
    QFile small(folder + "small.jpg");
    small.open(QIODevice::ReadOnly);
    QByteArray hostile = small.readAll();
    const int frame = hostile.indexOf("\xff\xc0");
    hostile.replace(frame + 5, 4, QByteArray("\xff\xdc\xff\xdc", 4));
    QFile huge(folder + "huge.jpg");
    huge.open(QIODevice::WriteOnly);
    huge.write(hostile);
    huge.close();
    // The peak starts again from here (Linux resets it on a "5" in clear_refs).
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    if (peak.open(QIODevice::WriteOnly))
        peak.write("5");
    peak.close();
    const qint64 residentBefore = residentKb("VmRSS:");
    QList<double> refused;
    for (int run = 0; run < Runs; ++run)
        refused << timed([&] {
            window.changeImage(folder + "huge.jpg");
            QCoreApplication::processEvents();
        });
    std::printf("changeImage of a JPEG whose header claims 65500 x 65500 (refused): median %.2f ms, peak resident "
                "memory %+lld kB\n",
        median(refused), residentKb("VmHWM:") - residentBefore);
    Prompts::install(nullptr);

    window.deviceIndex = 0;
    window.restartCamera();
    while (window.videoView->shownFrames() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    int second = 0;
    window.currentTime = [&second] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(second++); };
    for (int run = 0; run < Runs; ++run)
        snap << timed([&] { window.snapFunc(); });

    std::printf("live snapshot (2592 x 1944): median %.1f ms\n", median(snap));

    auto* module = new SinkModule(folder);
    window.module = module;
    window.show();
    window.databaseDock->show();
    for (int run = 0; run < Runs; ++run)
        snapModule << timed([&] { window.snapFunc(); });
    std::printf("live snapshot handed to a module: median %.1f ms\n", median(snapModule));
    return 0;
}
