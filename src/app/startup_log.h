#pragma once

#include <QElapsedTimer>

// The start-up's phases with their times since the log began and their own
// length, and the resident memory after each, written to standard error when
// TRAZELA_STARTUP_LOG is set.
class StartupLog {
public:
    StartupLog();
    void phase(const char* name);

private:
    QElapsedTimer clock_;
    qint64 last_ = 0;
    bool enabled_;
};
