#include "capture/recording/RecordWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "capture/recording/HostWindow.h"
#include "capture/thread/CaptureThread.h"
#include "framework/database/StorageProblem.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"
#include "ui_RecordSettings.h"
#include "ui_RecordWindow.h"

bool RecordWindow::recording = false;

namespace {

std::function<QDateTime()>& clockHook()
{
    static std::function<QDateTime()> hook;
    return hook;
}

const QString RecordIcon = QStringLiteral(":/Corvane/images/Record/Record2.png");
const QString StopIcon = QStringLiteral(":/Corvane/images/Record/Stop2.png");

// A dangling link counts too: writing through it would land elsewhere.
bool isTaken(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

} // namespace

RecordWindow::RecordWindow(CaptureThread* captureThread, QWidget* parent)
    : QDialog(parent)
    , captureThread(captureThread)
    , ui(new Ui::RecordWindowForm)
{
    CV_TRACE();
    Q_INIT_RESOURCE(record_icons);
    limitType = readInt(QStringLiteral("Record/Limit"), 0);
    limitSeconds = readInt(QStringLiteral("Record/LimitTimeValue"), 30);
    limitMegabytes = readInt(QStringLiteral("Record/LimitFileValue"), 1000);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    ui->setupUi(this);
    connect(ui->recordButton, SIGNAL(clicked()), this, SLOT(startRecord()));
    recording = false;
    ui->recordButton->setIconSize(QSize(32, 32));
    ui->recordButton->setBaseSize(QSize(32, 32));
    // Space and F11 are the window's own, once per press: a focused button would click at
    // every repeat of a held Space, and Return must not start a recording.
    ui->recordButton->setFocusPolicy(Qt::NoFocus);
    ui->recordButton->setAutoDefault(false);
    ui->pushButton_3->setAutoDefault(false);
    ui->label_4->setText(tr("Duration: 00:00.000"));
    ui->label_2->setText(tr("File Size: 0MB"));
    ui->label_3->setText(tr("Previewing"));
    hostHandle = nullptr;
    hostWindow = new HostWindow(ui->hostWidget);
    // The picture fills the host area, whatever size the window takes for a format.
    auto* hostLayout = new QHBoxLayout(ui->hostWidget);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->addWidget(hostWindow);
    updateTimer = new QTimer(this);
    connect(updateTimer, SIGNAL(timeout()), this, SLOT(updateMs()));
    if (captureThread)
        connect(ui->comboBox, SIGNAL(currentIndexChanged(int)), captureThread, SLOT(changeRecordResolution(int)));
    connect(ui->pushButton_3, SIGNAL(clicked()), this, SLOT(showSettings()));
    ui->recordButton->setIcon(QIcon(RecordIcon));
}

RecordWindow::~RecordWindow()
{
    CV_TRACE();
    if (captureThread)
        disconnect(captureThread, SIGNAL(resizeParentS(int,int)), this, SLOT(resizeWindow(int,int)));
    // The kit must not draw into the host widget once it is gone.
    releaseDevice();
    delete ui;
}

void RecordWindow::releaseDevice()
{
    if (captureThread)
        captureThread->releaseRecordingDevice(hostWindow);
}

QString RecordWindow::filePath() const
{
    return QDir(videoFolder).filePath(videoFileName);
}

int RecordWindow::readInt(const QString& key, int defaultValue)
{
    AppSettings settings;
    return settings.contains(key) ? settings.value(key).toInt() : defaultValue;
}

QString RecordWindow::freeFileName() const
{
    const QDir folder(videoFolder);
    QDateTime when = now();
    QString name = fileNameAt(when);
    for (int tries = 0; tries < 86400 && isTaken(folder.filePath(name)); ++tries) {
        when = when.addSecs(1);
        name = fileNameAt(when);
    }
    return name;
}

bool RecordWindow::keepWrittenFile() const
{
    if (captureThread && captureThread->recordedFrames() > 0)
        return true;
    // A header alone (stopped before the first frame) or a frame cut by a full disk is
    // nothing to keep, list or file.
    QFile file(filePath());
    if (file.exists() && !file.remove())
        CV_TRACE() << "not removed:" << file.fileName() << file.errorString()
                   << StorageProblem::sentence(StorageProblem::ofDisk(file.fileName()));
    return false;
}

qint64 RecordWindow::recordedMilliseconds() const
{
    return captureThread ? captureThread->recordedMilliseconds() : 0;
}

QString RecordWindow::durationText(qint64 milliseconds)
{
    return QTime(0, 0).addMSecs(int(milliseconds)).toString(QStringLiteral("mm:ss.zzz"));
}

void RecordWindow::showDuration()
{
    elapsed = QTime(0, 0).addMSecs(int(recordedMilliseconds()));
    ui->label_4->setText(tr("Duration: ") + durationText(recordedMilliseconds()));
}

void RecordWindow::showFileName(const QString& name)
{
    videoFileName = name;
    ui->fileName->setText(videoFileName);
}

QDateTime RecordWindow::now()
{
    return clockHook() ? clockHook()() : QDateTime::currentDateTime();
}

void RecordWindow::setClock(std::function<QDateTime()> clock)
{
    clockHook() = std::move(clock);
}

QString RecordWindow::fileNameAt(const QDateTime& when)
{
    return QStringLiteral("V") + when.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("_")
        + when.toString(QStringLiteral("hhmmss")) + QStringLiteral(".avi");
}

QString RecordWindow::sizeText(qint64 bytes)
{
    qint64 number = bytes;
    QString unit = QStringLiteral("Bytes");
    if (bytes > 1048576) {
        number = bytes / 1048576;
        unit = QStringLiteral("MB");
    } else if (bytes > 1024) {
        number = bytes / 1024;
        unit = QStringLiteral("KB");
    }
    return tr("File Size: ") + QString::number(number) + unit;
}

void RecordWindow::show(QString name, bool useModuleFolder)
{
    CV_TRACE();
    if (useModuleFolder) {
        AppSettings settings;
        const QString key = name + QStringLiteral("/databaseDir");
        const QString databaseDir = settings.contains(key) ? settings.value(key).toString() : QString();
        QDir folder(databaseDir.isEmpty() ? QDir::currentPath() : databaseDir);
        if (!folder.cd(QStringLiteral("Videos")) && folder.mkdir(QStringLiteral("Videos")))
            folder.cd(QStringLiteral("Videos"));
        // A folder that cannot be made (a file of its name, a disk that takes no writes) is
        // still the one recordings go to: recording there says why, and nothing lands beside
        // the case database.
        videoFolder = folder.dirName() == QLatin1String("Videos") ? folder.path() : folder.filePath(QStringLiteral("Videos"));
    } else {
        videoFolder = name;
    }
    if (!isMaximized())
        showMaximized();
    showFileName(freeFileName());
    if (captureThread) {
        captureThread->stopCapture();
        captureThread->killCamera();
    }
    hostHandle = hostWindow;
    QApplication::restoreOverrideCursor();
    hostWidth = ui->hostWidget->width();
    hostHeight = ui->hostWidget->height();
    ui->comboBox->setCurrentIndex(readInt(QStringLiteral("Record/resolution"), 2));
    if (!captureThread)
        return;
    connect(captureThread, SIGNAL(resizeParentS(int,int)), this, SLOT(resizeWindow(int,int)));
    captureThread->setupRecordingDevice(hostHandle, hostWidth, hostHeight, ui->comboBox->currentIndex());
}

void RecordWindow::resizeWindow(int w, int h)
{
    CV_TRACE() << w << h;
    const QPoint corner(15, 25);
    // Never past the screen: the picture scales to the room there is.
    const QRect room = screen()->availableGeometry();
    const QSize size = QSize(w, h).boundedTo(room.size() - QSize(corner.x(), corner.y()));
    setMinimumSize(size);
    setGeometry(QRect(room.topLeft() + corner, size));
    layout()->update();
    setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void RecordWindow::startRecord()
{
    CV_TRACE() << recording;
    if (recording) {
        stop();
        return;
    }
    // The name was made at the last stop; a file may have taken it since.
    if (isTaken(filePath()))
        showFileName(freeFileName());
    const QString fullPath = filePath();
    recording = true;
    ui->label_4->setText(tr("Duration: 00:00.000"));
    ui->label_2->setText(tr("File Size: 0MB"));
    ui->label_3->setText(tr("Recording"));
    elapsed = QTime(0, 0, 0, 0);
    updateTimer->start(CaptureThread::RecordingCheckMs);
    ui->recordButton->setIcon(QIcon(StopIcon));
    if (captureThread)
        captureThread->startRecording(fullPath);
    // A new format would not fit the file: the resolution stays as the recording began.
    ui->pushButton_3->setEnabled(false);
    ui->comboBox->setEnabled(false);
    // A file that cannot be written is said at once, not when the user stops.
    const QString error = captureThread ? captureThread->recordingError() : QString();
    if (!error.isEmpty()) {
        recording = false;
        // Nothing was written that could be kept.
        static_cast<void>(keepWrittenFile());
        showPreviewing();
        Prompts::instance().warning(this, windowTitle(), tr("The video could not be recorded. %1").arg(error));
    }
}

void RecordWindow::showPreviewing()
{
    updateTimer->stop();
    ui->recordButton->setIcon(QIcon(RecordIcon));
    ui->label_3->setText(tr("Previewing"));
    ui->pushButton_3->setEnabled(true);
    ui->comboBox->setEnabled(true);
}

void RecordWindow::stop()
{
    if (captureThread)
        captureThread->stopRecording();
    showPreviewing();
    showDuration();
    const QString error = captureThread ? captureThread->recordingError() : QString();
    const bool written = keepWrittenFile();
    if (!error.isEmpty() && written) {
        Prompts::instance().warning(this, windowTitle(),
            tr("The recording stopped early. %1\n\nWhat was recorded until then is kept (duration %2).")
                .arg(error, durationText(recordedMilliseconds())));
    } else if (!error.isEmpty()) {
        Prompts::instance().warning(this, windowTitle(), tr("The video could not be recorded. %1").arg(error));
    }
    // What was written is kept and filed, even when the recording broke off.
    if (written)
        emit recordingDone(videoFolder, videoFileName);
    recording = false;
    showFileName(freeFileName());
}

void RecordWindow::updateMs()
{
    // A recording that broke off (a full disk, the device gone) is stopped and said at once.
    if (recording && captureThread) {
        captureThread->watchRecording();
        if (!captureThread->recordingError().isEmpty()) {
            stop();
            return;
        }
    }
    showDuration();
    const qint64 bytes = QFileInfo(filePath()).size();
    ui->label_2->setText(sizeText(bytes));
    ui->label_3->setText(tr("Recording"));
    if (limitType != 0) {
        if (elapsed.minute() * 60 + elapsed.second() >= limitSeconds)
            startRecord();
    } else if (recording && bytes > 1048576 && bytes / 1048576 > limitMegabytes) {
        startRecord();
    }
}

void RecordWindow::showSettings()
{
    CV_TRACE();
    settingsDialog = new QDialog;
    settingsDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    settingsUi = new Ui::recordSettings;
    settingsUi->setupUi(settingsDialog);
    settingsDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    settingsDialog->setWindowModality(Qt::ApplicationModal);
    if (limitType == 1)
        settingsUi->limitTime->setChecked(true);
    else if (limitType == 0)
        settingsUi->limitFile->setChecked(true);
    settingsUi->spinBox->setValue(limitSeconds);
    settingsUi->spinBox_2->setValue(limitMegabytes);
    if (Prompts::instance().execDialog(settingsDialog) == QDialog::Accepted) {
        if (settingsUi->limitTime->isChecked()) {
            limitType = 1;
            limitSeconds = settingsUi->spinBox->value();
        } else {
            limitType = 0;
            limitMegabytes = settingsUi->spinBox_2->value();
        }
        AppSettings settings;
        settings.beginGroup(QStringLiteral("Record"));
        settings.setValue(QStringLiteral("Limit"), limitType);
        settings.setValue(QStringLiteral("LimitTimeValue"), limitSeconds);
        settings.setValue(QStringLiteral("LimitFileValue"), limitMegabytes);
    }
    delete settingsDialog;
    settingsDialog = nullptr;
    delete settingsUi;
    settingsUi = nullptr;
}

void RecordWindow::keyPressEvent(QKeyEvent* event)
{
    spaceKey.press(*event);
    f11Key.press(*event);
    QDialog::keyPressEvent(event);
}

void RecordWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (spaceKey.release(*event) || f11Key.release(*event))
        startRecord();
    QDialog::keyReleaseEvent(event);
}

void RecordWindow::reject()
{
    CV_TRACE();
    // Escape, the title bar and close() all end here: a running recording is stopped first,
    // so the file is complete and announced.
    if (recording)
        startRecord();
    QDialog::reject();
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    reject();
    event->accept();
}
