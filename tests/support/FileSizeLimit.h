#pragma once
#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// A nearly full disk for the running test: no file of this process grows past `bytes`
// (writes beyond fail with EFBIG, SIGXFSZ ignored) until the limit goes out of scope.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before {};
    void (*m_handler)(int) = nullptr;
};
