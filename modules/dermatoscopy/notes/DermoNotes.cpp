/*
 * Builds the section editors and the consent box, and hands the editors to the base class, which
 * lays them out and shows the texts. A record comes in through addNotes(); recordFlags() gives the
 * flags back in the order addNotes() reads them.
 */
#include "modules/dermatoscopy/notes/DermoNotes.h"

#include "framework/cases/TextEditNotes.h"
#include "framework/ui/Trace.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The order here becomes the order of sectionEditors, which has to stay that of texts 1 to 6 in
// the record. The macro only marks the titles for translation; tr() in the constructor translates
// them.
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
    QStringList titles;
    for (const QLabel* label : qAsConst(sectionLabels))
        titles << label->text();
    layOut(m_sectionsLayout, sectionEditors, titles, 70, 6);
    // clicked() comes from the user and not from setChecked(), so loading a record in addNotes()
    // does not count as an edit of the consent.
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
    // A list too short for a flag reads as false: no consent, not signed.
    consentBox->setChecked(flags.value(0, false));
    showRecord(texts, flags.value(1, false));
}

QList<bool> DermoNotes::recordFlags() const
{
    return {consentBox->isChecked(), isSigned()};
}

void DermoNotes::setEditorsEnabled(bool enabled)
{
    ExaminationNotes::setEditorsEnabled(enabled);
    consentBox->setEnabled(enabled);
}
