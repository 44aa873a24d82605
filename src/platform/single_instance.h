#pragma once

#include <QString>

// Keeps a second copy of the program from running. The lock is an advisory
// lock (flock) on a file in the user's runtime folder, held for the whole life
// of the process; the system releases it when the process ends, however it
// ends, so what the file holds never matters.
class SingleInstanceGuard {
public:
    static constexpr const char* kLockName = "trazela15_16.exe";

    enum class Outcome {
        Held,          // this process holds the lock
        HeldElsewhere, // another live process holds it: this copy must not run
        Unavailable,   // no lock can be had at all: the start goes on without one
    };

    // folder: where the lock file lives (empty: the user's runtime folder).
    explicit SingleInstanceGuard(const QString& folder = QString());
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // The lock is only ever a regular file of this user, opened without
    // following links. Anything else at its path (a folder, a link, a pipe, a
    // file of another user) is renamed aside, never deleted, and a lock file
    // is made in its place.
    Outcome acquire();

    // True when this process holds the lock.
    bool held() const { return fd_ >= 0; }
    QString lockPath() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};
