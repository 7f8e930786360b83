/*
 * Reads JSON assets from disk under the root folder. LoadAll lists one folder, sorts the matches
 * and sends each through Load, so single and bulk loading share the same ids and error text. A bad
 * file costs only its own entry.
 */
#include "Engine/AssetStore.h"

#include <algorithm>
#include <filesystem>

#include "Engine/Files.h"

namespace fs = std::filesystem;

namespace Tolvaran::Engine {

bool AssetStore::Load(const std::string& relativePath, AssetFile& out, std::string& reason) const {
    fs::path path = fs::path(_root) / relativePath;
    std::string text;
    if (!ReadTextFile(path.string(), text, reason)) return false;
    // Kept apart from `reason` so the path can go in front of the parser's message. out.id and
    // out.path are set only once parsing succeeds.
    std::string parseReason;
    if (!ParseJson(text, out.data, parseReason)) {
        reason = path.string() + ": " + parseReason;
        return false;
    }
    out.id = path.stem().string();
    out.path = path.string();
    return true;
}

std::vector<AssetFile> AssetStore::LoadAll(const std::string& subPath, std::vector<std::string>* errors,
                                           std::vector<AssetFileProblem>* problems) const {
    std::vector<AssetFile> files;
    fs::path dir = fs::path(_root) / subPath;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (errors) errors->push_back("asset folder not found: " + dir.string());
        return files;
    }
    std::vector<fs::path> paths;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        // A file whose status cannot be read counts as not regular and is skipped.
        std::error_code entryError;
        if (entry.is_regular_file(entryError) && entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end(), [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
    for (auto& p : paths) {
        AssetFile file;
        std::string reason;
        // Load adds _root itself, so this passes "Build/x.json", not the full path.
        if (Load((fs::path(subPath) / p.filename()).string(), file, reason)) {
            files.push_back(std::move(file));
        } else {
            if (errors) errors->push_back(reason);
            if (problems) problems->push_back({p.stem().string(), p.string(), reason});
        }
    }
    return files;
}

}  // namespace Tolvaran::Engine
