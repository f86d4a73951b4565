#pragma once
#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

// The texts of an examination's notes window that the case database did not take, kept per
// examination so that they stay on screen (shown again in place of the stored ones) until
// they are stored. A signature that could not be stored is told at once; notes saved by
// themselves while the user types are told once, when their examination is left, so that no
// box breaks into the typing.
class UnstoredNotes
{
    Q_DECLARE_TR_FUNCTIONS(UnstoredNotes)
public:
    // After a store of the texts typed for the examination: stored, they are forgotten;
    // not stored, they are kept with the cause, and a signature that was asked for is told.
    void afterStore(int caseId, const QString& examination, const QStringList& texts, bool stored, bool signing,
        const QString& cause);
    // The examination's notes are left (another examination or case, the module closing):
    // kept ones not told yet are told now.
    void leaving(int caseId, const QString& examination);
    // The texts the notes window shows for the examination: the kept ones while it is not
    // signed, else the stored ones.
    QStringList shown(int caseId, const QString& examination, const QStringList& storedTexts, bool isSigned) const;

private:
    struct Kept {
        QStringList texts;
        QString cause;
        bool told = false;
    };
    QHash<QPair<int, QString>, Kept> m_kept;
};
