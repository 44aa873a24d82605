#include "app/startup_log.h"

#include <QFile>
#include <QtGlobal>
#include <cstdio>

namespace {

// The process's resident memory in KiB, from the kernel's status file.
long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

StartupLog::StartupLog()
    : enabled_(qEnvironmentVariableIsSet("TRAZELA_STARTUP_LOG"))
{
    clock_.start();
}

void StartupLog::phase(const char* name)
{
    if (!enabled_)
        return;
    const qint64 now = clock_.nsecsElapsed() / 1000;
    std::fprintf(stderr, "startup %8.2f ms %7.2f ms %7ld KiB  %s\n", now / 1000.0, (now - last_) / 1000.0, residentKib(),
                 name);
    last_ = now;
}
