#include "modules/capillaroscopy/notes/CapiNotes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    m_anamnesis = new TextEditNotes;
    m_status = new TextEditNotes;
    m_actions = new TextEditNotes;
    m_notes = new TextEditNotes;
    m_notes->setMinimumHeight(200);
    m_printedName = new QLineEdit;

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
    m_keyWords = new QGroupBox(tr("Key Words"));
    m_keyWords->setLayout(m_groupLayout);

    m_notesLabel = new QLabel(tr("Notes"));
    m_printedNameLabel = new QLabel(tr("Printed name of physician"));
    m_sign = new QPushButton(tr("Sign"));
    m_nameRow = new QHBoxLayout;
    m_nameRow->addWidget(m_printedName, 0, Qt::AlignLeft);
    m_signRow = new QHBoxLayout;
    m_signRow->addWidget(m_sign, 0, Qt::AlignLeft);
    m_bottomRow = new QHBoxLayout;
    m_bottomRow->addLayout(m_nameRow);
    m_bottomRow->addLayout(m_signRow);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_keyWords);
    m_mainLayout->addWidget(m_notesLabel);
    m_mainLayout->addWidget(m_notes);
    m_mainLayout->addWidget(m_printedNameLabel);
    m_mainLayout->addLayout(m_bottomRow);

    for (QLabel* label : {m_anamnesisLabel, m_statusLabel, m_actionsLabel, m_notesLabel, m_printedNameLabel})
        label->setFont(labelFont);
    m_keyWords->setFont(labelFont);

    for (TextEditNotes* edit : {m_notes, m_anamnesis, m_status, m_actions})
        connect(edit, &QTextEdit::textChanged, this, &CapiNotes::notetextChanged);
    connect(m_printedName, &QLineEdit::textChanged, this, &CapiNotes::notetextChanged);
    connect(m_sign, &QPushButton::released, this, &CapiNotes::signExamination);
}

CapiNotes::~CapiNotes()
{
    CV_TRACE();
}

QStringList CapiNotes::recordTexts() const
{
    return {m_notes->toPlainText(), m_anamnesis->toPlainText(), m_status->toPlainText(), m_actions->toPlainText(),
        m_printedName->text()};
}

QList<bool> CapiNotes::recordFlags() const
{
    return {isSigned()};
}

void CapiNotes::addNotes(QStringList texts, QList<bool> flags)
{
    CV_TRACE() << texts.size() << flags.size();
    m_notes->setPlainText(texts.value(0));
    m_anamnesis->setPlainText(texts.value(1));
    m_status->setPlainText(texts.value(2));
    m_actions->setPlainText(texts.value(3));
    m_printedName->setText(texts.value(4));
    showSigned(flags.value(0, false));
}

void CapiNotes::setEditorsEnabled(bool enabled)
{
    for (QWidget* field : std::initializer_list<QWidget*> {m_notes, m_anamnesis, m_status, m_actions, m_printedName})
        field->setEnabled(enabled);
}
