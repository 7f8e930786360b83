/*
 * Reads and writes whole text files and tests beforehand whether a path could be written. The
 * Files methods accept only plain names inside one data folder and hand the resulting path to
 * ReadTextFile and WriteTextFile, which take any path. Apart from the yes-or-no queries, failures
 * come back as false with a text in `reason`. The two CheckWritable functions change nothing on
 * disk, so a later write can still fail.
 */
#include "Engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Tolvaran::Engine {

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/d the result is
// /d/skyvane; with neither variable it is a folder relative to the working directory.
std::string Files::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "skyvane").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "skyvane").string();
    return "skyvane-data";
}

// A name must be a single path component: "save.json" and "a..b" pass, "a/b" and ".." do not. A
// zero byte is refused because system calls would end the path there.
bool Files::IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Does no checking itself, so callers run IsSafeName first. Joining an absolute path would drop
// the data folder altogether.
std::string Files::PathOf(const std::string& name) const { return (fs::path(_dataDir) / name).string(); }

// Folders and devices count as absent, and so does a file whose status cannot be read.
bool Files::Exists(const std::string& name) const {
    std::error_code ec;
    return IsSafeName(name) && fs::is_regular_file(PathOf(name), ec);
}

bool Files::ReadAll(const std::string& name, std::string& text, std::string& reason) const {
    if (!IsSafeName(name)) {
        reason = "Invalid file name: " + name;
        return false;
    }
    return ReadTextFile(PathOf(name), text, reason);
}

bool Files::WriteAll(const std::string& name, const std::string& text, std::string& reason) const {
    if (!IsSafeName(name)) {
        reason = "Invalid file name: " + name;
        return false;
    }
    std::error_code ec;
    // An existing folder is no error here, so this runs before every write.
    fs::create_directories(_dataDir, ec);
    if (ec) {
        reason = "Cannot create the data folder " + _dataDir + ": " + ec.message();
        return false;
    }
    std::string finalPath = PathOf(name);
    // The temporary file lies in the same folder, so the rename stays on one file system and swaps
    // the content in one step. If writing fails, the old file is still untouched.
    std::string tempPath = finalPath + ".tmp";
    if (!WriteTextFile(tempPath, text, reason)) return false;
    fs::rename(tempPath, finalPath, ec);
    if (ec) {
        reason = "Cannot replace " + finalPath + ": " + ec.message();
        // The reason is built before this, because remove overwrites ec.
        fs::remove(tempPath, ec);
        return false;
    }
    return true;
}

bool Files::Delete(const std::string& name, std::string& reason) const {
    if (!IsSafeName(name)) {
        reason = "Invalid file name: " + name;
        return false;
    }
    std::error_code ec;
    // Removing a file that does not exist sets no error, so Delete returns true for it.
    fs::remove(PathOf(name), ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    return true;
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& reason, std::size_t maxBytes) {
    // Non-blocking, so opening a FIFO with no writer returns at once; fstat then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = "Cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // The checks use the open descriptor and not the path, so they concern the very file that is
    // read below.
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        reason = "Cannot read " + path + ": " + std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        reason = "Cannot read " + path + ": it is a folder, not a file";
        ok = false;
    } else if (!S_ISREG(info.st_mode)) {
        reason = "Cannot read " + path + ": not a regular file (a device, pipe or socket)";
        ok = false;
    } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        // A file of exactly maxBytes is still accepted.
        reason = "Cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
        ok = false;
    }
    std::string content;
    // Room for the whole file at once: a string grown step by step copies a big file again
    // and again, each time into fresh memory.
    if (ok) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof(buffer));
        // A signal arrived before any data did; the read is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = "Cannot read " + path + ": " + std::strerror(errno);
            ok = false;
        } else if (n == 0) {
            break;
        } else if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            reason = "Cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";  // it grew
            ok = false;
        } else {
            content.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // The caller's text is replaced only after a complete read and keeps its old value on failure.
    if (ok) text = std::move(content);
    return ok;
}

// Opening already empties an existing file, so a later failure leaves it cut short. WriteAll
// therefore passes a temporary path. The mode 0644, reduced by the umask, applies only to a newly
// created file.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& reason) {
    if (path.empty()) {
        reason = "Cannot write a file with no name";
        return false;
    }
    // Non-blocking open: a FIFO nobody reads fails at once instead of hanging the run.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "Cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor is blocking again from here on, so a full pipe makes write wait instead of
    // failing with EAGAIN.
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < text.size()) {
        // write may take less than it was offered: if 4096 of 10000 bytes go out, the next round
        // continues at offset 4096.
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = "Cannot write " + path + ": " + std::strerror(errno);
            ok = false;
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    // Some file systems report a write error only on close, so its result counts too. The close
    // runs in either case, but an earlier reason is kept.
    if (::close(fd) != 0 && ok) {
        reason = "Cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool CheckWritablePath(const std::string& path, std::string& reason) {
    if (path.empty()) {
        reason = "no file name given";
        return false;
    }
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        reason = path + " is a folder, not a file";
        return false;
    }
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "out.txt" has no parent part and means the working directory.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) {
        reason = "cannot write " + path + ": the folder " + folder.string() + " does not exist";
        return false;
    }
    // Looks at a symbolic link itself, so a dangling link counts as existing and then fails the
    // access test, which follows links. An existing file needs its own write permission, a new one
    // that of its folder.
    bool exists = fs::exists(fs::symlink_status(path, ec));
    if (exists ? ::access(path.c_str(), W_OK) != 0 : ::access(folder.c_str(), W_OK) != 0) {
        reason = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool CheckWritableFolder(const std::string& path, std::string& reason) {
    if (path.empty()) {
        reason = "no folder given";
        return false;
    }
    std::error_code ec;
    // The folder need not exist yet: the nearest existing ancestor is tested instead. For /srv/a/b
    // with only /srv present, that is /srv.
    fs::path existing = fs::absolute(path, ec);
    // The root is its own parent, so the last comparison ends the climb there.
    while (!existing.empty() && !fs::exists(existing, ec) && existing != existing.parent_path())
        existing = existing.parent_path();
    if (!fs::is_directory(existing, ec)) {
        // Names the path as it was given when that is the obstacle, otherwise the ancestor: for
        // /tmp/f/out with f a plain file, the message names /tmp/f.
        reason = (existing == fs::absolute(path, ec) ? path : existing.string()) + " is not a folder";
        return false;
    }
    if (::access(existing.c_str(), W_OK) != 0) {
        reason = "cannot write in " + existing.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Recognises links to the same file, but needs files that exist. Otherwise the resolved paths
    // are compared, so /tmp/./new and /tmp/new match before either is created. A path that cannot
    // be resolved counts as different.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

}  // namespace Tolvaran::Engine
