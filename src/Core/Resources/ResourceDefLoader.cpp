/*
 * Turns the resource definition files of an asset store into shared, read-only definitions, driven
 * by one table of field readers. LoadResourceDefs walks the files and hands each to
 * ReadResourceDef, which applies the table, gathers problem lines and says whether the result is
 * usable. Problems go to the log and leave the other files unaffected, so one bad file costs only
 * its own definition.
 */
#include "Core/Resources/ResourceDefLoader.h"

#include "Engine/AssetStore.h"
#include "Engine/JsonRead.h"
#include "Engine/Log.h"

namespace Tolvaran::Core::Resources {

namespace {

using Engine::FieldReader;

// A stack holds at least one unit; more than this in one cell is not a stack anyone can haul.

const std::vector<Engine::EnumName>& ResourceTypeNames() {
    // Built on the first call and then shared. Each name's position is its enum value, so the
    // kinds must run without gaps from 0 to kResourceTypeCount - 1.
    static const std::vector<Engine::EnumName> kNames = [] {
        std::vector<Engine::EnumName> names;
        for (int i = 0; i < kResourceTypeCount; ++i)
            names.push_back({ResourceTypeName(static_cast<ResourceType>(i)), i});
        return names;
    }();
    return kNames;
}

bool ReadColor(const Engine::Json& value, Engine::Color& out, std::string& reason) {
    std::string ignored;
    // Alpha keeps this 1 when only three numbers are given: [0.2, 0.4, 0.6] becomes (0.2, 0.4,
    // 0.6, 1).
    float c[4] = {1, 1, 1, 1};
    bool ok = value.is_array() && (value.size() == 3 || value.size() == 4);
    // Testing ok first keeps a wrongly sized array from being read past the four slots of c.
    for (std::size_t i = 0; ok && i < value.size(); ++i) ok = Engine::ReadFloat(value[i], c[i], ignored, 0.0f, 1.0f);
    if (!ok) {
        reason = "must be a colour [r, g, b] or [r, g, b, a] of numbers from 0 to 1";
        return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

const std::vector<FieldReader<ResourceDefSO>>& DefFields() {
    static const std::vector<FieldReader<ResourceDefSO>> kFields = {
        Engine::TextField("displayName", &ResourceDefSO::displayName),
        Engine::TextField("icon", &ResourceDefSO::icon),
        Engine::Required(Engine::EnumField("resourceType", &ResourceDefSO::resourceType, ResourceTypeNames())),
        Engine::BoolField("stackable", &ResourceDefSO::stackable),
        Engine::IntField("stackLimit", &ResourceDefSO::stackLimit, 1, kMaxStackLimit),
        {"tint", [](const Engine::Json& v, ResourceDefSO& o, std::string& r) { return ReadColor(v, o.tint, r); }},
    };
    return kFields;
}

}  // namespace

std::vector<std::shared_ptr<const ResourceDefSO>> LoadResourceDefs(const Engine::AssetStore& assets, Engine::Log& log,
                                                                   const std::string& path) {
    std::vector<std::shared_ptr<const ResourceDefSO>> defs;
    std::vector<std::string> storeErrors;
    auto files = assets.LoadAll(path, &storeErrors);
    for (const auto& e : storeErrors) log.Error("ResourceDefs: " + e);
    for (const auto& file : files) {
        ResourceDefSO def;
        std::vector<std::string> errors;
        bool usable = ReadResourceDef(file, def, errors);
        for (const auto& line : errors) log.Error(line);
        if (usable) defs.push_back(std::make_shared<const ResourceDefSO>(std::move(def)));
    }
    return defs;
}

bool ReadResourceDef(const Engine::AssetFile& file, ResourceDefSO& out, std::vector<std::string>& errors) {
    ResourceDefSO def;
    // Reads into a local, so a failed read leaves the caller's out as it was.
    Engine::RecordReadResult result = Engine::ReadRecord(file.data, DefFields(), def);
    // Runs before the usable test, so a definition that is kept can still report problems, such as
    // an unknown field.
    for (auto& line : Engine::DescribeRecordProblems("ResourceDefs", file.path, result, "definition"))
        errors.push_back(std::move(line));
    if (!result.Usable()) return false;
    def.id = file.id;
    out = std::move(def);
    return true;
}

std::shared_ptr<const ResourceDefSO> FindDefOfType(const std::vector<std::shared_ptr<const ResourceDefSO>>& defs,
                                                   ResourceType type) {
    // With duplicates of a kind the first entry wins here, while ResourceWorld's map keeps the
    // last.
    for (const auto& def : defs)
        if (def && def->resourceType == type) return def;
    return nullptr;
}

}  // namespace Tolvaran::Core::Resources
