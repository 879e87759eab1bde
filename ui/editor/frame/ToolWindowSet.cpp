#include "ToolWindowSet.h"

#include "AccessibleRoles.h"
#include "AppLanguages.h"
#include "Configuration.h"
#include "ModelText.h"
#include "Pictures.h"
#include "ScreenArea.h"
#include "WindowRound.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace tallowmere {

namespace {

struct Placement {
    bool* visible;
    int* left;
    int* top;
    int* height; // null: the window keeps its own size
    int* width;
};

Placement PlacementOf(TdmConfiguration& c, TToolWindow kind) {
    switch (kind) {
    case TToolWindow::Filters:
        return {&c.FilterFormVisible, &c.FilterFormLeft, &c.FilterFormTop, nullptr, nullptr};
    case TToolWindow::Statistics:
        return {&c.StatisticsFormVisible, &c.StatisticsFormLeft, &c.StatisticsFormTop, nullptr,
                nullptr};
    case TToolWindow::CardDisplay:
        return {&c.CardDisplayFormVisible, &c.CardDisplayFormLeft, &c.CardDisplayFormTop, nullptr,
                nullptr};
    case TToolWindow::Notes:
        return {&c.NotesFormVisible, &c.NotesFormLeft, &c.NotesFormTop, &c.NotesFormHeight,
                &c.NotesFormWidth};
    case TToolWindow::ScratchPad:
        break;
    }
    return {&c.ScratchFormVisible, &c.ScratchFormLeft, &c.ScratchFormTop, &c.ScratchFormHeight,
            &c.ScratchFormWidth};
}

constexpr const char* kToggleProperty = "tallowmereToolWindowToggle";

// A toggle as a screen reader presses it. Qt offers a checkable button's "toggle" action alone,
// and that flips the mark without a click: the window would stay as it was. Both actions click.
class TToolWindowToggleAccessible : public QAccessibleWidget {
public:
    explicit TToolWindowToggleAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Button()->accessibleName().isEmpty() ? Button()->text()
                                                        : Button()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList({pressAction(), toggleAction()}) << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            if (Button()->isEnabled())
                Button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* ToggleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QToolButton") && object &&
        object->property(kToggleProperty).toBool())
        return new TToolWindowToggleAccessible(static_cast<QToolButton*>(object));
    return nullptr;
}

struct ToggleRow {
    const char* name;
    int entry; // 0: the fixed caption
    const char* fixed;
    TToolbarGlyph glyph;
};

constexpr ToggleRow kToggles[kToolWindowCount] = {
    {"SBShowFilters", 222, "", TToolbarGlyph::Filters},
    {"SBShowStats", 175, "", TToolbarGlyph::Statistics},
    {"SBShowCard", 197, "", TToolbarGlyph::CardDisplay},
    {"SBShowNotes", 0, "Notes", TToolbarGlyph::Notes},
    {"SBShowScratchPad", 0, "Scratch pad", TToolbarGlyph::ScratchPad},
};

// A kept position that no screen shows any more brings the window back to the main screen.
QPoint OnScreen(QPoint kept, QSize size) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(QRect(kept, size)))
            return kept;
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary
               ? primary->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2)
               : kept;
}

} // namespace

TToolWindowSet::TToolWindowSet(TdmConfiguration& config, QWidget* mainWindow)
    : QObject(mainWindow), config_(config), main_(mainWindow) {
    QAccessible::installFactory(ToggleFactory);
    InstallAccessibleRoles();
    for (int i = 0; i < kToolWindowCount; ++i) {
        auto* toggle = new QToolButton(mainWindow);
        toggle->setProperty(kToggleProperty, true);
        toggle->setObjectName(kToggles[i].name);
        toggle->setCheckable(true);
        toggle->setAutoRaise(true);
        toggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toggle->setIcon(ToolbarIcon(kToggles[i].glyph));
        toggle->setEnabled(false);
        const auto kind = static_cast<TToolWindow>(i);
        connect(toggle, &QToolButton::clicked, this,
                [this, kind](bool down) { OnToggled(kind, down); });
        toggles_[static_cast<std::size_t>(i)] = toggle;
    }
    // The tool windows hold check boxes and menus of their own: the keyboard goes round them.
    InstallWindowRoundKeys(
        main_, [this] { return std::vector<QWidget*>(windows_.begin(), windows_.end()); });
    ApplyLanguage();
}

void TToolWindowSet::SetWindow(TToolWindow kind, QWidget* window, IToolWindowSettings* settings) {
    windows_[Index(kind)] = window;
    settings_[Index(kind)] = settings;
    toggles_[Index(kind)]->setEnabled(window != nullptr);
    if (window)
        window->installEventFilter(this);
}

void TToolWindowSet::ApplyLanguage() {
    for (int i = 0; i < kToolWindowCount; ++i) {
        QToolButton* toggle = toggles_[static_cast<std::size_t>(i)];
        const QString caption = kToggles[i].entry ? FromModel(GUIText(kToggles[i].entry))
                                                  : QString::fromLatin1(kToggles[i].fixed);
        toggle->setText(caption);
        toggle->setAccessibleName(caption);
        toggle->setToolTip(caption);
    }
}

void TToolWindowSet::OnToggled(TToolWindow kind, bool down) {
    QWidget* window = windows_[Index(kind)];
    if (!window)
        return;
    window->setVisible(down);
    if (down) {
        // Opened by the user, beside the other tool windows rather than over one where the
        // screen has room; once more when its layout has settled. At start-up each comes back
        // where it was left.
        const auto beside = [this, window] {
            KeepOnScreenBeside(*window,
                               std::vector<const QWidget*>(windows_.begin(), windows_.end()));
        };
        beside();
        QTimer::singleShot(0, window, beside);
        window->raise();
    }
    Store(kind);
    try {
        Write(kind);
    } catch (const std::exception&) {
        // The placement is kept in memory and written again at close.
    }
}

void TToolWindowSet::Store(TToolWindow kind) {
    QWidget* window = windows_[Index(kind)];
    if (!window)
        return;
    const Placement p = PlacementOf(config_, kind);
    *p.visible = window->isVisible();
    *p.left = window->x();
    *p.top = window->y();
    if (p.height) {
        *p.height = window->height();
        *p.width = window->width();
    }
    if (settings_[Index(kind)])
        settings_[Index(kind)]->StoreSettings(config_);
}

void TToolWindowSet::Write(TToolWindow kind) const {
    switch (kind) {
    case TToolWindow::Filters:
        config_.SaveFilterFormPlacement();
        break;
    case TToolWindow::Statistics:
        config_.SaveStatisticsFormPlacement();
        break;
    case TToolWindow::CardDisplay:
        config_.SaveCardDisplayPlacement();
        break;
    case TToolWindow::Notes:
        config_.SaveNotesFormPlacement();
        break;
    case TToolWindow::ScratchPad:
        config_.SaveScratchFormPlacement();
        break;
    }
}

void TToolWindowSet::RestoreAll() {
    for (int i = 0; i < kToolWindowCount; ++i) {
        const auto kind = static_cast<TToolWindow>(i);
        QWidget* window = windows_[Index(kind)];
        if (!window)
            continue;
        const Placement p = PlacementOf(config_, kind);
        if (p.height)
            window->resize(*p.width, *p.height);
        window->move(OnScreen(QPoint(*p.left, *p.top), window->size()));
        if (settings_[Index(kind)])
            settings_[Index(kind)]->RestoreSettings(config_);
        window->setVisible(*p.visible);
        toggles_[Index(kind)]->setChecked(*p.visible);
    }
}

void TToolWindowSet::SaveAll() {
    for (int i = 0; i < kToolWindowCount; ++i) {
        const auto kind = static_cast<TToolWindow>(i);
        if (!windows_[Index(kind)])
            continue;
        Store(kind);
        try {
            Write(kind);
        } catch (const std::exception&) {
            // Closing never stops on a setting that cannot be written.
        }
    }
}

bool TToolWindowSet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // A window opens wholly on its screen, whatever its kept place or its size in this
        // language and at this scale: once now, and once more when its layout has settled.
        auto* window = static_cast<QWidget*>(watched);
        KeepWhollyOnScreen(*window);
        QTimer::singleShot(0, window, [window] { KeepWhollyOnScreen(*window); });
    }
    if (event->type() == QEvent::Close) {
        // The window's own close box releases its toggle; nothing is written then.
        for (int i = 0; i < kToolWindowCount; ++i)
            if (windows_[static_cast<std::size_t>(i)] == watched)
                toggles_[static_cast<std::size_t>(i)]->setChecked(false);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tallowmere
