#include "support/failing_disk.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class FileSizeLimit final : public FailingDisk {
public:
    ~FileSizeLimit() override
    {
        if (!failing_)
            return;
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }

    QString folder() const override { return dir_.path(); }

    bool fail() override
    {
        if (failing_ || ::getrlimit(RLIMIT_FSIZE, &before_) != 0)
            return false;
        // A write past the limit would otherwise end the process.
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = kLimit;
        failing_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return failing_;
    }

private:
    // Some bytes go through first, as on a disk that fills up mid-file.
    static constexpr rlim_t kLimit = 16;
    QTemporaryDir dir_;
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
    bool failing_ = false;
};

// This process's own mount namespace, made once: mounts in it are invisible
// to the rest of the machine and go with the process.
bool ownMountNamespace()
{
    static const bool made = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

class FullFileSystem final : public FailingDisk {
public:
    bool mount()
    {
        if (!dir_.isValid() || !ownMountNamespace())
            return false;
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=256k,mode=0700") == 0;
        return mounted_;
    }

    ~FullFileSystem() override
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }

    QString folder() const override { return dir_.path(); }

    bool fail() override
    {
        // The filler grows until the file system has no byte left.
        const int fd = ::open(QFile::encodeName(dir_.filePath(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        while (::write(fd, block, 1) > 0) {
        }
        ::close(fd);
        return true;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace

const char* FailingDisk::name(Kind kind)
{
    return kind == Kind::FileSizeLimit ? "file-size limit" : "full file system";
}

std::unique_ptr<FailingDisk> FailingDisk::make(Kind kind)
{
    if (kind == Kind::FileSizeLimit)
        return std::make_unique<FileSizeLimit>();
    auto disk = std::make_unique<FullFileSystem>();
    if (!disk->mount())
        return nullptr;
    return disk;
}

void FailingDisk::forEachKind(const std::function<void(Kind, FailingDisk&)>& test)
{
    for (Kind kind : kKinds) {
        if (const std::unique_ptr<FailingDisk> disk = make(kind))
            test(kind, *disk);
        else
            std::cout << "not possible on this machine: " << name(kind) << std::endl;
    }
}
