/*
 * Writes the recording in a forked child, so that a SIGKILL can end it without any destructor or
 * flush touching the file, while the parent reads from the wait status whether it ended as asked.
 */
#include "tests/platform/KilledRecording.h"

#include "platform/capkit/AviWriter.h"

#include <QFile>

#include <algorithm>
#include <csignal>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

bool recordAvi(const QString& path, int width, int height, int frames, bool finished)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        capkit::AviWriter writer;
        if (!writer.open(QFile::encodeName(path).toStdString(), width, height, 15.0))
            ::_exit(1);
        std::vector<uint8_t> frame(size_t(width) * size_t(height) * 4);
        for (int i = 0; i < frames; ++i) {
            // Frame 0 is filled with 1 and frame 1 with 11; the byte wraps at frame 26, where 261
            // becomes 5.
            std::fill(frame.begin(), frame.end(), uint8_t(i * 10 + 1));
            if (!writer.write(frame.data(), frame.size()))
                ::_exit(1);
        }
        if (finished)
            ::_exit(writer.finish() ? 0 : 1);
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return finished ? WIFEXITED(status) && WEXITSTATUS(status) == 0 : WIFSIGNALED(status);
}
