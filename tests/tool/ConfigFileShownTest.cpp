// tmtool config show says on standard error which configuration file it read: the one named,
// or the one the programs beside tmtool use (beside them, or the user's copy of an installed
// suite).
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
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool Shows(const test::ToolRun& run, const std::string& line) {
    return run.out.find("\n" + line + "\n") != std::string::npos;
}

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
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "Configuration file: " + ini + " (not found: every default)\n");

    test::WriteBytes(ini, "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    run = test::RunTmtool({"config", "show", "--ini", ini});
    EXPECT_EQ(run.err, "Configuration file: " + ini + "\n");
    EXPECT_TRUE(Shows(run, "GeneralOptions/GUILanguage=EN"));
}

TEST_F(ConfigFileShown, APortableSuiteReadsTheFileBesideItself) {
    test::WriteBytes(ProgramDir() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    std::filesystem::create_directories(UserDir());
    test::WriteBytes(UserDir() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=FR\r\n");
    const auto run = test::RunTmtool({"config", "show"}, ProgramDir());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "Configuration file: " + ProgramDir() + "Tallowmere.INI\n");
    EXPECT_TRUE(Shows(run, "GeneralOptions/GUILanguage=EN"));
}

TEST_F(ConfigFileShown, AnInstalledSuiteReadsTheUsersCopy) {
    // A program folder that cannot be written: one that is not there at all.
    const std::string installed = ProgramDir() + "missing/";
    auto run = test::RunTmtool({"config", "show"}, installed);
    EXPECT_EQ(run.err,
              "Configuration file: " + installed + "Tallowmere.INI (not found: every default)\n");

    std::filesystem::create_directories(UserDir());
    test::WriteBytes(UserDir() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    run = test::RunTmtool({"config", "show"}, installed);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "Configuration file: " + UserDir() + "Tallowmere.INI\n");
    EXPECT_TRUE(Shows(run, "GeneralOptions/GUILanguage=EN"));
    // The folders the programs offer are still the program's own.
    EXPECT_EQ(run.out.rfind("ImageLibrary/LibraryPath=" + installed + "\n", 0), 0u);
}

} // namespace
