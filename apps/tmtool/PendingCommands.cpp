// Commands whose engine has not landed yet. Each one leaves this file when it is implemented.
#include "Commands.h"

#include <ostream>

namespace tallowmere::tool {
} // namespace tallowmere::tool
