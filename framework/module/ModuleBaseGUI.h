#pragma once
#include <QPointer>
#include <QWidget>

class AudioInput;
class PicFolderModule;
class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QToolBar;
class QVBoxLayout;
class TXTFileInfo;

// Base of the module windows: "&File" menu, case header, examination box, the sound-note
// recorder's tool bar, comments editor and picture list in one vertical layout. The
// concrete window adds its own widgets; the module then takes the main layout over, so
// the widgets end up as children of the module widget. The destructor deletes what of
// this it still holds wherever it now lives.
class ModuleBaseGUI : public QWidget
{
    Q_OBJECT
public:
    ModuleBaseGUI(QString folder, QWidget* parent = nullptr);
    ~ModuleBaseGUI() override;

    // Reached directly by the concrete windows and modules.
    QAction* exportAction;
    QAction* reportAction;
    QAction* newExaminationAction;
    QAction* recordAction;
    QMenuBar* menuBar;
    QMenu* fileMenu;
    QGridLayout* headerGrid;
    QLabel* label1;
    QLabel* label2;
    QLabel* label3;
    QLabel* label4;
    QWidget* header;
    QComboBox* examinationBox;
    AudioInput* recorder;
    QToolBar* toolBar;
    TXTFileInfo* commentsEditor;
    QVBoxLayout* mainLayout;
    PicFolderModule* picFolder;
    QString folder;

public slots:
    // Shows the recorder and records while true; stops and hides it when false.
    void showAudioR(bool show);

signals:
    void createReportTriggered();
    void exportCaseTriggered();
    void newExaminationTriggered();
    void selectedExaminationIndex(int index);
    void saveAudioFile(QString fileName, QByteArray data);
    void txtFileChanged(QString fileName, QString text);
    void destroySignal();
    void picFolderItemClicked(QListWidgetItem* item);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QPointer<QObject>> m_owned;
};
