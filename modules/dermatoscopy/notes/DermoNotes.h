#pragma once
#include "framework/cases/ExaminationNotes.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QVBoxLayout;
class TextEditNotes;

// The combined module's notes window, shared by both tabs. It shows a notes record (eight
// texts: notes, anamnesis, medical history, physical examination, previous skin diseases,
// status, actions, printed name; two flags: consent, signed). It knows no examination: a
// save still pending when another record is loaded is emitted first, and the module stores
// that one where the window's previous record came from.
class DermoNotes : public ExaminationNotes
{
    Q_OBJECT

public:
    explicit DermoNotes(QWidget* parent = nullptr);
    ~DermoNotes() override;

    // Shows the record; flag 1 locks every editor, a clear flag unlocks them.
    void addNotes(QStringList texts, QList<bool> flags);

    // Section editors in record order (texts 1 to 6).
    QList<TextEditNotes*> sectionEditors;
    QList<QLabel*> sectionLabels;
    QCheckBox* consentBox;

protected:
    QList<bool> recordFlags() const override;
    void setEditorsEnabled(bool enabled) override;

private:
    QVBoxLayout* m_sectionsLayout;
};
