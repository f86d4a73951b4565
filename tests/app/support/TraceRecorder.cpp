/*
 * Captures Qt messages through a process-wide handler and sorts them into two lists that all
 * recorders share. The constructor switches the trace category on and empties the lists; the
 * destructor puts the earlier handler back, so nested recorders must end in reverse order. Readers
 * get copies taken under the mutex.
 */
#include "tests/app/support/TraceRecorder.h"

#include "framework/ui/Trace.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex mutex;
QStringList traced;
QStringList warnings;
}

TraceRecorder::TraceRecorder()
{
    const_cast<QLoggingCategory&>(lcTrace()).setEnabled(QtDebugMsg, true);
    m_previous = qInstallMessageHandler(&TraceRecorder::handler);
    clear();
}

TraceRecorder::~TraceRecorder()
{
    qInstallMessageHandler(m_previous);
    const_cast<QLoggingCategory&>(lcTrace()).setEnabled(QtDebugMsg, false);
}

void TraceRecorder::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages can arrive from any thread, hence the lock. Whatever matches neither branch is
    // dropped, not passed to the previous handler.
    QMutexLocker lock(&mutex);
    if (context.category && qstrcmp(context.category, "corvane.trace") == 0)
        traced << message;
    else if (type == QtWarningMsg && (message.contains(QLatin1String("QObject::connect"))
                 || message.contains(QLatin1String("No such slot")) || message.contains(QLatin1String("No such signal"))))
        warnings << message;
}

void TraceRecorder::clear()
{
    QMutexLocker lock(&mutex);
    traced.clear();
    warnings.clear();
}

QStringList TraceRecorder::lines() const
{
    QMutexLocker lock(&mutex);
    return traced;
}

int TraceRecorder::count(const QString& method) const
{
    int n = 0;
    for (const QString& line : lines())
        n += line == method;
    return n;
}

QStringList TraceRecorder::windowMethods() const
{
    // Text after the first space is cut: "MainWindow::snapFunc 5" becomes "MainWindow::snapFunc".
    QStringList methods;
    for (const QString& line : lines())
        if (line.startsWith(QLatin1String("MainWindow::")))
            methods << line.section(QLatin1Char(' '), 0, 0);
    return methods;
}

QStringList TraceRecorder::connectWarnings() const
{
    QMutexLocker lock(&mutex);
    return warnings;
}
