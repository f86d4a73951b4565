// The main window's picture strip over a folder of N pictures (N from the arguments,
// default 500 1000 2000): from making the folder the destination in the folder tree
// (getTreePath) to the first and to the last thumbnail shown; then one picture more, as a
// snapshot adds it, and the strip read again until it holds it and has painted it. The
// window is shown, so every layout and repaint is paid. Beside each, the longest time the
// GUI thread did not get back to its event loop. Medians of three runs.
// Then the resident memory of the process with the strip of a folder of 5,000 pictures
// (`--resident N` for another number, 0 for none) shown whole and scrolled through, beside
// the same window showing an empty folder: what the strip holds for its thumbnails. Those
// pictures are full of detail down to the thumbnail's scale, so their thumbnails compress
// no better than a camera's (hard links of one file: the disk holds it once).
#include "app/mainwindow/MainWindow.h"
#include "bench/PaintCounter.h"
#include "bench/ResidentMemory.h"
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "platform/simdevices/SimDevices.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

#include "ui_mainwindow.h"

namespace {
constexpr int Runs = 3;

QByteArray picture(int shade)
{
    QImage image(1296, 972, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(shade % 360, 120, 200));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 12));
    painter.drawEllipse(QPoint(648, 486), 200 + shade % 100, 300);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Blocks of 12 pixels in random colours over a gradient: detail a thumbnail keeps.
QByteArray detailedPicture()
{
    QImage image(1296, 972, QImage::Format_RGB32);
    quint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int y = 0; y < image.height(); y += 12)
        for (int x = 0; x < image.width(); x += 12) {
            const quint32 r = next();
            const QColor colour((x * 255 / image.width() + int(r & 0x7f)) % 256, (y * 255 / image.height()
                + int((r >> 8) & 0x7f)) % 256, int((r >> 16) & 0xff));
            for (int dy = 0; dy < 12 && y + dy < image.height(); ++dy)
                for (int dx = 0; dx < 12 && x + dx < image.width(); ++dx)
                    image.setPixel(x + dx, y + dy, colour.rgb());
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The longest stretch between two turns of the event loop while it waits for `until`.
struct Watch
{
    QElapsedTimer clock;
    double first = -1;   // ms to the first item
    double longestBlock = 0;

    // Runs `start`, then the event loop until `until` holds; answers the time taken.
    double run(PicFolder* strip, const std::function<void()>& start, const std::function<bool()>& until)
    {
        QTimer beat;
        beat.setInterval(0);
        qint64 last = 0;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestBlock = std::max(longestBlock, (now - last) / 1e6);
            last = now;
        });
        beat.start();
        clock.start();
        start();
        while (!until() && clock.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (first < 0 && strip->count() > 0)
                first = clock.nsecsElapsed() / 1e6;
        }
        return clock.nsecsElapsed() / 1e6;
    }
};

// The window as the program starts and shows it, on the screen size the program is tried on.
void startShown(MainWindow& window)
{
    window.readSettings();
    window.AppInit();
    window.generateTree();
    window.resize(1366, 768);
    window.show();
}

// The window as the program shows it, first on an empty folder, then on one of `size`
// pictures until the strip shows the last; the resident memory at both, and the peak.
void measureResident(const QString& home, int size)
{
    const QString empty = home + "/empty";
    const QString folder = home + QString("/resident%1").arg(size);
    QDir().mkpath(empty);
    QDir().mkpath(folder);
    const QString first = folder + "/picture00000.jpg";
    writeFile(first, detailedPicture());
    for (int i = 1; i < size; ++i) {
        const QString name = QString("%1/picture%2.jpg").arg(folder).arg(i, 5, 10, QChar('0'));
        if (::link(QFile::encodeName(first).constData(), QFile::encodeName(name).constData()) != 0)
            QFile::copy(first, name);
    }
    AppSettings().setValue("MainWindow/folder", empty + "/");
    MainWindow window;
    startShown(window);
    PicFolder* strip = window.picFolder;
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 before = residentKb("VmRSS:");
    window.ui->treeView->setCurrentIndex(window.dirModel->index(folder));
    Watch shown;
    const double all = shown.run(strip, [&] { window.getTreePath(); }, [&] { return strip->count() >= size; });
    // The strip painted where it stands, and scrolled through once, as a user looks.
    for (int row = 0; row < size; row += 40) {
        strip->scrollToItem(strip->item(row));
        QCoreApplication::processEvents();
    }
    const qint64 after = residentKb("VmRSS:");
    std::printf("%d pictures: all shown in %.0f ms; resident %.0f MB (empty folder %.0f MB, the strip's share "
                "%.0f MB), peak %.0f MB\n",
        size, all, after / 1024.0, before / 1024.0, (after - before) / 1024.0, residentKb("VmHWM:") / 1024.0);
    std::fflush(stdout);
    QDir(folder).removeRecursively();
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
    QList<int> sizes;
    int residentPictures = 5000;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--resident" && i + 1 < argc)
            residentPictures = QString::fromLocal8Bit(argv[++i]).toInt();
        else
            sizes << QString::fromLocal8Bit(argv[i]).toInt();
    }
    if (sizes.isEmpty())
        sizes = {500, 1000, 2000};
    // A stored device that is attached keeps start-up's device detection silent (no message
    // and list dialog waiting for an answer), as on a user's machine.
    simdevices::setDescription("Generic Webcam");
    AppSettings().setValue("deviceName", "Generic Webcam");
    const QByteArray jpeg = picture(1);
    const QByteArray snapshot = picture(2);

    for (int size : sizes) {
        const QString folder = home.path() + QString("/pictures%1").arg(size);
        QDir().mkpath(folder);
        for (int i = 0; i < size; ++i)
            writeFile(QString("%1/picture%2.jpg").arg(folder).arg(i, 5, 10, QChar('0')), jpeg);

        QList<double> first, last, shownBlock, reread, rereadBlock;
        for (int run = 0; run < Runs; ++run) {
            MainWindow window;
            startShown(window);
            QCoreApplication::processEvents();
            window.ui->treeView->setCurrentIndex(window.dirModel->index(folder));
            PicFolder* strip = window.picFolder;
            PaintCounter stripPaints(strip->viewport());
            Watch shown;
            last << shown.run(strip, [&] { window.getTreePath(); }, [&] { return strip->count() >= size; });
            first << shown.first;
            shownBlock << shown.longestBlock;

            const QString added = QString("%1/snapshot%2.jpg").arg(folder).arg(run);
            writeFile(added, snapshot);
            Watch again;
            int paintsWhenHeld = -1;
            reread << again.run(strip, [&] { window.getTreePath(); }, [&] {
                if (paintsWhenHeld < 0 && strip->count() == size + 1 && !strip->findItems(QFileInfo(added).fileName(),
                                                                           Qt::MatchExactly).isEmpty())
                    paintsWhenHeld = stripPaints.paints;
                return paintsWhenHeld >= 0 && stripPaints.paints > paintsWhenHeld;
            });
            rereadBlock << again.longestBlock;
            QFile::remove(added);
            std::printf("%d pictures, run %d: first %.1f ms, all %.1f ms (GUI held %.1f ms); re-read %.1f ms (%.1f)\n",
                size, run + 1, first.last(), last.last(), shownBlock.last(), reread.last(), rereadBlock.last());
        }
        std::printf("median, %d pictures: first thumbnail %.1f ms, last %.1f ms, GUI held at most %.1f ms; "
                    "re-read after a snapshot %.1f ms, GUI held at most %.1f ms\n",
            size, median(first), median(last), median(shownBlock), median(reread), median(rereadBlock));
        std::fflush(stdout);
        QDir(folder).removeRecursively();
    }
    if (residentPictures > 0)
        measureResident(home.path(), residentPictures);
    return 0;
}

QT_WARNING_POP
