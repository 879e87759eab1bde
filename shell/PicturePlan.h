// Which pictures of the catalogue are at hand and which a download of all pictures still has to
// fetch: each picture path once (several printings may share one), in catalogue order.
#pragma once

#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoList;

struct TPicturePlan {
    std::vector<std::string> Kept;    // in a library folder or the cache
    std::vector<std::string> Missing; // to fetch
    std::vector<std::string> Refused; // paths that would leave the cache (SafePicturePath)
    std::size_t Total() const { return Kept.size() + Missing.size() + Refused.size(); }
};

// `folders` are the picture library folders (each ending with '/'), `cacheDir` the picture cache.
TPicturePlan PlanPictures(const TCardInfoList& cards, const std::vector<std::string>& folders,
                          const std::string& cacheDir);

} // namespace tallowmere
