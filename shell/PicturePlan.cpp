/*
 * Sorts each distinct picture path of the catalogue into kept, missing or refused. A path found in
 * a library folder is kept, an unsafe path is refused, a path already in the cache is kept, and
 * the rest are to be fetched. The library folders are checked before the safety test, so a path
 * that SafePicturePath refuses still counts as kept when a library folder holds it.
 */
#include "PicturePlan.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "PictureCache.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace tallowmere {

namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string WithSeparators(std::string path) {
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

} // namespace

TPicturePlan PlanPictures(const TCardInfoList& cards, const std::vector<std::string>& folders,
                          const std::string& cacheDir) {
    TPicturePlan plan;
    std::set<std::string> seen;
    for (int i = 0; i < cards.Count(); ++i) {
        // The picture list is Windows-1252; file names on disk are UTF-8.
        const std::string& imageFile = cards.Items(i)->ImageFile;
        // Empty paths are skipped, and seen compares paths byte for byte, so the first card with a
        // path decides where it goes and later duplicates add nothing.
        if (imageFile.empty() || !seen.insert(imageFile).second)
            continue;
        bool kept = false;
        for (const std::string& folder : folders) {
            kept = kept || IsFile(folder + Cp1252ToUtf8(WithSeparators(imageFile)));
        }
        const std::optional<std::string> safe = SafePicturePath(imageFile);
        if (kept) {
            plan.Kept.push_back(imageFile);
        } else if (!safe) {
            plan.Refused.push_back(imageFile);
        } else if (!cacheDir.empty() && IsFile(CachedPictureFile(cacheDir, Cp1252ToUtf8(*safe)))) {
            plan.Kept.push_back(imageFile);
        } else {
            plan.Missing.push_back(imageFile);
        }
    }
    return plan;
}

} // namespace tallowmere
