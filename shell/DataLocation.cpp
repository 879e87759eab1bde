#include "DataLocation.h"

namespace tallowmere {

std::string WritableDataDir(const std::string& programDir) {
    return programDir;
}

} // namespace tallowmere
