/*
 * Opens and closes device nodes by translated name, while control calls and reads fail at once
 * without touching the descriptor.
 */
#include "camerasdk/platform/LinuxDriverPort.h"

#include <fcntl.h>
#include <unistd.h>

namespace camdriver {

std::string LinuxDriverPort::devicePath(const std::string& name)
{
    static const std::string prefix = "\\\\.\\qrt57-";
    // Exactly one character may follow the prefix, so "qrt57-10" style names are refused, and the
    // digit check below keeps a "/" out of the path.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0)
        return {};
    const char n = name.back();
    if (n < '0' || n > '9')
        return {};
    return std::string("/dev/qrt57-") + n;
}

int LinuxDriverPort::open(const std::string& name)
{
    const std::string path = devicePath(name);
    if (path.empty())
        return kInvalidHandle;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    return fd < 0 ? kInvalidHandle : fd;
}

void LinuxDriverPort::close(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

bool LinuxDriverPort::control(int, uint32_t, const void*, uint32_t, void*, uint32_t, uint32_t* returned)
{
    if (returned)
        *returned = 0;
    return false;
}

bool LinuxDriverPort::startRead(int, int, void*, uint32_t)
{
    return false;
}

ReadResult LinuxDriverPort::waitRead(int, int)
{
    // A default ReadResult has ok false, so a waiting caller sees a failed read, not an empty one.
    return {};
}

void LinuxDriverPort::cancel(int) {}

} // namespace camdriver
