/*
 * Puts still pictures into the main window, from a file or as pixels handed over, and reads table
 * rows and calibration from the results text that belongs to a picture. An open compare window
 * gets the picture instead; otherwise exitOk() runs first, and a false measureData.saveFlag after
 * it ends the change. The order is then deleteImageView(), initImageView(), putStillImage(),
 * zoomFit(): the scene being left is emptied, measurementsScene becomes current, and the picture
 * goes into it. viewMode links this to the live side, where 0 stands for live video.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/compare/CompareLiveWindow.h"
#include "app/compare/CompareWindow.h"
#include "app/files/OpenedPicture.h"
#include "app/magnification/MagnificationStore.h"
#include "app/magnification/UnitSystem.h"
#include "app/mainwindow/Label.h"
#include "app/mainwindow/MainScrollArea.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoScene.h"
#include "capture/live/VideoView.h"
#include "framework/files/FileKinds.h"
#include "framework/files/RegularFile.h"
#include "framework/module/ModuleBase.h"
#include "framework/settings/Common.h"
#include "framework/ui/DesktopOpener.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsView.h"
#include "imaging/scene/MeasurementsScene.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextStream>
#include <QUrl>

void MainWindow::changeLabel(QImage image)
{
    CV_TRACE();
    if (compareLiveShown) {
        compareLiveWindow->changeLabel(image);
        return;
    }
    if (compareShown) {
        compareWindow->changeLabel(image);
        return;
    }
    ui->actionInfo->setChecked(false);
    exitOk();
    imageTitle = QStringLiteral("Untitled");
    if (!measureData.saveFlag)
        return;
    // Capture and the view's timer stop before the scene is cleared, so that live frames are not
    // still being handled behind the still picture.
    if (trackController)
        trackController->stopTracking();
    videoView->stopTimer();
    deleteImageView();
    initImageView();
    putStillImage(image);
    // A picture given as pixels starts with an empty table: a module sends its own rows.
    resultsTableWidget->clearContents();
    resultsTableWidget->setRowCount(0);
    zoomFit();
}

void MainWindow::changeLabelM(QImage image)
{
    CV_TRACE();
    changeLabel(image);
}

void MainWindow::putStillImage(QImage image)
{
    CV_TRACE();
    imageWidth = image.width();
    imageHeight = image.height();
    stillOfAnotherPlace = false;
    currentScene->addPixmap(QPixmap::fromImage(image));
    currentScene->storeBackground();
    graphicsView->resetAdjustment();
    if (databaseWindowShown())
        module->videoPaused();
    // The view starts at one view pixel per image pixel: a 1600x1200 picture gets factor 1.0 and a
    // scene and view of 1600x1200. The callers fit it to the window afterwards.
    graphicsView->resetTransform();
    imageZoomFactor = 1.0;
    currentScene->setSceneRect(0, 0, imageWidth, imageHeight);
    graphicsView->setFixedSize(imageWidth, imageHeight);
    resolutionLabel->setCaptionedText(QString(), QString::number(imageWidth) + QLatin1Char('x') + QString::number(imageHeight));
    imageModeLabel->setText(tr("Saved image"));
    // pauseVideo() replaces this 2 with 1, and the mode label with its own, once changeLabel() has
    // returned. That keeps a frozen frame apart from an opened picture.
    viewMode = 2;
    ui->actionInfo->setChecked(false);
    changeImageVisiblity(false);
    if (ui->actionOtsu->isChecked())
        ui->actionOtsu->setChecked(false);
}

// currentScene still points at the scene being left, so this must run before initImageView() or
// initCameraView() switches it, or the wrong scene would be emptied.
void MainWindow::deleteImageView()
{
    CV_TRACE();
    currentScene->removeXyMarking();
    currentScene->clearAllItems();
    currentScene->clear();
    graphicsView->resetAdjustment();
    // The 0 makes a following initImageView() call stopVideo(), which puts the play action back to
    // "Show Live Image" and moves viewMode on to 1.
    viewMode = 0;
}

void MainWindow::changeImageVisiblity(bool live)
{
    CV_TRACE();
    imageScrollArea->setVisible(!live);
    videoScrollArea->setVisible(live);
}

void MainWindow::initImageView()
{
    CV_TRACE();
    if (viewMode == 0)
        stopVideo();
    digitalZoom = 100;
    showZoom();
    currentScene = measurementsScene;
    measurementsScene->clearLiveMode();
    viewMode = 1;
}

namespace {
// Files the desktop may open for the user: documents, recordings, sound notes and the
// picture suffixes the program does not show itself. Never a program or a script.
bool desktopMayOpen(const QString& path)
{
    static const char* const Kinds[] = { "avi", "wav", "pdf", "txt", "doc", "docx", "xls", "xlsx", "ppt", "pptx",
        "odt", "ods", "odp", "jpeg", "tiff" };
    const QFileInfo info(path);
    // Tested before the suffix, so a folder named "a.pdf" or a "report.pdf" marked executable is
    // refused whatever its name says.
    if (!info.isFile() || info.isExecutable())
        return false;
    for (const char* kind : Kinds)
        if (FileKinds::hasSuffix(info.fileName(), kind))
            return true;
    return false;
}

// The match is exact and in lower case, so the caller lowers the suffix first. "JPG" then passes,
// while "jpeg" and "tiff" do not and are left to the desktop.
bool shownHere(const QString& suffix)
{
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("bmp") || suffix == QLatin1String("tif")
        || suffix == QLatin1String("png");
}

// The text after the first TAB of a line, up to the next TAB or the end.
QString field(const QString& line, int index)
{
    // The index counts from 0: for "a", "b", "c" parted by TABs, 1 gives "b". A line with too few
    // TABs gives an empty string.
    return line.section(QLatin1Char('\t'), index, index);
}

const int UnusableCalibrationMessageMs = 15000;
}

void MainWindow::openFunc()
{
    CV_TRACE();
    const QString path = Prompts::instance().getOpenFileName(this, tr("Open File"), Common::getFolderLocation(),
        tr("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)"));
    // A cancelled dialog gives an empty path; the opened path and the remembered folder then stay
    // as they were.
    if (path.isEmpty())
        return;
    openedFilePath = path;
    changeImage(path);
    Common::setFolderLocation(QFileInfo(path).absolutePath());
}

void MainWindow::openWithDesktop(const QString& path)
{
    // Links are resolved first, so the checks apply to the file that is really opened and not to
    // the link's name. The result is empty when the file does not exist.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || !desktopMayOpen(canonical)) {
        CV_TRACE() << "refused";
        return;
    }
    if (!DesktopOpener::instance().openUrl(DesktopOpener::urlOfFile(canonical)))
        CV_TRACE() << "fail";
}

void MainWindow::changeImage(QString path)
{
    CV_TRACE();
    const QString suffix = QFileInfo(path).suffix().toLower();
    ui->actionInfo->setChecked(false);
    if (compareLiveShown) {
        compareLiveWindow->setFilePath(path);
        compareLiveWindow->changeImage();
        return;
    }
    if (compareShown) {
        compareWindow->setFilePath(path);
        compareWindow->changeImage();
        return;
    }
    // A picture that is not shown leaves the one on screen, and its unsaved items, as they were.
    const bool savedBefore = measureData.saveFlag;
    exitOk();
    if (!measureData.saveFlag) {
        // Handing a file to the desktop does not replace the picture on screen, so it is still
        // done when the change itself was called off, though not from full screen.
        if (fullScreenOn) {
            fullScreen();
        } else if (!suffix.contains(QLatin1String("jpg")) && !suffix.contains(QLatin1String("bmp"))
            && !suffix.contains(QLatin1String("tif")) && !suffix.contains(QLatin1String("png"))) {
            openWithDesktop(path);
        }
        return;
    }
    QImage picture;
    if (shownHere(suffix)) {
        picture = OpenedPicture::read(this, path);
        // What was shown stays: an empty picture would say nothing of the file.
        if (picture.isNull()) {
            // The items are still on screen, so the flag goes back to its value from before
            // exitOk().
            measureData.saveFlag = savedBefore;
            return;
        }
    }
    measureData.imageName = QFileInfo(path).fileName();
    if (trackController && trackController->isCapturing()) {
        trackController->stopTracking();
        videoView->stopTimer();
    }
    // "scan.jpeg" comes this far with no picture read: shownHere() does not know its suffix, but
    // desktopMayOpen() lists it.
    if (!shownHere(suffix)) {
        measureData.saveFlag = savedBefore;
        openWithDesktop(path);
        return;
    }
    deleteImageView();
    initImageView();
    putStillImage(picture);
    zoomFit();
    readTxtToTable(path);
    // This resets infoShown on currentScene, so the new picture's scene must already be the
    // current one.
    setCaliImage(path);
    ui->actionSelect->setChecked(true);
    if (!fullScreenOn)
        measureData.mode == 20 ? panFunc() : selectFunc();
    graphicsView->setCursor(Qt::ArrowCursor);
    foregroundFunctions();
}

void MainWindow::readTxtToTable(QString imagePath)
{
    CV_TRACE();
    // Emptied before the file is tried, so a picture without a results text does not keep the rows
    // of the one before.
    resultsTableWidget->clearContents();
    resultsTableWidget->setRowCount(0);
    QFile file;
    if (!RegularFile::open(file, ResultsFile::textPathFor(imagePath), QIODevice::Text))
        return;
    QTextStream in(&file);
    readBytearraysToTable(in);
}

void MainWindow::setCaliImage(QString imagePath)
{
    CV_TRACE();
    statusBar()->clearMessage();
    // Anything but a plain file (a FIFO would hold the window for good) counts as none.
    QFile file;
    if (!RegularFile::open(file, ResultsFile::textPathFor(imagePath), QIODevice::Text)) {
        // Without a results text the user may pick a magnification; with one, the choice is locked
        // below because the text decides.
        magnificationGroup->setEnabled(true);
        ui->menuMagnifications->setEnabled(true);
        Prompts::instance().information(this, QString(),
            tr("There is no .txt file to open. The image is not calibrated."));
        return;
    }
    magnificationGroup->setEnabled(false);
    ui->menuMagnifications->setEnabled(false);
    currentScene->infoShown = false;
    ui->actionInfo->setChecked(false);
    QTextStream in(&file);
    // Without a codec the stream would use the locale's, and a unit such as "µm" could be misread.
    in.setCodec("UTF-8");
    QStringList lines;
    // Index 4 holds the magnification, index 5 the calibration and its unit. readLine() cuts a
    // line at the given length and returns the rest as the next one, so a huge line is not taken
    // in whole. A short file does no harm, as value() gives an empty string past the end.
    for (int i = 0; i < 6 && !in.atEnd(); ++i)
        lines << in.readLine(ResultsFile::MaxLineLength + 2);
    const QString magnification = field(lines.value(4), 1);
    if (magnification != ResultsFile::noMagnification()) {
        bool found = false;
        for (QAction* action : magnificationGroup->actions())
            if (action->text() == magnification) {
                action->setChecked(true);
                found = true;
            }
        // When no action has this name, the label and currentMagName stay as they were, yet the
        // name is still kept in stillMagnification below.
        if (found) {
            magnificationLabel->setCaptionedText(tr("Magnification: "), magnification);
            currentMagName = magnification;
        }
    }
    // The same check as a stored magnification's: a calibration far out of range would make
    // every measurement read "inf" or 0, and one that is missing belongs to no magnification.
    bool ok = false;
    const double calibration = field(lines.value(5), 1).toDouble(&ok);
    const QString unit = ResultsFile::repairUnit(field(lines.value(5), 2));
    const bool usable = lines.size() >= 6 && ok && !unit.isEmpty() && UnitSystem::isUsableCalibration(calibration, unit);
    // A usable value whose unit counts as uncalibrated also becomes 1.0 pixels, but without the
    // message below, which depends on "usable" alone.
    if (usable && !MagnificationStore::isUncalibratedUnit(unit)) {
        measureData.calibration = calibration;
        measureData.unit = unit;
    } else {
        measureData.calibration = 1.0;
        measureData.unit = tr("pixels");
    }
    // The unit is compared with the same translated word that is set above, so the test holds in
    // every language.
    measureData.calibrated = measureData.unit != tr("pixels");
    // Whatever is saved from the picture names the picture's magnification, beside its own
    // calibration.
    stillMagnification = magnification != ResultsFile::noMagnification() ? magnification : QString();
    if (!usable) {
        CV_TRACE() << "calibration not usable, the picture is uncalibrated:" << lines.value(5);
        statusBar()->showMessage(tr("Unusable calibration in the results text"), UnusableCalibrationMessageMs);
    }
    checkUnitType(&measureData.unit, &measureData.calibration);
    showRatio();
}

// Rows must be sent after changeLabel(), which empties the table. The stream reads from the local
// copy of the bytes, which outlives it.
void MainWindow::putMeasurementInTable(QByteArray bytes)
{
    CV_TRACE();
    QTextStream in(&bytes);
    readBytearraysToTable(in);
}
