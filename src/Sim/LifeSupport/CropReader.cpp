/*
 * Turns one crop file into a CropDefSO, or into lines saying why the crop was left out. Fixed
 * tables pair JSON field names with the members they fill, and ReadRecord reads a JSON object by
 * such a table. ReadCrop reads the crop's own fields first, then hands the "stages" list to
 * ReadStages, which reads each entry in the same way with the stage table. All of it goes into a
 * local crop that reaches the caller only once the checks have passed, so a failed read leaves the
 * caller's crop as it was.
 */
#include "Sim/LifeSupport/CropReader.h"

#include "Construction/CatalogueJson.h"
#include "Core/ResourceType.h"

namespace Tolvaran::Sim::LifeSupport {

namespace {

using Construction::EnumName;
using Construction::FieldReader;
using Construction::RecordReadResult;

// Serves both a stage's own "stage" and the crop's "bestHarvestStage", so the two accept the same
// names.
const std::vector<EnumName>& StageNames() {
    static const std::vector<EnumName> kNames = {
        {"Seed", 0}, {"Young", 1}, {"Mature", 2}, {"Old", 3}, {"Dead", 4}};
    return kNames;
}

const std::vector<EnumName>& HarvestModeNames() {
    static const std::vector<EnumName> kNames = {{"None", 0}, {"AutoAtBestStage", 1}, {"ManualAnytime", 2}};
    return kNames;
}

// Built on the first call from the Core names, so the accepted names follow kResourceTypeCount.
// This needs the resource values to run from 0 without gaps.
const std::vector<EnumName>& ResourceTypeNames() {
    static const std::vector<EnumName> kNames = [] {
        std::vector<EnumName> names;
        for (int i = 0; i < Core::kResourceTypeCount; ++i)
            names.push_back({Core::ResourceTypeName(static_cast<Core::ResourceType>(i)), i});
        return names;
    }();
    return kNames;
}

const std::vector<FieldReader<StageDef>>& StageFields() {
    static const std::vector<FieldReader<StageDef>> kFields = {
        Construction::EnumField("stage", &StageDef::stage, StageNames()),
        Construction::FloatField("durationSeconds", &StageDef::durationSeconds),
        Construction::FloatField("o2PerTick", &StageDef::o2PerTick),
        Construction::FloatField("maintenanceInterval", &StageDef::maintenanceInterval),
        Construction::IntField("yieldAmount", &StageDef::yieldAmount),
    };
    return kFields;
}

const std::vector<FieldReader<CropDefSO>>& CropFields() {
    static const std::vector<FieldReader<CropDefSO>> kFields = {
        Construction::TextField("cropId", &CropDefSO::cropId),
        Construction::TextField("displayName", &CropDefSO::displayName),
        Construction::TextField("icon", &CropDefSO::icon),
        // Stages are read on their own below, so that a problem names the stage's field.
        FieldReader<CropDefSO>{"stages", [](const Engine::Json&, CropDefSO&, std::string&) { return true; }},
        Construction::EnumField("harvestMode", &CropDefSO::harvestMode, HarvestModeNames()),
        Construction::EnumField("bestHarvestStage", &CropDefSO::bestHarvestStage, StageNames()),
        Construction::BoolField("harvestEndsPlant", &CropDefSO::harvestEndsPlant),
        Construction::EnumField("yieldType", &CropDefSO::yieldType, ResourceTypeNames()),
        Construction::IntField("baseYieldAmount", &CropDefSO::baseYieldAmount),
    };
    return kFields;
}

// For field "stages[1].yieldAmount" and reason "must not be negative" the line ends: field
// "stages[1].yieldAmount" must not be negative; crop skipped.
std::string Skipped(const std::string& path, const std::string& field, const std::string& reason) {
    return "CropDatabase: " + path + ": field \"" + field + "\" " + reason + "; crop skipped.";
}

// The first amount of a stage that is negative, or "" when none is.
std::string NegativeStageField(const StageDef& s) {
    // A numeric field added to StageFields needs its own check here, or its negative values pass.
    if (s.durationSeconds < 0.0f) return "durationSeconds";
    if (s.o2PerTick < 0.0f) return "o2PerTick";
    if (s.maintenanceInterval < 0.0f) return "maintenanceInterval";
    if (s.yieldAmount < 0) return "yieldAmount";
    return "";
}

// Adds to out.stages as it goes, so after a false the list may already hold the entries before the
// bad one; ReadCrop then drops the whole crop.
bool ReadStages(const Engine::AssetFile& file, const Engine::Json& value, CropDefSO& out,
                std::vector<std::string>& errors) {
    if (!value.is_array()) {
        errors.push_back(Skipped(file.path, "stages", "must be a list of stages"));
        return false;
    }
    // An empty list passes and adds no stages.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string name = "stages[" + std::to_string(i) + "]";
        StageDef stage;
        RecordReadResult result = Construction::ReadRecord(value[i], StageFields(), stage);
        // Unknown fields are reported but do not reject the stage, so `errors` can grow even when
        // the result is true.
        for (const auto& unknown : result.unknownFields)
            errors.push_back("CropDatabase: " + file.path + ": unknown field \"" + name + "." + unknown + "\" ignored.");
        if (result.notAnObject) {
            errors.push_back(Skipped(file.path, name, "must be an object"));
            return false;
        }
        if (!result.badField.empty()) {
            errors.push_back(Skipped(file.path, name + "." + result.badField, result.badReason));
            return false;
        }
        std::string negative = NegativeStageField(stage);
        if (!negative.empty()) {
            errors.push_back(Skipped(file.path, name + "." + negative, "must not be negative"));
            return false;
        }
        out.stages.push_back(stage);
    }
    return true;
}

}  // namespace

bool ReadCrop(const Engine::AssetFile& file, CropDefSO& out, std::vector<std::string>& errors) {
    CropDefSO crop;
    RecordReadResult result = Construction::ReadRecord(file.data, CropFields(), crop);
    for (auto& line : Construction::DescribeRecordProblems("CropDatabase", file.path, result, "crop"))
        errors.push_back(std::move(line));
    if (!result.Usable()) return false;
    if (crop.baseYieldAmount < 0) {
        errors.push_back(Skipped(file.path, "baseYieldAmount", "must not be negative"));
        return false;
    }
    // A file without "stages" is still accepted; only a list that is present and bad rejects the
    // crop.
    auto stages = file.data.find("stages");
    if (stages != file.data.end() && !ReadStages(file, *stages, crop, errors)) return false;
    if (crop.cropId.empty()) crop.cropId = file.id;
    out = std::move(crop);
    return true;
}

}  // namespace Tolvaran::Sim::LifeSupport
