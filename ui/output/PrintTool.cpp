/*
 * Builds the print preview of the open deck. ShowPrintPreview gathers the sheet options and title
 * fonts from the configuration and the window's card-title language, lays out the decklist sheet,
 * and opens a window-modal, maximised preview whose PDF save starts at a path taken from the deck
 * file. InstallPrinting only wires the Print action to it, so each trigger builds a new preview.
 */
#include "PrintTool.h"

#include "Configuration.h"
#include "DeckDocument.h"
#include "EditorActions.h"
#include "EditorLanguage.h"
#include "LocaleDate.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "SheetPreview.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>

namespace tallowmere {
namespace {

// The PDF beside the deck file, named after it; the save folder for a deck never saved.
QString PdfInitialPath(const TDeckList& deck, const TdmConfiguration& config) {
    // A deck never saved has no base name to reuse, so the PDF dialog starts in the configured
    // save folder.
    if (deck.FileName.empty())
        return FromNativePath(config.SaveDir);
    const QFileInfo file(FromNativePath(deck.FileName));
    // completeBaseName drops only the last suffix: "/decks/war.band.dek" gives
    // "/decks/war.band.pdf".
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
           QStringLiteral(".pdf");
}

} // namespace

TfmPrintPreview* ShowPrintPreview(TfmMain& window) {
    const TdmConfiguration& config = window.Context().Config;
    const TDeckList& deck = window.Document().Deck();
    TSheetOptions options;
    options.French = window.Language().CardFrench();
    options.PrintWithID = config.PrintWithID;
    options.DateFormat = FullYearShortDateFormat();
    TSheetFontNames fonts;
    fonts.FixedTitle = config.FixedTitleFont;
    fonts.CardTitle = config.CardTitleFont;
    fonts.MiscTitle = config.MiscTitleFont;

    // The preview is created on the heap with the window as parent; the function returns the
    // pointer without keeping it.
    auto* preview =
        new TfmPrintPreview(TDecklistSheet(deck, options, fonts, config.ProgramDir), &window);
    preview->SetPdfInitialPath(PdfInitialPath(deck, config));
    preview->setWindowModality(Qt::WindowModal);
    preview->showMaximized();
    return preview;
}

void InstallPrinting(TfmMain& window) {
    QObject::connect(window.Actions().Get(TEditorAction::Print), &QAction::triggered, &window,
                     [&window] { ShowPrintPreview(window); });
}

} // namespace tallowmere
