#pragma once
#include <QString>
#include <QStringList>

// Starts a program detached from this process; tests install a recorder.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher();

    // Always the list form: no command line is ever parsed.
    virtual bool startDetached(const QString& program, const QStringList& arguments);
};
