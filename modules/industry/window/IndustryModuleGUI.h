#pragma once
#include "framework/module/ModuleBaseGUI.h"

#include <QList>
#include <QPointer>

class QLabel;
class QSplitter;
class QTextEdit;

// The industrial module's window: the base's case header, inspection box and tool bar,
// then a splitter with the picture list above the notes of the current inspection; an
// "Inspection" menu holds "New Inspection" and "Delete Inspection". It only turns user
// actions into signals; the module widget takes its layout over (Module::setModuleGUI),
// and the destructor deletes what it created wherever that now lives.
class IndustryModuleGUI : public ModuleBaseGUI
{
    Q_OBJECT

public:
    IndustryModuleGUI(QWidget* parent, QString folder);
    ~IndustryModuleGUI() override;

    QLabel* notesLabel;
    QTextEdit* notesEdit;
    QVBoxLayout* notesLayout;
    QWidget* notesPanel;
    QSplitter* splitter;
    QAction* deleteExaminationAction;
    QMenu* inspectionMenu;

signals:
    void noteTextChanged();
    void deleteExaminationFunc();

private:
    QList<QPointer<QObject>> m_created;
};
