#pragma once
#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

// The texts of an examination's notes window that the case database did not take, kept per
// examination so that they stay on screen (shown again in place of the stored ones) until
// they are stored. The user is told once for a run of such failures, and at every signature
// that could not be stored.
class UnstoredNotes
{
    Q_DECLARE_TR_FUNCTIONS(UnstoredNotes)
public:
    // After a store of the texts typed for the examination: stored, they are forgotten; not
    // stored, they are kept, and a box says what and why (`cause`) when the run of failures
    // is new or `signing` (a signature asked for is not stored).
    void afterStore(int caseId, const QString& examination, const QStringList& texts, bool stored, bool signing,
        const QString& cause);
    // The texts the notes window shows for the examination: the kept ones while it is not
    // signed, else the stored ones.
    QStringList shown(int caseId, const QString& examination, const QStringList& storedTexts, bool isSigned) const;

private:
    QHash<QPair<int, QString>, QStringList> m_kept;
};
