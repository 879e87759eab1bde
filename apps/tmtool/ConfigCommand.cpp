// tmtool config show: the settings as the programs read them from a configuration file.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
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
    "when there is none; then the card data the programs read: \"Catalogue: PATH\",\n"
    "\"Collection: PATH\", \"Picture list: PATH\", \"Pictures: FOLDER\" (one line a folder, in\n"
    "the order they are searched) and \"Custom format: PATH\" when one is set, each file\n"
    "followed by \" (not found)\" when it is missing.\n"
    "  --ini PATH     the file; the folder defaults are the file's own folder, as for a\n"
    "                 program unpacked there. Without it, the file the programs beside\n"
    "                 tmtool use: Tallowmere.INI beside them for a copy unpacked in a\n"
    "                 folder of one's own, else (an installed copy) the user's copy in\n"
    "                 $XDG_CONFIG_HOME/tallowmere (or ~/.config/tallowmere) once there is\n"
    "                 one, with the user's home as the folder the file dialogs open in\n"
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

void ShowDataFile(std::ostream& err, std::string_view label, const std::string& path) {
    err << label << ": " << path << (FileExists(path) ? "" : " (not found)") << '\n';
}

// The card data files exactly as start-up picks them.
void ShowCardData(const TdmConfiguration& config, std::ostream& err) {
    ShowDataFile(err, "Catalogue", config.DataFile("CardList.dat"));
    ShowDataFile(err, "Collection", config.DataFile("Collection.txt"));
    ShowDataFile(err, "Picture list", config.DataFile("CardImages.txt"));
    for (const std::string& folder : config.PictureFolders()) {
        err << "Pictures: " << folder << '\n';
    }
    if (!config.CustomFormat.empty()) {
        ShowDataFile(err, "Custom format", config.CustomFormatFile());
    }
}

int Show(ToolContext& ctx) {
    ArgParser args({"--ini", "--screen"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(0);
    const TScreenSize screen = ParseScreen(args.ValueOr("--screen", "1920x1080"));

    TdmConfiguration config;
    // With --ini, the path is made absolute first so that its parent is a real folder. For
    // example, "--ini my.ini" has an empty parent_path, but once absolute its parent is the
    // current folder, and that folder becomes the program folder the defaults are built from.
    if (const auto ini = args.Value("--ini")) {
        const std::filesystem::path path = std::filesystem::absolute(*ini);
        config.SetProgramDir(path.parent_path().string());
        config.IniFileName = path.string();
    } else {
        config.SetProgramDir(ctx.programDir);
        // Without --ini, the file is looked up from the tool's own program folder in read-only
        // mode, so showing the settings has no need to create or write a user copy.
        config.LocateIniFile(TSettingsAccess::ReadOnly);
    }
    // This line is written before the settings are loaded, so it names the file even when the
    // loading below throws.
    ctx.err << "Configuration file: " << config.IniFileName
            << (FileExists(config.IniFileName) ? "" : " (not found: every default)") << '\n';

    // The guard must be built before LoadSettings changes the interface language. Its destructor
    // then puts the saved language back when Show returns or unwinds.
    InterfaceLanguageGuard guard;
    // The screen size is passed in because the window positions kept in the store depend on it.
    // This gives the store its values before ShowCardData and the key loop read them.
    config.LoadSettings(screen);
    ShowCardData(config, ctx.err);
    // Keys come out in the order ConfigurationKeys returns them. Each value is quoted as an INI
    // file would hold it, then converted from Windows-1252 to UTF-8 unless the key is a path,
    // which is printed as it stands.
    for (const auto& key : ConfigurationKeys()) {
        const std::string value = QuoteIniValue(key.Format(config));
        ctx.out << key.Section << '/' << key.Key << '='
                << (key.IsPath ? value : Cp1252ToUtf8(value)) << '\n';
    }
    return kExitOk;
}

} // namespace

// With no arguments the usage goes to standard error with kExitUsage, while --help or -h sends it
// to standard output with kExitOk. Any other first word is a sub-command, and it is removed from
// ctx.args so Show parses only its own options.
int RunConfigCommand(ToolContext& ctx) {
    if (ctx.args.empty() || ctx.args[0] == "--help" || ctx.args[0] == "-h") {
        (ctx.args.empty() ? ctx.err : ctx.out) << kUsage;
        return ctx.args.empty() ? kExitUsage : kExitOk;
    }
    // The name is copied because erasing the first argument destroys the string it came from, and
    // the copy is still needed for the error message.
    const std::string sub = ctx.args[0];
    ctx.args.erase(ctx.args.begin());
    if (sub == "show") {
        return Show(ctx);
    }
    throw UsageError{"unknown sub-command '" + sub + "'"};
}

} // namespace tallowmere::tool
