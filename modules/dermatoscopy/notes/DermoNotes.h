#pragma once
#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TextEditNotes;

// The combined module's notes window, shared by both tabs. It shows a notes record (eight
// texts: notes, anamnesis, medical history, physical examination, previous skin diseases,
// status, actions, printed name; two flags: consent, signed) and emits it 500 ms after the
// last change, on close and on signing; storing it is the module's business. It knows no
// examination: a save still pending when another record is loaded is emitted first, and
// the module stores that one where the window's previous record came from.
class DermoNotes : public QWidget
{
    Q_OBJECT

public:
    explicit DermoNotes(QWidget* parent = nullptr);
    ~DermoNotes() override;

    // Shows the record; flag 1 locks every editor, a clear flag unlocks them.
    void addNotes(QStringList texts, QList<bool> flags);
    // Emits a save that still waits for its timer at once; otherwise nothing.
    void flushPendingSave();

    // Section editors in record order (texts 1 to 6).
    QList<TextEditNotes*> sectionEditors;
    QList<QLabel*> sectionLabels;
    TextEditNotes* notesEditor;
    QLineEdit* printedNameEdit;
    QCheckBox* consentBox;
    QPushButton* signButton;

signals:
    void saveNote(QStringList texts, QList<bool> flags);

public slots:
    void saveNotes();
    void signExamination();
    void notetextChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setEditorsEnabled(bool enabled);

    bool m_signed = false;
    QVBoxLayout* m_sectionsLayout;
    QGroupBox* m_keyWords;
    QLabel* m_notesLabel;
    QLabel* m_printedNameLabel;
    QHBoxLayout* m_nameRow;
    QHBoxLayout* m_buttonRow;
    QHBoxLayout* m_bottomRow;
    QVBoxLayout* m_mainLayout;
    QFont m_font;
    QTimer* m_timer;
};
