// Time from making a folder of 200 large JPEG pictures the destination (the tree's
// getTreePath) to the first and to the last thumbnail shown in the strip; median of runs.
#include "app/mainwindow/MainWindow.h"
#include "framework/files/PicFolder.h"
#include "framework/settings/AppSettings.h"
#include "platform/simdevices/SimDevices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

#include "ui_mainwindow.h"

namespace {
constexpr int Pictures = 200;
constexpr int Runs = 3;

void writePictures(const QString& folder)
{
    QImage picture(2592, 1944, QImage::Format_RGB32);
    for (int i = 0; i < Pictures; ++i) {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor::fromHsv((i * 7) % 360, 120, 200));
        painter.setPen(QPen(Qt::black, 20));
        painter.drawEllipse(QPoint(1296, 972), 300 + i, 500);
        painter.end();
        picture.save(QString("%1/picture%2.jpg").arg(folder).arg(i, 3, 10, QChar('0')), "JPG", 90);
    }
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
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
    // A stored device that is attached keeps start-up's device detection silent (no message
    // and list dialog waiting for an answer), as on a user's machine.
    simdevices::setDescription("Generic Webcam");
    AppSettings().setValue("deviceName", "Generic Webcam");
    const QString folder = home.path() + "/pictures200";
    QDir().mkpath(folder);
    std::printf("writing %d pictures of 2592 x 1944...\n", Pictures);
    writePictures(folder);

    QList<double> first, last;
    for (int run = 0; run < Runs; ++run) {
        MainWindow window;
        window.readSettings();
        window.AppInit();
        window.generateTree();
        QCoreApplication::processEvents();
        window.ui->treeView->setCurrentIndex(window.dirModel->index(folder));
        QElapsedTimer clock;
        clock.start();
        window.getTreePath();
        double shownFirst = -1;
        while (window.picFolder->count() < Pictures && clock.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (shownFirst < 0 && window.picFolder->count() > 0)
                shownFirst = clock.nsecsElapsed() / 1e6;
        }
        first << shownFirst;
        last << clock.nsecsElapsed() / 1e6;
        std::printf("run %d: first thumbnail %.1f ms, all %d %.1f ms\n", run + 1, shownFirst,
            window.picFolder->count(), last.last());
    }
    std::printf("median: first thumbnail %.1f ms, last thumbnail %.1f ms (%d pictures)\n", median(first),
        median(last), Pictures);
    return 0;
}

QT_WARNING_POP
