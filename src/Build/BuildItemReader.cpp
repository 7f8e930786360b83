/*
 * Turns one catalogue file into a build item by running its JSON through a table that ties each
 * known field name to a member of the item and a strict reader for its type. ReadBuildItem builds
 * that table, lets ReadRecord fill a local item, turns the outcome into error lines, and hands the
 * item over only when the record is usable. Fields that name visuals are resolved against the
 * library during the read, so the library must already hold its sets by then.
 */
#include "Build/BuildItemReader.h"

#include <memory>

#include "Build/BuildEnumNames.h"
#include "Build/CatalogueJson.h"
#include "Build/VisualLibrary.h"

namespace Tolvaran::Build {

namespace {

using Item = BuildItemSO;

// A field naming a visual set of the library; `find` resolves the id.
template <typename Set, typename Find>
FieldReader<Item> VisualRefField(std::string name, std::shared_ptr<const Set> Item::*member, const char* kind,
                                 Find find) {
    // The lambda keeps its own copies of the member pointer and of `find`, but only the pointer to
    // `kind`, which is a string literal at every call here.
    return {std::move(name), [member, kind, find](const Engine::Json& v, Item& o, std::string& r) {
                std::string id;
                // ReadText's general reason is replaced so that the error line says what sort of
                // id was wanted.
                if (!ReadText(v, id, r)) {
                    r = std::string("must be the id of a ") + kind + " (text)";
                    return false;
                }
                // An empty id must be caught before the lookup, or it would be reported as an
                // unknown set. It also clears a set the item already had.
                if (id.empty()) {
                    o.*member = nullptr;
                    return true;
                }
                // The lookup result goes into a local first, so an unknown id leaves the member as
                // it was.
                auto set = find(id);
                if (!set) {
                    r = std::string("names unknown ") + kind + " \"" + id + "\"";
                    return false;
                }
                // The item shares ownership of the set with the library, so several items can name
                // the same one.
                o.*member = set;
                return true;
            }};
}

// The table that decides which JSON keys an item may have; a key without a row is reported as
// unknown. ReadRecord walks the file's keys, not these rows, so a field absent from the file keeps
// the default from BuildItemSO. The order of rows does not matter as long as the names stay
// unique.
std::vector<FieldReader<Item>> ItemFields(const VisualLibrary& visuals) {
    // The lookups below capture this plain pointer, so the returned readers must not be used after
    // the library is gone.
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
        PairField("size", &Item::size),
        PairField("pivot", &Item::pivot),
        EnumField("taskType", &Item::taskType, TaskTypeNames()),
        EnumField("placeCellType", &Item::placeCellType, CellTypeNames()),
        TextField("tile", &Item::tile),
        EnumField("placeObjectType", &Item::placeObjectType, ObjectTypeNames()),
        TextField("objectTile", &Item::objectTile),
        BoolField("airTightDoor", &Item::airTightDoor),
        BoolField("blocksWalkability", &Item::blocksWalkability),
        IntField("costAlloys", &Item::costAlloys),
        IntField("costElectronics", &Item::costElectronics),
        IntField("costSubstrate", &Item::costSubstrate),
        IntField("costFuel", &Item::costFuel),
        FloatField("buildWorkSeconds", &Item::buildWorkSeconds),
        FloatField("deconstructWorkSeconds", &Item::deconstructWorkSeconds),
        IntField("requiredConstructionSkill", &Item::requiredConstructionSkill),
        IntField("powerDelta", &Item::powerDelta),
        TextField("tag", &Item::tag),
        BoolField("isUtility", &Item::isUtility),
        EnumField("utilityType", &Item::utilityType, UtilityTypeNames()),
        BoolField("isConduit", &Item::isConduit),
        BoolField("isDevice", &Item::isDevice),
        NonNegativeIntField("capacity", &Item::capacity),
        NonNegativeIntField("throughput", &Item::throughput),
        VisualRefField("conduitVisuals", &Item::conduitVisuals, "conduit visual set",
                       [lib](const std::string& id) { return lib->FindConduitSet(id); }),
        MaskField("waterPorts", &Item::waterPorts),
        MaskField("wastePorts", &Item::wastePorts),
        MaskField("powerPorts", &Item::powerPorts),
        NonNegativeFloatField("powerUsePerDay", &Item::powerUsePerDay),
        NonNegativeFloatField("powerGenPerDay", &Item::powerGenPerDay),
        NonNegativeFloatField("waterUsePerDay", &Item::waterUsePerDay),
        NonNegativeFloatField("waterGenPerDay", &Item::waterGenPerDay),
        NonNegativeFloatField("wasteGenPerDay", &Item::wasteGenPerDay),
        NonNegativeFloatField("wasteUsePerDay", &Item::wasteUsePerDay),
        NonNegativeFloatField("oxygenUsePerDay", &Item::oxygenUsePerDay),
        NonNegativeFloatField("oxygenGenPerDay", &Item::oxygenGenPerDay),
        NonNegativeFloatField("fuelUsePerDay", &Item::fuelUsePerDay),
        NonNegativeFloatField("fuelCapacity", &Item::fuelCapacity),
    };
}

}  // namespace

// Success and an empty error list are not the same: a file with just an unknown field adds a line
// and still returns true. Existing entries in `errors` are kept, so one list can gather the
// problems of many files.
bool ReadBuildItem(const Engine::AssetFile& file, const VisualLibrary& visuals, BuildItemSO& out,
                   std::vector<std::string>& errors) {
    // Read into a local because ReadRecord writes members as it goes and stops at the first bad
    // field; `out` then never holds a half-read item.
    BuildItemSO item;
    RecordReadResult result = ReadRecord(file.data, ItemFields(visuals), item);
    // Described before the usability check, so that both ignored fields and the cause of a skip
    // are reported.
    for (auto& line : DescribeRecordProblems("BuildCatalogue", file.path, result, "item"))
        errors.push_back(std::move(line));
    if (!result.Usable()) return false;
    // Set after the read, from the file itself; "id" has no row in the table, so writing it in the
    // JSON has no effect beyond an unknown-field line.
    item.id = file.id;
    out = std::move(item);
    return true;
}

}  // namespace Tolvaran::Build
