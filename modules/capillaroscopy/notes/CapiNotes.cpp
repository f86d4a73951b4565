/*
 * Builds the capillaroscopy notes page from three labelled editors and hands them to the
 * ExaminationNotes base, which lays them out and shows the record. A record comes in through
 * addNotes and goes to the base's showRecord, while recordFlags supplies the one flag that belongs
 * to it, the signed state.
 */
#include "modules/capillaroscopy/notes/CapiNotes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/cases/TextEditNotes.h"
#include "framework/ui/Trace.h"

CapiNotes::CapiNotes(QWidget* parent)
    : ExaminationNotes(parent)
{
    CV_TRACE();
    m_anamnesisLabel = new QLabel(tr("Anamnesis"));
    m_statusLabel = new QLabel(tr("Status"));
    m_actionsLabel = new QLabel(tr("Actions"));
    for (QLabel* label : {m_anamnesisLabel, m_statusLabel, m_actionsLabel})
        label->setFont(labelFont);
    m_anamnesis = new TextEditNotes;
    m_status = new TextEditNotes;
    m_actions = new TextEditNotes;

    m_firstColumn = new QVBoxLayout;
    m_firstColumn->setAlignment(Qt::AlignTop);
    m_firstColumn->addWidget(m_anamnesisLabel);
    m_firstColumn->addWidget(m_anamnesis);
    m_firstColumn->addWidget(m_statusLabel);
    m_firstColumn->addWidget(m_status);
    m_secondColumn = new QVBoxLayout;
    m_secondColumn->setAlignment(Qt::AlignTop);
    m_secondColumn->addWidget(m_actionsLabel);
    m_secondColumn->addWidget(m_actions);
    m_columns = new QHBoxLayout;
    m_columns->setAlignment(Qt::AlignTop);
    m_columns->addLayout(m_firstColumn);
    m_columns->addLayout(m_secondColumn);
    m_groupLayout = new QVBoxLayout;
    m_groupLayout->addLayout(m_columns);
    // The editors and their titles are parallel lists, so a new editor needs its title at the same
    // position in the second one.
    layOut(m_groupLayout, {m_anamnesis, m_status, m_actions},
        {m_anamnesisLabel->text(), m_statusLabel->text(), m_actionsLabel->text()}, 200, 0);
}

CapiNotes::~CapiNotes()
{
    CV_TRACE();
}

// The signed state sits at index 0, the entry that addNotes and the module's saveNote read.
QList<bool> CapiNotes::recordFlags() const
{
    return {isSigned()};
}

void CapiNotes::addNotes(QStringList texts, QList<bool> flags)
{
    CV_TRACE() << texts.size() << flags.size();
    // An empty flag list shows the record as unsigned.
    showRecord(texts, flags.value(0, false));
}
