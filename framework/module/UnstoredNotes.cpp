/*
 * Keeps two lists by examination key: the texts the database last held, and the refusals with
 * their cause. The stored texts are recorded by shown() and by each successful store; a failed
 * store hands them to KeptTexts beside the typed ones. A refusal is told at once when signing,
 * otherwise by leaving(), and a later successful store removes it.
 */
#include "framework/module/UnstoredNotes.h"

#include "framework/ui/Prompts.h"
#include "framework/ui/Trace.h"

#include <algorithm>

// The pointer leads into m_refused, so it holds only until that list changes.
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
        setStored(key, texts);
        kept.forget(key);
        m_refused.erase(std::remove_if(m_refused.begin(), m_refused.end(),
                            [&key](const Refused& refused) { return refused.key == key; }),
            m_refused.end());
        return;
    }
    CV_TRACE() << "notes not stored" << signing;
    kept.keep(key, texts, storedFor(key));
    Refused* refused = refusedAt(key);
    if (!refused) {
        m_refused << Refused {key, cause, false};
        refused = &m_refused.last();
    }
    // A repeated refusal takes the newest cause but keeps its told mark, so leaving() stays silent
    // about it until a store has succeeded and another has failed.
    refused->cause = cause;
    if (!signing)
        return;
    refused->told = true;
    Prompts::instance().warning(nullptr, tr("Sign Examination"),
        tr("The examination was not signed: the case database could not store %1 and its signature.\n\n%2"
           "\n\nThe notes stay as typed. %3 Sign again once the case database can be written to.")
            .arg(KeptTexts::describe(key), cause, kept.keptSentence()));
}

void UnstoredNotes::afterSummaryRefused(const KeptTexts::Key& key, const QStringList& texts, bool stored,
    const QString& notesCause, const QString& summaryCause)
{
    // Passed as not signing, so that only the box below appears; notes refused here stay untold
    // and leaving() still reports them.
    afterStore(key, texts, stored, false, notesCause);
    KeptTexts::Key summary = key;
    summary.kind = KeptTexts::Kind::Summary;
    Prompts::instance().warning(nullptr, tr("Sign Examination"),
        tr("The examination was not signed: the case database could not store %1 first.\n\n%2\n\nThe summary of "
           "this examination shows the values typed again when it is opened. %3 Sign again once the case database can "
           "be written to.")
            .arg(KeptTexts::describe(summary), summaryCause, KeptTexts::ofProfile().keptSentence()));
}

void UnstoredNotes::leaving(const KeptTexts::Key& key)
{
    Refused* refused = refusedAt(key);
    const KeptTexts& kept = KeptTexts::ofProfile();
    // A refusal can outlast its kept texts, so find() is asked too: without them there is nothing
    // to announce.
    if (!refused || refused->told || !kept.find(key) || kept.isClosing())
        return;
    refused->told = true;
    Prompts::instance().warning(nullptr, tr("Notes"),
        tr("These notes were not stored: %1. The case database could not take them.\n\n%2\n\n%3 The "
           "examination shows them again and stores them, when it is opened or its notes change, once the case "
           "database can be written to.")
            .arg(KeptTexts::describe(key), refused->cause, kept.keptSentence()));
}

QStringList UnstoredNotes::shown(
    const KeptTexts::Key& key, const QStringList& storedTexts, bool isSigned, const QStringList& titles)
{
    // Must come before the typing: a failed store later looks these texts up through storedFor().
    setStored(key, storedTexts);
    KeptTexts::Opening opening;
    opening.titles = titles;
    opening.locked = isSigned;
    return KeptTexts::ofProfile().shown(key, storedTexts, opening);
}

std::optional<QStringList> UnstoredNotes::storedFor(const KeptTexts::Key& key) const
{
    for (const Stored& stored : m_stored) {
        if (stored.key == key)
            return stored.texts;
    }
    // Not the same as an empty list: nothing was shown or stored under this key yet.
    return std::nullopt;
}

void UnstoredNotes::setStored(const KeptTexts::Key& key, const QStringList& texts)
{
    // Replaced in place, so a key has one entry; storedFor() returns the first match and would
    // otherwise find outdated texts.
    for (Stored& stored : m_stored) {
        if (stored.key == key) {
            stored.texts = texts;
            return;
        }
    }
    m_stored << Stored {key, texts};
}
