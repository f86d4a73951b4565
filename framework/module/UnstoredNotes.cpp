#include "framework/module/UnstoredNotes.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

void UnstoredNotes::afterStore(
    int caseId, const QString& examination, const QStringList& texts, bool stored, bool signing, const QString& cause)
{
    const QPair<int, QString> key(caseId, examination);
    if (stored) {
        m_kept.remove(key);
        return;
    }
    CV_TRACE() << "notes not stored" << signing;
    Kept& kept = m_kept[key];
    kept.texts = texts;
    kept.cause = cause;
    if (!signing)
        return;
    kept.told = true;
    Prompts::instance().warning(nullptr, tr("Sign Examination"),
        tr("The examination was not signed: the case database could not store its notes and signature.\n\n%1"
           "\n\nThe notes stay as typed. Sign again once the case database can be written to.")
            .arg(cause));
}

void UnstoredNotes::leaving(int caseId, const QString& examination)
{
    const auto kept = m_kept.find(QPair<int, QString>(caseId, examination));
    if (kept == m_kept.end() || kept->told)
        return;
    kept->told = true;
    Prompts::instance().warning(nullptr, tr("Notes"),
        tr("The notes of examination %1 were not stored: the case database could not take them.\n\n%2\n\nThey are "
           "kept while the program runs: the examination shows them again, and they are stored with its next change "
           "once the case database can be written to.")
            .arg(examination, kept->cause));
}

QStringList UnstoredNotes::shown(
    int caseId, const QString& examination, const QStringList& storedTexts, bool isSigned) const
{
    if (isSigned)
        return storedTexts;
    const auto kept = m_kept.constFind(QPair<int, QString>(caseId, examination));
    return kept == m_kept.constEnd() ? storedTexts : kept->texts;
}
