#include "Save/SaveFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// A new file that did not exist before: never an old one reused, never a link followed to
// somewhere else. A stale plain file or link of that name is removed first (the link itself,
// not what it points to).
int CreateExclusive(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(path.c_str());
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// Writes all of text to fd and flushes it to the disk; false with errno set.
bool WriteAllAndFlush(int fd, const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Copies the file at `from` into the new file `to`, flushed; false with errno set.
bool CopyFlushed(const std::string& from, const std::string& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    int out = CreateExclusive(to);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        errno = error;
        return false;
    }
    bool ok = true;
    char buffer[65536];
    while (ok) {
        ssize_t n = ::read(in, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        std::size_t written = 0;
        while (ok && written < static_cast<std::size_t>(n)) {
            ssize_t w = ::write(out, buffer + written, static_cast<std::size_t>(n) - written);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) ok = false;
            else written += static_cast<std::size_t>(w);
        }
    }
    if (ok && ::fsync(out) != 0) ok = false;
    const int error = errno;
    ::close(in);
    if (::close(out) != 0 && ok) ok = false;
    if (!ok) {
        ::unlink(to.c_str());
        errno = error;
    }
    return ok;
}

}  // namespace

std::string SaveFileStore::Path() const { return (fs::path(_folder) / _fileName).string(); }

std::string SaveFileStore::BackupPath(int index) const { return Path() + "." + std::to_string(index); }

std::string SaveFileStore::TemporaryPath() const { return Path() + ".tmp"; }

// The old save's backup, made before the new file replaces it and moved to ".1" after.
std::string SaveFileStore::PendingBackupPath() const { return Path() + ".1.tmp"; }

bool SaveFileStore::Exists() const {
    std::error_code ec;
    return fs::is_regular_file(Path(), ec);
}

bool SaveFileStore::WriteTemporary(const std::string& text, std::string& reason) const {
    const std::string tempPath = TemporaryPath();
    int fd = CreateExclusive(tempPath);
    if (fd < 0) {
        reason = "cannot write " + tempPath + ": " + SystemError();
        return false;
    }
    bool ok = WriteAllAndFlush(fd, text.data(), text.size());
    if (!ok) reason = "cannot write " + tempPath + " to the disk: " + SystemError();
    if (::close(fd) != 0 && ok) {
        reason = "cannot write " + tempPath + ": " + SystemError();
        ok = false;
    }
    if (!ok) ::unlink(tempPath.c_str());
    return ok;
}

// The current save, linked (or, where links cannot be made, copied) to the pending backup.
// Without it the save does not go ahead: replacing the file would lose the previous save.
bool SaveFileStore::KeepPendingBackup(std::string& reason) const {
    const std::string pending = PendingBackupPath();
    struct stat info {};
    if (::lstat(pending.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(pending.c_str());
    if (::link(Path().c_str(), pending.c_str()) == 0) return true;
    if (CopyFlushed(Path(), pending)) return true;
    reason = "cannot keep a backup of " + Path() + ": " + SystemError();
    return false;
}

// Once the new save is in place: .2 -> .3, .1 -> .2, then the pending backup becomes .1. A
// step that fails stops the rotation there, so no backup is ever written over by another.
void SaveFileStore::RotateBackups() const {
    std::error_code ec;
    for (int i = _backups - 1; i >= 1; --i) {
        if (!fs::exists(fs::symlink_status(BackupPath(i), ec))) continue;
        if (::rename(BackupPath(i).c_str(), BackupPath(i + 1).c_str()) != 0) {
            ::unlink(PendingBackupPath().c_str());
            return;
        }
    }
    if (::rename(PendingBackupPath().c_str(), BackupPath(1).c_str()) != 0) ::unlink(PendingBackupPath().c_str());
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
    if (!WriteTemporary(text, reason)) return false;
    const bool backUp = _backups > 0 && Exists();
    if (backUp && !KeepPendingBackup(reason)) {
        ::unlink(TemporaryPath().c_str());
        return false;
    }
    if (::rename(TemporaryPath().c_str(), Path().c_str()) != 0) {
        reason = "cannot replace " + Path() + ": " + SystemError();
        ::unlink(TemporaryPath().c_str());
        if (backUp) ::unlink(PendingBackupPath().c_str());
        return false;
    }
    if (backUp) RotateBackups();
    FlushFolder(_folder);
    return true;
}

bool SaveFileStore::Read(std::string& text, std::size_t maxBytes, std::string& reason) const {
    return Engine::ReadTextFile(Path(), text, reason, maxBytes);
}

int SaveFileStore::RemoveLeftovers() const {
    int removed = 0;
    for (const std::string& path : {TemporaryPath(), PendingBackupPath()}) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace Tolvaran::Save
