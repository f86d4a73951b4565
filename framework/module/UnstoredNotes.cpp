#include "framework/module/UnstoredNotes.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

void UnstoredNotes::afterStore(int caseId, const QString& examination, const QStringList& texts, bool stored,
    bool signing, const QString& cause)
{
    const QPair<int, QString> key(caseId, examination);
    if (stored) {
        m_kept.remove(key);
        return;
    }
    CV_TRACE() << "notes not stored" << signing;
    const bool told = m_kept.contains(key);
    m_kept.insert(key, texts);
    if (signing) {
        Prompts::instance().warning(nullptr, tr("Sign Examination"),
            tr("The examination was not signed: the case database could not store its notes and signature.\n\n%1"
               "\n\nThe notes stay as typed. Sign again once the case database can be written to.")
                .arg(cause));
    } else if (!told) {
        Prompts::instance().warning(nullptr, tr("Notes"),
            tr("The notes of this examination were not stored: the case database could not take them.\n\n%1"
               "\n\nThey stay as typed and are stored with the next change once the case database can be "
               "written to.")
                .arg(cause));
    }
}

QStringList UnstoredNotes::shown(
    int caseId, const QString& examination, const QStringList& storedTexts, bool isSigned) const
{
    if (isSigned)
        return storedTexts;
    return m_kept.value(QPair<int, QString>(caseId, examination), storedTexts);
}
