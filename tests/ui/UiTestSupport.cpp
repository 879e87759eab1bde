#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>

namespace tallowmere::test {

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

} // namespace tallowmere::test
