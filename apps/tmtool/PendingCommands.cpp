// Commands whose engine has not landed yet. Each one leaves this file when it is implemented.
#include "Commands.h"

#include <ostream>

namespace tallowmere::tool {
namespace {
int Pending(ToolContext& ctx, const char* name) {
    ctx.err << "tmtool: '" << name << "' is not available in this build\n";
    return kExitFailure;
}
} // namespace

int RunCatalogueList(ToolContext& ctx) {
    return Pending(ctx, "catalogue list");
}
int RunCardCommand(ToolContext& ctx) {
    return Pending(ctx, "card");
}
int RunMarkupCommand(ToolContext& ctx) {
    return Pending(ctx, "markup");
}
int RunConfigCommand(ToolContext& ctx) {
    return Pending(ctx, "config");
}
int RunDeckShow(ToolContext& ctx) {
    return Pending(ctx, "deck show");
}
int RunDeckExport(ToolContext& ctx) {
    return Pending(ctx, "deck export");
}
int RunDeckNormalize(ToolContext& ctx) {
    return Pending(ctx, "deck normalize");
}
int RunDeckFilename(ToolContext& ctx) {
    return Pending(ctx, "deck filename");
}
int RunDeckCheck(ToolContext& ctx) {
    return Pending(ctx, "deck check");
}
int RunReportCommand(ToolContext& ctx) {
    return Pending(ctx, "report");
}

} // namespace tallowmere::tool
