/*
 * Sends a notes window's edits out as whole records. A change in a connected editor restarts a
 * single-shot timer; its timeout, closing the window and a confirmed signing all lead to
 * saveNotes(), which emits the texts with the module's flags. layOut() has to come before a record
 * is shown or saved, because it sets the sections that records are built from. recordTexts(),
 * recordTitles() and showRecord() share one order and must be changed together.
 */
#include "framework/cases/ExaminationNotes.h"

#include "framework/cases/TextEditNotes.h"
#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int SaveDelayMs = 500;
}

// The editors, labels and button start without a parent; layOut() places them in the window's
// layout, which makes them its children.
ExaminationNotes::ExaminationNotes(QWidget* parent)
    : QWidget(parent)
    , notesEditor(new TextEditNotes)
    , printedNameEdit(new QLineEdit)
    , signButton(new QPushButton(tr("Sign")))
    , labelFont(QStringLiteral("Verdana"), 10)
    , m_notesLabel(new QLabel(tr("Notes")))
    , m_printedNameLabel(new QLabel(tr("Printed name of physician")))
    , m_timer(new QTimer(this))
{
    CV_TRACE();
    m_notesLabel->setFont(labelFont);
    m_printedNameLabel->setFont(labelFont);
    m_timer->setSingleShot(true);
    m_timer->setInterval(SaveDelayMs);
    connect(m_timer, &QTimer::timeout, this, &ExaminationNotes::saveNotes);
    connect(signButton, &QPushButton::released, this, &ExaminationNotes::signExamination);
}

ExaminationNotes::~ExaminationNotes()
{
    CV_TRACE();
}

// Call it once per window: a widget takes only one layout, and a second call would connect the
// editors twice.
void ExaminationNotes::layOut(QLayout* keyWords, const QList<TextEditNotes*>& sections,
    const QStringList& sectionTitles, int notesMinimumHeight, int sideMargin)
{
    m_sections = sections;
    m_sectionTitles = sectionTitles;
    m_keyWords = new QGroupBox(tr("Key Words"));
    m_keyWords->setLayout(keyWords);
    m_keyWords->setFont(labelFont);
    notesEditor->setMinimumHeight(notesMinimumHeight);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(printedNameEdit, 0, Qt::AlignLeft);
    auto* signRow = new QHBoxLayout;
    signRow->addWidget(signButton, 0, Qt::AlignLeft);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addLayout(nameRow);
    bottomRow->addLayout(signRow);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(sideMargin, 0, sideMargin, 0);
    mainLayout->addWidget(m_keyWords);
    mainLayout->addWidget(m_notesLabel);
    mainLayout->addWidget(notesEditor);
    mainLayout->addWidget(m_printedNameLabel);
    mainLayout->addLayout(bottomRow);

    connect(notesEditor, &QTextEdit::textChanged, this, &ExaminationNotes::notetextChanged);
    for (TextEditNotes* section : sections)
        connect(section, &QTextEdit::textChanged, this, &ExaminationNotes::notetextChanged);
    connect(printedNameEdit, &QLineEdit::textChanged, this, &ExaminationNotes::notetextChanged);
}

void ExaminationNotes::notetextChanged()
{
    // Starting a running timer begins the wait anew, so changes at 0 and 300 ms give a single save
    // at 800 ms.
    m_timer->start(SaveDelayMs);
}

void ExaminationNotes::flushPendingSave()
{
    // A running timer marks a change not yet emitted.
    if (m_timer->isActive())
        saveNotes();
}

QStringList ExaminationNotes::recordTexts() const
{
    QStringList texts {notesEditor->toPlainText()};
    for (TextEditNotes* section : m_sections)
        texts << section->toPlainText();
    texts << printedNameEdit->text();
    return texts;
}

QStringList ExaminationNotes::recordTitles() const
{
    return QStringList {m_notesLabel->text()} + m_sectionTitles + QStringList {m_printedNameLabel->text()};
}

void ExaminationNotes::showRecord(const QStringList& texts, bool isSigned)
{
    // Filling connected editors emits their change signals as typing does, so this can start the
    // save timer too.
    notesEditor->setPlainText(texts.value(0));
    // With two sections, text 0 is the notes, 1 and 2 the sections and 3 the printed name. value()
    // gives an empty string past the end, so a short list clears the remaining editors.
    for (int i = 0; i < m_sections.size(); ++i)
        m_sections.at(i)->setPlainText(texts.value(i + 1));
    printedNameEdit->setText(texts.value(m_sections.size() + 1));
    m_signed = isSigned;
    setEditorsEnabled(!m_signed);
}

void ExaminationNotes::setEditorsEnabled(bool enabled)
{
    notesEditor->setEnabled(enabled);
    for (TextEditNotes* section : qAsConst(m_sections))
        section->setEnabled(enabled);
    printedNameEdit->setEnabled(enabled);
}

void ExaminationNotes::saveNotes()
{
    CV_TRACE() << m_signed;
    // Stopped before the signal goes out, so the same change is not saved again by the timeout,
    // nor by a slot that calls flushPendingSave().
    m_timer->stop();
    emit saveNote(recordTexts(), recordFlags());
}

void ExaminationNotes::signExamination()
{
    CV_TRACE();
    const QMessageBox::StandardButton answer = Prompts::instance().question(nullptr, tr("Sign Examination"),
        tr("Are you sure to sign and lock the examination?"), QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // Set before the save so that recordFlags() can already report the signature. A directly
    // connected slot may call setSigned(false) during the save, so the flag is read again
    // afterwards.
    m_signed = true;
    saveNotes();
    // Locked once the module kept the signature (setSigned answers one it could not store).
    setEditorsEnabled(!m_signed);
}

void ExaminationNotes::setSigned(bool isSigned)
{
    CV_TRACE() << isSigned;
    m_signed = isSigned;
    setEditorsEnabled(!m_signed);
}

void ExaminationNotes::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    // Saves even when no change is waiting, unlike flushPendingSave().
    saveNotes();
    event->accept();
}
