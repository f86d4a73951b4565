#pragma once
#include <QList>
#include <QStringList>

#include "framework/cases/ExaminationNotes.h"

class QHBoxLayout;
class QVBoxLayout;

// The notes window of the capillaroscopy module: the record of the examination shown
// (notes, anamnesis, status, actions, printed name; and [signed]) with "Sign". It knows
// nothing of examinations: the module flushes a pending save before it shows another record.
class CapiNotes : public ExaminationNotes
{
    Q_OBJECT
public:
    explicit CapiNotes(QWidget* parent = nullptr);
    ~CapiNotes() override;

    // texts: notes, anamnesis, status, actions, printed name; flags: [signed]. Missing
    // entries read as "" and false.
    void addNotes(QStringList texts, QList<bool> flags);

protected:
    QList<bool> recordFlags() const override;

private:
    QLabel* m_anamnesisLabel;
    QLabel* m_statusLabel;
    QLabel* m_actionsLabel;
    TextEditNotes* m_anamnesis;
    TextEditNotes* m_status;
    TextEditNotes* m_actions;
    QVBoxLayout* m_firstColumn;
    QVBoxLayout* m_secondColumn;
    QHBoxLayout* m_columns;
    QVBoxLayout* m_groupLayout;
};
