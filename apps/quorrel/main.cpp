// Quorrel: one text report of the deck files chosen under a folder.
#include "MessageBoxes.h"
#include "Pictures.h"
#include "QuorrelWindow.h"
#include "ScreenArea.h"
#include "Startup.h"

#include <QApplication>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Whatever the screen and its scale, no window or dialog opens partly off it.
    tallowmere::KeepEveryWindowOnScreen();
    QApplication::setApplicationName("Quorrel");
    QGuiApplication::setDesktopFileName("quorrel");
    QApplication::setWindowIcon(tallowmere::AppIcon(tallowmere::TAppIcon::Quorrel));
    std::string programDir;
    try {
        // The catalogue is read from the program's own folder, never from the working folder.
        programDir = tallowmere::ExecutableDir();
    } catch (const std::exception& e) {
        tallowmere::ShowErrorBox(nullptr, e.what());
        return 1;
    }
    tallowmere::quorrel::TfmMain window(programDir);
    window.show();
    return QApplication::exec();
}
