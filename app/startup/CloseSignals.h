#pragma once
#include <QObject>

#include <csignal>

class QSocketNotifier;

// SIGTERM (what a logout or a shutdown sends) and SIGINT close the program as a close that
// asks nothing, instead of ending it in the middle of a file. The handler only writes the
// signal's number into a non-blocking pipe, which is async-signal-safe, whichever thread
// the signal lands on; the notifier reads it on the GUI thread and emits closeRequested.
// One object at a time holds the signals: the handler finds the pipe through a
// process-wide descriptor.
class CloseSignals : public QObject
{
    Q_OBJECT
public:
    explicit CloseSignals(QObject* parent = nullptr);
    // The signals go back to the handlers they had before.
    ~CloseSignals() override;
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    // False when the pipe or a handler could not be set up: the signals then end the
    // program as the system's default does.
    bool isActive() const { return m_notifier != nullptr; }

signals:
    // Once for every burst of signals that came since the last.
    void closeRequested(int signalNumber);

private slots:
    void readPipe();

private:
    static void handle(int signalNumber);
    void restore();

    static constexpr int Signals[] = { SIGTERM, SIGINT };
    int m_pipe[2] = { -1, -1 };
    QSocketNotifier* m_notifier = nullptr;   // child
    struct sigaction m_before[2] {};
    bool m_installed[2] = {};
};
