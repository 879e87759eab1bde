#include "RecoveryLock.h"

#include "Codec.h"
#include "Errors.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallowmere {

namespace {

bool ProcessRuns(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

long PidWrittenIn(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? std::strtol(text, nullptr, 10) : 0;
}

void WriteOwnPid(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) < 0) {
        // The pid is only read on file systems without locks; the lock itself is held.
    }
}

bool SameFile(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

std::optional<TLockFile> TLockFile::TryTake(const std::string& path) {
    // Another instance may remove the file between our open and our lock (it cleans up lock files
    // of ended instances): a lock on a file no longer in the folder guards nothing, so try again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            throw TmError("Cannot create " + Utf8ToCp1252(path) + ": " + std::strerror(errno));
        bool held = false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // No lock support (EWOULDBLOCK aside): a running process of the written pid holds it,
            // this one included.
            held = errno == EWOULDBLOCK || ProcessRuns(PidWrittenIn(fd));
        }
        if (held) {
            ::close(fd);
            return std::nullopt;
        }
        if (SameFile(fd, path)) {
            WriteOwnPid(fd);
            return TLockFile(path, fd);
        }
        ::close(fd);
    }
    return std::nullopt;
}

TLockFile::TLockFile(TLockFile&& other) noexcept : path_(std::move(other.path_)), fd_(other.fd_) {
    other.fd_ = -1;
}

TLockFile& TLockFile::operator=(TLockFile&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

TLockFile::~TLockFile() {
    Release();
}

void TLockFile::Release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void TLockFile::RemoveAndRelease() {
    if (fd_ >= 0)
        ::unlink(path_.c_str());
    Release();
}

} // namespace tallowmere
