#pragma once

#include <QString>
#include <functional>
#include <memory>

// A folder on a disk that refuses every further write once fail() is called,
// the way a full disk does; files written there before stay as they are.
class FailingDisk {
public:
    enum class Kind {
        // This process may grow no file past a few bytes (its file-size
        // limit): a write fails with EFBIG. Works on every machine.
        FileSizeLimit,
        // A small file system mounted in a mount namespace of this process's
        // own and filled to its last byte: a write fails with ENOSPC. Needs
        // the right to mount, which a sandbox may refuse.
        FullFileSystem,
    };
    static constexpr Kind kKinds[] = {Kind::FileSizeLimit, Kind::FullFileSystem};
    static const char* name(Kind kind);

    // Null when this machine cannot make the kind.
    static std::unique_ptr<FailingDisk> make(Kind kind);
    // Runs `test` on a disk of each kind this machine can make, one after the
    // other; the others are named on standard output as not possible here.
    static void forEachKind(const std::function<void(Kind, FailingDisk&)>& test);
    virtual ~FailingDisk() = default;

    virtual QString folder() const = 0;
    // From now on writes fail, until this object goes.
    virtual bool fail() = 0;
};
