// tmtool report: Quorrel's deck report without a window.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "Commands.h"
#include "DeckFolderScan.h"
#include "DeckList.h"
#include "DeckReport.h"
#include "Errors.h"
#include "FileIO.h"
#include "ToolSupport.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool report [OPTIONS] -o OUT.txt PATH...\n"
    "\n"
    "Writes one text report of many deck files: for each deck an empty line, its\n"
    "tab-separated listing, an empty line and a form-feed line, exactly as Quorrel\n"
    "writes it. A deck that cannot be loaded gives an \"Error loading : \" line.\n"
    "\n"
    "A folder stands for the .tmd files under it in Quorrel's tree order: those of\n"
    "its sub-folders first (sorted by name, ignoring case), then its own files.\n"
    "A file is taken as given. Paths are made absolute, as the report names them.\n"
    "When no deck file is found, nothing is written and tmtool exits 1.\n"
    "\n"
    "Options:\n"
    "  --lang fr|en          language of the listings (default en)\n"
    "  --catalogue PATH      card catalogue (default: the one the programs read)\n"
    "  --ui-lang fr|en       language of messages (default en)\n"
    "  -o FILE               the report file (Windows-1252, CR LF); without it the\n"
    "                        report is printed in UTF-8\n";

constexpr int kTextCatalogueIncorrect = 385;

// The path as the window holds it: absolute (from the working folder) and without "." parts,
// ".." parts or doubled separators, so that the report names a deck the way Quorrel's does. A
// folder keeps its trailing separator.
std::string CleanPath(const std::string& argument) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(argument, ec);
    if (ec || absolute.empty()) {
        return argument;
    }
    return absolute.lexically_normal().string();
}

std::vector<std::string> ExpandPaths(const std::vector<std::string>& arguments) {
    std::vector<std::string> paths;
    for (const auto& argument : arguments) {
        const std::string path = CleanPath(argument);
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            CollectDeckFiles(ScanDeckFolder(path), paths);
        } else {
            paths.push_back(path);
        }
    }
    return paths;
}

// A counter on one terminal line; nothing when standard error is not a terminal.
class TerminalProgress {
public:
    TerminalProgress(std::ostream& err, int total)
        : err_(err), total_(total), active_(&err == &std::cerr && ::isatty(STDERR_FILENO)) {}
    ~TerminalProgress() {
        if (active_ && shown_) {
            err_ << "\n";
        }
    }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void Step(int done) {
        if (active_) {
            err_ << "\rreport: " << done << "/" << total_ << std::flush;
            shown_ = true;
        }
    }

private:
    std::ostream& err_;
    int total_;
    bool active_;
    bool shown_ = false;
};

} // namespace

int RunReportCommand(ToolContext& ctx) {
    ArgParser args({"--lang", "--catalogue", "--ui-lang", "-o"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    if (args.Positional().empty()) {
        throw UsageError{"no deck file or folder given"};
    }
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);
    const auto catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    if (catalogue->Count() == 0) {
        throw InputError(GUIText(kTextCatalogueIncorrect));
    }

    const auto paths = ExpandPaths(args.Positional());
    if (paths.empty()) {
        // As Quorrel refuses a report of no deck: the message, and no file.
        ctx.err << "tmtool report: " << kReportNothingChosen << "\n";
        return kExitFailure;
    }
    std::vector<std::string> lines;
    std::vector<std::string> failed;
    TDeckList deck;
    const TExportOptions options;
    {
        TerminalProgress progress(ctx.err, static_cast<int>(paths.size()));
        for (std::size_t i = 0; i < paths.size(); ++i) {
            progress.Step(static_cast<int>(i + 1));
            if (!AppendDeckReport(lines, deck, paths[i], *catalogue, french, options)) {
                failed.push_back(paths[i]);
            }
        }
    }
    EmitLines(args, ctx, lines);
    // The report itself records each failure; the terminal hears of it too.
    for (const auto& path : failed) {
        ctx.err << "tmtool report: " << kReportLoadError << path << "\n";
    }
    return kExitOk;
}

} // namespace tallowmere::tool
