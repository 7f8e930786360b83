/*
 * Checks how crop definitions are read from JSON. Two tests write files into a temporary Crops
 * folder, load them through an asset store and compare the catalogue, the load report and the
 * captured log lines. The last test loads the shipped crops instead and derives figures from them
 * to check that they differ enough to be a choice. A folder has to outlive its load, because its
 * destructor deletes the files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Engine/AssetStore.h"
#include "Engine/Log.h"
#include "Sim/LifeSupport/CropDatabase.h"

namespace Tolvaran::Sim::LifeSupport::Testing {
namespace {

namespace fs = std::filesystem;

// A throw-away Crops folder written by each test.
class CropFolder {
public:
    // The process id keeps test processes that run side by side apart, and the name does so for
    // tests within one process. Leftovers under the same path are removed first, so files from an
    // earlier run cannot add crops to this one.
    explicit CropFolder(const std::string& name)
        : _root(fs::temp_directory_path() / ("skyvane_crops_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(_root);
        fs::create_directories(_root / "Crops");
    }
    ~CropFolder() { fs::remove_all(_root); }
    // The unnamed stream is closed at the end of the statement, so the text is written out before
    // a load reads the file.
    void Write(const std::string& file, const std::string& text) { std::ofstream(_root / "Crops" / file) << text; }
    std::string Root() const { return _root.string(); }

private:
    fs::path _root;
};

// The Mature stage yields 5 while the base yield is 3, so a test can tell which of the two was
// read.
const char* kGoodCrop = R"({
  "displayName": "Bean", "harvestMode": "AutoAtBestStage", "bestHarvestStage": "Mature",
  "harvestEndsPlant": false, "yieldType": "RawFood", "baseYieldAmount": 3,
  "stages": [
    {"stage": "Seed", "durationSeconds": 1.5, "o2PerTick": 0.001},
    {"stage": "Mature", "durationSeconds": 2, "o2PerTick": 0.004, "maintenanceInterval": 1, "yieldAmount": 5}
  ]
})";

struct Loaded {
    CropDatabase db;
    CropLoadReport report;
    // Shared with the log in LoadFrom, which is local there; the captured lines stay readable
    // after that log is gone.
    std::shared_ptr<Engine::CapturingSink> sink = std::make_shared<Engine::CapturingSink>();
};

void LoadFrom(const CropFolder& folder, Loaded& out) {
    Engine::Log log;
    log.AddSink(out.sink);
    out.report = out.db.LoadFromAssets(Engine::AssetStore(folder.Root()), log);
}

TEST(CropCatalogue, LoadsCropsByFileNameWithTheirStages) {
    CropFolder folder("good");
    folder.Write("bean.json", kGoodCrop);
    Loaded l;
    LoadFrom(folder, l);
    // The message is evaluated only when the check fails, which is just when errors has a front
    // element to read.
    ASSERT_TRUE(l.report.errors.empty()) << l.report.errors.front();
    const CropDefSO* bean = l.db.Get("bean");
    ASSERT_NE(bean, nullptr);
    EXPECT_EQ(bean->displayName, "Bean");
    EXPECT_EQ(bean->harvestMode, HarvestMode::AutoAtBestStage);
    EXPECT_FALSE(bean->harvestEndsPlant);
    EXPECT_EQ(bean->baseYieldAmount, 3);
    ASSERT_EQ(bean->stages.size(), 2u);
    EXPECT_FLOAT_EQ(bean->stages[1].o2PerTick, 0.004f);
    EXPECT_EQ(bean->stages[1].yieldAmount, 5);

    // A stage the crop does not define reads as its first one; no crop reads as all zero.
    EXPECT_FLOAT_EQ(CropDatabase::GetStage(bean, GrowthStage::Old).durationSeconds, 1.5f);
    EXPECT_FLOAT_EQ(CropDatabase::GetStage(bean, GrowthStage::Mature).durationSeconds, 2.0f);
    EXPECT_FLOAT_EQ(CropDatabase::GetStage(nullptr, GrowthStage::Seed).o2PerTick, 0.0f);
    EXPECT_EQ(l.db.Get(""), nullptr);
    EXPECT_EQ(l.db.Get("nothing"), nullptr);

    // Harvests read their yield through the catalogue.
    Agents::WorkerCropYield yield;
    ASSERT_TRUE(l.db.TryGetYield("bean", GrowthStage::Mature, yield));
    EXPECT_EQ(yield.stageYieldAmount, 5);
    EXPECT_EQ(yield.baseYieldAmount, 3);
    EXPECT_FALSE(l.db.TryGetYield("nothing", GrowthStage::Mature, yield));
}

TEST(CropCatalogue, BadFilesAreSkippedWithOneLineNamingFileAndField) {
    CropFolder folder("bad");
    folder.Write("a_unknown.json", R"({"displayName": "A", "colour": "red", "stages": [{"stage": "Seed", "height": 2}]})");
    folder.Write("b_type.json", R"({"displayName": 5})");
    folder.Write("c_negative.json", R"({"stages": [{"stage": "Seed", "o2PerTick": -0.1}]})");
    folder.Write("d_negative_yield.json", R"({"baseYieldAmount": -1})");
    folder.Write("e_stage_name.json", R"({"stages": [{"stage": "Ripe"}]})");
    folder.Write("f_stages.json", R"({"stages": {"stage": "Seed"}})");
    Loaded l;
    LoadFrom(folder, l);
    // Six files are written. The five with a wrong type, a negative number or an unknown stage
    // name are dropped, and the one with extra fields still loads.
    EXPECT_EQ(l.report.cropsLoaded, 1);
    EXPECT_EQ(l.report.cropsSkipped, 5);
    ASSERT_NE(l.db.Get("a_unknown"), nullptr) << "unknown fields are only reported";

    struct Expect {
        std::string file;
        std::string field;
        bool skipped;
    };
    for (const Expect& e : {Expect{"a_unknown.json", "\"colour\"", false},
                            Expect{"a_unknown.json", "\"stages[0].height\"", false},
                            Expect{"b_type.json", "\"displayName\"", true},
                            Expect{"c_negative.json", "\"stages[0].o2PerTick\"", true},
                            Expect{"d_negative_yield.json", "\"baseYieldAmount\"", true},
                            Expect{"e_stage_name.json", "\"stages[0].stage\"", true},
                            Expect{"f_stages.json", "\"stages\"", true}}) {
        int lines = 0;
        for (const auto& line : l.report.errors) {
            // A line has to hold both the file name and the quoted field path. The first file is
            // expected to give two lines, one per unknown field, so matching on the file name
            // alone would count 2 instead of 1.
            if (line.find(e.file) == std::string::npos || line.find(e.field) == std::string::npos) continue;
            ++lines;
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix check.
            EXPECT_EQ(line.rfind("CropDatabase: ", 0), 0u) << line;
            EXPECT_EQ(line.find("crop skipped") != std::string::npos, e.skipped) << line;
        }
        EXPECT_EQ(lines, 1) << e.file << " " << e.field;
    }
    EXPECT_EQ(l.sink->Count(Engine::LogLevel::Error), static_cast<int>(l.report.errors.size()));
}

// The shipped crops: at least three, with a real choice between them.
TEST(CropCatalogue, ShippedCropsOfferAFastAQuietLargeAndAnAirMakingChoice) {
    Loaded l;
    Engine::Log log;
    log.AddSink(l.sink);
    l.report = l.db.LoadFromAssets(Engine::AssetStore(SKYVANE_DEFAULT_ASSET_DIR), log);
    ASSERT_TRUE(l.report.errors.empty()) << l.report.errors.front();
    ASSERT_GE(l.db.AllCrops().size(), 3u);

    // Days from planting to the best stage (each stage lasts 2 x its duration, rounded up),
    // food per harvest there, and oxygen per day at that stage (36 ticks a day).
    struct Figures {
        std::string id;
        int daysToHarvest = 0;
        int yield = 0;
        float oxygenPerDay = 0.0f;
    };
    std::vector<Figures> all;
    for (const auto& crop : l.db.AllCrops()) {
        EXPECT_FALSE(crop->displayName.empty()) << crop->cropId;
        EXPECT_NE(crop->harvestMode, HarvestMode::None) << crop->cropId << " must be harvestable";
        Figures f{crop->cropId};
        // Adds up the stages before the best one, in enum order, so the best stage has to be Seed
        // or a later one. Each stage is rounded up by itself because it ends on a whole day: a
        // duration of 1.5 gives 3 days, and 1.2 gives 2.4, so also 3.
        for (GrowthStage s = GrowthStage::Seed; s != crop->bestHarvestStage; s = static_cast<GrowthStage>(static_cast<int>(s) + 1))
            f.daysToHarvest += static_cast<int>(std::ceil(CropDatabase::GetStage(crop.get(), s).durationSeconds / 0.5f));
        StageDef best = CropDatabase::GetStage(crop.get(), crop->bestHarvestStage);
        // A stage yield of 0 falls back to the crop's base: 0 with a base of 3 counts as 3, while
        // 5 with a base of 3 counts as 5.
        f.yield = best.yieldAmount > 0 ? best.yieldAmount : crop->baseYieldAmount;
        f.oxygenPerDay = best.o2PerTick * 36.0f;
        EXPECT_GE(f.yield, 2) << crop->cropId << ": a botched harvest (half) must still give something";
        all.push_back(f);
    }
    // Reading through these iterators needs a non-empty list, which the check for at least three
    // crops ensures. On a tie the first crop in catalogue order is taken.
    auto fastest = std::min_element(all.begin(), all.end(), [](auto& a, auto& b) { return a.daysToHarvest < b.daysToHarvest; });
    auto largest = std::max_element(all.begin(), all.end(), [](auto& a, auto& b) { return a.yield < b.yield; });
    auto airiest = std::max_element(all.begin(), all.end(), [](auto& a, auto& b) { return a.oxygenPerDay < b.oxygenPerDay; });
    EXPECT_NE(fastest->id, largest->id) << "the fastest crop is not also the largest";
    EXPECT_LT(fastest->yield, largest->yield);
    EXPECT_LT(fastest->daysToHarvest, largest->daysToHarvest);
    EXPECT_NE(airiest->id, largest->id);
    // More than double is required: 0.05 per tick makes 1.8 a day, which passes against a largest
    // crop at 0.8 (limit 1.6) but not against one at 1.0.
    EXPECT_GT(airiest->oxygenPerDay, 2.0f * largest->oxygenPerDay);
}

}  // namespace
}  // namespace Tolvaran::Sim::LifeSupport::Testing
