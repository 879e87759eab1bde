/*
 * Turns a card's picture path from the picture list into a relative path that cannot leave the
 * folder it is joined to. It joins that path to the cache folder or to a server address, chooses
 * the cache folder from the install kind and the environment, and measures or empties that cache.
 * CachedPictureFile and PictureAddress expect a path that SafePicturePath has returned. Measuring
 * skips the temporary files of an unfinished write and the failures list, so only pictures are
 * counted.
 */
#include "PictureCache.h"

#include "ConfigLocation.h"
#include "Configuration.h"
#include "Errors.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tallowmere {

namespace fs = std::filesystem;

namespace {

// A write in progress (see WriteFileAtomically) or one cut short by a crash.
bool IsTemporaryFile(const fs::path& file) {
    // Any file name that contains ".tmp-" counts, wherever that text stands in the name.
    return file.filename().string().find(".tmp-") != std::string::npos;
}

bool IsPicture(const fs::path& file) {
    return !IsTemporaryFile(file) && file.filename() != kPictureFailuresFile;
}

} // namespace

std::optional<std::string> SafePicturePath(std::string_view imageFile) {
    if (imageFile.empty()) {
        return std::nullopt;
    }
    std::string path(imageFile);
    for (char& c : path) {
        // Control bytes (0 to 31, and 127) are refused; bytes of 128 and above pass, since the
        // text is not decoded here.
        if (static_cast<unsigned char>(c) < 32 || c == 127) {
            return std::nullopt;
        }
        if (c == '\\') {
            c = '/';
        }
    }
    // A drive ("C:") or a scheme ("http:", "file:") before the first separator.
    if (path.front() == '/' || path.find(':') != std::string::npos) {
        return std::nullopt;
    }
    std::string_view rest(path);
    // Walks the parts between '/' characters. "cards/x.jpg" passes with the parts "cards" and
    // "x.jpg". "a//b" is refused for its empty part, and "a/../b" for its ".." part.
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") {
            return std::nullopt;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
        if (rest.empty()) { // a trailing separator names a folder, not a picture
            return std::nullopt;
        }
    }
    return path;
}

std::string UserPictureCacheDir(const char* xdgCacheHome, const char* home) {
    const std::string suite = SuiteFolderIn(xdgCacheHome, home, ".cache/");
    // An empty result stays empty rather than becoming a bare "pictures/", which would be relative
    // to the working folder.
    return suite.empty() ? suite : suite + "pictures/";
}

std::string UserPictureCacheDir() {
    return UserPictureCacheDir(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
}

std::string PictureCacheDir(const TdmConfiguration& config) {
    if (config.Installed) {
        const std::string user = UserPictureCacheDir();
        if (!user.empty()) {
            return user;
        }
    }
    // Used by a portable copy, and by an installed copy whose user has no cache folder.
    return config.ProgramDir + kPortablePictureCacheFolder;
}

std::string CachedPictureFile(const std::string& cacheDir, const std::string& safePath) {
    return WithSlash(cacheDir) + safePath;
}

bool IsPictureServerAddress(std::string_view address) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) {
            const std::string_view host = address.substr(scheme.size());
            return host.front() != '/' && host.find_first_of(" \t\r\n") == std::string_view::npos;
        }
    }
    return false;
}

std::string PictureAddress(std::string_view address, const std::string& safePath) {
    std::string joined(address);
    if (joined.empty() || joined.back() != '/') {
        joined += '/';
    }
    return joined + safePath;
}

TPictureCacheSize MeasurePictureCache(const std::string& cacheDir) {
    TPictureCacheSize size;
    std::error_code error;
    // An iterator error ends the walk quietly and keeps the totals counted so far; a missing
    // folder gives zero files and zero bytes.
    for (fs::recursive_directory_iterator it(cacheDir, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && IsPicture(it->path())) {
            ++size.Files;
            const auto bytes = it->file_size(error);
            // A file whose size cannot be read still counts as a file but adds no bytes; clearing
            // the error keeps the walk going.
            size.Bytes += error ? 0 : static_cast<std::int64_t>(bytes);
            error.clear();
        }
    }
    return size;
}

void ClearPictureCache(const std::string& cacheDir) {
    std::error_code error;
    // A missing cache, or a path that is not a folder, leaves nothing to clear.
    if (!fs::is_directory(cacheDir, error)) {
        return;
    }
    // Each entry of the folder is removed along with its contents, the failures list included,
    // while the cache folder itself stays.
    for (fs::directory_iterator it(cacheDir, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
        if (removeError) {
            // The first entry that cannot be removed stops the clearing, and the entries after it
            // stay in place.
            throw TmError(it->path().string() + ": " + removeError.message());
        }
    }
    // An iteration error, which may come after some removals, is reported with the cache folder's
    // path.
    if (error) {
        throw TmError(cacheDir + ": " + error.message());
    }
}

} // namespace tallowmere
