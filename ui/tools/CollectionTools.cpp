/*
 * Builds the three collection windows on the window's shared collection keeper and restricts the
 * collection window, on request, to the cards the two draw deck pages' source grids show. It then
 * adds a menu button after the Options button with one action per window. Each action has a
 * window-wide shortcut and brings its window forward. The button's and actions' captions are set
 * again on every interface language change.
 */
#include "CollectionTools.h"

#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CollectionKeeper.h"
#include "CollectionTexts.h"
#include "CollectionWindow.h"
#include "DeckNeedsWindow.h"
#include "DecksTogetherWindow.h"
#include "DrawDeckPage.h"
#include "EditorLanguage.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "Pictures.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

namespace tallowmere {

void InstallCollectionTools(TfmMain& window) {
    TEditorContext& context = window.Context();
    // This is the same keeper the card display tool gets for this window, so owned counts stepped
    // there show here too.
    TCollectionKeeper& keeper = TCollectionKeeper::Of(&window, context.Config);
    auto* collection = new TfmCollection(context, keeper, &window);
    auto* needs = new TfmDeckNeeds(context, keeper, &window);
    auto* together = new TfmDecksTogether(context, keeper, &window);

    // The source lists' filters, set where the user sets them (quick filters, block and format
    // menus, advanced filters), also narrow the collection: the cards those lists show.
    std::vector<QAbstractItemModel*> sources;
    // The two source models are fetched once; the lambda keeps the model pointers and reads their
    // live rows at each call.
    for (const TDeckSide side : {TDeckSide::FreePeoples, TDeckSide::Shadow})
        sources.push_back(window.DrawDeckPage(side).SourceGrid()->model());
    collection->SetSourceListCards([sources] {
        std::vector<const TCardInfoItem*> cards;
        for (const QAbstractItemModel* model : sources) {
            for (int row = 0; row < model->rowCount(); ++row)
                cards.push_back(model->index(row, 0).data(kCardRole).value<TCardInfoItem*>());
        }
        return cards;
    });
    for (QAbstractItemModel* model : sources) {
        // A source list change refreshes the collection only while the checkbox is ticked;
        // otherwise the source lists do not affect it.
        const auto follow = [collection] {
            if (collection->SourceListOnly()->isChecked())
                collection->Refresh();
        };
        // Resets and layout changes are the signals the source grids give when their filters or
        // sort change. The collection is the context, so the connections end with it.
        QObject::connect(model, &QAbstractItemModel::modelReset, collection, follow);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, collection, follow);
    }

    // The menu button stands in the toolbar after Options, where the bar has room.
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("PMCollection"));
    auto* button = new QToolButton(&window);
    button->setObjectName(QStringLiteral("SBCollection"));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    // A picture alone, as undo and redo: the row of captions keeps its room in French.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(ToolbarIcon(TToolbarGlyph::CardDisplay));
    button->setIconSize(QSize(20, 20));
    button->setMinimumWidth(32);
    button->setAutoRaise(true);
    // The style sheet removes the menu arrow, so only the icon shows.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    // If Options is missing or its parent's layout is not a box layout, the button is hidden. The
    // actions are still added to the window below, so their shortcuts keep working.
    auto* options = window.findChild<QWidget*>(QStringLiteral("SBOptions"));
    if (auto* row = options && options->parentWidget()
                        ? qobject_cast<QBoxLayout*>(options->parentWidget()->layout())
                        : nullptr) {
        button->setParent(options->parentWidget());
        // The button is inserted right after Options.
        row->insertWidget(row->indexOf(options) + 1, button);
    } else {
        button->hide();
    }

    struct Entry {
        QWidget* window;
        int text;
        QKeySequence keys;
        const char* name;
    };
    const Entry entries[] = {
        {collection, kTextMyCollection, QKeySequence(QStringLiteral("Ctrl+Alt+C")), "MICollection"},
        {needs, kTextDeckNeeds, QKeySequence(QStringLiteral("Ctrl+Alt+N")), "MIDeckNeeds"},
        {together, kTextDecksTogether, QKeySequence(QStringLiteral("Ctrl+Alt+B")),
         "MIDecksTogether"},
    };
    std::vector<std::pair<QAction*, int>> actions;
    for (const Entry& entry : entries) {
        auto* action = new QAction(&window);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcut(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QWidget* tool = entry.window;
        // An already open window is raised and activated rather than opened twice.
        QObject::connect(action, &QAction::triggered, tool, [tool] {
            tool->show();
            tool->raise();
            tool->activateWindow();
        });
        // Adding the action to the main window makes its shortcut work even when the menu button
        // is hidden.
        window.addAction(action);
        menu->addAction(action);
        actions.emplace_back(action, entry.text);
    }
    // The list of actions and text numbers is copied into the lambda, so it stays valid after this
    // function returns.
    auto applyLanguage = [button, actions] {
        button->setText(FromModel(GUIText(kTextCollectionButton)));
        button->setAccessibleName(FromModel(GUIText(kTextMyCollection)));
        button->setToolTip(button->accessibleName());
        for (const auto& [action, text] : actions)
            action->setText(FromModel(GUIText(text) + "..."));
    };
    applyLanguage();
    // The button is the context, so relabelling stops once it is destroyed.
    QObject::connect(&context.Language, &TEditorLanguage::InterfaceChanged, button, applyLanguage);
}

} // namespace tallowmere
