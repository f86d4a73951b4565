#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>

class CaptureThread;
class QSettings;
namespace Ui { class adjustmentVideoForm; }

// The live adjustment dialog: mirrors and contrast of the live video, each change passed to
// the capture thread at once and stored under the current module group, so every group keeps
// its own values. The capture thread belongs to the track controller, which deletes it before
// this dialog's deferred deletion runs: it is held weakly and, once gone, only the settings
// are written.
class AdjustmentVideo : public QDialog
{
    Q_OBJECT
public:
    AdjustmentVideo(CaptureThread* captureThread, QWidget* parent);
    ~AdjustmentVideo() override;

    // Makes the group current and loads its contrast (written with its default when absent).
    void setContrast(QString group);
    // Moves the slider (the controller's contrast preset).
    void setContrast(int value);
    // Makes the group current and loads both flips.
    void setFlip(QString group);
    // Runs the dialog modally; Cancel puts the flips back (not the contrast).
    void showDialog();
    void clearFlips();

    // The next multiple of 20 strictly above / below value (true floor and ceiling).
    static int nextContrastStepUp(int value);
    static int nextContrastStepDown(int value);
    // "(value − 100) / 2 %", rounded toward zero.
    static QString contrastLabel(int value);

private slots:
    void horizontalFlip(int state);
    void verticalFlip(int state);
    void updateContrastValue(int value);
    void increaseContrast();
    void decreaseContrast();

private:
    // The stored whole number under `key` of the settings' current group, or the default
    // written there first when absent or unreadable.
    static int storedOrDefault(QSettings& settings, const QString& key, int defaultValue);
    void store(const QString& key, int value) const;

    QPointer<CaptureThread> captureThread;
    Ui::adjustmentVideoForm* ui = nullptr;   // owned
    QString moduleGroup;
};
