#include "import/ImportCommand.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "DeckList.h"
#include "Errors.h"
#include "ExchangeTexts.h"
#include "FileDialogs.h"
#include "FileIO.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "SiteAssignment.h"
#include "TextDecklist.h"
#include "import/ImportDeckWindow.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tallowmere {

namespace {

constexpr int kTextDeckFilesFilter = 306;
constexpr int kTextImportDialogTitle = 307;
constexpr int kTextIncorrectFile = 308;

void ShowImportWindow(TfmMain& window, const TDeckList& source,
                      const std::vector<TDecklistUnmatchedLine>& unmatched) {
    TfmImportDeck importWindow(window.Context(), source, unmatched, &window);
    // The merge is the window's OK: the views follow the document's signals from there.
    importWindow.exec();
}

void ImportCardList(TfmMain& window, std::string_view bytes) {
    TfmImportDeck importWindow(window.Context(), bytes, &window);
    // Too few free slots for the list's sites: nothing the user chose is replaced.
    if (!importWindow.SitesFit()) {
        ShowWarningBox(&window, GUIText(kTextTooFewFreeSiteSlots));
        return;
    }
    importWindow.exec();
}

} // namespace

QString ImportFileFilter() {
    // The card lists go between the deck files and "all files".
    std::string filter = GUIText(kTextDeckFilesFilter);
    const auto firstPair = filter.find('|', filter.find('|') + 1);
    const std::string cardLists = "|" + GUIText(kTextCardListFilter);
    if (firstPair == std::string::npos)
        filter += cardLists;
    else
        filter.insert(firstPair, cardLists);
    return QtFileFilter(filter);
}

void ImportFromFile(TfmMain& window, std::string& lastFile) {
    window.MoveFocusFromGrids();
    TFileDialogRequest request;
    request.Title = FromModel(GUIText(kTextImportDialogTitle));
    request.Filter = ImportFileFilter();
    request.DefaultSuffix = QStringLiteral("tmd");
    request.InitialPath =
        FromNativePath(lastFile.empty() ? window.Context().Config.OpenDir + "*.tmd" : lastFile);
    const auto chosen = RunFileDialog(&window, request);
    if (!chosen)
        return;
    lastFile = ToNativePath(*chosen);
    const TCardInfoList& catalogue = window.Context().Catalogue;
    // The content tells a deck file from a list, whatever the name says.
    std::string bytes;
    TDeckList source;
    bool deckFile = false;
    try {
        RequireDeckFile(lastFile);
        bytes = ReadWholeFile(lastFile);
        // What is no text at all is neither a deck nor a list: said so, rather than blamed on
        // a deck file's first key.
        const TDeckTextKind kind = DeckTextKindOf(bytes);
        if (kind == TDeckTextKind::Binary)
            throw TmError(DeckTextKindMessage(kind));
        deckFile = kind == TDeckTextKind::DeckFile;
        if (deckFile)
            source.LoadFromBytes(bytes, catalogue);
    } catch (const std::exception& e) {
        // The edited deck is not touched: the file went into a deck of its own.
        ShowErrorBox(&window, GUIText(kTextIncorrectFile) + e.what());
        return;
    }
    if (deckFile)
        ShowImportWindow(window, source, {});
    else
        ImportCardList(window, bytes);
}

void ImportFromClipboard(TfmMain& window) {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        ShowWarningBox(&window, GUIText(kTextClipboardEmpty));
        return;
    }
    // As UTF-8, which the reader recognises; characters the code page lacks become "?".
    const QByteArray bytes = text.toUtf8();
    ImportCardList(window,
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace tallowmere
