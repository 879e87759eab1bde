// tmtool config show says on standard error which configuration file it read: the one named,
// or the one the programs beside tmtool use (beside them, or the user's copy of an installed
// suite); then which card data files the programs read.
#include "TestSupport.h"
#include "ToolRunner.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using namespace tallowmere;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into old_ before setenv runs, because the pointer getenv returns may
    // not stay valid once the environment changes. An unset variable leaves old_ empty.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was unset before is removed rather than left set to an empty string.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Copying would restore the same variable twice.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not owned. The callers pass string literals, which outlive the object.
    const char* name_;
    std::optional<std::string> old_;
};

// Keeps the '\n'. With no newline, find returns npos, and npos + 1 wraps to 0, so the result is
// "".
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n') + 1);
}

bool Shows(const test::ToolRun& run, const std::string& line) {
    // The '\n' needed in front means the first line of output can never match. The tests check
    // that line with rfind(..., 0) instead.
    return run.out.find("\n" + line + "\n") != std::string::npos;
}

// xdg_ is declared after config_, so it is built once config_'s folder exists and is undone before
// that folder goes. Pointing XDG_CONFIG_HOME at config_ makes the user's copy live under
// config_/tallowmere/.
class ConfigFileShown : public ::testing::Test {
protected:
    std::string ProgramDir() const { return program_.Path().string() + "/"; }
    std::string UserDir() const { return config_.Path().string() + "/tallowmere/"; }

    test::TempDir program_;
    test::TempDir config_;
    ScopedEnv xdg_{"XDG_CONFIG_HOME", config_.Path().string()};
};

TEST_F(ConfigFileShown, TheNamedFileOrItsAbsence) {
    const std::string ini = program_.File("Other.INI");
    auto run = test::RunTmtool({"config", "show", "--ini", ini});
    // A named file that is missing is not an error: the exit code stays 0 and every default is
    // used.
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(FirstLine(run.err), "Configuration file: " + ini + " (not found: every default)\n");

    test::WriteBytes(ini, "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    run = test::RunTmtool({"config", "show", "--ini", ini});
    EXPECT_EQ(FirstLine(run.err), "Configuration file: " + ini + "\n");
    EXPECT_TRUE(Shows(run, "GeneralOptions/GUILanguage=EN"));
}

TEST_F(ConfigFileShown, APortableSuiteReadsTheFileBesideItself) {
    // Both copies exist with different languages, so the EN seen in the output proves which one
    // was read.
    test::WriteBytes(ProgramDir() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    std::filesystem::create_directories(UserDir());
    test::WriteBytes(UserDir() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=FR\r\n");
    const auto run = test::RunTmtool({"config", "show"}, ProgramDir());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(FirstLine(run.err), "Configuration file: " + ProgramDir() + "Tallowmere.INI\n");
    EXPECT_TRUE(Shows(run, "GeneralOptions/GUILanguage=EN"));
}

TEST_F(ConfigFileShown, AnInstalledSuiteReadsTheUsersCopy) {
    // A program folder that cannot be written: one that is not there at all.
    const std::string installed = ProgramDir() + "missing/";
    // Before the user has a copy, the message names the program folder's file as not found, not
    // the user's path.
    auto run = test::RunTmtool({"config", "show"}, installed);
    EXPECT_EQ(FirstLine(run.err),
              "Configuration file: " + installed + "Tallowmere.INI (not found: every default)\n");

    std::filesystem::create_directories(UserDir());
    test::WriteBytes(UserDir() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    run = test::RunTmtool({"config", "show"}, installed);
    EXPECT_EQ(run.code, 0);
    // The user's copy wins for the settings file only.
    EXPECT_EQ(FirstLine(run.err), "Configuration file: " + UserDir() + "Tallowmere.INI\n");
    EXPECT_TRUE(Shows(run, "GeneralOptions/GUILanguage=EN"));
    // The folders the programs offer are still the program's own.
    EXPECT_EQ(run.out.rfind("ImageLibrary/LibraryPath=" + installed + "\n", 0), 0u);
}

TEST_F(ConfigFileShown, APortableSuiteReadsItsCardDataBesideItself) {
    // The catalogue exists, so its line has no "(not found)". The relative CustomFormat name f.txt
    // is resolved against the program folder.
    test::WriteBytes(ProgramDir() + "CardList.dat", "");
    test::WriteBytes(ProgramDir() + "Tallowmere.INI", "[GeneralOptions]\r\nCustomFormat=f.txt\r\n");
    const auto run = test::RunTmtool({"config", "show"}, ProgramDir());
    // Exact equality also proves that standard error has no other lines.
    EXPECT_EQ(run.err, "Configuration file: " + ProgramDir() + "Tallowmere.INI\n" + "Catalogue: " +
                           ProgramDir() + "CardList.dat\n" + "Collection: " + ProgramDir() +
                           "Collection.txt (not found)\n" + "Picture list: " + ProgramDir() +
                           "CardImages.txt (not found)\n" + "Pictures: " + ProgramDir() + "\n" +
                           "Custom format: " + ProgramDir() + "f.txt (not found)\n");
}

TEST_F(ConfigFileShown, AnInstalledSuiteShowsTheUsersFilesAndHomeFolders) {
    test::TempDir home;
    ScopedEnv homeEnv{"HOME", home.Path().string()};
    ScopedEnv dataEnv{"XDG_DATA_HOME", home.Path().string() + "/data"};
    const std::string data = home.Path().string() + "/data/tallowmere/";
    // The marker file makes the suite count as installed, even though its folder can be written,
    // unlike the portable case above.
    test::WriteBytes(ProgramDir() + "installed-copy", "");
    test::WriteBytes(ProgramDir() + "CardList.dat", "");
    test::WriteBytes(ProgramDir() + "CardImages.txt", "");
    // The settings shipped beside the programs, read until the user has a copy of their own.
    test::WriteBytes(ProgramDir() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    // XDG_DATA_HOME decides where the user's data folder is, and the collection there is used in
    // place of the missing one beside the programs.
    std::filesystem::create_directories(data);
    test::WriteBytes(data + "Collection.txt", "");

    const auto run = test::RunTmtool({"config", "show"}, ProgramDir());
    EXPECT_EQ(run.code, 0);
    // Pictures is listed twice, the user's data folder first and then the program folder. No
    // Custom format line appears, because this file sets no CustomFormat.
    EXPECT_EQ(run.err, "Configuration file: " + ProgramDir() +
                           "Tallowmere.INI\n"
                           "Catalogue: " +
                           ProgramDir() + "CardList.dat\nCollection: " + data +
                           "Collection.txt\nPicture list: " + ProgramDir() +
                           "CardImages.txt\nPictures: " + data + "\nPictures: " + ProgramDir() +
                           "\n");
    // The folders the file dialogs open in are the user's home, as in the programs.
    EXPECT_TRUE(Shows(run, "DefaultDirectories/OpenDir=" + home.Path().string() + "/"));
    // The library path is still the program folder, and it is the first line of standard output.
    EXPECT_EQ(run.out.rfind("ImageLibrary/LibraryPath=" + ProgramDir() + "\n", 0), 0u);

    std::filesystem::create_directories(UserDir());
    // Even an empty user copy takes over from the shipped file once it exists.
    test::WriteBytes(UserDir() + "Tallowmere.INI", "");
    EXPECT_EQ(FirstLine(test::RunTmtool({"config", "show"}, ProgramDir()).err),
              "Configuration file: " + UserDir() + "Tallowmere.INI\n");
}

} // namespace
