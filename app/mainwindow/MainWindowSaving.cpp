/*
 * Writes the window's picture and its measurement results to disk and, while a module window is
 * shown, into that module's storage as well. Saving is done in two steps joined by heldPicture:
 * saveImage writes the image file and leaves the encoded picture there, then saveResults takes it
 * and hands picture and results text to the module in one call. saveFunc and snapFunc go this way,
 * so there a results step has to follow each successful saveImage. saveAsFunc and saveTableAs
 * write plain copies and touch neither the module nor heldPicture. The helpers that write a file
 * show the failure message themselves, so their callers only look at the returned bool.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/files/FileNames.h"
#include "app/mainwindow/Label.h"
#include "app/ModuleType.h"
#include "capture/controller/TrackController.h"
#include "capture/live/VideoView.h"
#include "framework/audio/AudioBackend.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/files/FolderProblem.h"
#include "framework/files/PicFolder.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/ModuleBase.h"
#include "framework/module/PrivateFolder.h"
#include "framework/report/ReportDevices.h"
#include "framework/settings/Common.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "imaging/scene/GraphicsScene.h"
#include "imaging/scene/GraphicsView.h"

#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <QTextStream>

namespace {
// These texts are only marked for translation here; tr() looks them up at the point of use, which
// works as long as the context stays "MainWindow".
const char* const NoLiveImage = QT_TRANSLATE_NOOP("MainWindow", "There is no live image to capture!");
const char* const DeviceLost = QT_TRANSLATE_NOOP("MainWindow",
    "The capture device is disconnected: no picture has come from it since, so nothing was saved.\n\n"
    "Connect it again and choose it under Device, Input Device.");
const char* const Signed = QT_TRANSLATE_NOOP("MainWindow", "Current examination is signed,\n therefore it cannot be changed");
const char* const ChooseName = QT_TRANSLATE_NOOP("MainWindow", "Choose a folder and a filename to save.");
}

// Gathers the header from what the window currently shows. Labels or a magnification group that do
// not exist give empty texts instead of a crash. A magnification held in stillMagnification wins
// over the menu's; setMag clears it, after which the index decides again. An index outside the
// action list leaves the magnification at the header's default.
ResultsFile::Header MainWindow::resultsHeader(const QString& imageName) const
{
    ResultsFile::Header header;
    header.imageName = imageName;
    header.device = cameraLabel ? cameraLabel->text() : QString();
    header.resolution = resolutionLabel ? resolutionLabel->text() : QString();
    const QList<QAction*> magnifications = magnificationGroup ? magnificationGroup->actions() : QList<QAction*>();
    if (stillMagnification)
        header.magnification = *stillMagnification;
    else if (measureData.magIndex >= 0 && measureData.magIndex < magnifications.size())
        header.magnification = magnifications.at(measureData.magIndex)->text();
    header.calibration = measureData.calibration;
    header.unit = measureData.unit;
    return header;
}

// The variant also decides where the image name comes from: a copy carries measureData.imageName,
// a normal save takes it from the path, so "x.1.txt" gives "x.1". On failure the user has already
// been told when false comes back.
bool MainWindow::writeResultsFile(const QString& path, ResultsFile::Variant variant)
{
    const QString name = variant == ResultsFile::Variant::Copy ? measureData.imageName
                                                                : QFileInfo(path).completeBaseName();
    const WholeFileWriter::Saved written
        = WholeFileWriter::save(path, ResultsFile::write(resultsHeader(name), *resultsTableWidget, variant));
    if (!written)
        Prompts::instance().warning(this, QString(),
            tr("The measurement results could not be saved.") + QStringLiteral("\n\n")
                + FolderProblem::sentence(path, written.problem));
    return written;
}

// A folder that isChosenFolder refuses passes as ready here, without any attempt to make it:
// saveFunc and snapFunc test for that case themselves afterwards. False therefore means that
// making the folder failed and that the reason was shown.
bool MainWindow::moduleFolderReady(const QString& folder)
{
    QString why;
    if (!FileNames::isChosenFolder(folder) || PrivateFolder::ensureModuleFolder(folder, &why))
        return true;
    Prompts::instance().warning(this, QString(), tr("The image could not be saved.") + QStringLiteral("\n\n") + why);
    return false;
}

// A missing controller or a frame narrower than 10 pixels counts as no picture. The controller is
// tested first because the check for a lost device goes through it.
bool MainWindow::liveImageReady()
{
    if (!trackController || trackController->getFrameWidth() < 10) {
        Prompts::instance().information(this, QString(), tr(NoLiveImage));
        return false;
    }
    // The view still shows the last picture from before: it is no new picture.
    if (trackController->isDeviceLost()) {
        Prompts::instance().information(this, QString(), tr(DeviceLost));
        return false;
    }
    return true;
}

// The image format follows the suffix of the path, so a caller picks the format by the file name
// it builds.
bool MainWindow::writePicture(const QImage& picture, const QString& path)
{
    const WholeFileWriter::Saved written
        = WholeFileWriter::saveImage(path, picture, QFileInfo(path).suffix().toLatin1(), 100);
    if (!written)
        Prompts::instance().warning(this, QString(),
            tr("The image could not be saved.") + QStringLiteral("\n\n") + FolderProblem::sentence(path, written.problem));
    return written;
}

// Called right after measureData.imageName changes and before the scene is rendered. A box that is
// not shown stays hidden.
void MainWindow::refreshInfoBox()
{
    if (currentScene->infoShown) {
        currentScene->hideInfo();
        currentScene->showInfo();
    }
}

// Runs through a chain of refusals (unready picture, signed examination, folder, name, name
// already held) and saves only in the last branch. Picture and results share one base name,
// "x.jpg" and "x.txt".
void MainWindow::saveFunc()
{
    CV_TRACE();
    measureData.mode == 20 ? panFunc() : selectFunc();
    // The picture is rendered from the scene as it stands, so the selection has to be gone before
    // that.
    currentScene->clearSelection();
    if (!stillFilesHere())
        return;
    const bool live = viewMode == 0;
    if (live) {
        if (!liveImageReady())
            return;
        // From here on no branch may return early: tracking is started again only at the end of
        // the function.
        trackController->stopTracking();
    }
    const bool moduleShown = databaseWindowShown();
    if (moduleShown && module->isExaminationSigned()) {
        Prompts::instance().information(this, QString(), tr(Signed));
    } else if (moduleShown && !moduleFolderReady(module->getFolderPath())) {
        // The box said why.
    } else {
        // Folder and name are joined below without a separator, so either folder must end in "/".
        const QString folder = moduleShown ? module->getFolderPath() : destinationFolder;
        bool ok = false;
        const QString name = Prompts::instance().getText(this, tr("Filename"),
            tr("Enter a filename for the image.\n\nThis also saves the measurement results in a\ntext file with the "
               "same name as the image."),
            QLineEdit::Normal, QStringLiteral("Image name"), &ok);
        if (!ok) {
            // cancelled: nothing saved
        } else if (!FileNames::isSingleName(name) || !FileNames::isChosenFolder(folder)) {
            Prompts::instance().information(this, QString(), tr(ChooseName));
        } else if (const StoredName stored = moduleShown ? storedPicture(name) : StoredName();
                   stored.refusesNewFile()) {
            // An examination holds a name once: another finger's or mole's file keeps it.
            Prompts::instance().information(this, QString(), stored.refusalText(name));
        } else {
            bool replace = false;
            bool go = true;
            // The variable stored comes from the condition above and is still in scope in this
            // else. A record at the module or a .jpg on disk is enough to ask. Only a confirmed
            // overwrite sets replace, which travels through saveImage and heldPicture to the
            // module.
            if (stored.here || QFileInfo::exists(folder + name + QStringLiteral(".jpg"))) {
                go = Prompts::instance().warning(this, tr("Save File"),
                         tr("\"%1\" already exists in the current directory. Do you want to overwrite it?").arg(name),
                         QMessageBox::Ok | QMessageBox::Cancel)
                    == QMessageBox::Ok;
                replace = go;
            }
            if (go) {
                // The name has to change before saveImage renders the scene, because a shown info
                // box is part of that scene.
                measureData.imageName = name;
                refreshInfoBox();
                if (saveImage(folder + name, QStringLiteral(".jpg"), replace)) {
                    // Saved only when the picture and its results file were both written.
                    if (saveResults(folder + name + QStringLiteral(".txt")))
                        measureData.saveFlag = true;
                    showDestination();
                }
            }
        }
    }
    // The controller is tested again, since other events may have been handled while the dialogs
    // were open.
    if (live && trackController)
        trackController->startTracking();
}

// Looks up the .jpg and the .txt together, so that a name held by just one of the two files is
// noticed too. It uses module directly and is therefore called only while the module window is
// shown.
StoredName MainWindow::storedPicture(const QString& name) const
{
    return StoredName::pair(
        module->storedName(name + QStringLiteral(".jpg")), module->storedName(name + QStringLiteral(".txt")));
}

// Saves a copy anywhere the user likes: no module, no thumbnails and no check for a signed
// examination are involved. The format follows the suffix of the chosen file name.
void MainWindow::saveAsFunc()
{
    CV_TRACE();
    const bool live = viewMode == 0;
    if (live && !liveImageReady())
        return;
    currentScene->clearSelection();
    measureData.mode == 20 ? panFunc() : selectFunc();
    if (live)
        pauseVideo();
    const QString chosen = Prompts::instance().getSaveFileName(this, tr("Save Copy As"), Common::getFolderLocation(),
        tr("Images (*.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG "
           "*.JPG);;Images (*.bmp *.BMP);;IMages (*.tif *.tiff *TIF *.TIFF)"));
    if (!chosen.isEmpty()) {
        const QFileInfo info(chosen);
        // For a new file the test ends at the first half and no question is asked.
        const bool go = !info.exists()
            || Prompts::instance().warning(this, tr("Save File"),
                   tr("\"%1\" already exists in the current directory. Do you want to overwrite it?")
                       .arg(info.completeBaseName()),
                   QMessageBox::Ok | QMessageBox::Cancel)
                == QMessageBox::Ok;
        if (go) {
            const QString folder = info.absolutePath();
            Common::setFolderLocation(folder);
            measureData.imageName = info.completeBaseName();
            refreshInfoBox();
            // Only the last suffix is split off: "a.b.tif" gives the picture "a.b.tif" and the
            // results file "a.b.txt" beside it.
            const QString base = folder + QLatin1Char('/') + info.completeBaseName();
            // A picture that was not written gets no results file and counts as unsaved.
            if (saveImageAs(base, QLatin1Char('.') + info.suffix())
                && writeResultsFile(base + QStringLiteral(".txt"), ResultsFile::Variant::Copy))
                measureData.saveFlag = true;
        }
    }
    // This and the restart of the video also run after a cancelled dialog, because the video was
    // paused before it opened.
    showDestination();
    if (live)
        playVideo();
}

void MainWindow::saveThisTable()
{
    CV_TRACE();
    // A first row without an item in its first cell, or a hidden one, counts as an empty table
    // just as no rows do.
    if (resultsTableWidget->rowCount() == 0 || !resultsTableWidget->item(0, 0) || resultsTableWidget->isRowHidden(0)) {
        Prompts::instance().information(this, QStringLiteral("Corvane"), tr("There are no measurement to be saved"));
        return;
    }
    bool ok = false;
    const QString name = Prompts::instance().getText(this, tr("File name"),
        tr("Enter a filename for the measurement results."), QLineEdit::Normal, tr("File name"), &ok);
    if (!ok || !FileNames::isChosenFolder(destinationFolder))
        return;
    if (!FileNames::isSingleName(name)) {
        Prompts::instance().information(this, QString(), tr(ChooseName));
        return;
    }
    const QString path = destinationFolder + name + QStringLiteral(".txt");
    if (saveResults(path))
        Prompts::instance().information(this, QStringLiteral("Corvane"),
            tr("The measurement results have been saved as \"%1\".").arg(path));
}

// Renders the picture, writes it to base + suffix and, with a module shown, keeps an encoded copy
// for the results step. Nothing is put into the module here. True means that the image file was
// written.
bool MainWindow::saveImage(QString base, QString suffix, bool replace)
{
    CV_TRACE();
    QImage picture(imageWidth, imageHeight, QImage::Format_RGB32);
    // KeepAspectRatio can leave part of the picture unpainted, and a new QImage holds undefined
    // pixels. A 4:3 scene in a 1600 x 900 picture covers 1200 x 900, so 400 columns keep this
    // black.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const bool live = viewMode == 0;
    // A snapshot hands its picture over before the thumbnail refresh, in any view.
    const bool snapshot = snapping;
    // Cleared before any return, so that the flag set by snapFunc applies to this one call, even
    // if writing fails.
    snapping = false;
    if (live) {
        if (trackController)
            trackController->stopTracking();
        // The camera picture is drawn unscaled from the top left corner: a smaller one leaves
        // black around it, a larger one is cut.
        if (snapshot) {
            // A snapshot holds the camera picture alone, without overlays or items.
            painter.drawImage(0, 0, videoView->getFreezedImage());
        } else {
            currentScene->renderPicture(&painter, QRectF(picture.rect()), currentScene->sceneRect(), Qt::KeepAspectRatio);
            // The graticule is painted over the rendered scene and centred: in a picture 1600
            // wide, a pixmap 400 wide starts at 800 - 200 = 600.
            if (graticuleShown && fullScreenOn)
                painter.drawPixmap(picture.width() / 2 - graticulePixmap.width() / 2,
                    picture.height() / 2 - graticulePixmap.height() / 2, graticulePixmap);
        }
    } else {
        currentScene->renderPicture(&painter, QRectF(picture.rect()), graphicsView->sceneRect(), Qt::KeepAspectRatio);
    }
    // Painting has to be finished before the image is read for writing and encoding.
    painter.end();

    const QString path = base + suffix;
    const QString fileName = QFileInfo(path).fileName();
    // A picture left over from an earlier save must not be stored with this one's results, even if
    // the write below fails.
    heldPicture.reset();
    // Both exits below need this restart.
    auto resume = [this, live] {
        if (live && trackController)
            trackController->startTracking();
    };
    if (!writePicture(picture, path)) {
        resume();
        return false;
    }
    // The file at this path now has new content, so a thumbnail made from an earlier one no longer
    // fits.
    picFolder->removeThumbnail(path);
    if (databaseWindowShown()) {
        // The copy is encoded as JPG whatever the suffix; saveFunc and snapFunc both pass ".jpg",
        // so name and content agree.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG", 100);
        // Stored by saveTable together with its results file; a replaced picture of the module
        // goes in that same step, never before.
        heldPicture = HeldPicture { fileName, bytes, (live || snapshot) ? path : QString(), replace };
        // A still picture's folder thumbnail is dropped at once. For a live picture or a snapshot
        // the path waits in heldPicture, and saveResults drops the thumbnail after storing.
        if (!live && !snapshot)
            module->removeFolderThumbnail(path);
    }
    resume();
    return true;
}

// The plain counterpart of saveImage: it neither stops the tracking nor leaves anything in
// heldPicture. The suffix includes its dot.
bool MainWindow::saveImageAs(QString base, QString suffix)
{
    CV_TRACE();
    QImage picture(imageWidth, imageHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    currentScene->renderPicture(&painter, QRectF(picture.rect()), graphicsView->sceneRect(), Qt::KeepAspectRatio);
    painter.end();
    return writePicture(picture, base + suffix);
}

bool MainWindow::saveTable(QString path)
{
    CV_TRACE();
    return saveResults(path);
}

// Writes the results file and, with a module shown, stores it together with a held picture. With a
// module shown, true needs both the file and the module's storing to succeed.
bool MainWindow::saveResults(const QString& path)
{
    std::optional<HeldPicture> picture;
    // Swapping empties heldPicture first, so a picture is handed on at most once, whichever way
    // this function ends.
    picture.swap(heldPicture);
    // Two parallel lists: entry i of contents belongs to entry i of names.
    QStringList names;
    QList<QByteArray> contents;
    if (picture) {
        names << picture->name;
        contents << picture->bytes;
    }
    const bool written = writeResultsFile(path, ResultsFile::Variant::Save);
    if (!databaseWindowShown())
        return written;
    if (written) {
        // The file is read back from disk, so the module gets the very bytes that were written.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            CV_TRACE() << "Error opening the file";
        } else {
            names << QFileInfo(path).fileName();
            contents << file.readAll();
        }
    }
    // Without its results file the picture is still kept.
    const bool stored = names.isEmpty() || module->saveFiles(names, contents, picture && picture->replace);
    // Comes after saveFiles, so the thumbnail is dropped once the module has been given the new
    // picture.
    if (picture && !picture->thumbnailPath.isEmpty())
        module->removeFolderThumbnail(picture->thumbnailPath);
    return written && stored;
}

// Writes the file alone; a held picture stays held and the module is not involved.
bool MainWindow::saveTableAs(QString path)
{
    CV_TRACE();
    return writeResultsFile(path, ResultsFile::Variant::Copy);
}

void MainWindow::readBytearraysToTable(QTextStream& in)
{
    CV_TRACE();
    // The codec has to be set before the first read, or the text would be decoded with another
    // one.
    in.setCodec("UTF-8");
    // Painting is held back while the rows are filled in, and switched on again before a message
    // can appear.
    resultsTableWidget->setUpdatesEnabled(false);
    const ResultsFile::Reading reading
        = ResultsFile::read(in, *resultsTableWidget, ReportDevices::supportedDevices());
    resultsTableWidget->setUpdatesEnabled(true);
    if (reading.outcome == ResultsFile::Outcome::Read) {
        currentScene->setIndexValue(reading.rowCount);
    } else if (reading.outcome == ResultsFile::Outcome::TooLarge) {
        Prompts::instance().warning(this, QString(),
            tr("The measurement results of this picture are not shown: its results file is larger than any "
               "results file the program writes (more than %1 rows, a line of more than %2 characters, or more "
               "than %3 million characters).")
                .arg(ResultsFile::MaxRows)
                .arg(ResultsFile::MaxLineLength)
                .arg(ResultsFile::MaxCharacters / 1000000));
    }
}

// The chosen folder comes back through destinationFolder. True needs both a Yes and a usable
// folder afterwards, so leaving the chooser without one counts as a refusal.
bool MainWindow::offerDestinationFolder(const QString& question)
{
    if (Prompts::instance().question(this, tr("Set Destination Folder"), question) != QMessageBox::Yes)
        return false;
    browseFunc();
    return FileNames::isChosenFolder(destinationFolder);
}

// Takes a snapshot without asking for a name: the name is made from the time, and one that is
// already in use is avoided by waiting, never by overwriting after a question.
void MainWindow::snapFunc()
{
    CV_TRACE();
    // Read first, so that the name tells when the snapshot was asked for and not when the checks
    // were done.
    QDateTime when = currentTime();
    if (viewMode == 0 && !liveImageReady())
        return;
    currentScene->clearSelection();
    if (!stillFilesHere())
        return;
    QString folder = destinationFolder;
    // Kept as a function because the loop below makes a new name for each later second. The lambda
    // for the module copies the prefix, which goes out of scope before the name is made.
    std::function<QString(const QDateTime&)> nameAt = [](const QDateTime& t) { return FileNames::snapshotName(t); };
    if (databaseWindowShown()) {
        if (module->isExaminationSigned()) {
            Prompts::instance().information(this, QString(), tr(Signed));
            return;
        }
        folder = module->getFolderPath();
        if (!moduleFolderReady(folder))
            return;
        if (getModuleType() == ModuleType::Capillaroscopy) {
            const QString prefix = module->getDateNFinger();
            nameAt = [prefix](const QDateTime& t) { return FileNames::moduleSnapshotName(prefix, t); };
        }
    }
    if (!FileNames::isChosenFolder(folder)) {
        // A module names its own folder; without one the viewer offers the folder chooser.
        if (databaseWindowShown()
            || !offerDestinationFolder(
                tr("No destination folder is chosen for the pictures.\nDo you want to choose one now?")))
            return;
        folder = destinationFolder;
        // The chooser may have been open for a while, so the time is read again.
        when = currentTime();
    }
    // Names with whole seconds must not meet an earlier snapshot of the same second: wait
    // for the next second and name the picture then.
    QString name = nameAt(when);
    // A module's examination may hold the name at another finger or mole.
    const bool inModule = databaseWindowShown();
    // The .txt counts as well as the .jpg, because the results file will be written under the same
    // base name.
    auto taken = [&folder, inModule, this](const QString& base) {
        return QFileInfo::exists(folder + base + QStringLiteral(".jpg"))
            || QFileInfo::exists(folder + base + QStringLiteral(".txt"))
            || (inModule && storedPicture(base).isTaken());
    };
    for (int tries = 0; tries < 3600 && taken(name); ++tries) {
        // Rounds up to the next whole second: 10:15:30.400 less 400 ms plus 1 s is 10:15:31.000,
        // so the wait is 600 ms. The wait is at least 1 ms.
        const QDateTime nextSecond = when.addMSecs(-when.time().msec()).addSecs(1);
        wait(int(qMax<qint64>(1, when.msecsTo(nextSecond))));
        // A clock that did not move on still gets a later name.
        when = qMax(currentTime(), nextSecond);
        name = nameAt(when);
    }
    if (name.isEmpty())
        return;
    const QString base = folder + name;
    // Has to be set directly before saveImage, which reads and clears it. No replacing is asked
    // for, as the name was looked for among the free ones.
    snapping = true;
    if (!saveImage(base, QStringLiteral(".jpg"), false))
        return;
    if (AudioBackend* sound = AudioBackend::instance())
        sound->play(QStringLiteral(":/Corvane/sounds/shutter_photo.wav"));
    // The picture is taken either way; what its results met has been said.
    if (!saveTable(base + QStringLiteral(".txt")))
        CV_TRACE() << "results not saved or stored";
    showDestination();
}

// Only gives the keyboard focus to the window; no picture is taken here.
void MainWindow::snapShortcutFunc()
{
    CV_TRACE();
    setFocus(Qt::OtherFocusReason);
}

// Without a module nothing is stored and the answer is false.
bool MainWindow::writeFileToDatabase(QString fileName, QByteArray data)
{
    CV_TRACE() << data.size();
    return module && module->saveFile(fileName, data);
}

