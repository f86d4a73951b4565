#pragma once
#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TextEditNotes;

// The notes window of the capillaroscopy module: the record of the examination shown
// (notes, anamnesis, status, actions, printed name; and [signed]) with "Sign". It saves
// by itself, 500 ms after the last change, on close and on signing, by emitting the
// record; what is stored, and whether at all, is the module's decision. It knows nothing
// of examinations: the module flushes a pending save before it shows another record.
class CapiNotes : public QWidget
{
    Q_OBJECT
public:
    explicit CapiNotes(QWidget* parent = nullptr);
    ~CapiNotes() override;

    // texts: notes, anamnesis, status, actions, printed name; flags: [signed]. Missing
    // entries read as "" and false.
    void addNotes(QStringList texts, QList<bool> flags);
    // Emits a save that is still waiting for its timer at once; otherwise nothing.
    void flushPendingSave();

signals:
    void saveNote(QStringList texts, QList<bool> flags);

public slots:
    void saveNotes();
    void signExamination();
    void notetextChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setFieldsEnabled(bool enabled);

    bool m_signed = false;
    QLabel* m_anamnesisLabel;
    QLabel* m_statusLabel;
    QLabel* m_actionsLabel;
    TextEditNotes* m_anamnesis;
    TextEditNotes* m_status;
    TextEditNotes* m_actions;
    TextEditNotes* m_notes;
    QLineEdit* m_printedName;
    QVBoxLayout* m_firstColumn;
    QVBoxLayout* m_secondColumn;
    QHBoxLayout* m_columns;
    QVBoxLayout* m_groupLayout;
    QGroupBox* m_keyWords;
    QLabel* m_notesLabel;
    QLabel* m_printedNameLabel;
    QPushButton* m_sign;
    QHBoxLayout* m_nameRow;
    QHBoxLayout* m_signRow;
    QHBoxLayout* m_bottomRow;
    QVBoxLayout* m_mainLayout;
    QFont m_font;
    QTimer* m_timer;
};
