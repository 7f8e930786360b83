/*
 * Turns one catalogue file into a build item. A list of field readers ties each JSON key to a
 * member of the item, along with its allowed range, name table or visual-set lookup. The record
 * reader applies that list to a fresh item, the problems it met are turned into error lines, and
 * the item reaches the caller only if the record is usable. A new catalogue field therefore needs
 * a member in the item and a line in the list.
 */
#include "Construction/BuildItemReader.h"

#include <memory>

#include "Construction/BuildEnumNames.h"
#include "Construction/CatalogueJson.h"
#include "Construction/VisualLibrary.h"
#include "Grid/GridSize.h"

namespace Tolvaran::Construction {

namespace {

using Item = BuildItemSO;

// Bounds of what the game can build: a footprint fits the largest grid, work takes a moment to
// an hour, amounts and rates stay far inside what the simulation's sums can hold.
constexpr int kMaxSide = Grid::kLargestGridSide;
// Keeps zero and negative work times out of the catalogue. WorkSecondsFor later raises anything
// under 0.1, so a file value of 0.05 is accepted here but worked as 0.1.
constexpr float kMinWorkSeconds = 0.01f;
constexpr float kMaxWorkSeconds = 3600.0f;
constexpr int kMaxSkill = 100;
// Bounds whole-number amounts; powerDelta uses it in both directions, from -1000000 to 1000000.
constexpr int kMaxAmount = 1000000;
constexpr float kMaxRate = 1e6f;

// A field naming a visual set of the library; `find` resolves the id.
template <typename Set, typename Find>
FieldReader<Item> VisualRefField(std::string name, std::shared_ptr<const Set> Item::*member, const char* kind,
                                 Find find) {
    // The lambda keeps copies of the member pointer, `kind` and `find`, since it runs after this
    // function has returned. `kind` is a bare pointer, so it must outlive the reader; the string
    // literals passed below do.
    return {std::move(name), [member, kind, find](const Engine::Json& v, Item& o, std::string& r) {
                std::string id;
                if (!ReadText(v, id, r)) {
                    // Replaces the text reader's own reason, so the message says which kind of set
                    // was expected.
                    r = std::string("must be the id of a ") + kind + " (text)";
                    return false;
                }
                // An empty id is a valid way to say "no set", so it clears the member and succeeds
                // without a lookup.
                if (id.empty()) {
                    o.*member = nullptr;
                    return true;
                }
                auto set = find(id);
                // An id that isn't in the library fails the field instead of leaving the member
                // null, so a mistyped id can't pass for "no set".
                if (!set) {
                    r = std::string("names unknown ") + kind + " \"" + id + "\"";
                    return false;
                }
                o.*member = set;
                return true;
            }};
}

// Only taskType is wrapped in Required, so it is the one key a file must have. The size sides
// start at 1, which rules out empty footprints, while the pivot may be negative or lie outside the
// size. Costs share kMaxBuildCost with other cost tables.
std::vector<FieldReader<Item>> ItemFields(const VisualLibrary& visuals) {
    // The lookup lambdas hold this pointer, so the library must outlive the returned list.
    // ReadBuildItem meets that by using the list only within its own call.
    const VisualLibrary* lib = &visuals;
    return {
        TextField("displayName", &Item::displayName),
        TextField("icon", &Item::icon),
        EnumField("category", &Item::category, BuildCategoryNames()),
        EnumField("placementKind", &Item::placementKind, BuildPlacementKindNames()),
        VisualRefField("wallVisuals", &Item::wallVisuals, "wall visual set",
                       [lib](const std::string& id) { return lib->FindWallSet(id); }),
        VisualRefField("doorVisuals", &Item::doorVisuals, "door visual set",
                       [lib](const std::string& id) { return lib->FindDoorSet(id); }),
        BoolField("rotatable", &Item::rotatable),
        VisualRefField("rotations", &Item::rotations, "rotation set",
                       [lib](const std::string& id) { return lib->FindRotations(id); }),
        PairField("size", &Item::size, 1, kMaxSide),
        PairField("pivot", &Item::pivot, -kMaxSide, kMaxSide),
        Required(EnumField("taskType", &Item::taskType, TaskTypeNames())),
        EnumField("placeCellType", &Item::placeCellType, CellTypeNames()),
        TextField("tile", &Item::tile),
        EnumField("placeObjectType", &Item::placeObjectType, ObjectTypeNames()),
        TextField("objectTile", &Item::objectTile),
        BoolField("airTightDoor", &Item::airTightDoor),
        BoolField("blocksWalkability", &Item::blocksWalkability),
        IntField("costAlloys", &Item::costAlloys, 0, kMaxBuildCost),
        IntField("costElectronics", &Item::costElectronics, 0, kMaxBuildCost),
        IntField("costSubstrate", &Item::costSubstrate, 0, kMaxBuildCost),
        IntField("costFuel", &Item::costFuel, 0, kMaxBuildCost),
        FloatField("buildWorkSeconds", &Item::buildWorkSeconds, kMinWorkSeconds, kMaxWorkSeconds),
        FloatField("deconstructWorkSeconds", &Item::deconstructWorkSeconds, kMinWorkSeconds, kMaxWorkSeconds),
        IntField("requiredConstructionSkill", &Item::requiredConstructionSkill, 0, kMaxSkill),
        IntField("powerDelta", &Item::powerDelta, -kMaxAmount, kMaxAmount),
        TextField("tag", &Item::tag),
        BoolField("isUtility", &Item::isUtility),
        EnumField("utilityType", &Item::utilityType, UtilityTypeNames()),
        BoolField("isConduit", &Item::isConduit),
        BoolField("isDevice", &Item::isDevice),
        IntField("capacity", &Item::capacity, 0, kMaxAmount),
        IntField("throughput", &Item::throughput, 0, kMaxAmount),
        VisualRefField("conduitVisuals", &Item::conduitVisuals, "conduit visual set",
                       [lib](const std::string& id) { return lib->FindConduitSet(id); }),
        MaskField("waterPorts", &Item::waterPorts),
        MaskField("wastePorts", &Item::wastePorts),
        MaskField("powerPorts", &Item::powerPorts),
        FloatField("powerUsePerDay", &Item::powerUsePerDay, 0.0f, kMaxRate),
        FloatField("powerGenPerDay", &Item::powerGenPerDay, 0.0f, kMaxRate),
        FloatField("waterUsePerDay", &Item::waterUsePerDay, 0.0f, kMaxRate),
        FloatField("waterGenPerDay", &Item::waterGenPerDay, 0.0f, kMaxRate),
        FloatField("wasteGenPerDay", &Item::wasteGenPerDay, 0.0f, kMaxRate),
        FloatField("wasteUsePerDay", &Item::wasteUsePerDay, 0.0f, kMaxRate),
        FloatField("oxygenUsePerDay", &Item::oxygenUsePerDay, 0.0f, kMaxRate),
        FloatField("oxygenGenPerDay", &Item::oxygenGenPerDay, 0.0f, kMaxRate),
        FloatField("fuelUsePerDay", &Item::fuelUsePerDay, 0.0f, kMaxRate),
        FloatField("fuelCapacity", &Item::fuelCapacity, 0.0f, kMaxRate),
    };
}

}  // namespace

bool ReadBuildItem(const Engine::AssetFile& file, const VisualLibrary& visuals, BuildItemSO& out,
                   std::vector<std::string>& errors) {
    // Read into a local item that starts from the struct's defaults, so a failed read leaves `out`
    // exactly as the caller had it.
    BuildItemSO item;
    RecordReadResult result = ReadRecord(file.data, ItemFields(visuals), item);
    // Runs before the usable check, because an item that can still be used may have problems to
    // report, such as an unknown field that was ignored.
    for (auto& line : DescribeRecordProblems("BuildCatalogue", file.path, result, "item"))
        errors.push_back(std::move(line));
    if (!result.Usable()) return false;
    // The id comes from the file and not from a JSON key, so renaming the file changes the id that
    // cells and saves refer to.
    item.id = file.id;
    out = std::move(item);
    return true;
}

}  // namespace Tolvaran::Construction
