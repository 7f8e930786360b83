#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Construction/ConduitVisualSetSO.h"
#include "Construction/DoorVisualSetSO.h"
#include "Construction/Rotations4SO.h"
#include "Construction/TileSetSO.h"
#include "Construction/WallVisualSetSO.h"

namespace Tolvaran::Engine {
class AssetStore;
}

namespace Tolvaran::Construction {

// The visual-set assets build items refer to by id. Each kind has its own sub-folder of the
// visuals folder: WallSets, DoorSets, ConduitSets, Rotations and TileSets; an id is the file name.
class VisualLibrary {
public:
    // Reads every set under visualsPath; each problem adds one error line naming file and field.
    // Unknown fields are ignored; a set with a field of the wrong type is skipped.
    void Load(const Engine::AssetStore& assets, const std::string& visualsPath, std::vector<std::string>& errors);

    void Add(WallVisualSetSO set);
    void Add(DoorVisualSetSO set);
    void Add(ConduitVisualSetSO set);
    void Add(Rotations4SO set);
    void Add(TileSetSO set);

    std::shared_ptr<const WallVisualSetSO> FindWallSet(const std::string& id) const;
    std::shared_ptr<const DoorVisualSetSO> FindDoorSet(const std::string& id) const;
    std::shared_ptr<const ConduitVisualSetSO> FindConduitSet(const std::string& id) const;
    std::shared_ptr<const Rotations4SO> FindRotations(const std::string& id) const;
    std::shared_ptr<const TileSetSO> FindTileSet(const std::string& id) const;

    const std::map<std::string, std::shared_ptr<const WallVisualSetSO>>& WallSets() const { return _wallSets; }
    const std::map<std::string, std::shared_ptr<const DoorVisualSetSO>>& DoorSets() const { return _doorSets; }
    const std::map<std::string, std::shared_ptr<const ConduitVisualSetSO>>& ConduitSets() const { return _conduitSets; }
    const std::map<std::string, std::shared_ptr<const Rotations4SO>>& RotationSets() const { return _rotations; }
    const std::map<std::string, std::shared_ptr<const TileSetSO>>& TileSets() const { return _tileSets; }

private:
    std::map<std::string, std::shared_ptr<const WallVisualSetSO>> _wallSets;
    std::map<std::string, std::shared_ptr<const DoorVisualSetSO>> _doorSets;
    std::map<std::string, std::shared_ptr<const ConduitVisualSetSO>> _conduitSets;
    std::map<std::string, std::shared_ptr<const Rotations4SO>> _rotations;
    std::map<std::string, std::shared_ptr<const TileSetSO>> _tileSets;
};

}  // namespace Tolvaran::Construction
