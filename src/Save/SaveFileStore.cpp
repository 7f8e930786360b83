/*
 * Replaces a save by way of a temporary file: Write prepares the folder, WriteTemporary puts the
 * text on the disk, RotateBackups moves the older saves along, and a rename brings the new file
 * into place. The order matters, since neither the old save nor its backups are touched until the
 * new text is complete.
 */
#include "Save/SaveFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Engine/Files.h"

namespace fs = std::filesystem;

namespace Tolvaran::Save {

namespace {

std::string SystemError() { return std::strerror(errno); }

// Makes a finished rename survive a power cut: the folder's entry is flushed too.
void FlushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string SaveFileStore::Path() const { return (fs::path(_folder) / _fileName).string(); }

std::string SaveFileStore::BackupPath(int index) const { return Path() + "." + std::to_string(index); }

bool SaveFileStore::Exists() const {
    std::error_code ec;
    return fs::is_regular_file(Path(), ec);
}

bool SaveFileStore::WriteTemporary(const std::string& tempPath, const std::string& text, std::string& reason) const {
    // O_NONBLOCK keeps the open from hanging when a pipe without a reader has that name.
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "cannot write " + tempPath + ": " + SystemError();
        return false;
    }
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < text.size()) {
        // A write may take only part of the text, so each round goes on from the bytes already
        // written.
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = "cannot write " + tempPath + ": " + SystemError();
            ok = false;
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) {
        reason = "cannot flush " + tempPath + " to the disk: " + SystemError();
        ok = false;
    }
    // Closing can report a late write error; a reason found earlier is kept.
    if (::close(fd) != 0 && ok) {
        reason = "cannot write " + tempPath + ": " + SystemError();
        ok = false;
    }
    if (!ok) ::unlink(tempPath.c_str());
    return ok;
}

// .2 -> .3, .1 -> .2, then the current save is linked as .1 (it stays in place until the new
// one replaces it). A backup that cannot be made is skipped: it never stops a save.
void SaveFileStore::RotateBackups() const {
    if (_backups <= 0 || !Exists()) return;
    std::error_code ec;
    // Counting down frees each slot before it is filled: with 3 backups, .2 goes to .3 before .1
    // goes to .2.
    for (int i = _backups - 1; i >= 1; --i)
        if (fs::exists(BackupPath(i), ec)) fs::rename(BackupPath(i), BackupPath(i + 1), ec);
    fs::remove(BackupPath(1), ec);
    // A hard link needs no copying of data; where it cannot be made, a full copy serves. link
    // fails on an existing name, hence the removal before it.
    if (::link(Path().c_str(), BackupPath(1).c_str()) != 0) fs::copy_file(Path(), BackupPath(1), ec);
}

bool SaveFileStore::Write(const std::string& text, std::string& reason) const {
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec || !fs::is_directory(_folder, ec)) {
        reason = "cannot create the save folder " + _folder + (ec ? ": " + ec.message() : ": a file has that name");
        return false;
    }
    if (fs::is_directory(Path(), ec)) {
        reason = "cannot write " + Path() + ": a folder has that name";
        return false;
    }
    const std::string tempPath = Path() + ".tmp";
    if (!WriteTemporary(tempPath, text, reason)) return false;
    RotateBackups();
    if (::rename(tempPath.c_str(), Path().c_str()) != 0) {
        reason = "cannot replace " + Path() + ": " + SystemError();
        ::unlink(tempPath.c_str());
        return false;
    }
    // The rename has already succeeded, so a folder that cannot be flushed does not fail the save.
    FlushFolder(_folder);
    return true;
}

bool SaveFileStore::Read(std::string& text, std::size_t maxBytes, std::string& reason) const {
    return Engine::ReadTextFile(Path(), text, reason, maxBytes);
}

}  // namespace Tolvaran::Save
