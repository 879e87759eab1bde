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

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path temp = target;
    temp += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        throw TFileWriteError("Cannot create " + MessagePath(path) + ": " + std::strerror(err),
                              err);
    }
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw TFileWriteError("Cannot write " + MessagePath(path) + ": " + std::strerror(err), err);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        fail(errno);
    }
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw TFileWriteError("Cannot write " + MessagePath(path) + ": " + std::strerror(err), err);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw TFileWriteError("Cannot write " + MessagePath(path) + ": " + std::strerror(err), err);
    }
}

} // namespace tallowmere
