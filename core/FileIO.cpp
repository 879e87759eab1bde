#include "FileIO.h"

#include "Codec.h"
#include "Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tallowmere {

namespace {
// Error messages are Windows-1252 like every model text; paths are the file system's UTF-8.
std::string MessagePath(const std::string& path) {
    return Utf8ToCp1252(path);
}
} // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw TmError("Cannot open " + MessagePath(path) + ": " + std::strerror(errno));
    }
    // Read straight into the result, sized one byte past the file so that the read finding the
    // end needs no room of its own; a file that grows meanwhile is still read to its end.
    std::string out;
    struct stat st {};
    std::size_t capacity = 4096;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        capacity = static_cast<std::size_t>(st.st_size) + 1;
    }
    out.resize(capacity);
    std::size_t size = 0;
    for (;;) {
        if (size == out.size()) {
            out.resize(out.size() * 2);
        }
        const ssize_t n = ::read(fd, out.data() + size, out.size() - size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            throw TmError("Cannot read " + MessagePath(path) + ": " + std::strerror(err));
        }
        if (n == 0) {
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(size);
    return out;
}

std::string ResolveLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current(path);
    // The system's own limit on links followed in one path; a loop ends here too.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return current.string();
        }
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) {
            return current.string();
        }
        target.resize(static_cast<std::size_t>(n));
        const fs::path next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw TFileWriteError("Cannot write " + MessagePath(path) + ": " + std::strerror(ELOOP), ELOOP);
}

TFileStamp FileStampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {};
    }
    return {true, static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

namespace {

[[noreturn]] void ThrowWriteError(const std::string& path, int err) {
    throw TFileWriteError("Cannot write " + MessagePath(path) + ": " + std::strerror(err), err);
}

// Writes all of `bytes` at `offset`; the errno of the failure, or 0.
int WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The system lets the owner (and root) replace a file they cannot write, since replacing only
// needs the folder; the user's "read only" is a promise to keep, so the mode bits are checked
// as well as access().
bool MayWrite(const std::string& path, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false;
    }
    if (st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0) {
        return false;
    }
    return ::access(path.c_str(), W_OK) == 0;
}

// Rewrites the existing file through its own inode, so its other names, owner and permissions
// stay. The new content is first written and flushed beside it (so a crash midway leaves it
// there) and the disk space for it is reserved; a write that still fails puts the old content
// back.
void WriteInPlace(const std::string& path, const std::string& target, const std::string& temp,
                  std::string_view bytes) {
    const std::string old = ReadWholeFile(target);
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        ThrowWriteError(path, err);
    }
    auto fail = [&](int err) {
        // Whatever happened, the old content fits where it was. Should even that fail, the new
        // content stays in the flushed copy beside the file rather than nowhere.
        const bool restored = WriteAllAt(fd, old, 0) == 0 &&
                              ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 &&
                              ::fsync(fd) == 0;
        ::close(fd);
        if (restored) {
            ::unlink(temp.c_str());
        }
        ThrowWriteError(path, err);
    };
    if (bytes.size() > old.size()) {
        const int err = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
        if (err != 0 && err != EOPNOTSUPP && err != EINVAL) {
            fail(err);
        }
    }
    if (const int err = WriteAllAt(fd, bytes, 0)) {
        fail(err);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        fail(errno);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        ThrowWriteError(path, err);
    }
    ::unlink(temp.c_str());
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = ResolveLinks(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISREG(old.st_mode) && !MayWrite(target, old)) {
        ThrowWriteError(path, EACCES);
    }
    const std::string temp = target + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        // A writable file in a folder the user may not add to can still be rewritten through
        // itself; the old content is put back if that fails.
        if (err == EACCES && exists && S_ISREG(old.st_mode)) {
            WriteInPlace(path, target, temp, bytes);
            return;
        }
        throw TFileWriteError("Cannot create " + MessagePath(path) + ": " + std::strerror(err),
                              err);
    }
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        ThrowWriteError(path, err);
    };
    if (const int err = WriteAllAt(fd, bytes, 0)) {
        fail(err);
    }
    if (::fsync(fd) != 0) {
        fail(errno);
    }
    // A renamed file is a new file: it keeps the old one's identity only when it can take over
    // its owner and group and nothing else names the old one.
    bool inPlace = false;
    if (exists && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
        struct stat made {};
        if (old.st_nlink > 1) {
            inPlace = true;
        } else if (::fstat(fd, &made) == 0 &&
                   (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
            inPlace = ::fchown(fd, old.st_uid, old.st_gid) != 0;
            // chown may clear the set-id bits: put the mode back.
            ::fchmod(fd, old.st_mode & 07777);
        }
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        ThrowWriteError(path, err);
    }
    if (inPlace) {
        WriteInPlace(path, target, temp, bytes);
        return;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        ThrowWriteError(path, err);
    }
}

} // namespace tallowmere
