#pragma once
#include <string>
#include <vector>

#include "Engine/Json.h"

namespace Tolvaran::Engine {

// One JSON asset: its id is the file name without extension.
struct AssetFile {
    std::string id;
    std::string path;
    Json data;
};

// A file LoadAll could not read or parse: its id, its path and why.
struct AssetFileProblem {
    std::string id;
    std::string path;
    std::string reason;
};

// Catalogue data under the asset folder, loaded by sub-path ("Build", "Resources", ...).
class AssetStore {
public:
    explicit AssetStore(std::string root) : _root(std::move(root)) {}

    const std::string& Root() const { return _root; }
    void SetRoot(std::string root) { _root = std::move(root); }

    // Every .json file directly under root/subPath (sorted by id, so the order is the same on
    // every machine). Files that do not parse are left out, each with a reason in `errors`
    // (and, when asked, in `problems` with its id and path).
    std::vector<AssetFile> LoadAll(const std::string& subPath, std::vector<std::string>* errors = nullptr,
                                   std::vector<AssetFileProblem>* problems = nullptr) const;
    // One file root/relativePath.
    bool Load(const std::string& relativePath, AssetFile& out, std::string& reason) const;

private:
    std::string _root;
};

}  // namespace Tolvaran::Engine
