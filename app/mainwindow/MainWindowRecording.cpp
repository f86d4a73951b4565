#include "app/mainwindow/MainWindow.h"

#include "app/files/FileNames.h"
#include "app/mainwindow/Label.h"
#include "app/recordings/UnfinishedRecordings.h"
#include "capture/controller/TrackController.h"
#include "capture/recording/RecordWindow.h"
#include "framework/cases/DatabaseDockWidget.h"
#include "framework/database/PatientDatabase.h"
#include "framework/database/StorageProblem.h"
#include "framework/files/CopyWidget.h"
#include "framework/files/WholeFileWriter.h"
#include "framework/module/KeptTexts.h"
#include "framework/module/ModuleBase.h"
#include "framework/module/RecordingReference.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include <algorithm>

namespace {
// Attempts at removing one camera file, 10 ms apart.
const int RemoveAttempts = 11;
const int RemoveWaitMs = 10;

// The source of a recording filed in a module: "<databaseDir>Videos/<name>", but only when
// it really lies in that folder once links and ".." are resolved.
QString moduleVideoPath(const QString& group, const QString& name)
{
    const AppSettings settings;
    QDir folder(settings.value(group + QStringLiteral("/databaseDir")).toString());
    if (!folder.cd(QStringLiteral("Videos")))
        return QString();
    const QString videos = folder.canonicalPath();
    const QString source = QFileInfo(folder.filePath(name)).canonicalFilePath();
    if (videos.isEmpty() || source.isEmpty() || QFileInfo(source).absolutePath() != videos)
        return QString();
    return folder.path() + QLatin1Char('/') + name;
}
}

void MainWindow::openRecord()
{
    CV_TRACE();
    if (!trackController || !liveDeviceRecords())
        return;
    // A signed examination takes no recording: said before the device is handed over, not
    // after a file nobody files.
    if (databaseWindowShown() && module->isExaminationSigned()) {
        Prompts::instance().information(
            this, QString(), tr("Current examination is signed,\n therefore it cannot be changed"));
        return;
    }
    // Nor does a case database moved or replaced since it was opened: the recording would
    // stay in its folder, filed nowhere.
    if (databaseWindowShown() && moduleDatabase) {
        const StorageProblem::Kind problem = moduleDatabase->writeProblem();
        if (problem == StorageProblem::Kind::Missing || problem == StorageProblem::Kind::Replaced) {
            Prompts::instance().warning(this, QString(),
                tr("No recording can be filed in the case database \"%1\".\n\n%2")
                    .arg(QDir::toNativeSeparators(moduleDatabase->openedFile()), StorageProblem::sentence(problem)));
            return;
        }
    }
    // Without a module the recording goes into the viewer's folder, which must be chosen.
    if (!databaseWindowShown() && !FileNames::isChosenFolder(destinationFolder)
        && !offerDestinationFolder(
            tr("No destination folder is chosen for the recordings.\nDo you want to choose one now?")))
        return;
    pauseVideo();
    connect(trackController, &TrackController::destroyRecording, this, &MainWindow::closingRecordWidget,
        Qt::UniqueConnection);
    connect(trackController, &TrackController::recordingDoneS, this, &MainWindow::recordingDone,
        Qt::UniqueConnection);
    // The record window restores the cursor once it stands.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showMinimized();
    if (databaseWindowShown())
        trackController->showRecordWindow(module->getName(), true);
    else
        trackController->showRecordWindow(destinationFolder, false);
    // Where its recordings go and are filed, found again should the program end unasked.
    if (const RecordWindow* window = trackController->getRecordWindow()) {
        UnfinishedRecordings::Session session;
        session.folder = window->folder();
        session.opened = QDateTime::currentDateTime();
        if (databaseWindowShown()) {
            session.module = module->getName();
            session.database = KeptTexts::databaseFile(moduleDatabase);
            session.caseId = module->getCurrentCaseId();
            session.examination = module->getCurrentExamination();
        }
        if (!UnfinishedRecordings::ofProfile().opened(session))
            CV_TRACE() << "the recordings are not kept in the profile";
    }
}

void MainWindow::closingRecordWidget()
{
    CV_TRACE();
    // Its recordings are whole and filed.
    static_cast<void>(UnfinishedRecordings::ofProfile().closed());
    // Live video would ask about unsaved measurements, and the window is closing.
    if (closing.stage() != ClosingSequence::Stage::Open)
        return;
    playVideo();
    showMaximized();
    showDestination();
}

void MainWindow::recordingDone(QString tempPath, QString fileName)
{
    CV_TRACE();
    if (!databaseWindowShown())
        return;
    static_cast<void>(fileRecording(tempPath, fileName));
    showDestination();
}

bool MainWindow::fileRecording(const QString& folder, const QString& fileName)
{
    if (!databaseWindowShown())
        return false;
    // The module would refuse the entry; the reference file is not written either.
    if (module->isExaminationSigned()) {
        CV_TRACE() << "examination signed";
        return false;
    }
    if (!FileNames::isSingleName(fileName)) {
        CV_TRACE() << "not a file name";
        return false;
    }
    const QByteArray reference = RecordingReference::of(QDir(folder).filePath(fileName));
    // The module's folder only mirrors the case: once stored, the module writes it again.
    if (!WholeFileWriter::save(module->getFolderPath() + QLatin1Char('/') + fileName, reference))
        CV_TRACE() << "Error writing the file";
    // A recording the case cannot take: the module has said which and why.
    if (!module->saveFiles({ fileName }, { reference }, false)) {
        CV_TRACE() << "recording not filed";
        return false;
    }
    return true;
}

void MainWindow::offerUnfinishedRecordings()
{
    if (offeringRecordings || !databaseWindowShown() || module->isExaminationSigned())
        return;
    offeringRecordings = true;
    UnfinishedRecordings& unfinished = UnfinishedRecordings::ofProfile();
    const QList<UnfinishedRecordings::Recording> waiting = unfinished.waitingFor(module->getName(),
        KeptTexts::databaseFile(moduleDatabase), module->getCurrentCaseId(), module->getCurrentExamination());
    for (const UnfinishedRecordings::Recording& recording : waiting) {
        const QFileInfo file(recording.path);
        const QString duration = QTime(0, 0).addMSecs(int(recording.seconds * 1000)).toString(QStringLiteral("mm:ss.zzz"));
        const QMessageBox::StandardButton answer = Prompts::instance().question(this, tr("Record Video"),
            tr("The recording \"%1\" of this examination was not filed: the program ended while it was being "
               "recorded. It has been finished now, with %n frame(s) (duration %2).\n\nFile it into this "
               "examination? Otherwise it stays in the folder \"%3\" only.",
                nullptr, int(recording.frames))
                .arg(file.fileName(), duration, QDir::toNativeSeparators(file.path())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // Refused by the case, it is offered again the next time.
        if (answer != QMessageBox::Yes || fileRecording(file.path(), file.fileName()))
            static_cast<void>(unfinished.forget(recording.path));
    }
    offeringRecordings = false;
    if (!waiting.isEmpty())
        showDestination();
}

// The folder a recording or sound note of the picture lists lies in, or the empty text
// when the name is not a single file name.
QString MainWindow::mediaSource(const QString& iconName)
{
    measureData.mode == 20 ? panFunc() : selectFunc();
    if (!FileNames::isSingleName(iconName)) {
        CV_TRACE() << "not a file name";
        return QString();
    }
    const QString folder = databaseWindowShown() ? module->getFolderPath() : destinationFolder;
    return folder + iconName;
}

void MainWindow::saveVideoAs(QString iconName)
{
    CV_TRACE();
    QString source = mediaSource(iconName);
    if (source.isEmpty())
        return;
    // Recordings of a module stay in its database folder; the picture list shows a reference.
    if (databaseMode == 1 && module && QFileInfo(source).completeSuffix() == QLatin1String("avi")) {
        source = moduleVideoPath(module->getName(), iconName);
        if (source.isEmpty()) {
            CV_TRACE() << "recording outside its folder";
            return;
        }
    }
    copyWidget->show(source);
}

void MainWindow::saveAudioAs(QString iconName)
{
    CV_TRACE();
    const QString source = mediaSource(iconName);
    if (!source.isEmpty())
        copyWidget->show(source);
}

void MainWindow::deleteMarlowFile(QString path)
{
    CV_TRACE();
    if (cameraButtonBusy)
        return;
    // Only the camera library's own pictures: anything else in the folder is the user's.
    QStringList cameraFiles = QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    cameraFiles.erase(std::remove_if(cameraFiles.begin(), cameraFiles.end(),
                          [](const QString& name) { return !FileNames::isCameraButtonFile(name); }),
        cameraFiles.end());
    if (cameraFiles.isEmpty())
        return;
    if (QDir::cleanPath(cameraFolder) == QDir::cleanPath(destinationFolder)) {
        Prompts::instance().warning(this, tr("Temporary File Path"),
            tr("The selected folder is used by Corvane for saving images temporary, it is highly recommended to "
               "select another directory."),
            QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    cameraButtonBusy = true;
    bool snapped = false;
    for (const QString& name : cameraFiles) {
        const QString file = QDir(path).filePath(name);
        for (int attempt = 0; attempt < RemoveAttempts; ++attempt) {
            if (removeFile(file))
                break;
            wait(RemoveWaitMs);
        }
        if (!snapped) {
            snapped = true;
            snapFunc();
        }
    }
    cameraButtonBusy = false;
}
