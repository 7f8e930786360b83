#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Construction/BuildController.h"
#include "Engine/JsonRead.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Run/RunStateList.h"
#include "Save/SaveGameFixture.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"
#include "Zones/ZoneManager.h"

using namespace Tolvaran;
using Save::Testing::FreshDataDir;
using Save::Testing::SaveHost;
using Engine::Json;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

Json ReadJson(const std::string& path) {
    Json j;
    std::string reason;
    EXPECT_TRUE(Engine::ParseJson(ReadBytes(path), j, reason)) << reason;
    return j;
}

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The file without what a later save of the same run writes differently: the time of the save.
Json Comparable(Json j) {
    j.erase("savedAtUtc");
    return j;
}

bool SaveNow(SaveHost& h) {
    std::string reason;
    bool ok = h.game.save->SaveGame(reason);
    EXPECT_TRUE(ok) << reason;
    return ok;
}

// Queues the save in the folder and starts the game scene; the save is in after two frames.
void LoadInto(SaveHost& h) {
    std::string reason;
    ASSERT_TRUE(h.Service().QueueLoadFromDisk(reason)) << reason;
    h.Start(0.1f);
    ASSERT_FALSE(h.Service().HasPendingLoad());
}

}  // namespace

// A program reading the file by its published layout finds every key, in order, with its type.
TEST(SaveGame, TheFileHoldsEveryKeyOfTheLayoutInOrderWithItsType) {
    SaveHost h(FreshDataDir());
    h.Start();
    ASSERT_TRUE(SaveNow(h));
    EXPECT_TRUE(h.log->Contains("Game saved."));
    const Json j = ReadJson(h.SavePath());

    enum Kind { Int, Float, Text, Object, List };
    const std::vector<std::pair<std::string, Kind>> root = {
        {"version", Int}, {"savedAtUtc", Text}, {"config", Object}, {"day", Int}, {"collapse", Float},
        {"cells", List}, {"utilityCells", List}, {"resources", List}, {"crew", List}, {"zones", List},
        {"totalDeaths", Int}, {"missionCollapsePressure", Float}, {"missionCollapseEscalationModifier", Float},
        {"missionCompleted", Int}, {"missionFuelRaids", Int}, {"missionPersonnelExtractions", Int},
        {"missionCurrentDay", Int}, {"powerBatteryCharge", List}, {"powerDeviceFuel", List},
        {"powerProducedPool", List}, {"powerProducedInitial", List}, {"powerDischargeBudget", List},
        {"powerDischargeInitial", List}, {"waterTank", List}, {"waterDeliveredBudget", List},
        {"waterDeliveredSoFar", List}, {"waterHasPump", List}, {"wasteTank", List}};
    const std::vector<std::string> keys = KeysOf(j);
    ASSERT_GE(keys.size(), root.size());
    for (std::size_t i = 0; i < root.size(); ++i) {
        SCOPED_TRACE(root[i].first);
        ASSERT_EQ(keys[i], root[i].first);
        const Json& v = j.at(root[i].first);
        switch (root[i].second) {
            case Int: EXPECT_TRUE(v.is_number_integer()); break;
            case Float: EXPECT_TRUE(v.is_number_float()); break;
            case Text: EXPECT_TRUE(v.is_string()); break;
            case Object: EXPECT_TRUE(v.is_object()); break;
            case List: EXPECT_TRUE(v.is_array()); break;
        }
    }
    EXPECT_EQ(j["version"], 1);
    EXPECT_TRUE(std::regex_match(j["savedAtUtc"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z)")));
    EXPECT_EQ(KeysOf(j["config"]), (std::vector<std::string>{"seedString", "seed", "difficulty", "mapSize", "crewRerollIndex"}));

    // The fresh ship: the 7 x 7 floor and nothing else, each cell with its room id as it stood.
    ASSERT_EQ(j["cells"].size(), 49u);
    const Json& first = j["cells"][0];
    EXPECT_EQ(KeysOf(first), (std::vector<std::string>{"cell", "data"}));
    EXPECT_EQ(KeysOf(first["cell"]), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(KeysOf(first["data"]),
              (std::vector<std::string>{"Type", "RoomId", "ObjectItemId", "Object", "ObjectBlocksWalk", "DoorSealed",
                                        "DoorAirTight", "BlueprintType", "HasBlueprint", "BlueprintItemId",
                                        "BlueprintPriority", "BlueprintRot", "HydroCropId", "HydroPlanted",
                                        "HydroStage", "HydroStageT", "HydroMaintenanceT", "HydroNeedsPlanting",
                                        "HydroNeedsMaintenance", "HydroReadyToHarvest", "HydroBlocked", "IsBed",
                                        "BedAssignedCrewId", "BedRootX", "BedRootY"}));
    for (const Json& c : j["cells"]) {
        const Engine::CellCoord cell{c["cell"]["x"], c["cell"]["y"], 0};
        EXPECT_EQ(c["data"]["RoomId"], h.game.grid->PeekCell(cell).RoomId);
    }
    ASSERT_EQ(j["crew"].size(), 2u);
    EXPECT_EQ(KeysOf(j["crew"][0]),
              (std::vector<std::string>{"id", "name", "age", "backgroundId", "positiveTraitId", "negativeTraitId",
                                        "moodBias", "visualVariantId", "hunger", "breath", "sleep", "morale",
                                        "breakUntil", "breakCooldownUntil", "hasSuit", "suitOxygen", "construction",
                                        "constructionXP", "engineering", "agriculture", "agricultureXP", "medical",
                                        "social", "isAlive", "isOnMission", "injuryDaysRemaining",
                                        "workSpeedMultiplier", "assignedBedCell", "pawnCell"}));
    // No bed: the no-cell value.
    EXPECT_EQ(j["crew"][0]["assignedBedCell"], (Json{{"x", INT_MIN}, {"y", INT_MIN}, {"z", 0}}));
    ASSERT_FALSE(j["resources"].empty());
    EXPECT_EQ(KeysOf(j["resources"][0]), (std::vector<std::string>{"type", "amount", "cell"}));
}

// Save, load in a later session, save again: the same file but for the time. The run carries a
// walled room, a zone with allowed crew, a blueprint, a dead member and one away on a mission.
TEST(SaveGame, ARunSavedAndLoadedSavesTheSameFileAgain) {
    const std::string dir = FreshDataDir();
    SaveHost first(dir);
    first.Start();
    Scenes::GameScene& g = first.game;
    // Walls round the starting floor make it a room (ids 0 and up instead of -1 everywhere).
    for (int i = -1; i <= 7; ++i)
        for (Engine::CellCoord c : {Engine::CellCoord{i, -1, 0}, Engine::CellCoord{i, 7, 0}, Engine::CellCoord{-1, i, 0},
                                    Engine::CellCoord{7, i, 0}})
            g.grid->SetCell(c, Grid::CellType::Wall);
    g.build->NotifyGridChanged();
    first.Run(0.5f);
    const int roomId = g.grid->PeekCell({3, 3, 0}).RoomId;
    ASSERT_GE(roomId, 0);
    g.zones->SetZone({2, 2, 0}, Zones::ZoneType::Cargo, true);
    g.zones->SetZone({3, 2, 0}, Zones::ZoneType::RestrictedAccess, true);
    g.zones->SetRestrictedAllowed({3, 2, 0}, g.crew->Crew()[0]->NameHash(), true);
    ASSERT_TRUE(g.build->Designate(*g.build->FindBuildItemById("wall"), {6, 6, 0}, Construction::Rot4::R0));
    g.crew->Crew()[0]->ConstructionXP = 37;
    // A name with an accent and quotes: the file escapes it and the reader's slower path takes it.
    g.crew->Crew()[1]->Name = "Zo\xc3\xab \"Z\" Ortiz\tII";
    ASSERT_TRUE(g.crew->KillCrewMember(g.crew->Crew()[0].get(), "test"));
    Sim::Missions::MissionSaveState missions;
    g.missions->CaptureSaveState(missions);
    missions.active.push_back({3, 5, Sim::MissionFocus::Bio, "Greenhouse", {1}});
    g.missions->ApplySaveState(missions);
    g.crew->SetCrewOnMission(g.crew->Crew()[1].get(), true);
    g.dayClock->ApplySaveState(7, 0.25f);
    const std::size_t postedWhenSaved = g.jobs->Tasks().size();
    ASSERT_GT(postedWhenSaved, 0u);
    ASSERT_TRUE(SaveNow(first));
    const Json saved = ReadJson(first.SavePath());

    SaveHost later(dir, 99);
    LoadInto(later);
    Scenes::GameScene& l = later.game;
    ASSERT_EQ(l.crew->Crew().size(), 2u);
    EXPECT_FALSE(l.crew->Crew()[0]->IsAlive);
    EXPECT_EQ(l.crew->GetPawnFor(l.crew->Crew()[0].get()), nullptr);  // the dead get no pawn
    EXPECT_TRUE(l.crew->Crew()[1]->IsOnMission);
    EXPECT_EQ(l.crew->Crew()[1]->Name, "Zo\xc3\xab \"Z\" Ortiz\tII");
    // The one away keeps a switched-off pawn that comes back on with them.
    const Agents::PawnAgent* away = l.crew->GetPawnFor(l.crew->Crew()[1].get());
    ASSERT_NE(away, nullptr);
    EXPECT_FALSE(away->Object().ActiveSelf());
    ASSERT_EQ(l.missions->ActiveMissions().size(), 1u);  // so the crew away comes back
    EXPECT_EQ(l.missions->ActiveMissions()[0].AssignedCrew.front(), l.crew->Crew()[1].get());
    EXPECT_EQ(l.dayClock->Day(), 7);
    EXPECT_TRUE(l.grid->PeekCell({6, 6, 0}).HasBlueprint);
    EXPECT_NE(l.build->FindSupply({6, 6, 0}), nullptr);
    EXPECT_EQ(l.jobs->Tasks().size(), postedWhenSaved);  // the board comes back as it was
    EXPECT_EQ(l.grid->PeekCell({3, 3, 0}).RoomId, roomId);  // the rooms are rebuilt with the load
    EXPECT_FALSE(l.crew->Crew()[0]->HasBed());

    ASSERT_TRUE(SaveNow(later));
    const Json again = Comparable(ReadJson(later.SavePath()));
    EXPECT_TRUE(again == Comparable(saved)) << Json::diff(Comparable(saved), again).dump();
}

// A file of the layout's keys alone, as an older game wrote it (no missions under way, no time
// into the day, no run state), loads with the day and collapse it holds.
TEST(SaveGame, AFileOfTheLayoutAloneLoads) {
    const std::string dir = FreshDataDir();
    {
        SaveHost first(dir);
        first.Start();
        ASSERT_TRUE(SaveNow(first));
    }
    Json j = ReadJson((std::filesystem::path(dir) / "savegame.json").string());
    j["day"] = 17;
    j["collapse"] = 0.25;
    for (const char* added : {"missionsUnderWay", "secondsIntoDay", "runState"}) j.erase(added);
    WriteBytes((std::filesystem::path(dir) / "savegame.json").string(), j.dump(2));
    SaveHost later(dir);
    LoadInto(later);
    EXPECT_EQ(later.game.dayClock->Day(), 17);
    EXPECT_FLOAT_EQ(later.game.dayClock->CollapseLevel(), 0.25f);
    std::string reason;
    EXPECT_FALSE(later.Service().ApplyPendingToScene(*later.game.runState, reason));
    EXPECT_EQ(reason, "No pending save to apply.");
}

// A file of the published layout alone, without the work in flight: the board is posted again
// by construction for the blueprint that waits, nobody holds a task, and the pawns stand on
// their saved cells.
TEST(SaveGame, AFileWithoutTheWorkInFlightPostsTheBoardAgain) {
    const std::string dir = FreshDataDir();
    {
        SaveHost first(dir);
        first.Start();
        ASSERT_TRUE(first.game.build->Designate(*first.game.build->FindBuildItemById("wall"), {6, 6, 0}, Construction::Rot4::R0));
        first.Run(1.0f);
        ASSERT_TRUE(SaveNow(first));
    }
    Json j = ReadJson((std::filesystem::path(dir) / "savegame.json").string());
    ASSERT_TRUE(j["runState"].contains("jobBoard"));
    j.erase("runState");
    WriteBytes((std::filesystem::path(dir) / "savegame.json").string(), j.dump(1));
    SaveHost later(dir);
    LoadInto(later);
    const Scenes::GameScene& g = later.game;
    bool postedForTheWall = false;
    for (const auto& task : g.jobs->Tasks()) {
        postedForTheWall = postedForTheWall || task->Cell == Engine::CellCoord{6, 6, 0};
        EXPECT_EQ(task->ReservedByPawnId, 0);
    }
    EXPECT_TRUE(postedForTheWall);
    for (std::size_t i = 0; i < g.crew->Crew().size(); ++i) {
        const Agents::PawnAgent* pawn = g.crew->GetPawnFor(g.crew->Crew()[i].get());
        ASSERT_NE(pawn, nullptr);
        EXPECT_EQ(pawn->Cell().x, j["crew"][i]["pawnCell"]["x"].get<int>());
        EXPECT_EQ(pawn->Cell().y, j["crew"][i]["pawnCell"]["y"].get<int>());
    }
}

// A damaged or hostile file is refused with one reason naming the place, and neither the
// running game nor the file changes.
TEST(SaveGame, ADamagedFileIsRefusedAndChangesNothing) {
    const std::string dir = FreshDataDir();
    SaveHost h(dir);
    h.Start();
    h.game.crew->Crew()[1]->Id = "second";
    ASSERT_TRUE(SaveNow(h));
    const std::string good = ReadBytes(h.SavePath());
    const Json valid = ReadJson(h.SavePath());
    auto edit = [&](const std::function<void(Json&)>& change) {
        Json j = valid;
        change(j);
        return j.dump(1);
    };
    struct Case {
        const char* name;
        std::string text;
        const char* expected;  // part of the reason
    };
    std::string deep(200, '[');
    deep += std::string(200, ']');
    std::string millions = "{\"cells\": [{}";  // small enough for the size limit, far too many entries
    for (int i = 0; i < 3100000; ++i) millions += ",{}";
    millions += "]}";
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"not an object", "[1, 2]", "not an object"},
        {"deep nesting", deep, "nest"},
        {"millions of entries", millions, "more values than any saved run"},
        {"wrong type", edit([](Json& j) { j["cells"][0]["data"]["Type"] = "wall"; }), "cells[0].data.Type"},
        {"cell type out of range", edit([](Json& j) { j["cells"][0]["data"]["Type"] = 9; }), "cells[0].data.Type"},
        {"more cells than the map", edit([](Json& j) { j["cells"] = Json::array(); for (int i = 0; i < 6401; ++i) j["cells"].push_back(Json::object()); }), "6401 entries"},
        {"outside the grid", edit([](Json& j) { j["cells"][3]["cell"]["x"] = 81; }), "cells[3].cell lies outside"},
        {"off the ship's plane", edit([](Json& j) { j["cells"][3]["cell"]["z"] = 1; }), "cells[3].cell lies outside"},
        {"negative amount", edit([](Json& j) { j["resources"][0]["amount"] = -4; }), "resources[0].amount"},
        {"unknown resource", edit([](Json& j) { j["resources"][0]["type"] = 12; }), "resources[0].type"},
        {"unknown item", edit([](Json& j) { j["cells"][0]["data"]["ObjectItemId"] = "no_such_item"; }), "unknown build item"},
        {"repeated crew id", edit([](Json& j) { j["crew"][0]["id"] = "second"; }), "crew[1].id repeats"},
        {"need out of range", edit([](Json& j) { j["crew"][0]["hunger"] = 1.5; }), "crew[0].hunger"},
        {"map too large", edit([](Json& j) { j["config"]["mapSize"]["x"] = 100000; }), "config.mapSize.x"},
        {"missions of the wrong form", edit([](Json& j) { j["missionsUnderWay"]["active"] = 3; }), "missionsUnderWay"},
        {"unknown end of a run", edit([](Json& j) { j["finished"] = "won"; }), "finished must be"},
        {"task of no kind", edit([](Json& j) { j["runState"]["jobBoard"]["tasks"] = Json::array({{{"type", 99}}}); }),
         "runState.jobBoard: tasks[0]"},
        {"worker holding a task not saved",
         edit([](Json& j) { j["runState"]["crew"]["workers"][0]["task"] = 5000; }), "runState.crew: workers[0]"},
        {"worker walking off its path",
         edit([](Json& j) { j["runState"]["crew"]["workers"][0]["pawn"]["pathIndex"] = -1; }), "pathIndex"},
        {"stack reserving more than it holds",
         edit([](Json& j) {
             for (Json& slot : j["runState"]["resourceStacks"]["slots"])
                 if (slot.is_object()) slot["reserved"] = slot["amount"].get<int>() + 1;
         }),
         "runState.resourceStacks"},
        {"supply of negative amounts", edit([](Json& j) {
             j["runState"]["construction"]["supply"] = Json::array({Json::array({1, 1, 0, 1, 0, 0, 0, -2, 0, 0, 0})});
         }),
         "runState.construction: supply[0]: a negative amount"},
        // A file without the content of a run, or from a later game.
        {"empty object", "{}", "version is missing"},
        {"no cells", edit([](Json& j) { j.erase("cells"); }), "cells is missing"},
        {"no crew", edit([](Json& j) { j.erase("crew"); }), "crew is missing"},
        {"no battery charges", edit([](Json& j) { j.erase("powerBatteryCharge"); }), "powerBatteryCharge is missing"},
        {"newer version", edit([](Json& j) { j["version"] = 999; }), "saved by a newer version"},
        {"version zero", edit([](Json& j) { j["version"] = 0; }), "version must be a whole number from 1"},
        {"followed by a NUL byte", good + std::string(1, '\0'), "a NUL byte at line"},
        // Numbers that would overflow a sum, a count or an index.
        {"priority at INT_MAX", edit([](Json& j) { j["cells"][0]["data"]["BlueprintPriority"] = INT_MAX; }),
         "cells[0].data.BlueprintPriority"},
        {"supply at INT_MAX", edit([](Json& j) {
             j["runState"]["construction"]["supply"] = Json::array({Json::array({1, 1, 0, INT_MAX, 0, 0, 0, 0, 0, 0, 0})});
         }),
         "runState.construction: supply[0]: an amount above"},
        {"experience at INT_MAX", edit([](Json& j) { j["crew"][0]["constructionXP"] = INT_MAX; }), "crew[0].constructionXP"},
        {"deaths at INT_MAX", edit([](Json& j) { j["totalDeaths"] = INT_MAX; }), "totalDeaths"},
        {"object count at INT_MAX", edit([](Json& j) { j["runState"]["hostClock"]["lastObjectId"] = INT_MAX; }),
         "runState.hostClock: field \"lastObjectId\""},
        {"bank alloys at INT_MAX", edit([](Json& j) { j["runState"]["resourceBank"]["Alloys"] = INT_MAX; }),
         "runState.resourceBank: counter Alloys must be from 0"},
        // Damaged entries of the run's state, checked as the file is queued.
        {"random state not a number", edit([](Json& j) { j["runState"]["hostClock"]["random"] = "abc"; }),
         "runState.hostClock: field \"random\" is not a number"},
        {"bank fuel not a number", edit([](Json& j) { j["runState"]["resourceBank"]["Fuel"] = "NaN"; }),
         "runState.resourceBank"},
        {"no frame time", edit([](Json& j) { j["runState"]["hostClock"]["frameTime"] = 0; }), "\"frameTime\" must be above 0"},
        {"negative frame time", edit([](Json& j) { j["runState"]["hostClock"]["frameTime"] = -0.016; }), "\"frameTime\""},
        {"negative speed", edit([](Json& j) { j["runState"]["hostClock"]["timeScale"] = -1; }), "\"timeScale\" must be from 0"},
        // Values no run reaches.
        {"day past the forced launch", edit([](Json& j) { j["day"] = 2000000000; }), "day must be a whole number from 0 to 300"},
        {"negative day", edit([](Json& j) { j["day"] = -4; }), "day must be"},
        {"collapse past full", edit([](Json& j) { j["collapse"] = 1.7; }), "collapse must be"},
        {"negative mission count", edit([](Json& j) { j["missionCompleted"] = -1; }), "missionCompleted"},
        {"stack of 100,000 units", edit([](Json& j) { j["resources"][0]["amount"] = 100000; }), "resources[0].amount"},
        {"negative battery charge", edit([](Json& j) { j["powerBatteryCharge"] = Json::array({{{"cell", {{"x", 1}, {"y", 1}, {"z", 0}}}, {"value", -5.0}}}); }),
         "powerBatteryCharge[0].value"},
        {"battery charged past its capacity", edit([](Json& j) {
             j["utilityCells"].push_back({{"cell", {{"x", 2}, {"y", 2}, {"z", 0}}},
                                          {"data", {{"type", 3}, {"hasWire", true}, {"wireItemId", ""}, {"hasDevice", true},
                                                    {"deviceItemId", "battery"}, {"rotation", 0}}}});
             j["powerBatteryCharge"] = Json::array({{{"cell", {{"x", 2}, {"y", 2}, {"z", 0}}}, {"value", 1e12}}});
         }),
         "powerBatteryCharge[0].value holds 999999995904, more than the 60 its battery \"battery\" holds"},
    };
    const std::string hash = h.game.runState->StateHash();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(h.SavePath(), c.text);
        std::string reason;
        EXPECT_FALSE(h.Service().QueueLoadFromDisk(reason));
        EXPECT_NE(reason.find("Load failed: "), std::string::npos) << reason;
        EXPECT_NE(reason.find(c.expected), std::string::npos) << reason;
        EXPECT_FALSE(h.Service().HasPendingLoad());
        EXPECT_EQ(ReadBytes(h.SavePath()), c.text);
        EXPECT_EQ(h.game.runState->StateHash(), hash);
    }
    // A file far larger than any save is refused before it is read.
    std::filesystem::resize_file(h.SavePath(), 1ull << 30);
    std::string reason;
    EXPECT_FALSE(h.Service().QueueLoadFromDisk(reason));
    EXPECT_NE(reason.find("Load failed: "), std::string::npos);
    std::filesystem::remove(h.SavePath());
    EXPECT_FALSE(h.Service().QueueLoadFromDisk(reason));
    EXPECT_EQ(reason, "No save file found.");
}

// An entry that only its own system can judge (a collapse that lost fewer than no units) is
// refused as that system takes it: the load fails with its place instead of going on with the
// system started afresh.
TEST(SaveGame, AnEntryItsSystemRefusesFailsTheLoad) {
    const std::string dir = FreshDataDir();
    {
        SaveHost first(dir);
        first.Start();
        ASSERT_TRUE(SaveNow(first));
    }
    const std::string path = (std::filesystem::path(dir) / "savegame.json").string();
    Json j = ReadJson(path);
    ASSERT_TRUE(j["runState"]["hazards"]["collapse"].contains("lost"));
    j["runState"]["hazards"]["collapse"]["lost"][0] = -5;
    WriteBytes(path, j.dump(1));
    SaveHost later(dir);
    std::string reason;
    ASSERT_TRUE(later.Service().QueueLoadFromDisk(reason)) << reason;
    later.Start(0.1f);
    EXPECT_FALSE(later.Service().HasPendingLoad());
    EXPECT_TRUE(later.log->Contains("Save load failed: runState.hazards: "));
    EXPECT_TRUE(later.Service().TakeApplyFailure(reason));
    EXPECT_NE(reason.find("must not be negative"), std::string::npos) << reason;
    EXPECT_FALSE(later.Service().TakeApplyFailure(reason));
}

// A save that cannot be written says why and leaves the earlier save byte for byte; the saves
// it replaces are kept as .1 to .3.
TEST(SaveGame, AFailedWriteKeepsTheEarlierSaveAndReplacedSavesAreKept) {
    const std::string dir = FreshDataDir();
    SaveHost h(dir);
    h.Start();
    std::vector<std::string> versions;
    for (int day = 1; day <= 4; ++day) {
        h.game.dayClock->ApplySaveState(day, 0.0f);
        ASSERT_TRUE(SaveNow(h));
        versions.push_back(ReadBytes(h.SavePath()));
    }
    EXPECT_EQ(ReadBytes(h.SavePath() + ".1"), versions[2]);
    EXPECT_EQ(ReadBytes(h.SavePath() + ".2"), versions[1]);
    EXPECT_EQ(ReadBytes(h.SavePath() + ".3"), versions[0]);
    EXPECT_FALSE(std::filesystem::exists(h.SavePath() + ".4"));

    // The temporary file's name taken by a folder: the new text cannot be written.
    std::filesystem::create_directory(h.SavePath() + ".tmp");
    h.game.dayClock->ApplySaveState(9, 0.0f);
    std::string reason;
    EXPECT_FALSE(h.game.save->SaveGame(reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_TRUE(h.log->Contains("Save failed: "));
    EXPECT_EQ(ReadBytes(h.SavePath()), versions[3]);
    EXPECT_EQ(ReadBytes(h.SavePath() + ".1"), versions[2]);

    // The data folder's name taken by a file.
    const std::string notAFolder = dir + "/plain-file";
    WriteBytes(notAFolder, "x");
    h.host->files.SetDataDir(notAFolder);
    EXPECT_FALSE(h.game.save->SaveGame(reason));
    EXPECT_NE(reason.find(notAFolder), std::string::npos);
    EXPECT_EQ(ReadBytes(notAFolder), "x");
}
