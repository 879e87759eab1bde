// Where fetched card pictures are kept and how a card's picture path becomes a file in that
// cache or an address on the picture server. The paths come from the picture list of imported
// card data, so they are outside input: one that would lead out of the cache is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallowmere {

class TdmConfiguration;

// The picture path of a card as a relative path with '/' between its parts, or nothing when it
// would leave the folder it is looked up under: a ".." part, an absolute path, a drive ("C:"),
// a scheme ("http:"), an empty part, a control character or a backslash-only trick. Backslashes
// of lists written on Windows separate folders.
std::optional<std::string> SafePicturePath(std::string_view imageFile);

// The user's picture cache, with a trailing '/': $XDG_CACHE_HOME/tallowmere/pictures/ when the
// variable holds an absolute path, else $HOME/.cache/tallowmere/pictures/; empty when neither
// gives one.
std::string UserPictureCacheDir(const char* xdgCacheHome, const char* home);
// The same from the environment.
std::string UserPictureCacheDir();

// The sub-folder a portable copy keeps its pictures in, beside the programs.
inline constexpr const char* kPortablePictureCacheFolder = "PictureCache/";

// The cache the program in use keeps its pictures in: the user's for an installed copy (the
// program folder when the user has none), the program folder's own sub-folder for a portable one.
std::string PictureCacheDir(const TdmConfiguration& config);

// The cached file of `safePath` (a SafePicturePath result) under `cacheDir`.
std::string CachedPictureFile(const std::string& cacheDir, const std::string& safePath);

// A server address the program accepts: http:// or https:// followed by a host.
bool IsPictureServerAddress(std::string_view address);
// The address of `safePath` on the server at `address` (one '/' between them).
std::string PictureAddress(std::string_view address, const std::string& safePath);

// The list of the pictures the last download could not fetch, "path<TAB>reason" lines, kept in
// the cache folder; not a picture.
inline constexpr const char* kPictureFailuresFile = ".failures";

// What the cache holds: its files and their bytes (temporary files of a write in progress are
// not counted).
struct TPictureCacheSize {
    std::int64_t Files = 0;
    std::int64_t Bytes = 0;
};
TPictureCacheSize MeasurePictureCache(const std::string& cacheDir);
// Removes every file of the cache; the folder itself stays. Throws TmError when a file cannot be
// removed.
void ClearPictureCache(const std::string& cacheDir);

} // namespace tallowmere
