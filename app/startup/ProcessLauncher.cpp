/*
 * Hands the program and its argument list to QProcess and returns its answer.
 */
#include "app/startup/ProcessLauncher.h"

#include <QProcess>

ProcessLauncher::~ProcessLauncher() = default;

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
