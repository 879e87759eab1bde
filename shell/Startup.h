// Where the program finds its files: the folder of its own executable, never the working one.
#pragma once

#include <string>

namespace tallowmere {

// Folder of the running executable with a trailing '/'. Throws TmError when it cannot be known.
std::string ExecutableDir();

} // namespace tallowmere
