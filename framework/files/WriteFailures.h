#pragma once
#include "framework/database/StorageProblem.h"

#include <QCoreApplication>
#include <QString>

// The files one run of writes (a case export) left out: how many, and the first that could
// not be written, by its name and cause, for the one message at the end; and how many it
// wrote, so that a run that wrote nothing is told as the failure it is.
class WriteFailures
{
    Q_DECLARE_TR_FUNCTIONS(WriteFailures)
public:
    void clear();
    // A file or folder that could not be written, and why; `files` counts what it would
    // have held.
    void add(const QString& path, StorageProblem::Kind problem, int files = 1);
    // The same for a cause of its own (what was to be written is not what it should be),
    // one sentence in the user's words.
    void add(const QString& path, const QString& cause, int files = 1);
    // Files left out for a reason of their own (an unsafe stored name): counted, not named.
    void skip(int files = 1);
    // A file written whole (or handed to a copy that goes on in the background).
    void written(int files = 1);

    int count() const { return m_count; }
    int writtenCount() const { return m_written; }
    // How many were left out and, where one could not be written, the first by its name
    // and cause; empty when none was left out.
    QString text() const;

private:
    int m_count = 0;
    int m_written = 0;
    QString m_firstPath;
    StorageProblem::Kind m_firstProblem = StorageProblem::Kind::Unknown;
    QString m_firstCause;   // instead of the problem's sentence when given
};
