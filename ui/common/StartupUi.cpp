/*
 * Forwards start-up errors to a message box over the given parent and queues the application's
 * quit, remembering that one was asked for.
 */
#include "StartupUi.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tallowmere {

void TStartupMessages::ShowError(const std::string& cp1252Message) {
    ShowErrorBox(parent_, cp1252Message);
}

void TStartupMessages::RequestQuit() {
    quitRequested_ = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

} // namespace tallowmere
