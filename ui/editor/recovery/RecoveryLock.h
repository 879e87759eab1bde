// The lock that tells a recovery copy of a running instance from one an ended instance left.
//
// Each copy has a lock file beside it, and the instance that writes the copy holds an advisory
// kernel lock (flock) on that file for as long as it runs. The kernel drops the lock when the
// process ends, however it ends (a crash, SIGKILL), and no lock survives a power cut: a lock that
// can be taken is a copy whose writer is gone. Unlike a process id check, this cannot be fooled
// by a new process that got the dead one's id after a restart.
// On a file system without locks, the pid written in the lock file decides instead: the holder is
// alive while a process of that id runs.
#pragma once

#include <optional>
#include <string>

namespace tallowmere {

class TLockFile {
public:
    // Takes the lock on `path` without waiting, creating the file: nothing when another holder
    // (another instance, or another slot of this one) has it. Throws TmError when the file cannot
    // be created.
    static std::optional<TLockFile> TryTake(const std::string& path);

    TLockFile(TLockFile&& other) noexcept;
    TLockFile& operator=(TLockFile&& other) noexcept;
    TLockFile(const TLockFile&) = delete;
    TLockFile& operator=(const TLockFile&) = delete;
    // Releases the lock and leaves the file.
    ~TLockFile();

    // Removes the file while still holding it, so no one can take it in between, then releases.
    void RemoveAndRelease();

private:
    TLockFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    void Release();

    std::string path_;
    int fd_ = -1;
};

} // namespace tallowmere
