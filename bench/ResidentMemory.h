#pragma once
#include <QByteArray>
#include <QFile>

// A figure of /proc/self/status in kB ("VmRSS:" the resident memory, "VmHWM:" its peak).
inline qint64 residentKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
