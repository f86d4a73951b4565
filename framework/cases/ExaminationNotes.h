#pragma once
#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTimer;
class TextEditNotes;

// Base of the examination notes windows of the clinical modules: the module's key words
// over the free notes, the physician's printed name and "Sign". The window emits the record
// shown by itself: 500 ms after the last change, at once on close and on signing; "Sign"
// asks, then locks the editors. What is stored, and whether at all, is the module's
// decision. A record's texts are the notes, the module's sections in order, the printed
// name; its flags end with the signed state. The module windows show a record with their
// own addNotes(texts, flags), alike by design but for the record's length.
class ExaminationNotes : public QWidget
{
    Q_OBJECT

public:
    explicit ExaminationNotes(QWidget* parent);
    ~ExaminationNotes() override;

    // Emits a save that still waits for its timer at once; otherwise nothing.
    void flushPendingSave();
    // The record's texts by name, in the record's order.
    QStringList recordTitles() const;
    // The signed state as the module has it stored (a signature it could not store is none):
    // locks or unlocks the editors, whose texts stay as typed.
    void setSigned(bool isSigned);

    TextEditNotes* notesEditor;
    QLineEdit* printedNameEdit;
    QPushButton* signButton;

signals:
    void saveNote(QStringList texts, QList<bool> flags);

public slots:
    void saveNotes();
    void signExamination();
    void notetextChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

    // Lays the window out with the module's key words (their layout) and section editors
    // (under those titles), and saves on every change of an editor.
    void layOut(QLayout* keyWords, const QList<TextEditNotes*>& sections, const QStringList& sectionTitles,
        int notesMinimumHeight, int sideMargin);
    // Shows a record's texts and its signed state, which locks or unlocks the editors.
    void showRecord(const QStringList& texts, bool isSigned);
    QStringList recordTexts() const;
    virtual QList<bool> recordFlags() const = 0;
    // The notes, the sections and the printed name; a module adds its other controls.
    virtual void setEditorsEnabled(bool enabled);
    bool isSigned() const { return m_signed; }

    const QFont labelFont;

private:
    bool m_signed = false;
    QList<TextEditNotes*> m_sections;
    QStringList m_sectionTitles;
    QGroupBox* m_keyWords = nullptr;
    QLabel* m_notesLabel;
    QLabel* m_printedNameLabel;
    QTimer* m_timer;
};
