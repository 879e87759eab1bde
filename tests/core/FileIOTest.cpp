// Whole-file reads and atomic writes.
#include "FileIO.h"

#include "Errors.h"
#include "TestSupport.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallowmere;
namespace fs = std::filesystem;

// Two saves to the same path leave the second content. Saving to the folder's own path makes the
// final rename fail.
TEST(FileIO, AtomicWriteReplacesOrLeavesTheOldFileWhole) {
    test::TempDir dir;
    const std::string path = dir.File("deck.tmd");
    WriteFileAtomically(path, "first");
    WriteFileAtomically(path, "second");
    EXPECT_EQ(ReadWholeFile(path), "second");
    // A folder in the way of the rename: the write fails and the old file stays.
    EXPECT_THROW(WriteFileAtomically(dir.Path().string(), "x"), TmError);
    // The failed write must leave the earlier file's content untouched.
    EXPECT_EQ(ReadWholeFile(path), "second");
    // The folder holds only deck.tmd, so the failed write left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
}

namespace {

// The file system around a saved file: what the save is given, and what every name must show
// afterwards.
struct SaveCase {
    // The label shown in failure traces.
    const char* name;
    // Builds the files under the temporary folder it is given; names used by the arrange functions
    // are relative to that folder.
    std::function<std::string(const fs::path&)> arrange; // returns the path saved to
    // Names that must still be symbolic links after the save, meaning the save wrote through them
    // rather than replacing them.
    std::vector<const char*> mustStayLinks;
    // Names that must read the saved bytes after the save.
    std::vector<const char*> mustReadNew;
};

// Creates the parent folders first, so arrange functions can name nested paths such as
// "real/deck.tmd" directly.
void Write(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    test::WriteBytes(p.string(), bytes);
}

} // namespace

TEST(FileIO, SavesThroughLinksReachTheRealFileAndKeepItsIdentity) {
    const std::vector<SaveCase> cases = {
        {"symbolic link",
         [](const fs::path& d) {
             Write(d / "real/deck.tmd", "old");
             fs::create_symlink("real/deck.tmd", d / "link.tmd");
             return (d / "link.tmd").string();
         },
         {"link.tmd"},
         {"real/deck.tmd", "link.tmd"}},
        {"chain of links",
         [](const fs::path& d) {
             Write(d / "real/deck.tmd", "old");
             // A relative link target is resolved from the link's own folder, so "deck.tmd" here
             // points at real/deck.tmd. The chain is first.tmd to real/second.tmd to
             // real/deck.tmd.
             fs::create_symlink("deck.tmd", d / "real/second.tmd");
             fs::create_symlink("real/second.tmd", d / "first.tmd");
             return (d / "first.tmd").string();
         },
         {"first.tmd", "real/second.tmd"},
         {"real/deck.tmd"}},
        {"link to another folder, absolute",
         [](const fs::path& d) {
             Write(d / "dotfiles/Tallowmere.INI", "old");
             fs::create_directories(d / "config");
             fs::create_symlink(d / "dotfiles/Tallowmere.INI", d / "config/Tallowmere.INI");
             return (d / "config/Tallowmere.INI").string();
         },
         {"config/Tallowmere.INI"},
         {"dotfiles/Tallowmere.INI"}},
        {"link to a file not made yet",
         [](const fs::path& d) {
             // The link points at a file that does not exist yet, so the save must create
             // real/deck.tmd and leave the link in place.
             fs::create_directories(d / "real");
             fs::create_symlink("real/deck.tmd", d / "link.tmd");
             return (d / "link.tmd").string();
         },
         {"link.tmd"},
         {"real/deck.tmd"}},
        {"hard link",
         [](const fs::path& d) {
             // With a hard link, both names are one file: both must read the new bytes, and
             // neither is a symbolic link, so the first list is empty.
             Write(d / "deck.tmd", "old");
             fs::create_hard_link(d / "deck.tmd", d / "other.tmd");
             return (d / "deck.tmd").string();
         },
         {},
         {"deck.tmd", "other.tmd"}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string saved = c.arrange(dir.Path());
        const std::string bytes(5000, 'n'); // longer than the old content
        WriteFileAtomically(saved, bytes);
        for (const char* link : c.mustStayLinks)
            EXPECT_TRUE(fs::is_symlink(dir.Path() / link)) << link;
        for (const char* name : c.mustReadNew)
            EXPECT_EQ(ReadWholeFile(dir.File(name)), bytes) << name;
        // No temporary file is left behind anywhere.
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

TEST(FileIO, SavesKeepPermissionsAndRefuseAWriteProtectedFile) {
    test::TempDir dir;
    const std::string path = dir.File("deck.tmd");
    test::WriteBytes(path, "old");
    ::chmod(path.c_str(), 0600);
    WriteFileAtomically(path, "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Masking with 07777 compares only permission and special bits, ignoring the file-type bits of
    // st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // Read only (as chmod 444 makes it): refused even for root, who could replace it.
    ::chmod(path.c_str(), 0444);
    try {
        WriteFileAtomically(path, "newer");
        FAIL() << "a write-protected file must be refused";
    } catch (const TFileWriteError& e) {
        EXPECT_EQ(e.ErrorNumber, EACCES);
    }
    EXPECT_EQ(ReadWholeFile(path), "new");
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST(FileIO, AFullDiskKeepsTheOldFileOnEveryWayOfWriting) {
    // The file size limit makes writes fail as a full disk does, without filling one.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The trace names show that the save takes a different way of writing when the file has a
    // second hard link, so both ways are tested.
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "rewritten in place" : "renamed");
        test::TempDir dir;
        const std::string path = dir.File("deck.tmd");
        test::WriteBytes(path, "old deck");
        if (hardLink)
            fs::create_hard_link(path, dir.File("other.tmd"));
        struct rlimit small = saved;
        // A 1024-byte limit lets the old 8-byte file stand but stops the 4096-byte write partway.
        small.rlim_cur = 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        EXPECT_THROW(WriteFileAtomically(path, std::string(4096, 'x')), TFileWriteError);
        // The limit is restored before the checks, so a failed check cannot leave later cases or
        // tests limited.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        EXPECT_EQ(ReadWholeFile(path), "old deck");
        // The count is 2 with the hard link (deck.tmd and other.tmd) and 1 without, so no
        // temporary file remains either way.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), hardLink ? 2 : 1);
    }
    // Restores the default handler so later tests see the usual behaviour of SIGXFSZ.
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST(FileIO, TheStampNoticesAChangeMadeBehindTheProgramsBack) {
    test::TempDir dir;
    const std::string path = dir.File("deck.tmd");
    // A path with nothing on it gives a stamp whose Exists is false.
    EXPECT_FALSE(FileStampOf(path).Exists);
    WriteFileAtomically(path, "mine");
    const TFileStamp mine = FileStampOf(path);
    EXPECT_TRUE(mine.Exists);
    EXPECT_EQ(FileStampOf(path), mine);
    // Another program writes the same number of bytes a moment later.
    struct timespec later[2] = {{0, UTIME_OMIT}, {mine.ModifiedNs / 1000000000LL + 5, 0}};
    test::WriteBytes(path, "them");
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    // "them" has as many bytes as "mine", so only the later modification time can tell the two
    // stamps apart.
    EXPECT_NE(FileStampOf(path), mine);
}

TEST(FileIO, ErrorMessagesCarryThePathAsModelText) {
    test::TempDir dir;
    try {
        // The folder was never created, so the read must fail.
        ReadWholeFile(dir.File("Événements/deck.tmd"));
        FAIL() << "a missing file must throw";
    } catch (const TmError& e) {
        // The path is UTF-8 on disk; the message is Windows-1252 like every other model text.
        EXPECT_NE(std::string(e.what()).find("\xC9v\xE9nements/deck.tmd"), std::string::npos);
    }
}
