#pragma once
#include <QDialog>
#include <QString>

class CaptureThread;

// The video recording window. First form: it records what it is given.
class RecordWindow : public QDialog
{
    Q_OBJECT
public:
    RecordWindow(CaptureThread* captureThread, QWidget* parent);

    void show(QString name, bool useModuleFolder);

    QString shownName;
    bool shownUseModuleFolder = false;

signals:
    void recordingDone(QString path, QString fileName);

private:
    CaptureThread* captureThread;
};
