/*
 * Shows a small copy window driven by a machine with two states. Entering m_copying runs
 * startCopy, which creates a CopyHelper; leaving it emits stopCopy, which is connected to the
 * helper's stop. The helper reports through copyFailed and copyFinished, and the latter emits
 * copyIsFinished to bring the machine back to m_idle. A plain copy begins with the Copy button and
 * ends with a prompt, while runJob begins a caller's job through jobRequested and ends it with
 * jobFinished.
 */
#include "framework/files/CopyWidget.h"

#include "framework/files/CopyHelper.h"
#include "framework/settings/Common.h"
#include "framework/settings/PrefsImages.h"
#include "framework/ui/PlainToolTip.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QState>
#include <QStateMachine>

CopyWidget::CopyWidget(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    CV_TRACE();
    initPrefsImages();
    setWindowTitle(tr("Copy File"));
    setWindowIcon(QIcon(QStringLiteral(":/Corvane/images/logga.png")));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(400, 120);

    m_statusLabel = new QLabel;
    m_statusLabel->setWordWrap(true);
    m_fromLabel = new QLabel(tr("From:"));
    m_toLabel = new QLabel(tr("To:"));
    m_sourceEdit = new QLineEdit;
    m_sourceEdit->setEnabled(false);
    m_destinationEdit = new QLineEdit;
    m_destinationEdit->setEnabled(false);
    m_browseButton = new QPushButton(tr("..."));
    m_copyButton = new QPushButton(tr("Copy"));
    m_cancelButton = new QPushButton(tr("Cancel"));

    m_grid = new QGridLayout(this);
    m_grid->addWidget(m_fromLabel, 0, 0, Qt::AlignRight);
    m_grid->addWidget(m_sourceEdit, 0, 1);
    m_grid->addWidget(m_toLabel, 1, 0, Qt::AlignRight);
    m_grid->addWidget(m_destinationEdit, 1, 1);
    m_grid->addWidget(m_browseButton, 1, 2);
    m_grid->addWidget(m_statusLabel, 2, 0, 1, 3);
    m_grid->addWidget(m_copyButton, 3, 0, Qt::AlignCenter);
    m_grid->addWidget(m_cancelButton, 3, 2, Qt::AlignCenter);

    connect(m_browseButton, &QPushButton::clicked, this, &CopyWidget::showDstWindow);
    // Before any copy, Cancel turns the offer down. Connected ahead of the machine's own
    // transitions (registered when a state is entered), so it sees the state of the click.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        // During a plain copy neither branch applies: the window stays open and the machine's own
        // transition stops the copy.
        if (m_machine->configuration().contains(m_idle))
            close();
        // A stopped job has nothing more to offer: its end comes by jobFinished.
        else if (m_job)
            hide();
    });

    m_machine = new QStateMachine(this);
    m_idle = new QState(m_machine);
    m_copying = new QState(m_machine);
    m_idle->assignProperty(m_copyButton, "enabled", true);
    m_idle->assignProperty(m_cancelButton, "enabled", true);
    m_copying->assignProperty(m_copyButton, "enabled", false);
    m_copying->assignProperty(m_cancelButton, "enabled", true);
    m_idle->addTransition(m_copyButton, &QPushButton::clicked, m_copying);
    m_idle->addTransition(this, &CopyWidget::jobRequested, m_copying);
    // Cancelling goes back to idle without waiting for the worker, whose end still arrives later
    // in copyFinished.
    m_copying->addTransition(m_cancelButton, &QPushButton::clicked, m_idle);
    m_copying->addTransition(this, &CopyWidget::copyIsFinished, m_idle);
    connect(m_copying, &QState::entered, this, &CopyWidget::startCopy);
    connect(m_copying, &QState::exited, this, &CopyWidget::stopCopy);
    m_machine->setInitialState(m_idle);
    // The machine starts at the next turn of the event loop: a job given before waits for it.
    connect(m_machine, &QStateMachine::started, this, [this] {
        if (m_job)
            emit jobRequested();
    });
    m_machine->start();
}

CopyWidget::~CopyWidget()
{
    CV_TRACE();
    // A running copy goes on and deletes its worker itself.
    delete m_activeCopy;
}

// Only fills in the window; the copy waits for the Copy button. The destination starts empty, so
// startCopy refuses until one has been chosen.
void CopyWidget::show(const QString& source)
{
    CV_TRACE();
    m_browseButton->setEnabled(true);
    setWindowTitle(tr("Copy File"));
    m_sourcePath = source;
    m_destinationPath.clear();
    m_sourceEdit->setText(QFileInfo(source).fileName());
    m_destinationEdit->clear();
    m_statusLabel->clear();
    fitToPaths();
    QWidget::show();
}

// Unlike show, this comes with a destination, so Copy works without browsing first.
void CopyWidget::showFromTo(const QString& source, const QString& destination, const QString& message)
{
    CV_TRACE();
    m_browseButton->setEnabled(true);
    setWindowTitle(tr("Backup Database File"));
    m_sourcePath = source;
    m_destinationPath = destination;
    m_sourceEdit->setText(QFileInfo(source).fileName());
    m_destinationEdit->setText(destination);
    m_statusLabel->setText(message);
    fitToPaths();
    QWidget::show();
}

bool CopyWidget::runJob(const QString& title, const QString& source, const QString& destination,
    CopierWorker::Job job)
{
    CV_TRACE();
    // m_job stays set until copyFinished, even after Cancel, so a second job is refused while the
    // first is still ending. On false the new job is dropped and no jobFinished follows for it.
    if (m_job || m_activeCopy)
        return false;
    setWindowTitle(title);
    m_sourcePath = source;
    m_destinationPath = destination;
    m_job = std::move(job);
    m_sourceEdit->setText(QFileInfo(source).fileName());
    m_destinationEdit->setText(destination);
    m_statusLabel->clear();
    m_browseButton->setEnabled(false);
    fitToPaths();
    QWidget::show();
    // A signal sent before the machine runs would cause no transition; in that case the started
    // handler sends it.
    if (m_machine->isRunning())
        emit jobRequested();
    return true;
}

bool CopyWidget::isCopying() const
{
    return m_machine->configuration().contains(m_copying);
}

// Clicks the real button, so that its handler and the machine's transition both run just as they
// do for the user.
void CopyWidget::cancelCopy()
{
    if (isCopying())
        m_cancelButton->click();
}

// clip.avi gives "Video (*.avi)" and still.png gives "Images (*.png)"; a suffix other than avi or
// wav counts as an image.
QString CopyWidget::fileFilter(const QString& source)
{
    const QString suffix = QFileInfo(source).completeSuffix();
    QString kind = QStringLiteral("Images");
    if (suffix == QLatin1String("avi"))
        kind = QStringLiteral("Video");
    else if (suffix == QLatin1String("wav"))
        kind = QStringLiteral("Audio");
    return kind + QStringLiteral(" (*.") + suffix + QLatin1Char(')');
}

void CopyWidget::showDstWindow()
{
    CV_TRACE();
    const QString chosen = Prompts::instance().getSaveFileName(
        this, tr("Save A Copy"), Common::getFolderLocation(), fileFilter(m_sourcePath));
    // A dismissed dialog keeps the destination there was before.
    if (chosen.isEmpty())
        return;
    m_destinationPath = chosen;
    m_destinationEdit->setText(chosen);
    fitToPaths();
}

void CopyWidget::fitToPaths()
{
    // Each path whole where the screen has room, and whole in its tip where it has not.
    int widest = 0;
    for (QLineEdit* edit : {m_sourceEdit, m_destinationEdit}) {
        edit->setToolTip(plainToolTip(edit->text()));
        widest = qMax(widest, edit->fontMetrics().horizontalAdvance(edit->text()));
    }
    const QScreen* shownOn = screen();
    const int room = shownOn ? shownOn->availableGeometry().width() - 200 : 800;
    // A path 900 pixels wide gets 912 where 1920 are available, but is held to 824 where only 1024
    // are. The source field shares the grid column and widens along with it.
    m_destinationEdit->setMinimumWidth(qMin(widest + 12, room));
    // Has the layout take in the new minimum width before sizeHint is read for the window's size.
    m_grid->activate();
    setFixedSize(QSize(400, 120).expandedTo(sizeHint()));
}

void CopyWidget::startCopy()
{
    CV_TRACE();
    if (m_destinationPath.isEmpty()) {
        // No helper exists to report an end, so the machine is sent back to idle from here.
        emit copyIsFinished();
        Prompts::instance().information(
            this, windowTitle(), tr("Failed to copy, no exporting location has been selected."));
        return;
    }
    // A cancelled copy sends no cause, so one left over from an earlier copy would be told as its
    // own.
    m_failure.clear();
    m_activeCopy = m_job ? new CopyHelper(m_job, m_destinationPath) : new CopyHelper(m_sourcePath, m_destinationPath);
    connect(m_activeCopy, &CopyHelper::newStatus, m_statusLabel, &QLabel::setText);
    connect(m_activeCopy, &CopyHelper::failed, this, &CopyWidget::copyFailed);
    connect(m_activeCopy, &CopyHelper::finished, this, &CopyWidget::copyFinished);
    connect(this, &CopyWidget::stopCopy, m_activeCopy, &CopyHelper::stop);
    m_activeCopy->start();
}

void CopyWidget::copyFinished(uint result)
{
    CV_TRACE() << result;
    auto* helper = qobject_cast<CopyHelper*>(sender());
    // m_job and m_activeCopy are cleared before jobFinished goes out, since runJob refuses while
    // either is set. A cancelled job ends with an empty cause, because its worker sends failed
    // only for a job that was not cancelled.
    if (m_job) {
        if (helper == m_activeCopy)
            m_activeCopy = nullptr;
        if (helper)
            helper->deleteLater();
        m_job = nullptr;
        hide();
        emit copyIsFinished();
        emit jobFinished(result == 1, result == 1 ? QString() : m_failure);
        return;
    }
    const QString verb = result == 1 ? tr("is now exported to") : tr("could not be exported to");
    QString text = m_sourceEdit->text() + QLatin1Char(' ') + verb + QLatin1Char('\n') + m_destinationEdit->text();
    if (result != 1 && !m_failure.isEmpty())
        text += QStringLiteral("\n\n") + m_failure;
    Prompts::instance().information(this, windowTitle(), text);
    // The helper is the sender of this report: let it go after the emission.
    if (helper) {
        // After a cancel a newer copy may already have taken m_activeCopy, so it is cleared only
        // if it is the helper that reports.
        if (helper == m_activeCopy)
            m_activeCopy = nullptr;
        helper->deleteLater();
    }
    if (result == 1)
        emit copied(m_destinationPath);
    emit copyIsFinished();
}

// Comes ahead of copyFinished, so the cause is kept here for the text built there.
void CopyWidget::copyFailed(const QString& cause)
{
    m_failure = cause;
}

// Reached through close and not through hide, so a job that ends by hiding the window emits no
// copyIsClosed.
void CopyWidget::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    emit copyIsClosed();
    QWidget::closeEvent(event);
}
