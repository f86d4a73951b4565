#pragma once
#include <QElapsedTimer>

#include <memory>

class LoadingDialog;
class QSqlDatabase;

// While it lives, long work of one connection on the GUI thread keeps the GUI painting:
// after a second the program's loading dialog shows a moving bar, and between the
// connection's steps the pending events other than the user's input are handled. For work
// the user can only wait for, such as the first opening of a case database that another
// version wrote (its indexes and thumbnails are made then). Quick work shows nothing.
// Without a connection, the one who waits calls step() between looks at other work.
class OpeningProgress
{
public:
    explicit OpeningProgress(const QSqlDatabase& db);
    OpeningProgress();
    ~OpeningProgress();
    OpeningProgress(const OpeningProgress&) = delete;
    OpeningProgress& operator=(const OpeningProgress&) = delete;

    static constexpr int ShowAfterMs = 1000;

    void step();

private:
    static int onProgress(void* self);

    bool m_active = false;          // on the GUI thread of a widget program
    void* m_connection = nullptr;   // the sqlite3 handle, while the handler is installed
    QElapsedTimer m_clock;
    qint64 m_lastTurn = 0;
    std::unique_ptr<LoadingDialog> m_dialog;
};
