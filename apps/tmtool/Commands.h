// The command families of tmtool. Each one reads its sub-command from ctx.args[0] and handles
// its own --help.
#pragma once

#include "ToolContext.h"

namespace tallowmere::tool {

int RunCatalogueCommand(ToolContext& ctx);

} // namespace tallowmere::tool
