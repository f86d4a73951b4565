#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "framework/module/KeptTexts.h"

// The texts of an examination's notes window that the case database did not take, kept in
// the profile's kept texts under the examination's key (so that they stay on screen, shown
// again in place of the stored ones, also after a restart) until they are stored. A
// signature that could not be stored is told at once; notes saved by themselves while the
// user types are told once, when their examination is left, so that no box breaks into
// the typing.
class UnstoredNotes
{
    Q_DECLARE_TR_FUNCTIONS(UnstoredNotes)
public:
    // After a store of the texts typed for the examination of `key`: stored, they are
    // forgotten; not stored, they are kept with the cause, and a signature that was asked
    // for is told.
    void afterStore(const KeptTexts::Key& key, const QStringList& texts, bool stored, bool signing,
        const QString& cause);
    // A signature refused because the examination's summary could not be stored first: the
    // notes were stored unsigned (or kept, as afterStore keeps them), and the refusal is told.
    void afterSummaryRefused(const KeptTexts::Key& key, const QStringList& texts, bool stored,
        const QString& notesCause, const QString& summaryCause);
    // The examination's notes are left (another examination or case, the module closing):
    // kept ones not told yet are told now, unless the program is closing.
    void leaving(const KeptTexts::Key& key);
    // The texts the notes window shows for the examination while the database holds
    // `storedTexts` (their `titles` in the window): kept ones where they were kept over just
    // those (KeptTexts::shown), the stored ones of a signed examination.
    QStringList shown(const KeptTexts::Key& key, const QStringList& storedTexts, bool isSigned,
        const QStringList& titles);

private:
    // What the database holds for an examination whose notes were shown, as last read or stored.
    struct Stored {
        KeptTexts::Key key;
        QStringList texts;
    };
    QList<Stored> m_stored;
    std::optional<QStringList> storedFor(const KeptTexts::Key& key) const;
    void setStored(const KeptTexts::Key& key, const QStringList& texts);

    // Refusals of this run, with their cause, told or not.
    struct Refused {
        KeptTexts::Key key;
        QString cause;
        bool told = false;
    };
    QList<Refused> m_refused;
    Refused* refusedAt(const KeptTexts::Key& key);
};
