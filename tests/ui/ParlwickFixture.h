// Parlwick started headless over a program folder of its own, as the Parlwick tests start it.
#pragma once

#include "ConfigLocation.h"
#include "Configuration.h"
#include "ParlwickStart.h"
#include "ParlwickWindow.h"
#include "TestSupport.h"

#include <QTest>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace tallowmere::test {

// The disk as it is, except for folders a test declares read-only (the tests may run as root,
// whom permission bits do not stop).
class TestDisk : public IConfigDisk {
public:
    bool FileExists(const std::string& path) const override {
        return RealConfigDisk().FileExists(path);
    }
    bool FolderWritable(const std::string& folder) const override {
        return readOnly.count(folder) == 0 && RealConfigDisk().FolderWritable(folder);
    }
    bool MakeFolder(const std::string& folder) override {
        return RealConfigDisk().MakeFolder(folder);
    }
    bool CopyFile(const std::string& from, const std::string& to) override {
        return RealConfigDisk().CopyFile(from, to);
    }
    std::set<std::string> readOnly;
};

// A program folder with the sample catalogue and its side files, a user's home, and Parlwick
// started from them.
struct ParlwickFixture {
    TempDir program;
    TempDir home;
    TestDisk disk;
    TdmConfiguration config;
    std::unique_ptr<parlwick::TfmMain> window;

    explicit ParlwickFixture(bool withCatalogue = true) {
        if (withCatalogue) {
            for (const char* name : {"CardList.dat", "Collection.txt", "CardImages.txt"}) {
                std::filesystem::copy_file(BinPath(name), program.Path() / name);
            }
        }
    }
    std::string ProgramDir() const { return program.Path().string() + "/"; }
    std::string UserDir() const { return home.Path().string() + "/.config/tallowmere/"; }
    std::string Ini() const { return ProgramDir() + "Tallowmere.INI"; }
    std::string Placement() const { return ProgramDir() + "Parlwick.ini"; }

    parlwick::TfmMain* Start() {
        window = parlwick::StartParlwick(config, ProgramDir(), UserDir(), disk);
        return window.get();
    }
    parlwick::TfmMain& Open() {
        if (!Start()) {
            qFatal("Parlwick did not start");
        }
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qFatal("the window never showed");
        }
        return *window;
    }
};

} // namespace tallowmere::test
