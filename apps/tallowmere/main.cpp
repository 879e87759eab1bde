// Tallowmere, the deck editor. Loads the settings and the catalogue from the program's own
// folder behind the progress window, then shows the editor; a deck named on the command line is
// opened as Open opens it.
#include "AppLanguages.h"
#include "Configuration.h"
#include "EditorTools.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "ProgressWindow.h"
#include "QtTranslations.h"
#include "Startup.h"
#include "StartupUi.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallowmere");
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
    if (arguments.size() > 1) {
        const std::string deck = tallowmere::ToNativePath(arguments.at(1));
        QTimer::singleShot(0, &window, [&window, deck] { window.OpenDeckFile(deck); });
    }
    return QApplication::exec();
}
