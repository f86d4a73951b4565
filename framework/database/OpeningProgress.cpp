#include "framework/database/OpeningProgress.h"

#include "framework/ui/LoadingDialog.h"

#include <QApplication>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <sqlcipher/sqlite3.h>

namespace {
// Virtual-machine steps between two looks at the clock: a few microseconds of work.
const int StepsPerLook = 2000;
// The GUI gets a turn this often once the dialog shows.
const qint64 TurnMs = 40;
}

OpeningProgress::OpeningProgress()
    // Only the GUI thread of a widget program has a screen to keep painting.
    : m_active(qobject_cast<QApplication*>(QCoreApplication::instance())
          && QThread::currentThread() == QCoreApplication::instance()->thread())
{
    m_clock.start();
}

OpeningProgress::OpeningProgress(const QSqlDatabase& db)
    : OpeningProgress()
{
    if (!m_active || !db.isOpen() || !db.driver())
        return;
    m_connection = db.driver()->handle().value<void*>();
    if (!m_connection)
        return;
    sqlite3_progress_handler(static_cast<sqlite3*>(m_connection), StepsPerLook, &OpeningProgress::onProgress, this);
}

OpeningProgress::~OpeningProgress()
{
    if (m_connection)
        sqlite3_progress_handler(static_cast<sqlite3*>(m_connection), 0, nullptr, nullptr);
}

int OpeningProgress::onProgress(void* self)
{
    static_cast<OpeningProgress*>(self)->step();
    return 0;   // never interrupts the statement
}

void OpeningProgress::step()
{
    const qint64 now = m_clock.elapsed();
    if (!m_active || now < ShowAfterMs || now - m_lastTurn < TurnMs)
        return;
    m_lastTurn = now;
    if (!m_dialog) {
        m_dialog = std::make_unique<LoadingDialog>();
        // How long is not known: a busy bar.
        m_dialog->progressBar()->setRange(0, 0);
        m_dialog->show();
    }
    // The user's clicks and keys wait until the work is done: nothing may start on the
    // database half-way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
