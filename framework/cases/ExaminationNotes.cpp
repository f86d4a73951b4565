#include "framework/cases/ExaminationNotes.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <QCloseEvent>
#include <QTimer>

namespace {
const int SaveDelayMs = 500;
}

ExaminationNotes::ExaminationNotes(QWidget* parent)
    : QWidget(parent)
    , labelFont(QStringLiteral("Verdana"), 10)
    , m_timer(new QTimer(this))
{
    CV_TRACE();
    m_timer->setSingleShot(true);
    m_timer->setInterval(SaveDelayMs);
    connect(m_timer, &QTimer::timeout, this, &ExaminationNotes::saveNotes);
}

ExaminationNotes::~ExaminationNotes()
{
    CV_TRACE();
}

void ExaminationNotes::notetextChanged()
{
    m_timer->start(SaveDelayMs);
}

void ExaminationNotes::flushPendingSave()
{
    if (m_timer->isActive())
        saveNotes();
}

void ExaminationNotes::saveNotes()
{
    CV_TRACE() << m_signed;
    m_timer->stop();
    emit saveNote(recordTexts(), recordFlags());
}

void ExaminationNotes::showSigned(bool isSigned)
{
    m_signed = isSigned;
    setEditorsEnabled(!m_signed);
}

void ExaminationNotes::signExamination()
{
    CV_TRACE();
    const QMessageBox::StandardButton answer = Prompts::instance().question(nullptr, tr("Sign Examination"),
        tr("Are you sure to sign and lock the examination?"), QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    m_signed = true;
    saveNotes();
    setEditorsEnabled(false);
}

void ExaminationNotes::closeEvent(QCloseEvent* event)
{
    CV_TRACE();
    saveNotes();
    event->accept();
}
