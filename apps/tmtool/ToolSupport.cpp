/*
 * Argument handling, catalogue and deck loading, and output shared by several tmtool commands.
 * ParseArguments comes first in each command; CataloguePath and LoadToolCatalogue then give the
 * card list that LoadToolDeck reads decks against. Load failures become InputError or a message
 * string carrying interface-language text, so the dispatcher reports them with exit 2. EmitLines
 * writes a command's Windows-1252 lines either to the -o file or to the output stream.
 */
#include "ToolSupport.h"

#include "AppLanguages.h"
#include "CardDataInUse.h"
#include "Codec.h"
#include "DataLocation.h"
#include "DeckList.h"
#include "Errors.h"
#include "FileIO.h"

#include <ostream>

namespace tallowmere::tool {

namespace {
constexpr int kTextCatalogueMissing = 82;
constexpr int kTextCatalogueIncorrect = 385;
constexpr int kTextLoadingError = 144;
} // namespace

bool ParseArguments(ArgParser& args, ToolContext& ctx, const char* usage) {
    args.Parse(ctx.args);
    // On a help request the usage goes to standard output and the caller is expected to return
    // kExitOk without doing anything else.
    if (args.Help()) {
        ctx.out << usage;
        return false;
    }
    return true;
}

std::string CataloguePath(const ArgParser& args, const ToolContext& ctx) {
    if (const auto named = args.Value("--catalogue")) {
        return *named;
    }
    // Without --catalogue, the path comes from CardDataFileInUse, looked up from the tool's own
    // folder.
    return CardDataFileInUse(ctx.programDir, "CardList.dat");
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // Only '/' counts as a separator: "data/CardList.dat" gives "data/", and "CardList.dat" gives
    // "./".
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::unique_ptr<TCardInfoList> LoadToolCatalogue(const std::string& path) {
    // Checking existence first gives a missing file its own message, distinct from the one for a
    // file that exists but fails to load.
    if (!FileExists(path)) {
        throw InputError(GUIText(kTextCatalogueMissing));
    }
    auto list = std::make_unique<TCardInfoList>();
    try {
        list->LoadCatalogue(path);
    } catch (const std::exception&) {
        throw InputError(GUIText(kTextCatalogueIncorrect));
    }
    // Side files are optional for the tool; the programs warn about them, the tool stays quiet.
    const std::string folder = FolderOf(path);
    // A failure in either side file is swallowed. If the collection loaded before the image index
    // failed, the collection stays loaded.
    try {
        const std::string collection = FindDataFile(folder, "Collection.txt");
        if (FileExists(collection)) {
            list->LoadCollection(collection);
        }
        const std::string images = FindDataFile(folder, "CardImages.txt");
        if (FileExists(images)) {
            list->LoadImageIndex(images);
        }
    } catch (const std::exception&) {
    }
    return list;
}

std::set<std::string> DeckValueOptions(std::initializer_list<std::string> extra) {
    // Kept in a set, so an extra option already in the base list is simply merged.
    std::set<std::string> options = {"--catalogue", "--lang", "--ui-lang", "--date-format", "-o"};
    options.insert(extra.begin(), extra.end());
    return options;
}

std::string DateFormat(const ArgParser& args) {
    return args.ValueOr("--date-format", "dd/MM/yyyy");
}

bool LoadToolDeck(const std::string& path, const TCardInfoList& catalogue, TDeckList& deck,
                  std::string& message) {
    try {
        RequireDeckFile(path);
        deck.LoadFromFile(path, catalogue);
        return true;
    } catch (const std::exception& e) {
        // The interface-language prefix is followed directly by the exception's text.
        message = GUIText(kTextLoadingError) + e.what();
        return false;
    }
}

// The path is not consulted; missing and unreadable decks both give kExitUsage.
int DeckLoadFailureCode(const std::string&) {
    return kExitUsage;
}

void ApplyUiLanguage(const ArgParser& args) {
    SetInterfaceLanguage(args.Choice("--ui-lang", {"fr", "en"}, "en") == "fr" ? kLanguageFrench
                                                                              : kLanguageEnglish);
}

bool CardLanguageIsFrench(const ArgParser& args) {
    return args.Choice("--lang", {"fr", "en"}, "en") == "fr";
}

void EmitLines(const ArgParser& args, ToolContext& ctx, const std::vector<std::string>& lines) {
    // With -o, every line, the last included, ends in CR LF. The bytes are written unconverted,
    // and an empty line list writes an empty file.
    if (const auto file = args.Value("-o")) {
        std::string bytes;
        for (const auto& line : lines) {
            bytes += line;
            bytes += "\r\n";
        }
        WriteFileAtomically(*file, bytes);
        return;
    }
    for (const auto& line : lines) {
        // Without -o, each line is converted from Windows-1252 to UTF-8 and ended with '\n'.
        ctx.out << Cp1252ToUtf8(line) << '\n';
    }
}

} // namespace tallowmere::tool
