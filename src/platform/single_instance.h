#pragma once

#include <QString>

// Keeps a second copy of the program from running. The lock is an advisory
// lock (flock) on a file in the user's runtime folder, held for the whole life
// of the process; the system releases it when the process ends, however it
// ends, so what the file holds never matters.
class SingleInstanceGuard {
public:
    static constexpr const char* kLockName = "trazela15_16.exe";

    // folder: where the lock file lives (empty: the user's runtime folder).
    explicit SingleInstanceGuard(const QString& folder = QString());
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False only while another live process holds the lock. Something at the
    // lock's path that is not a regular file is replaced by one; when no lock
    // can be made at all (a folder in the way, no permission) the start goes
    // on without one.
    bool acquire();

    // True when this process holds the lock.
    bool held() const { return fd_ >= 0; }
    QString lockPath() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};
