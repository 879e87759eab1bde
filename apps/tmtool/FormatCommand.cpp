// tmtool format import-hjson: the community's tournament formats as custom format files.
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "Errors.h"
#include "FileIO.h"
#include "FormatImport.h"
#include "Hjson.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <filesystem>
#include <ostream>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool format SUBCOMMAND ...\n"
    "\n"
    "  import-hjson FORMATS.hjson -o FOLDER [--code CODE]... [--catalogue PATH]\n"
    "      Writes one custom format file per format of the community's format list\n"
    "      (lotrFormats.hjson) into FOLDER, named after the format's code; with --code\n"
    "      only those formats. Card keys are matched to the catalogue's cards by set\n"
    "      and number (--catalogue, default the one the programs read); the keys\n"
    "      that match no card are listed, and the rules a custom format file\n"
    "      cannot hold (the errata sets). Exit 1 when a format asked for is not in\n"
    "      the list, 2 when no format was written.\n";

int ImportHjson(ToolContext& ctx) {
    ArgParser args({"-o", "--code", "--catalogue"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    // Exactly one positional argument is expected, the HJSON file.
    args.ExpectPositional(1);
    const auto folder = args.Value("-o");
    if (!folder) {
        throw UsageError{"-o FOLDER is required"};
    }
    // The catalogue is loaded before the source file is checked, so a missing catalogue is
    // reported first.
    const auto catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    const std::string& source = args.Positional()[0];
    if (!FileExists(source)) {
        throw InputError("File not found : " + Utf8ToCp1252(source));
    }
    // An empty list means every format in the file is imported, as the usage text says.
    const std::vector<std::string> codes = args.Values("--code");
    std::vector<TImportedFormat> formats;
    try {
        formats = ImportFormats(ReadWholeFile(source), *catalogue, codes);
    } catch (const HjsonError& e) {
        throw InputError(Utf8ToCp1252(source) + ":" + std::to_string(e.Line()) + ": " + e.what());
    }
    std::filesystem::create_directories(std::filesystem::path(*folder));
    // Joins the folder and the file names with exactly one slash: "out" becomes "out/", while
    // "out/" stays as it is.
    const std::string prefix = *folder + (folder->back() == '/' ? "" : "/");
    for (const TImportedFormat& format : formats) {
        // Files are written before anything is printed about them, so each listed path has already
        // been written.
        WriteFileAtomically(prefix + format.fileName, format.text);
        ctx.out << prefix << format.fileName << ": " << Cp1252ToUtf8(format.name) << '\n';
        if (!format.unknownCards.empty()) {
            ctx.out << "  cards not in the catalogue:";
            for (const std::string& key : format.unknownCards) {
                ctx.out << ' ' << Cp1252ToUtf8(key);
            }
            ctx.out << '\n';
        }
        for (const std::string& rule : format.notImported) {
            ctx.out << "  not imported: " << Cp1252ToUtf8(rule) << '\n';
        }
    }
    int missing = 0;
    // Each requested code is matched against the written formats without regard to ASCII case;
    // every code that matches none is reported on standard error and counted.
    for (const std::string& code : codes) {
        bool found = false;
        for (const TImportedFormat& format : formats) {
            found = found || SameTextAscii(format.code, code);
        }
        if (!found) {
            ctx.err << "tmtool format: no format with code " << code << '\n';
            ++missing;
        }
    }
    ctx.out << formats.size() << " formats written\n";
    // Writing nothing outranks missing codes: zero formats exits 2 even when codes were also
    // missing.
    if (formats.empty()) {
        return kExitUsage;
    }
    // For example, "--code A --code B" where only A exists writes A, reports B, and exits 1.
    return missing ? kExitFailure : kExitOk;
}

} // namespace

int RunFormatCommand(ToolContext& ctx) {
    // A bare "tmtool format" is a usage fault with the text on standard error; "--help" or "-h"
    // prints it on standard output and exits 0.
    if (ctx.args.empty() || ctx.args[0] == "--help" || ctx.args[0] == "-h") {
        (ctx.args.empty() ? ctx.err : ctx.out) << kUsage;
        return ctx.args.empty() ? kExitUsage : kExitOk;
    }
    // The sub-command is copied before being erased from ctx.args, which leaves ImportHjson's
    // parser only the words after it.
    const std::string sub = ctx.args[0];
    ctx.args.erase(ctx.args.begin());
    if (sub == "import-hjson") {
        return ImportHjson(ctx);
    }
    throw UsageError{"unknown sub-command '" + sub + "'"};
}

} // namespace tallowmere::tool
