#pragma once
#include "framework/files/CopierWorker.h"

#include <QString>
#include <QWidget>

class CopyHelper;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QState;
class QStateMachine;

// The "Copy File" window: copies one file with progress, driven by a state machine
// idle/copying. It owns the running CopyHelper until that copy's report. It also shows the
// progress of a copy job given to it (a folder pasted), which it starts at once.
class CopyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CopyWidget(QWidget* parent = nullptr);
    ~CopyWidget() override;

    void show(const QString& source);
    void showFromTo(const QString& source, const QString& destination, const QString& message);
    // Shows the window under title and runs job at once as the copy of source (shown by its
    // name) into destination: its progress in the status line, Cancel stops it. No box of
    // its own: the window hides at the end and jobFinished tells how it went. False, with
    // nothing started, while a copy runs.
    [[nodiscard]] bool runJob(const QString& title, const QString& source, const QString& destination, CopierWorker::Job job);
    bool isCopying() const;

    // "Video (*.avi)", "Audio (*.wav)" or "Images (*.<complete suffix>)".
    static QString fileFilter(const QString& source);

    QString sourcePath() const { return m_sourcePath; }
    QLabel* statusLabel() const { return m_statusLabel; }
    QLineEdit* sourceEdit() const { return m_sourceEdit; }
    QLineEdit* destinationEdit() const { return m_destinationEdit; }
    QPushButton* browseButton() const { return m_browseButton; }
    QPushButton* copyButton() const { return m_copyButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QStateMachine* machine() const { return m_machine; }
    QState* idleState() const { return m_idle; }
    QState* copyingState() const { return m_copying; }
    CopyHelper* activeCopy() const { return m_activeCopy; }

public slots:
    void startCopy();
    void showDstWindow();
    void copyFinished(uint result);
    void copyFailed(const QString& cause);
    // As Cancel while a copy runs.
    void cancelCopy();

signals:
    void stopCopy();
    void copyIsFinished();
    void copyIsClosed();
    // The copy is made, whole, at `destination`; copyIsFinished follows.
    void copied(const QString& destination);
    // The end of a job of runJob: copied whole, or why not; the cause is empty when the
    // job was stopped.
    void jobFinished(bool copied, const QString& cause);
    // Starts a job of runJob (the machine's way into copying).
    void jobRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Grows the window to its paths (never below its built size) and gives each its tip.
    void fitToPaths();

    QLabel* m_statusLabel = nullptr;
    QLabel* m_fromLabel = nullptr;
    QLabel* m_toLabel = nullptr;
    QLineEdit* m_sourceEdit = nullptr;
    QLineEdit* m_destinationEdit = nullptr;
    QGridLayout* m_grid = nullptr;
    QPushButton* m_browseButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QStateMachine* m_machine = nullptr;
    QState* m_idle = nullptr;
    QState* m_copying = nullptr;
    CopyHelper* m_activeCopy = nullptr;
    QString m_sourcePath;
    QString m_destinationPath;
    QString m_failure;   // why the running copy failed, about the destination
    CopierWorker::Job m_job;   // the job of runJob until its end
};
