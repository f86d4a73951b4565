#include "modules/dermatoscopy/notes/DermoNotes.h"

#include "framework/cases/TextEditNotes.h"
#include "framework/ui/Trace.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const Sections[] = {QT_TRANSLATE_NOOP("DermoNotes", "Anamnesis"),
    QT_TRANSLATE_NOOP("DermoNotes", "Medical History"), QT_TRANSLATE_NOOP("DermoNotes", "Physical Examination"),
    QT_TRANSLATE_NOOP("DermoNotes", "Previous skin diseases"), QT_TRANSLATE_NOOP("DermoNotes", "Status"),
    QT_TRANSLATE_NOOP("DermoNotes", "Actions")};
}

DermoNotes::DermoNotes(QWidget* parent)
    : ExaminationNotes(parent)
{
    CV_TRACE();
    m_sectionsLayout = new QVBoxLayout;
    m_sectionsLayout->setAlignment(Qt::AlignTop);
    for (const char* section : Sections) {
        auto* label = new QLabel(tr(section));
        label->setFont(labelFont);
        label->setFixedHeight(QFontMetrics(labelFont).height());
        auto* editor = new TextEditNotes;
        editor->setMaximumHeight(80);
        m_sectionsLayout->addWidget(label);
        m_sectionsLayout->addWidget(editor);
        sectionLabels << label;
        sectionEditors << editor;
    }
    consentBox = new QCheckBox(tr("Patient accepts to store captured images"));
    consentBox->setFont(labelFont);
    m_sectionsLayout->addWidget(consentBox);
    m_keyWords = new QGroupBox(tr("Key Words"));
    m_keyWords->setLayout(m_sectionsLayout);
    m_keyWords->setFont(labelFont);

    m_notesLabel = new QLabel(tr("Notes"));
    m_notesLabel->setFont(labelFont);
    notesEditor = new TextEditNotes;
    notesEditor->setMinimumHeight(70);
    m_printedNameLabel = new QLabel(tr("Printed name of physician"));
    m_printedNameLabel->setFont(labelFont);
    printedNameEdit = new QLineEdit;
    signButton = new QPushButton(tr("Sign"));
    m_nameRow = new QHBoxLayout;
    m_nameRow->setAlignment(Qt::AlignLeft);
    m_nameRow->addWidget(printedNameEdit);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setAlignment(Qt::AlignLeft);
    m_buttonRow->addWidget(signButton);
    m_bottomRow = new QHBoxLayout;
    m_bottomRow->addLayout(m_nameRow);
    m_bottomRow->addLayout(m_buttonRow);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(6, 0, 6, 0);
    m_mainLayout->addWidget(m_keyWords);
    m_mainLayout->addWidget(m_notesLabel);
    m_mainLayout->addWidget(notesEditor);
    m_mainLayout->addWidget(m_printedNameLabel);
    m_mainLayout->addLayout(m_bottomRow);

    connect(signButton, &QPushButton::released, this, &DermoNotes::signExamination);
    connect(notesEditor, &QTextEdit::textChanged, this, &DermoNotes::notetextChanged);
    for (TextEditNotes* editor : qAsConst(sectionEditors))
        connect(editor, &QTextEdit::textChanged, this, &DermoNotes::notetextChanged);
    connect(printedNameEdit, &QLineEdit::textChanged, this, &DermoNotes::notetextChanged);
    connect(consentBox, &QCheckBox::clicked, this, &DermoNotes::notetextChanged);
}

DermoNotes::~DermoNotes()
{
    CV_TRACE();
}

void DermoNotes::addNotes(QStringList texts, QList<bool> flags)
{
    CV_TRACE() << flags.value(1, false);
    // Edits of the record still on show belong to it: they go out before it is replaced.
    flushPendingSave();
    notesEditor->setPlainText(texts.value(0));
    for (int i = 0; i < sectionEditors.size(); ++i)
        sectionEditors.at(i)->setPlainText(texts.value(i + 1));
    printedNameEdit->setText(texts.value(7));
    consentBox->setChecked(flags.value(0, false));
    showSigned(flags.value(1, false));
}

QStringList DermoNotes::recordTexts() const
{
    QStringList texts{notesEditor->toPlainText()};
    for (TextEditNotes* editor : sectionEditors)
        texts << editor->toPlainText();
    texts << printedNameEdit->text();
    return texts;
}

QList<bool> DermoNotes::recordFlags() const
{
    return {consentBox->isChecked(), isSigned()};
}

void DermoNotes::setEditorsEnabled(bool enabled)
{
    notesEditor->setEnabled(enabled);
    for (TextEditNotes* editor : qAsConst(sectionEditors))
        editor->setEnabled(enabled);
    printedNameEdit->setEnabled(enabled);
    consentBox->setEnabled(enabled);
}
