#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Save/SaveFileStore.h"
#include "Save/SaveGameFixture.h"

namespace fs = std::filesystem;
using Tolvaran::Save::SaveFileStore;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every file of the folder with its bytes, to show that a failed save changed none of them.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = fs::is_symlink(entry.symlink_status())
                                                      ? "link to " + fs::read_symlink(entry.path()).string()
                                                      : ReadBytes(entry.path().string());
    return files;
}

// A store with a save and its three backups already in place: "save 4" is the file, "save 3"
// to "save 1" its backups.
SaveFileStore StoreWithHistory(const std::string& folder) {
    SaveFileStore store(folder, "savegame.json", 3);
    std::string reason;
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(store.Write("save " + std::to_string(i), reason)) << reason;
    return store;
}

// Sets or clears the immutable flag (root on an ext filesystem only); false when it cannot.
bool SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// A small filesystem of its own for the test (root only), unmounted at the end.
class SaveFileStoreOnASmallDisk : public ::testing::Test {
protected:
    void Mount(const std::string& options) {
        folder = Tolvaran::Save::Testing::FreshDataDir();
        fs::create_directories(folder);
        if (::geteuid() != 0 || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            GTEST_SKIP() << "mounting a small filesystem needs root";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
    }

    std::string folder;
    bool mounted = false;
};

}  // namespace

// The save's name is replaced with one rename, so a save cut short leaves at most its temporary
// file; a symlink planted there is removed, never followed, and the save never becomes a link.
TEST(SaveFileStore, ALinkWhereTheTemporaryFileGoesIsNeverFollowed) {
    const std::string folder = Tolvaran::Save::Testing::FreshDataDir();
    fs::create_directories(folder);
    const std::string outside = folder + "-precious.txt";
    WriteBytes(outside, "precious");
    SaveFileStore store = StoreWithHistory(folder);
    fs::create_symlink(outside, store.TemporaryPath());
    fs::create_symlink(outside, store.BackupPath(1) + ".tmp");

    std::string reason;
    ASSERT_TRUE(store.Write("save 5", reason)) << reason;
    EXPECT_EQ(ReadBytes(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(store.Path()));
    EXPECT_EQ(ReadBytes(store.Path()), "save 5");
    EXPECT_EQ(ReadBytes(store.BackupPath(1)), "save 4");
    EXPECT_FALSE(fs::exists(fs::symlink_status(store.TemporaryPath())));
    fs::remove(outside);
}

// What a save killed half way leaves (its temporary file, a backup not yet moved into place, a
// link in either place) is removed when the game starts; the save, its backups and whatever a
// link points to stay.
TEST(SaveFileStore, WhatAnInterruptedSaveLeftIsRemoved) {
    const std::string folder = Tolvaran::Save::Testing::FreshDataDir();
    fs::create_directories(folder);
    const std::string outside = folder + "-target.txt";
    WriteBytes(outside, "kept");
    SaveFileStore store = StoreWithHistory(folder);
    WriteBytes(store.TemporaryPath(), "half a save");
    fs::create_symlink(outside, store.BackupPath(1) + ".tmp");
    EXPECT_EQ(store.RemoveLeftovers(), 2);
    EXPECT_EQ(FolderContents(folder),
              (std::map<std::string, std::string>{{"savegame.json", "save 4"}, {"savegame.json.1", "save 3"},
                                                  {"savegame.json.2", "save 2"}, {"savegame.json.3", "save 1"}}));
    EXPECT_EQ(ReadBytes(outside), "kept");
    EXPECT_EQ(store.RemoveLeftovers(), 0);
    fs::remove(outside);
}

// A save that cannot replace the file (here: the file is immutable) fails with the reason each
// time and leaves the file and every backup as they were, however often it is tried.
TEST(SaveFileStore, AFailedReplaceLeavesEveryBackup) {
    const std::string folder = Tolvaran::Save::Testing::FreshDataDir();
    fs::create_directories(folder);
    SaveFileStore store = StoreWithHistory(folder);
    if (::geteuid() != 0 || !SetImmutable(store.Path(), true)) GTEST_SKIP() << "an immutable file needs root and ext4";
    struct Mutable {
        std::string path;
        ~Mutable() { SetImmutable(path, false); }
    } restore{store.Path()};
    const auto before = FolderContents(folder);
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string reason;
        EXPECT_FALSE(store.Write("save 5", reason));
        EXPECT_NE(reason.find("cannot replace " + store.Path()), std::string::npos) << reason;
    }
    EXPECT_EQ(FolderContents(folder), before);
}

// No inode left for the backup (the link and the copy both fail): the save fails with that
// reason instead of replacing the file without one, and nothing in the folder changes.
TEST_F(SaveFileStoreOnASmallDisk, ASaveWithoutRoomForItsBackupFailsAndKeepsTheOldFile) {
    Mount("size=1m,nr_inodes=7");  // the folder, the save, its three backups and one more file
    SaveFileStore store = StoreWithHistory(folder);
    WriteBytes(folder + "/other", "x");  // leaves one inode: the temporary file takes it
    const auto before = FolderContents(folder);
    std::string reason;
    EXPECT_FALSE(store.Write("save 5", reason));
    EXPECT_NE(reason.find("cannot keep a backup of " + store.Path() + ": No space left on device"), std::string::npos)
        << reason;
    EXPECT_EQ(FolderContents(folder), before);
}

// A full disk fails the save while its text is written: the reason is given and the folder is
// as it was. With room again the next save goes through and the backups move along.
TEST_F(SaveFileStoreOnASmallDisk, AFullDiskFailsTheSaveCleanlyAndTheNextOneGoesThrough) {
    Mount("size=64k,nr_inodes=32");
    SaveFileStore store = StoreWithHistory(folder);
    WriteBytes(folder + "/filler", std::string(56 * 1024, 'f'));
    const auto before = FolderContents(folder);
    std::string reason;
    EXPECT_FALSE(store.Write(std::string(32 * 1024, 's'), reason));
    EXPECT_NE(reason.find("No space left on device"), std::string::npos) << reason;
    EXPECT_EQ(FolderContents(folder), before);

    fs::remove(folder + "/filler");
    ASSERT_TRUE(store.Write("save 5", reason)) << reason;
    EXPECT_EQ(ReadBytes(store.Path()), "save 5");
    EXPECT_EQ(ReadBytes(store.BackupPath(1)), "save 4");
    EXPECT_EQ(ReadBytes(store.BackupPath(3)), "save 2");
}
