/*
 * Connects the card display window and its picture window to the editor's main window. The
 * constructor starts the display in the current card language and follows later card and interface
 * language changes. It also hands the display a picture source that reads the picture folders,
 * cache folder and server from the configuration on each fetch, and links the picture window.
 * WatchOwnedCopies redraws the card whenever the collection changes and adds keys that step the
 * owned count of the card shown. The remaining methods forward choices to the display and move the
 * erratum and picture toggles and the picture window's position to and from the configuration.
 */
#include "CardDisplayTool.h"

#include "CardDisplay.h"
#include "CardImageDisplay.h"
#include "CardInfoList.h"
#include "CollectionKeeper.h"
#include "Configuration.h"
#include "EditorLanguage.h"
#include "EditorStatusBar.h"
#include "MainWindow.h"
#include "PictureCache.h"
#include "PictureSource.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

namespace tallowmere {

namespace {

// A kept position that no screen shows any more brings the window back to the main screen.
QPoint OnScreen(QPoint kept, QSize size) {
    // A kept rectangle that overlaps any screen's available area by even one pixel stays where it
    // is. For example, a 400x300 window at x 1900 on a 1920-wide screen keeps its place.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(QRect(kept, size))) {
            return kept;
        }
    }
    // With no primary screen at all, the kept position is returned unchanged rather than a made-up
    // one.
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->availableGeometry().topLeft() : kept;
}

} // namespace

// The tool is a QObject child of the display, so it and all its connections go away with the
// display. The lambdas below hold the window and configuration by reference and rely on those
// outliving it.
TCardDisplayTool::TCardDisplayTool(TfmMain& window, TfmCardDisplay& display,
                                   TfmCardImageDisplay& picture)
    : QObject(&display), display_(display), picture_(picture) {
    TEditorLanguage& language = window.Language();
    // This is set once before connecting, so the display starts in the current card language and
    // not only after the first change.
    display.SetCardFrench(language.CardFrench());
    connect(&language, &TEditorLanguage::CardLanguageChanged, this,
            [this, &language] { display_.SetCardFrench(language.CardFrench()); });
    // An interface change relabels both windows, even while the picture window is hidden.
    connect(&language, &TEditorLanguage::InterfaceChanged, this, [this] {
        display_.ApplyLanguage();
        picture_.ApplyLanguage();
    });
    const TdmConfiguration& config = window.Context().Config;
    // The folders are read at each call, so changes made in the options reach the display without
    // rewiring.
    display.SetPictureFoldersSource([&config] { return config.PictureFolders(); });
    // The places are rebuilt on every fetch for the same reason. The source is parented to the
    // tool and dies with it.
    auto* source = new TPictureSource(
        [&config] {
            return TPicturePlaces{config.PictureFolders(), PictureCacheDir(config),
                                  config.PictureServer};
        },
        this);
    // A failed picture is a passing note, not a box: the user keeps working with the card text.
    connect(source, &TPictureSource::FetchFailed, this,
            [&window](const QString& message) { window.StatusBar().ShowNote(message); });
    display.SetPictureSource(source);
    // The display is given the picture window so it can show and hide it; ownership stays with the
    // main window.
    display.SetImageWindow(&picture);
    WatchOwnedCopies(window);
}

// The owned copies the display reads out change from it too, with the keys of the source
// grids, saved and undone by the collection's keeper; any change redraws the card shown.
void TCardDisplayTool::WatchOwnedCopies(TfmMain& window) {
    TEditorContext& context = window.Context();
    // The collection windows get their keeper with the same call on the same window, so all of
    // them act on one collection and one undo stack.
    TCollectionKeeper& keeper = TCollectionKeeper::Of(&window, context.Config);
    connect(&keeper, &TCollectionKeeper::OwnedChanged, this, [this] { display_.RefreshCard(); });
    // With no card shown, a key does nothing. The catalogue's own item is looked up by ID because
    // the display only hands out a const card.
    const auto step = [this, &context, &keeper](int delta) {
        if (const TCardInfoItem* card = display_.CurrentCard())
            keeper.StepOwned(context.Catalogue.FindByID(card->ID), delta);
    };
    // Both Ctrl++ and Ctrl+= add one copy, so adding works with or without Shift on layouts where
    // + shares the = key.
    const std::pair<const char*, int> keys[] = {{"Ctrl++", 1}, {"Ctrl+=", 1}, {"Ctrl+-", -1}};
    for (const auto& [sequence, delta] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(sequence)), &display_);
        // The keys fire only while the display's window is active, not from the main window.
        shortcut->setContext(Qt::WindowShortcut);
        // The step lambda is copied into each connection, since the local one ends with this
        // method.
        connect(shortcut, &QShortcut::activated, this, [step, delta] { step(delta); });
    }
}

void TCardDisplayTool::ShowCard(const TCardInfoItem* card) {
    display_.ShowCard(card);
}

void TCardDisplayTool::ShowSite(const TCardInfoItem* site) {
    display_.ShowSite(site);
}

void TCardDisplayTool::ClearCard() {
    display_.ClearCard();
}

void TCardDisplayTool::RestoreSettings(const TdmConfiguration& config) {
    // A position saved on a screen that is now gone falls back to the primary screen's top-left
    // corner.
    picture_.move(OnScreen(QPoint(config.CardImageDisplayFormLeft, config.CardImageDisplayFormTop),
                           picture_.size()));
    display_.SetErratumShown(config.ErratumVisible);
    display_.SetImageShown(config.CardImageDisplayVisible);
}

// The position stored is the picture window's current x and y, whether or not it is shown.
void TCardDisplayTool::StoreSettings(TdmConfiguration& config) const {
    config.ErratumVisible = display_.ErratumShown();
    config.CardImageDisplayVisible = display_.ImageShown();
    config.CardImageDisplayFormLeft = picture_.x();
    config.CardImageDisplayFormTop = picture_.y();
}

void InstallCardDisplay(TfmMain& window) {
    auto* picture = new TfmCardImageDisplay(&window);
    auto* display = new TfmCardDisplay(&window);
    // The tool is created last because it needs both windows already built.
    auto* tool = new TCardDisplayTool(window, *display, *picture);
    // The tool window set gets the display as the window and the tool as its settings keeper, so
    // RestoreSettings and StoreSettings run with the other tool windows.
    window.ToolWindows().SetWindow(TToolWindow::CardDisplay, display, tool);
    window.SetCardDisplay(tool);
}

} // namespace tallowmere
