#pragma once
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

// Plain whole-file helpers for paths outside the data directory (assets, scenario files, reports).
bool ReadTextFile(const std::string& path, std::string& text, std::string& reason);
bool WriteTextFile(const std::string& path, const std::string& text, std::string& reason);

}  // namespace Tolvaran::Engine
