#pragma once
#include "framework/database/StorageProblem.h"

#include <QCoreApplication>
#include <QString>

// What one run of writes (a case export) left out, for the one message at the end: how
// many of the stored files could not be written, the first failure by its name and cause,
// how many were left out for a name that would write outside the run's folder, and how
// many files it wrote, so that a run that wrote nothing is told as the failure it is.
// Counts are of the files the export counts before it starts; a file of the run's own
// that the count leaves out (a notes text of some modules) is named when it fails but not
// counted.
class WriteFailures
{
    Q_DECLARE_TR_FUNCTIONS(WriteFailures)
public:
    void clear();
    // A file or folder that could not be written, and why; `files` counts the stored files
    // it would have held (0 for a file of the run's own).
    void add(const QString& path, StorageProblem::Kind problem, int files = 1);
    // The same for a cause of its own (what was to be written is not what it should be),
    // one sentence in the user's words.
    void add(const QString& path, const QString& cause, int files = 1);
    // Stored files left out because their stored name, or a link in their place, would
    // have them written outside the run's folder: counted apart, not named.
    void skip(int files = 1);
    // A file written whole (or handed to a copy that goes on in the background).
    void written(int files = 1);

    // Stored files that could not be written.
    int count() const { return m_count; }
    int skippedCount() const { return m_skipped; }
    int writtenCount() const { return m_written; }
    // Whether anything was left out, counted or not.
    bool any() const { return m_count > 0 || m_skipped > 0 || !m_firstPath.isEmpty(); }
    // How many could not be written and, where one could not, the first by its name and
    // cause; how many were left out for their names. Empty when none was left out.
    QString text() const;

    // Removes the folder at path, which the run made when writtenCount() was
    // `writtenBefore`, when nothing was written since (no file, no copy started): a failed
    // run leaves no empty folder behind. A folder that holds anything stays.
    void dropIfUnused(const QString& path, int writtenBefore) const;

private:
    int m_count = 0;
    int m_skipped = 0;
    int m_written = 0;
    QString m_firstPath;
    QString m_firstCause;   // one sentence about it
};
