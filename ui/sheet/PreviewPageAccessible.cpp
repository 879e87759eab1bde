#include "PreviewPageAccessible.h"

#include <QWidget>

namespace tallowmere {

namespace {

// The page area is Qt's own viewport widget, known only by the name the preview gives it.
QAccessibleInterface* PreviewPageFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget") && object && object->isWidgetType() &&
        object->objectName() == QLatin1String(TPreviewPageAccessible::kPageName))
        return new TPreviewPageAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

TPreviewPageAccessible::TPreviewPageAccessible(QWidget* page)
    : QAccessibleWidget(page, QAccessible::Graphic) {}

void TPreviewPageAccessible::Install() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(PreviewPageFactory);
}

} // namespace tallowmere
