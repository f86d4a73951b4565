/*
 * Carries a signal from its handler to the GUI thread: the handler writes one byte into a pipe,
 * the notifier reports it, and the reader empties the pipe and emits once. The constructor sets up
 * the pipe, the shared descriptor, the handlers and the notifier in that order, and restore()
 * undoes whatever part was done.
 */
#include "app/startup/CloseSignals.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "framework/ui/Trace.h"

namespace {
volatile sig_atomic_t writeEnd = -1;
}

CloseSignals::CloseSignals(QObject* parent)
    : QObject(parent)
{
    // When another object holds the signals, no pipe is made here, and restore() then leaves that
    // object's descriptor alone.
    if (writeEnd >= 0 || ::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        CV_TRACE() << "close signals not handled:" << (writeEnd >= 0 ? "already held" : strerror(errno));
        return;
    }
    writeEnd = m_pipe[1];
    struct sigaction action {};
    action.sa_handler = &CloseSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) {
        m_installed[i] = ::sigaction(Signals[i], &action, &m_before[i]) == 0;
        if (!m_installed[i]) {
            CV_TRACE() << "close signals not handled:" << strerror(errno);
            restore();
            return;
        }
    }
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CloseSignals::readPipe);
}

CloseSignals::~CloseSignals()
{
    restore();
}

void CloseSignals::restore()
{
    // The handlers go back before the pipe is closed, since they write to it.
    for (int i = 0; i < 2; ++i)
        if (m_installed[i] && ::sigaction(Signals[i], &m_before[i], nullptr) == 0)
            m_installed[i] = false;
    delete m_notifier;
    m_notifier = nullptr;
    if (m_pipe[1] >= 0) {
        writeEnd = -1;
        ::close(m_pipe[1]);
        ::close(m_pipe[0]);
        m_pipe[0] = m_pipe[1] = -1;
    }
}

void CloseSignals::handle(int signalNumber)
{
    // The interrupted code may be about to look at errno, which write() can change.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request: nothing is lost by a write that fails.
    const ssize_t written = ::write(writeEnd, &number, 1);
    static_cast<void>(written);
    errno = saved;
}

void CloseSignals::readPipe()
{
    unsigned char numbers[64];
    int last = 0;
    ssize_t n = 0;
    // SIGINT and then SIGTERM leave the bytes 2 and 15: one emission, with 15.
    while ((n = ::read(m_pipe[0], numbers, sizeof numbers)) > 0)
        last = numbers[n - 1];
    if (last == 0)
        return;
    CV_TRACE() << "signal" << last;
    emit closeRequested(last);
}
