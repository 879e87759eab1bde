// The commands of tmtool. Each family reads its sub-command from ctx.args[0] and handles its
// own --help; each sub-command gets the arguments after its name.
#pragma once

#include "ToolContext.h"

namespace tallowmere::tool {

int RunCatalogueCommand(ToolContext& ctx); // pack, unpack, check, show, list, import-hjson
int RunCatalogueList(ToolContext& ctx);
int RunCatalogueImportHjson(ToolContext& ctx);

int RunFormatCommand(ToolContext& ctx); // import-hjson

int RunCardCommand(ToolContext& ctx);   // tmtool card
int RunMarkupCommand(ToolContext& ctx); // tmtool markup
int RunConfigCommand(ToolContext& ctx); // tmtool config show

int RunDeckCommand(ToolContext& ctx); // show, export, normalize, filename, check, stats,
                                      // import-text, search, print, odds, hand
int RunDeckShow(ToolContext& ctx);
int RunDeckExport(ToolContext& ctx);
int RunDeckNormalize(ToolContext& ctx);
int RunDeckFilename(ToolContext& ctx);
int RunDeckCheck(ToolContext& ctx);
int RunDeckImportText(ToolContext& ctx);
int RunDeckSearch(ToolContext& ctx);
int RunDeckPrint(ToolContext& ctx); // builds with the GUI only (TALLOWMERE_TOOL_PRINT)
int RunDeckStats(ToolContext& ctx);
int RunDeckOdds(ToolContext& ctx);
int RunDeckHand(ToolContext& ctx);

int RunReportCommand(ToolContext& ctx); // tmtool report

int RunCollectionCommand(ToolContext& ctx); // show, set, add, need
int RunPicturesCommand(ToolContext& ctx); // fetch, status; with the GUI build only

} // namespace tallowmere::tool
