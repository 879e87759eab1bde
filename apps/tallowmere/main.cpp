// Tallowmere, the deck editor. Loads the settings and the catalogue from the program's own
// folder behind the progress window, then shows the editor; a deck named on the command line is
// opened as Open opens it.
#include "AppLanguages.h"
#include "Configuration.h"
#include "EditorTools.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "Pictures.h"
#include "ProgressWindow.h"
#include "QtTranslations.h"
#include "RecoveryPrompt.h"
#include "ScreenArea.h"
#include "Startup.h"
#include "StartupUi.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Whatever the screen and its scale, no window or dialog opens partly off it.
    tallowmere::KeepEveryWindowOnScreen();
    QApplication::setApplicationName("Tallowmere");
    QApplication::setWindowIcon(tallowmere::AppIcon(tallowmere::TAppIcon::Tallowmere));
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
    tallowmere::TScreenSize screen;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = {primary->size().width(), primary->size().height()};
    {
        tallowmere::TfmProgress progress;
        tallowmere::TStartupMessages messages;
        if (!config.DataModuleCreate(programDir, screen, messages, &progress))
            return 1;
    }
    tallowmere::ApplyQtTranslations(tallowmere::InterfaceLanguage());

    tallowmere::TfmMain window(config);
    tallowmere::CreateEditorTools(window);
    window.show();
    const QStringList arguments = QApplication::arguments();
    std::string deck;
    if (arguments.size() > 1) {
        // The deck keeps its full path: the status bar, the recent files and Save all use it.
        deck = tallowmere::ToNativePath(QFileInfo(arguments.at(1)).absoluteFilePath());
    }
    // Work a crash or a power cut interrupted is offered first; the deck named on the command
    // line opens once that question is answered, unless work was restored.
    QTimer::singleShot(0, &window, [&window, deck] { tallowmere::OpenAtStart(window, deck); });
    return QApplication::exec();
}
