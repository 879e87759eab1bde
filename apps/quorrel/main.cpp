// Quorrel: one text report of the deck files chosen under a folder.
#include "QuorrelWindow.h"

#include <QApplication>
#include <filesystem>
#include <string>

namespace {

// The catalogue is read from the program's own folder, never from the working folder.
std::string ProgramFolder(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0, ec);
    }
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorrel");
    tallowmere::quorrel::TfmMain window(ProgramFolder(argv[0]));
    window.show();
    return QApplication::exec();
}
