/*
 * Routes one command line to a command family by its first word and turns what the family returns
 * or throws into the process exit code. kFamilies is the single table that drives this: RunTool
 * looks names up in it, while PrintUsage and CommandNames walk it in order. The "pictures" entry
 * exists only when TALLOWMERE_TOOL_PRINT is defined. Each family gets a fresh ToolContext holding
 * the words after its name. The family's UsageError, InputError and other std::exception throws
 * are caught here, reported under the family's name, and mapped to kExitUsage or kExitFailure.
 */
#include "Tool.h"

#include "Codec.h"
#include "Commands.h"
#include "Errors.h"
#include "ToolContext.h"

#include <exception>
#include <ostream>

namespace tallowmere::tool {
namespace {

// A row of the command table: the word that selects the family, the one-line summary the general
// usage prints, and the function that runs it and returns its exit code.
struct Family {
    const char* name;
    const char* summary;
    int (*run)(ToolContext&);
};

// One line per command family.
const Family kFamilies[] = {
    {"catalogue",
     "pack, unpack, check, inspect, search and import (import-hjson) card catalogue files",
     RunCatalogueCommand},
    {"card", "print one card as a title, a spoiler, BBCode or its erratum", RunCardCommand},
    {"markup", "render card markup read on standard input", RunMarkupCommand},
    {"config", "show the settings as the programs read them", RunConfigCommand},
    {"deck", "show, export, normalize, name and check deck files", RunDeckCommand},
    {"report", "write one text report of many deck files", RunReportCommand},
    {"format", "import tournament formats as custom format files (import-hjson)", RunFormatCommand},
    {"collection", "show and change the cards you own, and what decks still need",
     RunCollectionCommand},
#ifdef TALLOWMERE_TOOL_PRINT
    {"pictures", "fetch the card pictures into the picture cache, or say what it keeps",
     RunPicturesCommand},
#endif
};

} // namespace

// Names come out in table order, so they match the order of PrintUsage's list.
std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    for (const auto& f : kFamilies) {
        names.emplace_back(f.name);
    }
    return names;
}

namespace {

void PrintUsage(std::ostream& out) {
    out << "Usage: tmtool COMMAND [ARGS...]\n\nCommands:\n";
    for (const auto& f : kFamilies) {
        // Pads each name to 12 characters, so summaries line up two plus twelve columns in; "deck"
        // gets 8 spaces and "collection" gets 2.
        out << "  " << f.name << std::string(12 - std::string(f.name).size(), ' ') << f.summary
            << "\n";
    }
    out << "\nRun 'tmtool COMMAND --help' for the options of a command.\n"
        << "tmtool is free software under the GNU GPL, version 3 or later.\n";
}

} // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::string& programDir) {
    // A bare "tmtool" prints the usage on standard error as a usage fault, while an explicit help
    // request prints it on standard output and succeeds.
    if (args.empty()) {
        PrintUsage(err);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(out);
        return kExitOk;
    }
    for (const auto& f : kFamilies) {
        if (args[0] != f.name) {
            continue;
        }
        // The command word itself is dropped, so each family sees its sub-command or options as
        // args[0].
        ToolContext ctx{std::vector<std::string>(args.begin() + 1, args.end()), out, err,
                        programDir};
        try {
            return f.run(ctx);
        } catch (const UsageError& e) {
            err << "tmtool " << f.name << ": " << e.message << "\n"
                << "Run 'tmtool " << f.name << " --help' for usage.\n";
            return kExitUsage;
        } catch (const InputError& e) {
            err << "tmtool " << f.name << ": " << Cp1252ToUtf8(e.what()) << "\n";
            return kExitUsage;
        } catch (const std::exception& e) {
            // Messages of the model are Windows-1252; the terminal speaks UTF-8.
            err << "tmtool " << f.name << ": " << Cp1252ToUtf8(e.what()) << "\n";
            return kExitFailure;
        }
    }
    // Reached only when no table row matched; the full usage follows so the valid names are shown.
    err << "tmtool: unknown command '" << args[0] << "'\n";
    PrintUsage(err);
    return kExitUsage;
}

} // namespace tallowmere::tool
