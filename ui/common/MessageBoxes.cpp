/*
 * Shows modal message boxes with one OK button and the application name as title. The Windows-1252
 * message is converted to Unicode first.
 */
#include "MessageBoxes.h"

#include "ModelText.h"

#include <QApplication>
#include <QMessageBox>

namespace tallowmere {
namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const std::string& message) {
    QMessageBox box(icon, QApplication::applicationName(), FromModel(message), QMessageBox::Ok,
                    parent);
    box.setObjectName(icon == QMessageBox::Critical ? "errorBox" : "warningBox");
    // Blocks until the user closes the box; the stack-held box is destroyed when ShowBox returns.
    box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const std::string& cp1252Message) {
    ShowBox(parent, QMessageBox::Critical, cp1252Message);
}

void ShowWarningBox(QWidget* parent, const std::string& cp1252Message) {
    ShowBox(parent, QMessageBox::Warning, cp1252Message);
}

} // namespace tallowmere
