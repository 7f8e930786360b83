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

// Catalogue data under the asset folder, loaded by sub-path ("Build", "Resources", ...).
class AssetStore {
public:
    explicit AssetStore(std::string root) : _root(std::move(root)) {}

    const std::string& Root() const { return _root; }
    void SetRoot(std::string root) { _root = std::move(root); }

    // Every .json file directly under root/subPath (sorted by id, so the order is the same on
    // every machine). Files that do not parse are left out, each with a reason in `errors`.
    std::vector<AssetFile> LoadAll(const std::string& subPath, std::vector<std::string>* errors = nullptr) const;
    // One file root/relativePath.
    bool Load(const std::string& relativePath, AssetFile& out, std::string& reason) const;

private:
    std::string _root;
};

}  // namespace Tolvaran::Engine
