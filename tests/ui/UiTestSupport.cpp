#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>

// Qt sends accessibility events only while the platform's screen reader bridge is active, and
// the offscreen platform's bridge never is. Qt keeps the switch in its platform layer, which
// ships no headers; the log switches it through the library's exported entry points, as a
// screen reader connecting would.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace tallowmere::test {
namespace {
void SetAccessibilityActive(bool active) {
    if (QGuiApplicationPrivate::platform_integration) {
        if (QPlatformAccessibility* bridge =
                QGuiApplicationPrivate::platform_integration->accessibility()) {
            bridge->setActive(active);
        }
    }
}
} // namespace

MessageBoxWatcher::MessageBoxWatcher() : timer_(startTimer(10)) {}

MessageBoxWatcher::~MessageBoxWatcher() {
    killTimer(timer_);
}

void MessageBoxWatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    boxes_.append({box->icon(), box->text(), static_cast<int>(box->buttons().size())});
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
}

namespace {
AccessibleEventLog* activeLog = nullptr;
}

AccessibleEventLog::AccessibleEventLog() {
    activeLog = this;
    QAccessible::installUpdateHandler(&AccessibleEventLog::Record);
    SetAccessibilityActive(true);
}

AccessibleEventLog::~AccessibleEventLog() {
    SetAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    activeLog = nullptr;
}

void AccessibleEventLog::Record(QAccessibleEvent* event) {
    if (!activeLog) {
        return;
    }
    Event recorded{event->type(), QString(), QAccessible::State(), false, QString()};
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        recorded.name = iface->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::StateChanged) {
        recorded.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        recorded.name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    // The widget the event is about: its own object, or for a part that is no widget (a link
    // of a text) the nearest widget holding it.
    QObject* object = event->object();
    for (QAccessibleInterface* iface = event->accessibleInterface(); !object && iface;
         iface = iface->parent())
        object = iface->object();
    if (object) {
        recorded.objectName = object->objectName().isEmpty()
                                  ? QString::fromLatin1(object->metaObject()->className())
                                  : object->objectName();
        if (event->child() >= 0)
            recorded.objectName += QLatin1String(" child ") + QString::number(event->child());
        if (QWidget* focus = QApplication::focusWidget())
            recorded.objectName +=
                QLatin1String(" (keys in ") + focus->objectName() + QLatin1Char(')');
        QWidget* focus = QApplication::focusWidget();
        if (event->type() == QAccessible::Focus && focus && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            recorded.hadKeyboardFocus = widget == focus || focus->isAncestorOf(widget) ||
                                        focus->focusProxy() == widget ||
                                        widget->focusProxy() == focus;
        }
    }
    activeLog->events_.append(recorded);
}

QStringList AccessibleEventLog::FocusAwayFromKeyboard() const {
    QStringList names;
    for (const Event& event : events_) {
        if (event.type == QAccessible::Focus && !event.hadKeyboardFocus) {
            names << event.objectName + QLatin1String(": ") + event.name;
        }
    }
    return names;
}

QStringList AccessibleEventLog::Announcements() const {
    QStringList texts;
    for (const Event& event : events_) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event.type == QAccessible::Announcement) {
#else
        if (event.type == QAccessible::Alert) {
#endif
            texts << event.name;
        }
    }
    return texts;
}

QStringList AccessibleEventLog::CheckStateChanges() const {
    QStringList names;
    for (const Event& event : events_) {
        if (event.type == QAccessible::StateChanged && event.changed.checked) {
            names << event.name;
        }
    }
    return names;
}

} // namespace tallowmere::test
