/*
 * Opens the path as a descriptor and checks the file's kind on that descriptor, so what was
 * checked is what gets read, even if the path is replaced meanwhile.
 */
#include "framework/files/RegularFile.h"

#include "framework/ui/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool RegularFile::open(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        CV_TRACE() << "not a regular file";
        ::close(handle);
        return false;
    }
    // Only the opening had to be kept from waiting; reads of a regular file never do.
    const int flags = ::fcntl(handle, F_GETFL);
    // After a successful open, AutoCloseHandle leaves closing to the QFile; on failure it is done
    // here.
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(handle, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
}
