// tmtool deck print: the tournament decklist sheet of a deck as a PDF, drawn by the very code
// the editor's print preview and printer use, without a display.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "DeckList.h"
#include "DecklistSheet.h"
#include "ToolSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <memory>
#include <ostream>

namespace tallowmere::tool {
namespace {

// GUIText entry placed in front of the error text when RequireDeckFile rejects the path.
constexpr int kTextLoadingError = 144;
// Exit status for a catalogue or deck that cannot be loaded.
constexpr int kExitNotLoaded = 2;

constexpr const char* kUsage =
    "Usage: tmtool deck print [OPTIONS] DECK.tmd -o SHEET.pdf\n"
    "\n"
    "Writes the tournament decklist sheet the deck editor prints for the deck as a PDF file:\n"
    "A4 pages of 36 card rows, the header picture headervf.jpg or headervo.jpg beside tmtool\n"
    "when there is one, and the default print font, Arial (Liberation Sans when Arial is not\n"
    "installed).\n"
    "\n"
    "  -o FILE                     the PDF file to write (replaced atomically)\n"
    "  --catalogue PATH            card catalogue (default: the one the programs read)\n"
    "  --lang fr|en                language of the sheet's labels, card titles and header\n"
    "                              picture (default en)\n"
    "  --ui-lang fr|en             language of messages (default en)\n"
    "  --date-format TEXT          short date pattern: d dd ddd dddd M MM MMM MMMM\n"
    "                              yy yyyy, 'quoted text' (default dd/MM/yyyy)\n"
    "  --with-id                   print the card IDs before the titles\n"
    "\n"
    "Exit 2 when the deck or the catalogue cannot be loaded; no file is written then.\n";

// The painter needs a GUI application for its fonts; without a display it draws offscreen.
std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
    // An application already running is used as is; returning null leaves its lifetime to its
    // owner.
    if (QCoreApplication::instance())
        return nullptr;
    // Offscreen is chosen only when QT_QPA_PLATFORM is unset or empty, so a platform the user set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because Qt requires argc and argv to stay valid for the whole life of the
    // application object.
    static int argc = 1;
    static char name[] = "tmtool";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Qt's notes about the environment (no runtime folder, no display) are no concern of a command
// line user: only its errors reach standard error while the sheet is drawn.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Installs QuietQtMessages for its own lifetime and puts the previous handler back on destruction.
// Copying is deleted so the previous handler cannot be restored twice.
class TQuietQt {
public:
    TQuietQt() : previous_(qInstallMessageHandler(QuietQtMessages)) {}
    ~TQuietQt() { qInstallMessageHandler(previous_); }
    TQuietQt(const TQuietQt&) = delete;
    TQuietQt& operator=(const TQuietQt&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace

// The catalogue and the deck are both loaded before Qt is touched, so a load failure returns exit
// 2 without creating an application or a file.
int RunDeckPrint(ToolContext& ctx) {
    ArgParser args(DeckValueOptions(), {"--with-id"});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    const auto output = args.Value("-o");
    if (!output) {
        throw UsageError{"missing -o SHEET.pdf"};
    }
    ApplyUiLanguage(args);
    TSheetOptions options;
    options.French = CardLanguageIsFrench(args);
    options.PrintWithID = args.Flag("--with-id");
    options.DateFormat = QString::fromStdString(DateFormat(args));

    std::unique_ptr<TCardInfoList> catalogue;
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        ctx.err << "tmtool deck print: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitNotLoaded;
    }
    const std::string& path = args.Positional()[0];
    TDeckList deck;
    std::string message;
    try {
        // If RequireDeckFile rejects the path, the error becomes the message; the || below then
        // skips LoadToolDeck and reports that message.
        RequireDeckFile(path);
    } catch (const std::exception& e) {
        message = GUIText(kTextLoadingError) + e.what();
    }
    if (!message.empty() || !LoadToolDeck(path, *catalogue, deck, message)) {
        ctx.err << "tmtool deck print: " << Cp1252ToUtf8(message) << '\n';
        return kExitNotLoaded;
    }

    // The quiet handler is made before the application and so outlives it, which filters messages
    // from the application's start and teardown as well.
    const TQuietQt quiet;
    const auto application = EnsureGuiApplication();
    // The sheet is built from the loaded deck and the options; ctx.programDir is passed for the
    // header picture found beside tmtool.
    const TDecklistSheet sheet(deck, options, TSheetFontNames{}, ctx.programDir);
    SaveSheetPdf(sheet, *output);
    return kExitOk;
}

} // namespace tallowmere::tool
