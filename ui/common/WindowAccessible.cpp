#include "WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tallowmere {

namespace {

// Asked for the plain widget class only: dialogs and main windows have met Qt's own
// interfaces before their search comes down to it.
QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || widget->windowType() == Qt::Popup ||
        widget->windowType() == Qt::ToolTip)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void InstallWindowRoles() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(WindowFactory);
}

} // namespace tallowmere
