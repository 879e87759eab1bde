/*
 * Installs a factory that gives Qt two accessible interfaces: a tab bar whose tabs are children
 * with a selected state, and a window role for top-level plain widgets. The tab bar interface
 * creates each tab's interface lazily and registers it with Qt. It keeps the id by index, so the
 * same interface comes back each time, and deletes them all in its destructor. Each tab holds a
 * guarded pointer to its bar and an index, so it turns invalid when the bar goes or no longer has
 * that many tabs.
 */
#include "AccessibleRoles.h"

#include "Mnemonic.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <utility>

namespace tallowmere {

namespace {

// One tab of a bar; not an object of its own, so its bar owns it.
class TTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // Every member that reads the bar checks this first, since a registered tab interface stays
    // alive after its bar shrinks or is destroyed.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return bar_ && bar_->window() ? bar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // The parent is the bar's interface, which TTabBarAccessible::indexOfChild compares with
        // itself before accepting a child.
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return WithoutMnemonic(bar_->tabText(index_));
        if (t == QAccessible::Description)
            return bar_->tabToolTip(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(index_);
        // tabRect is in the bar's coordinates and accessibility wants screen coordinates, so only
        // the top-left corner is mapped to global and the size stays.
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        // Only the current tab is selected, and it counts as focused only while the bar itself has
        // the keyboard.
        const bool current = bar_->currentIndex() == index_;
        s.selectable = true;
        s.selected = current;
        s.focusable = true;
        s.focused = current && bar_->hasFocus();
        s.disabled = !bar_->isTabEnabled(index_);
        // A hidden bar makes every tab invisible, whatever each tab's own visibility.
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered, so a reader can press a tab.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Pressing a disabled or vanished tab does nothing; an enabled one becomes current, as
        // with a click.
        if (name == pressAction() && isValid() && bar_->isTabEnabled(index_))
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Index() const { return index_; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

class TTabBarAccessible : public QAccessibleWidget {
public:
    explicit TTabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TTabBarAccessible() override {
        // The tabs have no object whose destruction would remove their interfaces, so each id
        // registered by child is deleted here with the bar's interface.
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Bar()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Bar()->count())
            return nullptr;
        // The interface already registered for this index is reused, so asking twice yields the
        // same one.
        if (const auto found = tabs_.constFind(index); found != tabs_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* tab = new TTabAccessible(Bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Role and parent are checked before the static cast, so only a tab of this very bar is
        // cast.
        if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
            return -1;
        return static_cast<const TTabAccessible*>(child)->Index();
    }
    QAccessibleInterface* focusChild() const override {
        // On an empty bar currentIndex is -1, which child's bounds check turns into nullptr.
        return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
    mutable QHash<int, QAccessible::Id> tabs_;
};

// Asked for the plain widget class only: dialogs and main windows have met Qt's own
// interfaces before their search comes down to it.
QAccessibleInterface* RolesFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    // A tab bar gets the tab list interface whatever it is a window of.
    if (className == QLatin1String("QTabBar"))
        return new TTabBarAccessible(static_cast<QTabBar*>(object));
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Popups and tooltips keep Qt's default interface; any other top-level plain widget is read as
    // a window.
    if (!widget->isWindow() || widget->windowType() == Qt::Popup ||
        widget->windowType() == Qt::ToolTip)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void InstallAccessibleRoles() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(RolesFactory);
}

} // namespace tallowmere
