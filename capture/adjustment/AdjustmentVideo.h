#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class CaptureThread;

// The live adjustment dialog (flips and contrast per module group). First form: it records
// what it is given.
class AdjustmentVideo : public QDialog
{
    Q_OBJECT
public:
    AdjustmentVideo(CaptureThread* captureThread, QWidget* parent);

    void setContrast(QString group);
    void setContrast(int value);
    void setFlip(QString group);
    void showDialog();
    void clearFlips();

    QStringList calls;   // "setContrast group", "setContrast 120", "setFlip group", "showDialog", "clearFlips"

private:
    CaptureThread* captureThread;
};
