#pragma once
#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QTimer;

// Base of the examination notes windows of the clinical modules. It emits the record shown
// by itself: 500 ms after the last change, at once on close and on signing; "Sign" asks,
// then locks the editors. What is stored, and whether at all, is the module's decision.
// A module's window builds its editors, shows a record and says what the record is.
class ExaminationNotes : public QWidget
{
    Q_OBJECT

public:
    explicit ExaminationNotes(QWidget* parent);
    ~ExaminationNotes() override;

    // Emits a save that still waits for its timer at once; otherwise nothing.
    void flushPendingSave();

signals:
    void saveNote(QStringList texts, QList<bool> flags);

public slots:
    void saveNotes();
    void signExamination();
    void notetextChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

    // The record as the editors hold it; the flags end with the signed state.
    virtual QStringList recordTexts() const = 0;
    virtual QList<bool> recordFlags() const = 0;
    virtual void setEditorsEnabled(bool enabled) = 0;

    bool isSigned() const { return m_signed; }
    // Takes a shown record's signed state and locks or unlocks the editors with it.
    void showSigned(bool isSigned);

    const QFont labelFont;

private:
    bool m_signed = false;
    QTimer* m_timer;
};
