#include "Engine/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace Tolvaran::Engine {

std::string Files::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "skyvane").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "skyvane").string();
    return "skyvane-data";
}

bool Files::IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string Files::PathOf(const std::string& name) const { return (fs::path(_dataDir) / name).string(); }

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
    fs::create_directories(_dataDir, ec);
    if (ec) {
        reason = "Cannot create the data folder " + _dataDir + ": " + ec.message();
        return false;
    }
    std::string finalPath = PathOf(name);
    std::string tempPath = finalPath + ".tmp";
    if (!WriteTextFile(tempPath, text, reason)) return false;
    fs::rename(tempPath, finalPath, ec);
    if (ec) {
        reason = "Cannot replace " + finalPath + ": " + ec.message();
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
    fs::remove(PathOf(name), ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    return true;
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "Cannot open " + path;
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        reason = "Cannot read " + path;
        return false;
    }
    text = buffer.str();
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& reason) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = "Cannot write " + path;
        return false;
    }
    out << text;
    out.flush();
    if (!out) {
        reason = "Cannot write " + path + " (disk full?)";
        return false;
    }
    return true;
}

}  // namespace Tolvaran::Engine
