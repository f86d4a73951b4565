#include "framework/module/UnstoredNotes.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <algorithm>

UnstoredNotes::Refused* UnstoredNotes::refusedAt(const KeptTexts::Key& key)
{
    for (Refused& refused : m_refused) {
        if (refused.key == key)
            return &refused;
    }
    return nullptr;
}

void UnstoredNotes::afterStore(
    const KeptTexts::Key& key, const QStringList& texts, bool stored, bool signing, const QString& cause)
{
    KeptTexts& kept = KeptTexts::ofProfile();
    if (stored) {
        kept.forget(key);
        m_refused.erase(std::remove_if(m_refused.begin(), m_refused.end(),
                            [&key](const Refused& refused) { return refused.key == key; }),
            m_refused.end());
        return;
    }
    CV_TRACE() << "notes not stored" << signing;
    kept.keep(key, texts);
    Refused* refused = refusedAt(key);
    if (!refused) {
        m_refused << Refused {key, cause, false};
        refused = &m_refused.last();
    }
    refused->cause = cause;
    if (!signing)
        return;
    refused->told = true;
    Prompts::instance().warning(nullptr, tr("Sign Examination"),
        tr("The examination was not signed: the case database could not store its notes and signature.\n\n%1"
           "\n\nThe notes stay as typed. %2 Sign again once the case database can be written to.")
            .arg(cause, kept.keptSentence()));
}

void UnstoredNotes::afterSummaryRefused(const KeptTexts::Key& key, const QStringList& texts, bool stored,
    const QString& notesCause, const QString& summaryCause)
{
    afterStore(key, texts, stored, false, notesCause);
    Prompts::instance().warning(nullptr, tr("Sign Examination"),
        tr("The examination was not signed: the case database could not store its summary first.\n\n%1\n\nThe "
           "summary of this examination shows the values typed again when it is opened. %2 Sign again once the case "
           "database can be written to.")
            .arg(summaryCause, KeptTexts::ofProfile().keptSentence()));
}

void UnstoredNotes::leaving(const KeptTexts::Key& key)
{
    Refused* refused = refusedAt(key);
    const KeptTexts& kept = KeptTexts::ofProfile();
    if (!refused || refused->told || !kept.find(key) || kept.isClosing())
        return;
    refused->told = true;
    Prompts::instance().warning(nullptr, tr("Notes"),
        tr("The notes of examination %1 were not stored: the case database could not take them.\n\n%2\n\n%3 The "
           "examination shows them again and stores them, when it is opened or its notes change, once the case "
           "database can be written to.")
            .arg(key.examination, refused->cause, kept.keptSentence()));
}

QStringList UnstoredNotes::shown(
    const KeptTexts::Key& key, const QStringList& storedTexts, bool isSigned) const
{
    if (isSigned)
        return storedTexts;
    return KeptTexts::ofProfile().find(key).value_or(storedTexts);
}
