/*
 * Runs the export command. RunDeckExport shows the format window, remembers an unstored choice
 * through the session, and builds the listing with BuildExportListing. A clipboard choice puts it
 * on the clipboard joined with CRLF; a file choice asks for a file name and saves, asking again
 * through OfferSaveAs after a failure. After a successful save, its folder is written back to the
 * configuration member the target names.
 */
#include "export/DeckExport.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "DeckStatistics.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "PlainDecklist.h"
#include "SaveFailure.h"
#include "export/ExportFormatWindow.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

namespace tallowmere {

namespace {

// The folder of a path, with its trailing separator, as the folder settings keep it.
std::string FolderOf(const std::string& path) {
    // Only '/' is searched: "/home/u/deck.txt" gives "/home/u/"; a path without a slash gives an
    // empty folder, which AskFileName replaces with ProgramDir next time.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The deck's own file name with the export's extension, so an export lands beside its
// siblings under a name the user recognises; nothing for a deck never saved.
QString ProposedName(const TDeckList& deck, const char* suffix) {
    // An empty result leaves the dialog on the folder alone.
    if (deck.FileName.empty())
        return {};
    return QFileInfo(FromNativePath(deck.FileName)).completeBaseName() + QLatin1Char('.') +
           QLatin1String(suffix);
}

std::optional<std::string> AskFileName(const TExportSession& session, const TExportTarget& target) {
    // The optional callback runs before the dialog opens; OutputTools passes one that moves focus
    // away from the grids.
    if (session.BeforeFileDialog)
        session.BeforeFileDialog();
    // The target's member pointer picks which folder setting starts the dialog.
    std::string folder = session.Config.*target.Folder;
    if (folder.empty())
        folder = session.Config.ProgramDir;
    TFileDialogRequest request;
    request.Save = true;
    request.Title = FromModel(GUIText(target.Title));
    request.Filter = QtFileFilter(GUIText(target.Filter));
    request.DefaultSuffix = QLatin1String(target.Suffix);
    // The folder already ends with its separator (FolderOf keeps it), so plain concatenation
    // gives, e.g., "/home/u/" + "deck.htm".
    request.InitialPath = FromNativePath(folder) + ProposedName(session.Deck, target.Suffix);
    const auto chosen = RunFileDialog(session.Parent, request);
    // A cancelled dialog gives no path.
    if (!chosen)
        return std::nullopt;
    return ToNativePath(*chosen);
}

} // namespace

std::vector<std::string> BuildExportListing(const TDeckList& deck, TExportChoiceId choice,
                                            bool french, const TdmConfiguration& config,
                                            const TExportOptions& options) {
    using Id = TExportChoiceId;
    std::vector<std::string> lines;
    switch (choice) {
    // Only the HTML page also gets the deck statistics; each file and clipboard pair shares one
    // writer, so the two differ only in where the lines go.
    case Id::FileHTML:
        WriteHtmlPage(deck, lines, french, options, DeckStatisticsHtml(deck, french));
        break;
    case Id::FileText:
    case Id::ClipText:
        WriteText(deck, lines, SeparatorText(config.FileSeparator, config.CustomSeparator), french,
                  options);
        break;
    case Id::Apprentice:
        WriteApprentice(deck, lines, french);
        break;
    case Id::FileSpoiler:
    case Id::ClipSpoiler:
        WriteCardTexts(deck, lines, french);
        break;
    case Id::XMLFile:
        WriteXmlDocument(deck, lines);
        break;
    case Id::ClipBBCode:
        WriteBBCode(deck, lines, french, options);
        break;
    case Id::FilePlainDecklist:
    case Id::ClipPlainDecklist:
        WritePlainDecklist(deck, lines, french, *config.CardList);
        break;
    }
    return lines;
}

TExportOptions LocaleExportOptions() {
    TExportOptions options;
    options.ShortDateFormat = ModelShortDateFormat();
    return options;
}

bool RunDeckExport(const TExportSession& session) {
    TExportChoiceId choice;
    {
        // The window lives only in this block, so it is gone before any file dialog or clipboard
        // write. Without an Unstored slot it opens on the stored format.
        TfmExportFormat window(session.Config, session.Unstored ? *session.Unstored : std::nullopt,
                               session.Parent);
        if (window.exec() != QDialog::Accepted)
            return false;
        choice = window.Chosen();
    }
    // Choosing ClipPlainDecklist keeps it for the next export; choosing any stored format, such as
    // FileHTML, clears the slot.
    if (session.Unstored)
        *session.Unstored = IsStoredFormat(choice) ? std::nullopt : std::optional(choice);
    const TExportTarget target = ExportTargetOf(choice);
    const TExportOptions options = LocaleExportOptions();
    // The clipboard path updates no folder setting and cannot fail here.
    if (target.Clipboard) {
        const auto lines =
            BuildExportListing(session.Deck, choice, session.French, session.Config, options);
        QGuiApplication::clipboard()->setText(FromModel(JoinLinesCrLf(lines)));
        return true;
    }
    // The listing is built once, before the dialog, so every retry saves the same lines.
    const auto lines =
        BuildExportListing(session.Deck, choice, session.French, session.Config, options);
    auto path = AskFileName(session, target);
    // Cancelling any dialog, or declining OfferSaveAs after a failed save, ends with false;
    // otherwise the name is asked again.
    for (;;) {
        if (!path)
            return false;
        try {
            SaveLinesToFile(lines, *path);
            break;
        } catch (const std::exception& e) {
            if (!OfferSaveAs(session.Parent, e))
                return false;
        }
        path = AskFileName(session, target);
    }
    // The next export of this kind starts here; the folder reaches the file with the others.
    session.Config.*target.Folder = FolderOf(*path);
    return true;
}

} // namespace tallowmere
