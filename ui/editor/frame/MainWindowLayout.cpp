// The bars of the main window: the toolbar of deck commands, the page bar with the window
// toggles and the two language pairs, and the view bar with the filter and sort menus.
#include "AppLanguages.h"
#include "ChoiceButton.h"
#include "DeckFileCommands.h"
#include "EditorActions.h"
#include "FilterMenus.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "Pictures.h"
#include "ToolWindowSet.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <utility>

namespace tallowmere {

namespace {

// Opens a toolbar button's menu from the keyboard with the keys that open menus and lists
// elsewhere: Alt+Down, F4, the menu key and Shift+F10. A button's own click stays its command.
class TMenuKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on every button that ActionButton makes, but only key presses on tool buttons are
    // looked at. Returning false passes the event on to the button, so Space and Enter still run
    // its command.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!button || event->type() != QEvent::KeyPress)
            return false;
        // A menu can come from the button itself or from its default action's menu. A button with
        // neither lets these keys through unchanged.
        const bool hasMenu =
            button->menu() || (button->defaultAction() && button->defaultAction()->menu());
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that Alt with the keypad's Down arrow still counts as
        // Alt+Down. Any other extra modifier, such as Ctrl+Alt+Down, does not match.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool opens = (key->key() == Qt::Key_Down && mods == Qt::AltModifier) ||
                           (key->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                           (key->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
                           (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
        if (!hasMenu || !opens)
            return false;
        // Returning true consumes the key, so the button does not also react to it.
        button->showMenu();
        return true;
    }
};

// Through setDefaultAction the button takes its text, icon, enabled state and trigger from the
// action, and follows later changes to them.
QToolButton* ActionButton(QWidget* parent, QAction* action, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setDefaultAction(action);
    // A screen reader says the command's keys: the action's shortcut is not the button's.
    auto describeKeys = [button, action] {
        // When the action has no shortcut, the description is left as it was rather than cleared.
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        if (!keys.isEmpty())
            button->setAccessibleDescription(keys);
    };
    // The description is rebuilt on every change of the action, so a shortcut changed later still
    // reaches the screen reader. The button is the context object, so the connection ends when the
    // button is destroyed.
    QObject::connect(action, &QAction::changed, button, describeKeys);
    describeKeys();
    // One filter object is shared by all these buttons. It is created on first use and parented to
    // the application, so a QCoreApplication must exist before the first button is built.
    static TMenuKeys* menuKeys = nullptr;
    if (!menuKeys)
        menuKeys = new TMenuKeys(QCoreApplication::instance());
    button->installEventFilter(menuKeys);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(20, 20));
    button->setMinimumWidth(52);
    return button;
}

QToolButton* RadioButton(QWidget* parent, const char* name, QButtonGroup* group,
                         QAccessible::Role role) {
    // The button is checkable and joins the group. A QButtonGroup is exclusive by default, so
    // checking one button unchecks the others.
    auto* button = new TChoiceButton(role, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    group->addButton(button);
    return button;
}

// A button that drops its menu down just below itself.
QToolButton* MenuButton(QWidget* parent, const char* name, QMenu* menu, TToolbarGlyph glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setMenu(menu);
    // A click opens the menu at once, because the button has no command of its own.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(ToolbarIcon(glyph));
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Needs actions_ and fileCommands_ to exist already, since both are dereferenced here. The order
// of the add calls is the left-to-right order of the buttons.
QWidget* TfmMain::BuildToolbar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("PAMainButtons");
    bar->setFixedHeight(44 + 8);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);
    auto add = [&](TEditorAction action, const char* name) {
        row->addWidget(ActionButton(bar, actions_->Get(action), name));
    };
    add(TEditorAction::New, "SBNew");
    add(TEditorAction::Open, "SBOpen");
    // A narrow arrow beside Open that drops down the recent-files menu held by the file commands.
    openRecent_ = new QToolButton(bar);
    openRecent_->setObjectName("SBOpenMRU");
    openRecent_->setIcon(ToolbarIcon(TToolbarGlyph::DropDown));
    openRecent_->setAutoRaise(true);
    openRecent_->setFixedWidth(18);
    openRecent_->setMenu(fileCommands_->RecentFilesMenu());
    openRecent_->setPopupMode(QToolButton::InstantPopup);
    // The icon is already the drop-down glyph, so Qt's own menu arrow is hidden to avoid showing
    // two arrows.
    openRecent_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    row->addWidget(openRecent_);
    add(TEditorAction::Save, "SBSave");
    add(TEditorAction::SaveAs, "SBSaveAs");
    // The step the button takes is named for the screen reader too.
    for (auto [action, name] :
         {std::pair{actions_->Undo(), "SBUndo"}, std::pair{actions_->Redo(), "SBRedo"}}) {
        QToolButton* button = ActionButton(bar, action, name);
        // Pictures alone, as in most editors: their tooltips name the step, and the row of
        // captions keeps room in French at the window's smallest width.
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setMinimumWidth(32);
        auto describe = [button, action] { button->setAccessibleDescription(action->toolTip()); };
        // This handler is connected after ActionButton's shortcut handler, so on each change the
        // tooltip is written last and replaces the shortcut text as the description.
        connect(action, &QAction::changed, button, describe);
        describe();
        row->addWidget(button);
    }
    add(TEditorAction::Check, "SBCheck");
    add(TEditorAction::Print, "SBPrint");
    add(TEditorAction::Import, "SBImport");
    add(TEditorAction::Export, "SBExport");
    add(TEditorAction::Options, "SBOptions");
    // The stretch pushes About and Exit to the right end of the row.
    row->addStretch(1);
    add(TEditorAction::About, "SBAbout");
    add(TEditorAction::Exit, "SBExit");
    return bar;
}

QWidget* TfmMain::BuildPageBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("PAVersions");
    bar->setFixedHeight(31);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(2);
    pageButtons_ = new QButtonGroup(this);
    const char* pageNames[] = {"SBGeneralPage", "SBFreePeoplePage", "SBShadowPage"};
    // The ids 0, 1 and 2 follow the same order as the enumerators of TEditorPage: General,
    // FreePeoples, Shadow.
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = RadioButton(bar, pageNames[i], pageButtons_, QAccessible::PageTab);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        pageButtons_->setId(button, i);
        row->addWidget(button);
    }
    pageButtons_->button(0)->setChecked(true);
    row->addStretch(1);
    // The toggles are created by the tool window set and moved into this row by addWidget. The
    // Filters toggle is placed in the view bar instead.
    for (TToolWindow kind : {TToolWindow::Statistics, TToolWindow::CardDisplay, TToolWindow::Notes,
                             TToolWindow::ScratchPad})
        row->addWidget(toolWindows_->Toggle(kind));
    row->addSpacing(8);

    // Each pair gets its own group, so the card language and the interface language are each
    // exclusive on their own. French starts checked, and FirstShow later checks the button the
    // settings name.
    auto flagPair = [&](QLabel*& label, const char* labelName, QToolButton*& french,
                        const char* frenchName, QToolButton*& english, const char* englishName) {
        label = new QLabel(bar);
        label->setObjectName(labelName);
        auto* group = new QButtonGroup(this);
        french = RadioButton(bar, frenchName, group, QAccessible::RadioButton);
        french->setIcon(LanguageFlagIcon(true));
        english = RadioButton(bar, englishName, group, QAccessible::RadioButton);
        english->setIcon(LanguageFlagIcon(false));
        french->setChecked(true);
        // As its buddy, the French button receives focus when the label's mnemonic is used.
        label->setBuddy(french);
        row->addWidget(label);
        row->addWidget(french);
        row->addWidget(english);
    };
    flagPair(cardsLabel_, "LACardTitle", titleVF_, "SBTitleVF", titleVO_, "SBTitleVO");
    row->addSpacing(8);
    flagPair(interfaceLabel_, "Label26", guiVF_, "SBGUIVF", guiVO_, "SBGUIVO");
    interfaceLabel_->setText(QStringLiteral("Interface :"));
    return bar;
}

// Needs menus_ and toolWindows_. The three menu buttons sit on the left, and the Filters toggle is
// pushed to the right end.
QWidget* TfmMain::BuildViewBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName("PAViewButtons");
    bar->setFixedHeight(27);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(2);
    blockFilter_ = MenuButton(bar, "SBBlockFilter", menus_->Blocks(), TToolbarGlyph::BlockFilter);
    excludeFilter_ =
        MenuButton(bar, "SBExcludeFilter", menus_->Exclude(), TToolbarGlyph::ExcludeFilter);
    sortOrder_ = MenuButton(bar, "SBSortOrder", menus_->SortOrder(), TToolbarGlyph::SortOrder);
    row->addWidget(blockFilter_);
    row->addWidget(excludeFilter_);
    row->addWidget(sortOrder_);
    row->addStretch(1);
    row->addWidget(toolWindows_->Toggle(TToolWindow::Filters));
    return bar;
}

} // namespace tallowmere
