// A Tallowmere instance for the recovery tests to kill: the editor window with its recovery copy
// installed as the program installs it, started on a program folder and a deck. It changes the
// deck's title, prints the copy's path once the copy is written, then runs until it is killed.
//
//     recovery_child <program folder> <deck file> <new deck title>
#include "Configuration.h"
#include "DeckDocument.h"
#include "DeckFileCommands.h"
#include "MainWindow.h"
#include "RecoveryCopy.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>

using namespace tallowmere;

namespace {

class StderrStartupUi : public IStartupUi {
public:
    void ShowError(const std::string& message) override {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    void RequestQuit() override {}
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: recovery_child <program folder> <deck file> <new deck title>\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallowmere");
    TdmConfiguration config;
    StderrStartupUi ui;
    if (!config.DataModuleCreate(argv[1], TScreenSize{}, ui))
        return 2;
    TfmMain window(config);
    TRecoveryCopy& copy = InstallRecoveryCopy(window);
    QObject::connect(&copy, &TRecoveryCopy::Written, [](const QString& path) {
        std::printf("%s\n", path.toUtf8().constData());
        std::fflush(stdout);
    });
    QObject::connect(&copy, &TRecoveryCopy::Failed, [](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    });
    window.show();
    const std::string deck = argv[2];
    const std::string title = argv[3];
    QTimer::singleShot(0, &window, [&window, deck, title] {
        window.FileCommands().LoadAndShow(deck);
        window.Document().SetGeneralField(TGeneralField::DeckTitle, title);
    });
    return QApplication::exec();
}
