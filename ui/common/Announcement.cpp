#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace tallowmere {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QWidget& source, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    QAccessibleAnnouncementEvent event(&source, text);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// Before Qt 6.8 there is no announcement a reader hears over AT-SPI. What readers do speak is
// an alert appearing: each window keeps one such alert, drawn nowhere, named by the text of the
// moment and shown afresh for each announcement.
class TAnnouncementAlert : public QWidget {
public:
    explicit TAnnouncementAlert(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("ScreenReaderAnnouncement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface* AlertFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() &&
        object->objectName() == QStringLiteral("ScreenReaderAnnouncement") &&
        dynamic_cast<TAnnouncementAlert*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

TAnnouncementAlert& AlertOf(QWidget& source) {
    static const bool installed = [] {
        QAccessible::installFactory(&AlertFactory);
        return true;
    }();
    (void)installed;
    QWidget* window = source.window();
    for (QObject* child : window->children())
        if (auto* alert = dynamic_cast<TAnnouncementAlert*>(child))
            return *alert;
    auto* alert = new TAnnouncementAlert(window);
    alert->hide();
    return *alert;
}

} // namespace

void Announce(QWidget& source, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    TAnnouncementAlert& alert = AlertOf(source);
    alert.hide();
    alert.setAccessibleName(text);
    alert.show();
    alert.lower();
    QAccessibleEvent event(&alert, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

#endif

} // namespace tallowmere
