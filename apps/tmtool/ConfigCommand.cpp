// tmtool config show: the settings as the programs read them from a configuration file.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "ConfigLocation.h"
#include "Configuration.h"
#include "ConfigurationKeys.h"
#include "FileIO.h"
#include "IniQuoting.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <filesystem>
#include <ostream>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool config show [--ini PATH] [--screen WxH]\n"
    "\n"
    "Reads a configuration file as the programs do at start-up and prints every setting of\n"
    "the store as Section/Key=value, in the order of the key table, each value as the programs\n"
    "would write it back: defaults and bounds applied, flags as T or F, names as their names,\n"
    "languages as FR or EN, the date as yyyymmdd, a text with blanks at either end in double\n"
    "quotes. A missing or unreadable file gives every default. Standard error says which\n"
    "file was read: \"Configuration file: PATH\", followed by \" (not found: every default)\"\n"
    "when there is none.\n"
    "  --ini PATH     the file; the folder defaults are the file's own folder, as for a\n"
    "                 program installed there. Without it, the file the programs beside\n"
    "                 tmtool use: Tallowmere.INI beside them while their folder can be\n"
    "                 written, else the user's copy in $XDG_CONFIG_HOME/tallowmere (or\n"
    "                 ~/.config/tallowmere) once there is one\n"
    "  --screen WxH   the screen the windows are centred on (default 1920x1080)\n";

TScreenSize ParseScreen(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x != std::string::npos) {
        const auto width = ParseInt(std::string_view(text).substr(0, x));
        const auto height = ParseInt(std::string_view(text).substr(x + 1));
        if (width && height && *width > 0 && *height > 0) {
            return {*width, *height};
        }
    }
    throw UsageError{"--screen wants WIDTHxHEIGHT in pixels, for example 1920x1080"};
}

// Loading the settings sets the program-wide interface language; the tool's own messages
// must not change with it.
class InterfaceLanguageGuard {
public:
    InterfaceLanguageGuard() : saved_(InterfaceLanguage()) {}
    ~InterfaceLanguageGuard() { SetInterfaceLanguage(saved_); }
    InterfaceLanguageGuard(const InterfaceLanguageGuard&) = delete;
    InterfaceLanguageGuard& operator=(const InterfaceLanguageGuard&) = delete;

private:
    int saved_;
};

int Show(ToolContext& ctx) {
    ArgParser args({"--ini", "--screen"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(0);
    const TScreenSize screen = ParseScreen(args.ValueOr("--screen", "1920x1080"));

    TdmConfiguration config;
    if (const auto ini = args.Value("--ini")) {
        const std::filesystem::path path = std::filesystem::absolute(*ini);
        config.SetProgramDir(path.parent_path().string());
        config.IniFileName = path.string();
    } else {
        config.SetProgramDir(ctx.programDir);
        config.IniFileName =
            ConfigFileToRead(config.ProgramDir, UserConfigDir(), kConfigFileName, RealConfigDisk());
    }
    ctx.err << "Configuration file: " << config.IniFileName
            << (FileExists(config.IniFileName) ? "" : " (not found: every default)") << '\n';

    InterfaceLanguageGuard guard;
    config.LoadSettings(screen);
    for (const auto& key : ConfigurationKeys()) {
        const std::string value = QuoteIniValue(key.Format(config));
        ctx.out << key.Section << '/' << key.Key << '='
                << (key.IsPath ? value : Cp1252ToUtf8(value)) << '\n';
    }
    return kExitOk;
}

} // namespace

int RunConfigCommand(ToolContext& ctx) {
    if (ctx.args.empty() || ctx.args[0] == "--help" || ctx.args[0] == "-h") {
        (ctx.args.empty() ? ctx.err : ctx.out) << kUsage;
        return ctx.args.empty() ? kExitUsage : kExitOk;
    }
    const std::string sub = ctx.args[0];
    ctx.args.erase(ctx.args.begin());
    if (sub == "show") {
        return Show(ctx);
    }
    throw UsageError{"unknown sub-command '" + sub + "'"};
}

} // namespace tallowmere::tool
