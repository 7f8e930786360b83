#pragma once
#include <cstddef>
#include <string>

namespace Tolvaran::Engine {

// Whole-file access inside the per-user data directory. Names are plain file names
// ("savegame.json"); anything that could leave the directory is refused.
class Files {
public:
    explicit Files(std::string dataDir) : _dataDir(std::move(dataDir)) {}

    // $XDG_DATA_HOME/skyvane, else ~/.local/share/skyvane, else ./skyvane-data.
    static std::string DefaultDataDir();

    const std::string& DataDir() const { return _dataDir; }
    void SetDataDir(std::string dir) { _dataDir = std::move(dir); }

    std::string PathOf(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Reads a whole file; on failure returns false and a reason for the player.
    bool ReadAll(const std::string& name, std::string& text, std::string& reason) const;
    // Writes through a temporary file and a rename, so a crash mid-write never leaves a torn file.
    bool WriteAll(const std::string& name, const std::string& text, std::string& reason) const;
    bool Delete(const std::string& name, std::string& reason) const;

    static bool IsSafeName(const std::string& name);

private:
    std::string _dataDir;
};

// No file the game reads (scenario, catalogue entry, save) comes near this size.
inline constexpr std::size_t kMaxInputFileBytes = 16u * 1024u * 1024u;

// Plain whole-file helpers for paths outside the data directory (assets, scenario files, reports).
// Reads only a regular file of at most maxBytes: a folder, a device (/dev/zero), a FIFO or a
// larger file is refused with a reason instead of blocking or filling memory.
bool ReadTextFile(const std::string& path, std::string& text, std::string& reason,
                  std::size_t maxBytes = kMaxInputFileBytes);
// Every failed write (no folder, no permission, disk full) gives false and the system's reason.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& reason);

// Whether a file can be written at path before a long run produces it: the path is not empty,
// not a folder, and its folder exists and is writable. False with the reason.
bool CheckWritablePath(const std::string& path, std::string& reason);
// Whether path can serve as a data folder: an existing writable folder, or creatable (its
// nearest existing parent is a writable folder). False with the reason.
bool CheckWritableFolder(const std::string& path, std::string& reason);
// Whether two paths name the same file (after resolving links and relative parts).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace Tolvaran::Engine
