// Parlwick, the translators' card browser: the catalogue in one grid, the chosen card shown with
// its English and its French texts side by side. Reads Tallowmere.INI, writes only Parlwick.ini.
#include "AppLanguages.h"
#include "Configuration.h"
#include "MessageBoxes.h"
#include "ParlwickStart.h"
#include "ParlwickWindow.h"
#include "Pictures.h"
#include "QtTranslations.h"
#include "ScreenArea.h"
#include "Startup.h"

#include <QApplication>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Whatever the screen and its scale, no window or dialog opens partly off it.
    tallowmere::KeepEveryWindowOnScreen();
    QApplication::setApplicationName("Parlwick");
    QGuiApplication::setDesktopFileName("parlwick");
    QApplication::setWindowIcon(tallowmere::AppIcon(tallowmere::TAppIcon::Parlwick));
    tallowmere::RegisterFontSubstitutes();
    std::string programDir;
    try {
        // The catalogue and the settings are read from the program's folder, never the working one.
        programDir = tallowmere::ExecutableDir();
    } catch (const std::exception& e) {
        tallowmere::ShowErrorBox(nullptr, e.what());
        return 1;
    }

    tallowmere::TdmConfiguration config;
    const auto window = tallowmere::parlwick::StartParlwick(
        config, programDir, tallowmere::UserConfigDir(), tallowmere::RealConfigDisk());
    if (!window) {
        return 1;
    }
    tallowmere::ApplyQtTranslations(tallowmere::InterfaceLanguage());
    window->show();
    return QApplication::exec();
}
