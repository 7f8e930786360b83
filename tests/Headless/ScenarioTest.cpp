#include <gtest/gtest.h>

#include "Headless/Scenario.h"

using namespace Tolvaran::Headless;

namespace {
ScenarioLimits Limits() {
    ScenarioLimits l;
    l.itemExists = [](const std::string& id) { return id == "wall" || id == "door"; };
    l.zoneNames = {"Cargo", "Dormitory"};
    return l;
}
}  // namespace

TEST(Scenario, ParsesHeaderAndSortsActionsByTime) {
    const char* text = R"({
      "name": "tiny", "seed": 7, "difficulty": "StableOrbit", "crew": "generated",
      "frameTime": 0.05, "speed": 4, "days": 3,
      "actions": [
        {"at": 5, "do": "place", "item": "wall", "from": [1, 1], "to": [3, 1], "rotation": 90},
        {"at": 1, "do": "pause"},
        {"at": 5, "do": "toggleDoor", "cell": [2, 2]},
        {"at": 2, "do": "paintZone", "zone": "Cargo", "from": [0, 0], "to": [1, 1]}
      ]})";
    Scenario s;
    std::string error;
    ASSERT_TRUE(ParseScenario(text, "tiny.json", Limits(), s, error)) << error;
    EXPECT_EQ(s.name, "tiny");
    EXPECT_EQ(s.seed, 7u);
    EXPECT_EQ(s.difficulty, DifficultyPreset::StableOrbit);
    EXPECT_EQ(s.crew, CrewChoice::Generated);
    EXPECT_FLOAT_EQ(s.frameTime, 0.05f);
    EXPECT_EQ(s.days, 3);
    ASSERT_EQ(s.actions.size(), 4u);
    EXPECT_EQ(s.actions[0].kind, ActionKind::Pause);
    EXPECT_EQ(s.actions[1].kind, ActionKind::PaintZone);
    EXPECT_EQ(s.actions[2].kind, ActionKind::Place);  // equal times keep file order
    EXPECT_EQ(s.actions[2].rotation, 90);
    EXPECT_EQ(s.actions[2].to, Tolvaran::Engine::CellCoord(3, 1, 0));
    EXPECT_EQ(s.actions[3].kind, ActionKind::ToggleDoor);
    EXPECT_EQ(s.actions[3].from, s.actions[3].to);
}

TEST(Scenario, RefusesBadFilesWithOneClearMessage) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"actions": [{"at": 1, "do": "fly"}]})", "bad.json: action 0: unknown action \"fly\""},
        {R"({"actions": [{"at": 1, "do": "pause"}, {"at": 2, "do": "place", "item": "tower", "cell": [1, 1]}]})",
         "bad.json: action 1: unknown item id \"tower\""},
        {R"({"actions": [{"at": 1, "do": "place", "item": "wall"}]})", "bad.json: action 0: missing field \"from\""},
        {R"({"actions": [{"do": "pause"}]})", "bad.json: action 0: missing field \"at\""},
        {R"({"actions": [{"at": 1, "do": "cancel", "cell": [80, 3]}]})",
         "bad.json: action 0: cell [80, 3] is outside the 80x80 grid"},
        {R"({"actions": [{"at": 1, "do": "deconstruct", "cell": [-1, 3]}]})", "outside the 80x80 grid"},
        {R"({"actions": [{"at": 1, "do": "place", "item": "wall", "cell": [1, 1], "rotation": 45}]})",
         "action 0: field \"rotation\" must be 0, 90, 180 or 270"},
        {R"({"actions": [{"at": 1, "do": "paintZone", "zone": "Garden", "cell": [1, 1]}]})", "unknown zone \"Garden\""},
        {R"({"actions": [{"at": 1, "do": "speed", "value": 7}]})", "speed 7 is not one of"},
        {R"({"difficulty": "Easy"})", "bad.json: field \"difficulty\" must be"},
        {R"({"dayz": 3})", "bad.json: unknown field \"dayz\""},
        {R"({"speed": 9})", "field \"speed\" must be one of"},
        {R"([1, 2])", "must hold one JSON object"},
        {R"({ nope)", "bad.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        Scenario s;
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, "bad.json", Limits(), s, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}
