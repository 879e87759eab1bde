// tmtool pictures fetch / status: the card pictures of the catalogue in the picture cache, as the
// editor's "Download all pictures..." keeps them. Needs the Qt build (Qt Network).
#include "AppLanguages.h"
#include "ArgParser.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "Commands.h"
#include "Configuration.h"
#include "FileIO.h"
#include "PictureCache.h"
#include "PictureFetcher.h"
#include "PicturePlan.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>

namespace tallowmere::tool {
namespace {

// Same value as kExitUsage; used when there is no usable server or the catalogue cannot be loaded.
constexpr int kExitNotLoaded = 2;

constexpr const char* kFetchUsage =
    "Usage: tmtool pictures fetch [--server URL] [--jobs N] [--ini PATH] [--catalogue PATH]\n"
    "\n"
    "Fetches every card picture of the catalogue that is neither in a picture library folder\n"
    "nor in the picture cache from the picture server into the cache, as the editor's\n"
    "\"Download all pictures...\" does: pictures already kept are skipped, so a stopped run\n"
    "resumes where it stopped. Standard error shows the progress; standard output lists each\n"
    "failed picture as \"PATH: reason\" and ends with \"Fetched: N, already kept: N, failed: N\".\n"
    "The pictures that failed are kept in the cache's .failures list for 'pictures status'.\n"
    "  --server URL      the picture server (http or https); default the one set in the\n"
    "                    options (ImageLibrary/PictureServer). No server is contacted without\n"
    "                    one of them\n"
    "  --jobs N          requests at once, 1 to 16 (default 4)\n"
    "  --ini PATH        the configuration file (default the one the programs use)\n"
    "  --catalogue PATH  the catalogue whose pictures (CardImages.txt beside it) are fetched\n"
    "  --ui-lang fr|en   the language of the reasons (default en)\n"
    "\n"
    "Exit 0 when every picture is kept, 1 when some failed, 2 when there is no server or the\n"
    "catalogue cannot be loaded.\n";

constexpr const char* kStatusUsage =
    "Usage: tmtool pictures status [--ini PATH] [--catalogue PATH]\n"
    "\n"
    "Says how many pictures of the catalogue are kept (in a library folder or the picture\n"
    "cache), missing and failed (refused paths, and those the last fetch could not get), then\n"
    "where the cache is and its size:\n"
    "  Kept: N\n  Missing: N\n  Failed: N\n  Cache: FOLDER\n  Cache size: N files, N bytes\n";

constexpr const char* kFamilyUsage =
    "Usage: tmtool pictures fetch|status [OPTIONS]\n"
    "Run 'tmtool pictures fetch --help' or 'tmtool pictures status --help' for the options.\n";

// The settings the programs beside the tool read (or those of --ini), without touching the
// interface language the tool's own messages use.
void LoadToolConfiguration(TdmConfiguration& config, const ArgParser& args,
                           const ToolContext& ctx) {
    // The language set by --ui-lang is saved here and restored after LoadSettings, so the
    // configuration file cannot change the language of the tool's messages.
    const int language = InterfaceLanguage();
    if (const auto ini = args.Value("--ini")) {
        // A relative --ini is made absolute so that its parent folder can serve as the program
        // folder.
        const std::filesystem::path path = std::filesystem::absolute(*ini);
        config.SetProgramDir(path.parent_path().string());
        config.IniFileName = path.string();
    } else {
        config.SetProgramDir(ctx.programDir);
        config.LocateIniFile(TSettingsAccess::ReadOnly);
    }
    config.LoadSettings(TScreenSize{1920, 1080});
    SetInterfaceLanguage(language);
}

// The failures of the last fetch, by picture path.
std::map<std::string, std::string> ReadFailures(const std::string& cacheDir) {
    // Each line holds "path<TAB>reason", split at the first tab. Lines without a tab are skipped,
    // and a repeated path keeps its last reason. With no file the map is empty.
    std::map<std::string, std::string> failures;
    const std::string file = WithSlash(cacheDir) + kPictureFailuresFile;
    if (!FileExists(file))
        return failures;
    for (const std::string& line : SplitLines(ReadWholeFile(file))) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos)
            failures[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return failures;
}

std::unique_ptr<QCoreApplication> EnsureApplication() {
    // When an application object already exists, nothing is created, and the null pointer the
    // caller holds destroys nothing.
    if (QCoreApplication::instance())
        return nullptr;
    // argc and argv are static because QCoreApplication keeps references to them for its whole
    // life, which outlasts this call.
    static int argc = 1;
    static char name[] = "tmtool";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

int Fetch(ToolContext& ctx) {
    ArgParser args({"--server", "--jobs", "--ini", "--catalogue", "--ui-lang"}, {});
    if (!ParseArguments(args, ctx, kFetchUsage))
        return kExitOk;
    args.ExpectPositional(0);
    ApplyUiLanguage(args);
    TFetchLimits limits;
    // A --jobs value outside 1 to 16, or one that is not a number, is a usage error (exit 2);
    // without the option the limits keep their default.
    if (const auto jobs = args.Value("--jobs")) {
        const auto n = ParseInt(*jobs);
        if (!n || *n < 1 || *n > 16)
            throw UsageError{"--jobs wants a number from 1 to 16"};
        limits.Jobs = *n;
    }
    TdmConfiguration config;
    LoadToolConfiguration(config, args, ctx);
    // --server takes precedence over the configured ImageLibrary/PictureServer.
    const std::string server = args.ValueOr("--server", config.PictureServer);
    // The server is checked before the catalogue is loaded, so no loading is done when no request
    // could be sent. An empty address gets its own message.
    if (!IsPictureServerAddress(server)) {
        ctx.err << "tmtool pictures fetch: "
                << (server.empty() ? "no picture server: set one in the options or give --server"
                                   : "the server address must start with http:// or https://")
                << '\n';
        return kExitNotLoaded;
    }
    std::unique_ptr<TCardInfoList> catalogue;
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        ctx.err << "tmtool pictures fetch: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitNotLoaded;
    }
    const std::string cacheDir = PictureCacheDir(config);
    // The plan sorts the catalogue's pictures into Kept (already present), Missing (to fetch) and
    // Refused (paths that are never requested).
    const TPicturePlan plan = PlanPictures(*catalogue, config.PictureFolders(), cacheDir);

    // The application object must exist before the fetcher and the event loop are built; it lives
    // until Fetch returns.
    const auto application = EnsureApplication();
    TPictureFetcher fetcher;
    fetcher.SetLimits(limits);
    std::vector<std::pair<std::string, std::string>> failures;
    // Refused paths count as failures from the start, with the PathRefused reason.
    for (const std::string& refused : plan.Refused)
        failures.emplace_back(refused, FetchOutcomeText(TFetchOutcome::PathRefused).toStdString());
    std::size_t fetched = 0;
    std::size_t done = 0;
    const std::size_t toFetch = plan.Missing.size();
    // Runs once per finished request. Progress goes to standard error every 50 pictures and at the
    // last one: with 120 to fetch it prints 50/120, 100/120 and 120/120.
    QObject::connect(&fetcher, &TPictureFetcher::Finished, &fetcher,
                     [&](const std::string& imageFile, TFetchOutcome outcome, const QString&) {
                         ++done;
                         if (outcome == TFetchOutcome::Kept)
                             ++fetched;
                         else
                             failures.emplace_back(imageFile,
                                                   FetchOutcomeText(outcome).toStdString());
                         if (done % 50 == 0 || done == toFetch)
                             ctx.err << "Pictures: " << done << '/' << toFetch << '\n';
                     });
    QEventLoop loop;
    QObject::connect(&fetcher, &TPictureFetcher::BecameIdle, &loop, &QEventLoop::quit);
    for (const std::string& imageFile : plan.Missing)
        fetcher.Fetch(QString::fromStdString(server), QString::fromStdString(cacheDir), imageFile);
    // The loop runs only while work is pending; with nothing missing the fetcher is already idle
    // and exec is skipped.
    if (!fetcher.Idle())
        loop.exec();

    std::string list;
    // Failures are printed and also collected in the same "path<TAB>reason" form that ReadFailures
    // parses.
    for (const auto& [path, reason] : failures) {
        ctx.out << Cp1252ToUtf8(path) << ": " << reason << '\n';
        list += path + '\t' + reason + '\n';
    }
    // The failure file is rewritten on every run, so pictures fetched since the last run drop out
    // of it. A failed write is reported but does not change the exit code.
    try {
        std::filesystem::create_directories(cacheDir);
        WriteFileAtomically(WithSlash(cacheDir) + kPictureFailuresFile, list);
    } catch (const std::exception& e) {
        ctx.err << "tmtool pictures fetch: " << e.what() << '\n';
    }
    ctx.out << "Fetched: " << fetched << ", already kept: " << plan.Kept.size()
            << ", failed: " << failures.size() << '\n';
    return failures.empty() ? kExitOk : kExitFailure;
}

int Status(ToolContext& ctx) {
    ArgParser args({"--ini", "--catalogue"}, {});
    if (!ParseArguments(args, ctx, kStatusUsage))
        return kExitOk;
    args.ExpectPositional(0);
    TdmConfiguration config;
    LoadToolConfiguration(config, args, ctx);
    std::unique_ptr<TCardInfoList> catalogue;
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        ctx.err << "tmtool pictures status: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitNotLoaded;
    }
    const std::string cacheDir = PictureCacheDir(config);
    const TPicturePlan plan = PlanPictures(*catalogue, config.PictureFolders(), cacheDir);
    const std::map<std::string, std::string> failures = ReadFailures(cacheDir);
    // Failed counts the refused paths plus the missing pictures recorded in the last fetch's list.
    // Entries for pictures that are now kept are not counted.
    std::size_t failed = plan.Refused.size();
    for (const std::string& missing : plan.Missing)
        failed += failures.count(missing);
    const TPictureCacheSize size = MeasurePictureCache(cacheDir);
    // Missing excludes failures: with 10 missing, 2 refused and 3 of the missing in the list,
    // Failed is 5 and Missing is 7.
    ctx.out << "Kept: " << plan.Kept.size() << '\n'
            << "Missing: " << plan.Missing.size() + plan.Refused.size() - failed << '\n'
            << "Failed: " << failed << '\n'
            << "Cache: " << cacheDir << '\n'
            << "Cache size: " << size.Files << " files, " << size.Bytes << " bytes\n";
    return kExitOk;
}

} // namespace

// Same dispatch as the other families: the sub-command word is removed before fetch or status
// parses its own options.
int RunPicturesCommand(ToolContext& ctx) {
    if (ctx.args.empty() || ctx.args[0] == "--help" || ctx.args[0] == "-h") {
        (ctx.args.empty() ? ctx.err : ctx.out) << kFamilyUsage;
        return ctx.args.empty() ? kExitUsage : kExitOk;
    }
    const std::string sub = ctx.args[0];
    ctx.args.erase(ctx.args.begin());
    if (sub == "fetch")
        return Fetch(ctx);
    if (sub == "status")
        return Status(ctx);
    throw UsageError{"unknown pictures command: " + sub};
}

} // namespace tallowmere::tool
