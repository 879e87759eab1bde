// tmtool catalogue: pack, unpack, check and show card catalogue files.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "CardDatabase.h"
#include "CardFields.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "Commands.h"
#include "DiagnosticLog.h"
#include "Errors.h"
#include "FileIO.h"
#include "ToolSupport.h"

#include <ostream>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool catalogue SUBCOMMAND ...\n"
    "\n"
    "  pack IN.tsv OUT.dat [--label TEXT]\n"
    "      Packs a catalogue text (a header line, then card lines, Windows-1252)\n"
    "      into a catalogue file.\n"
    "  unpack IN.dat OUT.tsv\n"
    "      Writes the catalogue text held in a catalogue file, byte for byte.\n"
    "  check IN.dat [--ui-lang fr|en]\n"
    "      Loads the file as the programs do; prints every rejected line and every\n"
    "      unknown code (lines counted from 0, the header line), then a summary.\n"
    "      Exit 1 when the file cannot be loaded.\n"
    "  show IN.dat ID\n"
    "      Prints every field of the card with that ID, one Field=Value per line,\n"
    "      with the collection and picture files found beside IN.dat.\n"
    "  list IN.dat [OPTIONS]\n"
    "      The cards a source list of the deck editor shows; run\n"
    "      'tmtool catalogue list --help' for the options.\n"
    "  import-hjson FOLDER... -o OUT.dat [--text OUT.tsv] [--images CardImages.txt]\n"
    "      Imports the community's card data files (*.hjson) as a catalogue; run\n"
    "      'tmtool catalogue import-hjson --help' for the details.\n";

// Reads the whole catalogue text as bytes and packs it with the label, converted from UTF-8 to
// Windows-1252; without --label the label is empty. The output file is replaced atomically.
int Pack(ToolContext& ctx) {
    ArgParser args({"--label"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(2);
    const std::string text = ReadWholeFile(args.Positional()[0]);
    const std::string label = Utf8ToCp1252(args.ValueOr("--label", ""));
    WriteFileAtomically(args.Positional()[1], PackCardDatabase(text, label));
    return kExitOk;
}

int Unpack(ToolContext& ctx) {
    ArgParser args({}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(2);
    const std::string bytes = ReadWholeFile(args.Positional()[0]);
    std::string text;
    try {
        text = UnpackCardDatabase(bytes);
    } catch (const std::exception&) {
        // Any failure to unpack surfaces as GUI text 385 rather than the exception's own message;
        // Check maps a failed load the same way.
        throw TmError(GUIText(385));
    }
    WriteFileAtomically(args.Positional()[1], text);
    return kExitOk;
}

// Prints rejected lines and diagnostics as the loader meets them.
class CheckReporter : public CatalogueLineObserver {
public:
    explicit CheckReporter(std::ostream& out) : out_(out) {}

    // Remembers the current line so Diagnostic can tag messages that arrive without a line number
    // of their own.
    void LineStarted(int index) override { line_ = index; }
    void LineRejected(int index, const std::string& reason) override {
        // Counted for the summary Check prints at the end.
        ++rejected_;
        out_ << "line " << index << ": " << Cp1252ToUtf8(reason) << '\n';
    }
    // Not an override: Check reaches it through the log sink it installs while the lines load.
    // rfind from position 0 is a prefix test, so messages starting with either prefix are dropped
    // whatever follows them.
    void Diagnostic(const std::string& text) {
        // The loader's own per-line summary repeats what LineRejected already said.
        if (text.rfind("Exception \xE0 la ligne ", 0) == 0 ||
            text.rfind("Nombre de cartes lues ", 0) == 0) {
            return;
        }
        out_ << "line " << line_ << ": " << Cp1252ToUtf8(text) << '\n';
    }
    int Rejected() const { return rejected_; }

private:
    std::ostream& out_;
    int line_ = 0;
    int rejected_ = 0;
};

// Order matters: a missing file and an unreadable file are reported before any line is parsed,
// then the log sink points at the reporter only while LoadCatalogueLines runs. The sink's lambda
// holds the reporter by reference, so the previous sink is put back on both the normal and the
// exception path before the reporter goes out of scope.
int Check(ToolContext& ctx) {
    ArgParser args({"--ui-lang"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    ApplyUiLanguage(args);
    const std::string& path = args.Positional()[0];
    if (!FileExists(path)) {
        throw TmError(GUIText(82));
    }
    std::vector<std::string> lines;
    try {
        lines = LoadCardDatabase(path);
    } catch (const std::exception&) {
        throw TmError(GUIText(385));
    }
    CheckReporter reporter(ctx.out);
    const LogSink previous =
        SetLogSink([&reporter](const std::string& text) { reporter.Diagnostic(text); });
    TCardInfoList list;
    try {
        list.LoadCatalogueLines(lines, nullptr, &reporter);
    } catch (...) {
        SetLogSink(previous);
        throw;
    }
    SetLogSink(previous);
    // Rejected lines do not change the exit code; only the errors thrown above end the check
    // without success.
    ctx.out << list.Count() << " cards loaded, " << reporter.Rejected() << " lines rejected\n";
    return kExitOk;
}

// Prints the fields in CardFields order; an unknown ID is reported on the error stream and exits
// with kExitFailure.
int Show(ToolContext& ctx) {
    ArgParser args({"--ui-lang"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(2);
    ApplyUiLanguage(args);
    const auto list = LoadToolCatalogue(args.Positional()[0]);
    const std::string id = Utf8ToCp1252(args.Positional()[1]);
    const TCardInfoItem* card = list->FindByID(id);
    if (!card) {
        ctx.err << "tmtool catalogue: no card with ID " << args.Positional()[1] << '\n';
        return kExitFailure;
    }
    for (const auto& [name, value] : CardFields(*card)) {
        ctx.out << name << '=' << Cp1252ToUtf8(value) << '\n';
    }
    return kExitOk;
}

} // namespace

// With no arguments the usage goes to the error stream with kExitUsage; with -h or --help it goes
// to standard output with kExitOk.
int RunCatalogueCommand(ToolContext& ctx) {
    if (ctx.args.empty() || ctx.args[0] == "--help" || ctx.args[0] == "-h") {
        (ctx.args.empty() ? ctx.err : ctx.out) << kUsage;
        return ctx.args.empty() ? kExitUsage : kExitOk;
    }
    // Copied, not referenced, because the erase below destroys that element; removing it lets each
    // handler parse only its own arguments.
    const std::string sub = ctx.args[0];
    ctx.args.erase(ctx.args.begin());
    if (sub == "pack") {
        return Pack(ctx);
    }
    if (sub == "unpack") {
        return Unpack(ctx);
    }
    if (sub == "check") {
        return Check(ctx);
    }
    if (sub == "show") {
        return Show(ctx);
    }
    if (sub == "list") {
        return RunCatalogueList(ctx);
    }
    if (sub == "import-hjson") {
        return RunCatalogueImportHjson(ctx);
    }
    // Any other word is a usage error for the caller to report.
    throw UsageError{"unknown sub-command '" + sub + "'"};
}

} // namespace tallowmere::tool
