/*
 * Reads visual sets from five asset sub-folders and hands them out by id as shared, read-only
 * records. For each kind, a field table says which JSON field fills which member, and LoadKind
 * passes the files of one folder through that table into the kind's map. Problems are gathered as
 * error lines and do not stop the load, so one bad file costs only its own set. A new kind needs a
 * record type, a field table, a map and a LoadKind call.
 */
#include "Construction/VisualLibrary.h"

#include "Construction/CatalogueJson.h"
#include "Engine/AssetStore.h"

namespace Tolvaran::Construction {

namespace {

// Returns null when no set has the id. Otherwise the caller shares ownership, so a set it holds
// stays alive even after the map entry is replaced.
template <typename T>
std::shared_ptr<const T> FindIn(const std::map<std::string, std::shared_ptr<const T>>& sets, const std::string& id) {
    auto it = sets.find(id);
    return it == sets.end() ? nullptr : it->second;
}

const std::vector<FieldReader<WallVisualSetSO>>& WallSetFields() {
    // Built on the first call and shared by later ones. The id is not among the fields, here or in
    // the tables below, because LoadKind takes it from the file.
    static const std::vector<FieldReader<WallVisualSetSO>> kFields = {
        {"tilesByMask",
         [](const Engine::Json& v, WallVisualSetSO& o, std::string& r) {
             if (!ReadTextList(v, o.tilesByMask, r)) return false;
             // A file with 10 tiles gets empty entries 10 to 15. A list longer than 16 keeps its
             // extra entries.
             if (o.tilesByMask.size() < 16) o.tilesByMask.resize(16);  // one entry per mask, empty = fallback
             return true;
         }},
        TextField("fallbackTile", &WallVisualSetSO::fallbackTile),
    };
    return kFields;
}

const std::vector<FieldReader<DoorVisualSetSO>>& DoorSetFields() {
    static const std::vector<FieldReader<DoorVisualSetSO>> kFields = {
        TextField("closedVertical", &DoorVisualSetSO::closedVertical),
        TextField("closedHorizontal", &DoorVisualSetSO::closedHorizontal),
        TextField("openVertical", &DoorVisualSetSO::openVertical),
        TextField("openHorizontal", &DoorVisualSetSO::openHorizontal),
    };
    return kFields;
}

const std::vector<FieldReader<ConduitVisualSetSO>>& ConduitSetFields() {
    static const std::vector<FieldReader<ConduitVisualSetSO>> kFields = {
        TextField("straightEmpty", &ConduitVisualSetSO::straightEmpty),
        TextField("cornerEmpty", &ConduitVisualSetSO::cornerEmpty),
        TextField("teeEmpty", &ConduitVisualSetSO::teeEmpty),
        TextField("crossEmpty", &ConduitVisualSetSO::crossEmpty),
        TextField("straightFull", &ConduitVisualSetSO::straightFull),
        TextField("cornerFull", &ConduitVisualSetSO::cornerFull),
        TextField("teeFull", &ConduitVisualSetSO::teeFull),
        TextField("crossFull", &ConduitVisualSetSO::crossFull),
    };
    return kFields;
}

const std::vector<FieldReader<Rotations4SO>>& RotationFields() {
    static const std::vector<FieldReader<Rotations4SO>> kFields = {
        TextField("r0", &Rotations4SO::r0),
        TextField("r90", &Rotations4SO::r90),
        TextField("r180", &Rotations4SO::r180),
        TextField("r270", &Rotations4SO::r270),
    };
    return kFields;
}

const std::vector<FieldReader<TileSetSO>>& TileSetFields() {
    // These keys start with a capital letter, unlike those of the other kinds.
    static const std::vector<FieldReader<TileSetSO>> kFields = {
        TextField("ScaffoldTile", &TileSetSO::ScaffoldTile), TextField("FloorTile", &TileSetSO::FloorTile),
        TextField("WallTile", &TileSetSO::WallTile),         TextField("DoorTile", &TileSetSO::DoorTile),
        TextField("HydroTile", &TileSetSO::HydroTile),       TextField("EngineTile", &TileSetSO::EngineTile),
        TextField("CommandTile", &TileSetSO::CommandTile),   TextField("BlueprintTile", &TileSetSO::BlueprintTile),
    };
    return kFields;
}

// Reads every file of one sub-folder into records of one kind.
template <typename T>
void LoadKind(const Engine::AssetStore& assets, const std::string& folder, const std::vector<FieldReader<T>>& fields,
              std::map<std::string, std::shared_ptr<const T>>& into, std::vector<std::string>& errors) {
    // The store's messages go into a list of their own first, so that they can be filtered and
    // given the catalogue prefix.
    std::vector<std::string> storeErrors;
    auto files = assets.LoadAll(folder, &storeErrors);
    // A missing folder is not reported, so a kind without one simply loads no sets. The test
    // matches the start of the store's message, so rewording that message would turn missing
    // folders into errors.
    for (const auto& e : storeErrors)
        if (e.rfind("asset folder not found", 0) != 0) errors.push_back("BuildCatalogue: " + e);
    for (const auto& file : files) {
        T record;
        RecordReadResult result = ReadRecord(file.data, fields, record);
        // Problems are reported before the usability test, so a skipped file still explains itself
        // and a file that is kept can add lines too.
        for (auto& line : DescribeRecordProblems("BuildCatalogue", file.path, result, "visual set"))
            errors.push_back(std::move(line));
        if (!result.Usable()) continue;
        // Must come before the next line, which moves the record into a const object that can no
        // longer be changed.
        record.id = file.id;
        // The key is read from the file because the record is moved from in this same statement. A
        // set already held under this id is replaced.
        into[file.id] = std::make_shared<const T>(std::move(record));
    }
}

}  // namespace

void VisualLibrary::Load(const Engine::AssetStore& assets, const std::string& visualsPath,
                         std::vector<std::string>& errors) {
    // The maps are not cleared first: a second Load keeps the sets already held and replaces those
    // whose id turns up again.
    LoadKind(assets, visualsPath + "/WallSets", WallSetFields(), _wallSets, errors);
    LoadKind(assets, visualsPath + "/DoorSets", DoorSetFields(), _doorSets, errors);
    LoadKind(assets, visualsPath + "/ConduitSets", ConduitSetFields(), _conduitSets, errors);
    LoadKind(assets, visualsPath + "/Rotations", RotationFields(), _rotations, errors);
    LoadKind(assets, visualsPath + "/TileSets", TileSetFields(), _tileSets, errors);
}

void VisualLibrary::Add(WallVisualSetSO set) {
    _wallSets[set.id] = std::make_shared<const WallVisualSetSO>(std::move(set));
}
void VisualLibrary::Add(DoorVisualSetSO set) {
    _doorSets[set.id] = std::make_shared<const DoorVisualSetSO>(std::move(set));
}
void VisualLibrary::Add(ConduitVisualSetSO set) {
    _conduitSets[set.id] = std::make_shared<const ConduitVisualSetSO>(std::move(set));
}
void VisualLibrary::Add(Rotations4SO set) { _rotations[set.id] = std::make_shared<const Rotations4SO>(std::move(set)); }
void VisualLibrary::Add(TileSetSO set) { _tileSets[set.id] = std::make_shared<const TileSetSO>(std::move(set)); }

// Null also covers a set whose file Load skipped as unusable, so callers must test the result of
// this and the other Find methods.
std::shared_ptr<const WallVisualSetSO> VisualLibrary::FindWallSet(const std::string& id) const {
    return FindIn(_wallSets, id);
}
std::shared_ptr<const DoorVisualSetSO> VisualLibrary::FindDoorSet(const std::string& id) const {
    return FindIn(_doorSets, id);
}
std::shared_ptr<const ConduitVisualSetSO> VisualLibrary::FindConduitSet(const std::string& id) const {
    return FindIn(_conduitSets, id);
}
std::shared_ptr<const Rotations4SO> VisualLibrary::FindRotations(const std::string& id) const {
    return FindIn(_rotations, id);
}
std::shared_ptr<const TileSetSO> VisualLibrary::FindTileSet(const std::string& id) const {
    return FindIn(_tileSets, id);
}

}  // namespace Tolvaran::Construction
