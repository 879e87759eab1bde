// Where the settings file lives: beside a program that can write its folder, else in the user's
// configuration folder, started from the copy beside the program; and what the store does with
// that at start-up.
#include "ConfigLocation.h"

#include "AppLanguages.h"
#include "CardLines.h"
#include "Configuration.h"
#include "FileIO.h"
#include "RecordingStartupUi.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace tallowmere;

namespace {

// Tests where the settings file is read from and written to, first against a disk made of sets of
// facts and then at a real start-up. FakeDisk lets each case declare which folders exist, can be
// made or can be written, and which files exist. It logs every copy attempt, so a case can check
// what LocateConfigFile tried. Each case then checks that ConfigFileToRead, run on the resulting
// disk, finds the same file and makes or copies nothing. The InstalledStartup fixture builds a
// read-only program folder holding a shipped Tallowmere.INI. It runs DataModuleCreate and checks
// the chosen file, the messages the recording UI receives, and which bytes each save changes.
constexpr const char* kProgram = "/opt/tm/";
constexpr const char* kUser = "/home/ann/.config/tallowmere/";

// A disk made of a few facts: which folders can be written or made, which files exist.
class FakeDisk : public IConfigDisk {
public:
    bool FileExists(const std::string& path) const override { return files.count(path) > 0; }
    // A folder counts as writable only once it exists, either already or made through MakeFolder.
    // So a makeable folder is not writable until MakeFolder has run.
    bool FolderWritable(const std::string& folder) const override {
        return writable.count(folder) > 0 && made.count(folder) + existing.count(folder) > 0;
    }
    // An existing folder also "succeeds" and is recorded in made, so made lists every folder
    // MakeFolder accepted, not only new ones.
    bool MakeFolder(const std::string& folder) override {
        if (existing.count(folder) == 0 && makeable.count(folder) == 0) {
            return false;
        }
        made.insert(folder);
        return true;
    }
    // The attempt is logged before the outcome is known, so a failed copy still appears in copies.
    bool CopyFile(const std::string& from, const std::string& to) override {
        copies.push_back(from + " -> " + to);
        if (copyFails || files.count(from) == 0) {
            return false;
        }
        files.insert(to);
        return true;
    }

    std::set<std::string> files;
    std::set<std::string> existing; // folders there already
    std::set<std::string> makeable; // folders that can be made
    std::set<std::string> writable;
    std::set<std::string> made;
    std::vector<std::string> copies;
    bool copyFails = false;
};

// The XDG value is used only when it is a non-empty absolute path. Otherwise the home folder plus
// ".config/tallowmere/" is used. If neither gives an absolute path the result is empty. A trailing
// slash on either input is not doubled.
TEST(UserConfigDir, FollowsTheBaseDirectoryRules) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/xdg", "/home/ann", "/xdg/tallowmere/"},
        {"/xdg/", "/home/ann", "/xdg/tallowmere/"},
        {nullptr, "/home/ann", "/home/ann/.config/tallowmere/"},
        {"", "/home/ann/", "/home/ann/.config/tallowmere/"},
        {"relative/xdg", "/home/ann", "/home/ann/.config/tallowmere/"}, // relative: ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"relative", "also-relative", ""},
    };
    for (const auto& c : cases) {
        // A null pointer cannot be streamed into the trace, so it is shown as "(unset)".
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(UserConfigDir(c.xdg, c.home), c.expected);
    }
}

TEST(LocateConfigFile, PicksTheFileAndSeedsTheUsersCopy) {
    const std::string besideProgram = std::string(kProgram) + "Tallowmere.INI";
    const std::string userFile = std::string(kUser) + "Tallowmere.INI";
    const std::string seed = besideProgram + " -> " + userFile;
    // Writable means the user folder exists and can be written. Makeable means it is absent but
    // can be made and then written. ReadOnly means it exists and cannot be written. Unmakeable
    // means it can be neither. NoHome passes an empty user folder.
    enum Folder { Writable, Makeable, ReadOnly, Unmakeable, NoHome };
    const struct {
        const char* name;
        bool programWritable;
        bool programFile;
        Folder user;
        bool userFile;
        bool copyFails;
        std::string expected;
        // Kept says whether the chosen file can be written. Seeded says whether it was copied from
        // the file beside the program.
        bool kept;
        bool seeded;
        std::vector<std::string> copies;
    } cases[] = {
        {"portable copy with its file",
         true,
         true,
         Writable,
         true,
         false,
         besideProgram,
         true,
         false,
         {}},
        {"portable copy, first run",
         true,
         false,
         NoHome,
         false,
         false,
         besideProgram,
         true,
         false,
         {}},
        {"installed, first run: the file beside the program is copied",
         false,
         true,
         Makeable,
         false,
         false,
         userFile,
         true,
         true,
         {seed}},
        {"installed, later runs: the user's copy wins",
         false,
         true,
         Writable,
         true,
         false,
         userFile,
         true,
         false,
         {}},
        {"installed, no file anywhere: the user's folder is made",
         false,
         false,
         Makeable,
         false,
         false,
         userFile,
         true,
         false,
         {}},
        {"installed, the copy fails",
         false,
         true,
         Writable,
         false,
         true,
         besideProgram,
         false,
         false,
         {seed}},
        {"installed, the user's folder cannot be made",
         false,
         true,
         Unmakeable,
         false,
         false,
         besideProgram,
         false,
         false,
         {}},
        {"installed, the user's folder is read-only: its file is still read",
         false,
         true,
         ReadOnly,
         true,
         false,
         userFile,
         false,
         false,
         {}},
        {"installed, read-only user folder without a file",
         false,
         true,
         ReadOnly,
         false,
         false,
         besideProgram,
         false,
         false,
         {}},
        {"installed, no home folder",
         false,
         true,
         NoHome,
         false,
         false,
         besideProgram,
         false,
         false,
         {}},
    };
    // Take "installed, first run": the program folder is not writable, the user folder is makeable
    // and has no file. LocateConfigFile makes it, copies the shipped file into it and returns the
    // user's file with Kept and Seeded set. If that copy fails, the attempt is still logged, but
    // the result falls back to the shipped file with Kept false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk disk;
        // The program folder always exists; only its writability varies by case.
        disk.existing.insert(kProgram);
        if (c.programWritable) {
            disk.writable.insert(kProgram);
        }
        if (c.programFile) {
            disk.files.insert(besideProgram);
        }
        if (c.userFile) {
            disk.files.insert(userFile);
        }
        if (c.user == Writable || c.user == ReadOnly) {
            disk.existing.insert(kUser);
        }
        if (c.user == Makeable) {
            disk.makeable.insert(kUser);
        }
        if (c.user == Writable || c.user == Makeable) {
            disk.writable.insert(kUser);
        }
        disk.copyFails = c.copyFails;

        // NoHome is expressed as an empty user folder string.
        const TConfigLocation location =
            LocateConfigFile(kProgram, c.user == NoHome ? "" : kUser, kConfigFileName, disk);
        EXPECT_EQ(location.FileName, c.expected);
        EXPECT_EQ(location.Kept, c.kept);
        EXPECT_EQ(location.Seeded, c.seeded);
        EXPECT_EQ(disk.copies, c.copies);

        // Afterwards a reading program finds the file the writing one keeps, and never makes
        // or copies anything.
        FakeDisk reader = disk;
        reader.made.clear();
        reader.copies.clear();
        const std::string read =
            ConfigFileToRead(kProgram, c.user == NoHome ? "" : kUser, kConfigFileName, reader);
        // Only a kept file that exists is compared. In "installed, no file anywhere" the user's
        // file was never created, so there is nothing to find.
        if (location.Kept && disk.FileExists(location.FileName)) {
            EXPECT_EQ(read, location.FileName);
        }
        EXPECT_TRUE(reader.made.empty());
        EXPECT_TRUE(reader.copies.empty());
    }
}

// The marker file in the program folder makes a copy "installed". An installed copy uses the
// user's folder even when it could write its own. Without a home it reads the shipped file and
// writes nothing. A copy without the marker in a writable folder keeps its file beside itself.
TEST(LocateConfigFile, AnInstalledCopyKeepsItsSettingsInTheUsersFolderEvenWhenItCouldWriteItsOwn) {
    const std::string besideProgram = std::string(kProgram) + "Tallowmere.INI";
    const std::string userFile = std::string(kUser) + "Tallowmere.INI";
    const std::string marker = std::string(kProgram) + std::string(kInstalledMarkerName);
    const struct {
        const char* name;
        bool installed;
        bool programWritable;
        bool hasHome;
        std::string expected;
        bool kept;
    } cases[] = {
        {"installed, run by root", true, true, true, userFile, true},
        {"installed, run by a user", true, false, true, userFile, true},
        {"installed, root without a home: nothing is written", true, true, false, besideProgram,
         false},
        {"unpacked in a folder of one's own", false, true, true, besideProgram, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk disk;
        disk.existing.insert(kProgram);
        disk.makeable.insert(kUser);
        disk.writable.insert(kUser);
        if (c.programWritable) {
            disk.writable.insert(kProgram);
        }
        if (c.installed) {
            disk.files.insert(marker);
        }
        const std::string user = c.hasHome ? kUser : "";
        EXPECT_EQ(IsInstalledCopy(kProgram, disk), c.installed);
        const TConfigLocation location = LocateConfigFile(kProgram, user, kConfigFileName, disk);
        EXPECT_EQ(location.FileName, c.expected);
        EXPECT_EQ(location.Kept, c.kept);
        // The located file is made to exist so the reading side has something to find.
        disk.files.insert(location.FileName);
        EXPECT_EQ(ConfigFileToRead(kProgram, user, kConfigFileName, disk), c.expected);
    }
}

// A temporary folder is writable, so the file goes beside the "program" under the file name passed
// in, not a fixed one.
TEST(LocateConfigFile, TheProgramsFolderIsProbedOnTheRealDisk) {
    test::TempDir program;
    const std::string folder = program.Path().string() + "/";
    const TConfigLocation location =
        LocateConfigFile(folder, "/nonexistent/", "Parlwick.ini", RealConfigDisk());
    EXPECT_EQ(location.FileName, folder + "Parlwick.ini");
    EXPECT_TRUE(location.Kept);

    // A missing folder cannot be written.
    EXPECT_FALSE(RealConfigDisk().FolderWritable(folder + "missing/"));
}

// The disk as it is, except for the folders a test declares read-only (the tests may run as
// root, whom permission bits do not stop).
class ReadOnlyFolders : public IConfigDisk {
public:
    bool FileExists(const std::string& path) const override {
        return RealConfigDisk().FileExists(path);
    }
    // A folder listed as read-only is refused even when the real disk would allow writing, as it
    // does for root.
    bool FolderWritable(const std::string& folder) const override {
        return readOnly.count(folder) == 0 && RealConfigDisk().FolderWritable(folder);
    }
    bool MakeFolder(const std::string& folder) override {
        return RealConfigDisk().MakeFolder(folder);
    }
    // Refusing an unreadable source before the real copy lets a test make the shipped file
    // unreadable without relying on permission bits.
    bool CopyFile(const std::string& from, const std::string& to) override {
        return FileReadable(from) && RealConfigDisk().CopyFile(from, to);
    }
    bool FileReadable(const std::string& path) const override {
        return unreadable.count(path) == 0 && RealConfigDisk().FileReadable(path);
    }
    std::set<std::string> readOnly;
    std::set<std::string> unreadable;
};

// An installed program folder (the catalogue, an empty collection and a shipped
// Tallowmere.INI) and a user's home.
class InstalledStartup : public ::testing::Test {
protected:
    // The language is set to French first, so English afterwards proves the shipped file, which
    // says EN, was read. The program folder is read-only for every test unless the test clears the
    // set.
    void SetUp() override {
        SetInterfaceLanguage(kLanguageFrench);
        test::WriteCatalogueFile(program_.File("CardList.dat"), {test::CardLine({{0, "1C1"}})});
        test::WriteBytes(program_.File("Collection.txt"), "");
        test::WriteBytes(ProgramIni(), kShipped);
        disk_.readOnly.insert(ProgramDir());
        config_.ConfigDisk = &disk_;
        config_.UserConfigFolder = UserDir();
        config_.UserHomeFolder = home_.Path().string() + "/";
    }
    // The interface language is program-wide, so it is reset for the tests that follow.
    void TearDown() override { SetInterfaceLanguage(kLanguageFrench); }

    std::string ProgramDir() const { return program_.Path().string() + "/"; }
    std::string ProgramIni() const { return program_.File("Tallowmere.INI"); }
    std::string UserDir() const { return home_.Path().string() + "/.config/tallowmere/"; }
    std::string UserIni() const { return UserDir() + "Tallowmere.INI"; }
    bool Start(TSettingsAccess access = TSettingsAccess::ReadWrite) {
        return config_.DataModuleCreate(ProgramDir(), {1024, 768}, ui_, nullptr, access);
    }

    // Exact CRLF bytes, compared later to prove the shipped file was never rewritten.
    static constexpr const char* kShipped = "[GeneralOptions]\r\nGUILanguage=EN\r\n";
    test::TempDir program_;
    test::TempDir home_;
    ReadOnlyFolders disk_;
    TdmConfiguration config_;
    test::RecordingStartupUi ui_;
};

TEST_F(InstalledStartup, FirstRunCopiesTheShippedSettingsAndWritesOnlyTheUsersCopy) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ui_.events.empty());
    EXPECT_EQ(config_.IniFileName, UserIni());
    EXPECT_TRUE(config_.SettingsKept);
    // The copy holds the shipped EN, while the language before the start was French.
    EXPECT_EQ(InterfaceLanguage(), kLanguageEnglish); // read from the copy
    // The data (pictures) stays the program's; the file dialogs start in the user's home,
    // since nobody may write beside an installed program.
    EXPECT_EQ(config_.ProgramDir, ProgramDir());
    EXPECT_EQ(config_.LibraryPath, ProgramDir());
    EXPECT_EQ(config_.OpenDir, home_.Path().string() + "/");
    EXPECT_EQ(config_.ApprExportDir, home_.Path().string() + "/");

    // A save writes only into the user's copy; the shipped file keeps its exact bytes.
    config_.MainFormWidth = 1000;
    config_.SaveMainFormPlacement();
    EXPECT_NE(test::ReadBytes(UserIni()).find("Width=1000"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(ProgramIni()), kShipped);

    // The next start reads the user's copy, not the shipped file.
    TdmConfiguration again;
    again.ConfigDisk = &disk_;
    again.UserConfigFolder = UserDir();
    // The shipped file now says FR. The language staying English and the width being 1000 show the
    // second start read the user's copy.
    test::WriteBytes(ProgramIni(), "[GeneralOptions]\r\nGUILanguage=FR\r\n");
    ASSERT_TRUE(again.DataModuleCreate(ProgramDir(), {1024, 768}, ui_));
    EXPECT_EQ(again.MainFormWidth, 1000);
    EXPECT_EQ(InterfaceLanguage(), kLanguageEnglish);
}

TEST_F(InstalledStartup, NoFolderToKeepTheSettingsIsSaidOnceAndNothingIsWritten) {
    // The user's "folder" lies under a plain file: it can never be made.
    test::WriteBytes(home_.File(".config"), "not a folder");
    ASSERT_TRUE(Start());
    // Said once, in the language of the settings that were read (the shipped ones).
    ASSERT_EQ(ui_.events.size(), 1u);
    // A single message in the language of the shipped settings that were read. The fallback file
    // keeps Kept false.
    EXPECT_EQ(ui_.events[0], LanguageText(kTextSettingsNotKept, false));
    EXPECT_FALSE(config_.SettingsKept);
    EXPECT_EQ(config_.IniFileName, ProgramIni());
    EXPECT_EQ(config_.CardList->Count(), 1);

    // With nothing kept, saves neither throw nor write the shipped file, and they add no further
    // messages.
    config_.MainFormWidth = 1000;
    EXPECT_NO_THROW(config_.SaveMainFormPlacement());
    EXPECT_NO_THROW(config_.SaveFilterOptions({{"FiltSetStandard", true}}));
    EXPECT_EQ(test::ReadBytes(ProgramIni()), kShipped);
    EXPECT_EQ(ui_.events.size(), 1u);
}

TEST_F(InstalledStartup, AnUnreadableShippedFileIsSaidOnceAndTheUsersFileIsStillWritten) {
    disk_.unreadable.insert(ProgramIni());
    ASSERT_TRUE(Start());
    // Said in the language of the defaults (French), naming the file, not the folder.
    ASSERT_EQ(ui_.events.size(), 1u);
    // The message text is followed by the path of the unreadable file.
    EXPECT_EQ(ui_.events[0], LanguageText(kTextShippedSettingsUnreadable, true) + ProgramIni());
    EXPECT_TRUE(config_.SettingsKept);
    EXPECT_EQ(config_.IniFileName, UserIni());
    config_.MainFormWidth = 1000;
    config_.SaveMainFormPlacement();
    EXPECT_NE(test::ReadBytes(UserIni()).find("Width=1000"), std::string::npos);

    // The next start reads the user's file and says nothing.
    TdmConfiguration again;
    again.ConfigDisk = &disk_;
    again.UserConfigFolder = UserDir();
    ASSERT_TRUE(again.DataModuleCreate(ProgramDir(), {1024, 768}, ui_));
    // Still one event in total: the second start added none.
    EXPECT_EQ(ui_.events.size(), 1u);
    EXPECT_EQ(again.MainFormWidth, 1000);
}

TEST_F(InstalledStartup, AReadingProgramNeitherCopiesNorWritesNorComplains) {
    // Read-only access picks the shipped file, does not create the user folder, and reports
    // nothing. Saving languages then leaves the shipped bytes alone.
    ASSERT_TRUE(Start(TSettingsAccess::ReadOnly));
    EXPECT_TRUE(ui_.events.empty());
    EXPECT_EQ(config_.IniFileName, ProgramIni());
    EXPECT_FALSE(std::filesystem::exists(UserDir()));
    EXPECT_EQ(InterfaceLanguage(), kLanguageEnglish);
    config_.SaveLanguages();
    EXPECT_EQ(test::ReadBytes(ProgramIni()), kShipped);

    // Once the user has a copy of their own, that is the one read.
    std::filesystem::create_directories(UserDir());
    test::WriteBytes(UserIni(), "[GeneralOptions]\r\nGUILanguage=FR\r\n");
    TdmConfiguration reader;
    reader.ConfigDisk = &disk_;
    reader.UserConfigFolder = UserDir();
    ASSERT_TRUE(reader.DataModuleCreate(ProgramDir(), {}, ui_, nullptr, TSettingsAccess::ReadOnly));
    EXPECT_EQ(reader.IniFileName, UserIni());
    EXPECT_EQ(InterfaceLanguage(), kLanguageFrench);
}

TEST_F(InstalledStartup, AnInstalledTreeItsUserCanWriteGetsNoSettingsWrittenIntoIt) {
    disk_.readOnly.clear();
    test::WriteBytes(program_.File(kInstalledMarkerName), "");
    // Lists the file names in the program folder, so a new file left there by the start or by a
    // save would show as a difference.
    const auto programFiles = [this] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(program_.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    const std::set<std::string> before = programFiles();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(config_.Installed);
    EXPECT_EQ(config_.IniFileName, UserIni());
    EXPECT_EQ(config_.OpenDir, home_.Path().string() + "/");
    config_.MainFormWidth = 1000;
    config_.SaveMainFormPlacement();
    config_.SaveLanguages();
    EXPECT_NE(test::ReadBytes(UserIni()).find("Width=1000"), std::string::npos);
    EXPECT_EQ(programFiles(), before);
    EXPECT_EQ(test::ReadBytes(ProgramIni()), kShipped);
}

TEST_F(InstalledStartup, APortableCopyKeepsItsFileBesideItself) {
    disk_.readOnly.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(config_.IniFileName, ProgramIni());
    EXPECT_TRUE(config_.SettingsKept);
    EXPECT_FALSE(std::filesystem::exists(UserDir()));
    // SaveDir, like the other folders, defaults to the program folder.
    EXPECT_EQ(config_.SaveDir, ProgramDir()); // everything beside the program, as before
    config_.SaveLanguages();
    // The portable copy writes its own file, so the shipped bytes are replaced.
    EXPECT_NE(test::ReadBytes(ProgramIni()), kShipped);
}

} // namespace
