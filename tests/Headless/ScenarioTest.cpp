/*
 * Checks how ParseScenario turns JSON text into a Scenario or into a single line of error text.
 * The item check and zone names are supplied by hand, so no game scene or asset folder is needed.
 * One test reads a valid file in full, one walks a table of texts that must be refused, and the
 * last covers the extra explanation for an item whose catalogue file was skipped.
 */
#include <gtest/gtest.h>

#include "Headless/Scenario.h"

using namespace Tolvaran::Headless;

namespace {
// Only wall and door exist as items here, and only two zones, so "tower" and "Garden" can serve as
// unknown names below. The whyItemMissing callback is not set; the last test adds it.
ScenarioLimits Limits() {
    ScenarioLimits l;
    l.itemExists = [](const std::string& id) { return id == "wall" || id == "door"; };
    l.zoneNames = {"Cargo", "Dormitory"};
    return l;
}
}  // namespace

TEST(Scenario, ParsesHeaderAndSortsActionsByTime) {
    // The actions are deliberately out of order: their times read 5, 1, 5, 6, 2, 7, 7, 7 and must
    // come out as 1, 2, 5, 5, 6, 7, 7, 7.
    const char* text = R"({
      "name": "tiny", "seed": 7, "difficulty": "StableOrbit", "crew": "generated",
      "frameTime": 0.05, "speed": 4, "days": 3,
      "actions": [
        {"at": 5, "do": "place", "item": "wall", "from": [1, 1], "to": [3, 1], "rotation": 90},
        {"at": 1, "do": "pause"},
        {"at": 5, "do": "toggleDoor", "cell": [2, 2]},
        {"at": 6, "do": "assignBed", "cell": [4, 1], "member": 2},
        {"at": 2, "do": "paintZone", "zone": "Cargo", "from": [0, 0], "to": [1, 1]},
        {"at": 7, "do": "setPriority", "priority": 4, "from": [1, 1], "to": [3, 1]},
        {"at": 7, "do": "quickMission", "days": 30, "focus": 2},
        {"at": 7, "do": "assignBed", "cell": [4, 1], "member": -1}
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
    // This check is fatal because the lines below index up to actions[7].
    ASSERT_EQ(s.actions.size(), 8u);
    EXPECT_EQ(s.actions[0].kind, ActionKind::Pause);
    EXPECT_EQ(s.actions[1].kind, ActionKind::PaintZone);
    EXPECT_EQ(s.actions[2].kind, ActionKind::Place);  // equal times keep file order
    EXPECT_EQ(s.actions[2].rotation, 90);
    // Cells in the file have two numbers; the third coordinate is filled in as 0.
    EXPECT_EQ(s.actions[2].to, Tolvaran::Engine::CellCoord(3, 1, 0));
    EXPECT_EQ(s.actions[3].kind, ActionKind::ToggleDoor);
    // A single "cell" sets both corners, so code that walks from one to the other handles exactly
    // one cell.
    EXPECT_EQ(s.actions[3].from, s.actions[3].to);
    EXPECT_EQ(s.actions[4].kind, ActionKind::AssignBed);
    EXPECT_EQ(s.actions[4].member, 2);
    EXPECT_EQ(s.actions[4].from, Tolvaran::Engine::CellCoord(4, 1, 0));
    // Three actions share time 7, so the sort has to be stable to keep setPriority, quickMission
    // and assignBed in this order.
    EXPECT_EQ(s.actions[5].kind, ActionKind::SetPriority);
    EXPECT_EQ(s.actions[5].priority, 4);
    EXPECT_EQ(s.actions[5].to, Tolvaran::Engine::CellCoord(3, 1, 0));
    EXPECT_EQ(s.actions[6].kind, ActionKind::QuickMission);
    EXPECT_EQ(s.actions[6].days, 30);
    EXPECT_EQ(s.actions[6].focus, 2);
    EXPECT_EQ(s.actions[7].member, -1) << "frees the bed";
}

// Each row pairs a text with a piece of the message it must produce. Rows that begin with
// "bad.json:" also pin the file name and the action index, while shorter ones pin just the part
// that matters.
TEST(Scenario, RefusesBadFilesWithOneClearMessage) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Many rows sit just past a limit: column 80 where 79 is the last, or member 64. Others catch
    // narrowing to 32 bits: 4294967296 is 2^32 and would become 0 days, 4294967306 would become
    // cell 10, and 4294967386 would become the valid rotation 90. 1e-40 is below the normal range
    // of a float, 1e300 is above it, and 1e400 does not even fit a double. Range checks must
    // therefore run on the wide value, before any conversion.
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
        {R"({"actions": [{"at": 1, "do": "assignBed", "cell": [1, 1]}]})", "action 0: missing field \"member\""},
        {R"({"actions": [{"at": 1, "do": "assignBed", "cell": [1, 1], "member": 64}]})", "action 0: field \"member\""},
        {R"({"actions": [{"at": 1, "do": "setPriority", "priority": 11, "cell": [1, 1]}]})", "action 0: field \"priority\""},
        {R"({"actions": [{"at": 1, "do": "setPriority", "cell": [1, 1]}]})", "action 0: missing field \"priority\""},
        {R"({"actions": [{"at": 1, "do": "quickMission", "days": 10, "focus": 5}]})", "action 0: field \"focus\""},
        {R"({"difficulty": "Easy"})", "bad.json: field \"difficulty\" must be"},
        {R"({"dayz": 3})", "bad.json: unknown field \"dayz\""},
        {R"({"speed": 9})", "field \"speed\" must be one of"},
        {R"([1, 2])", "must hold one JSON object"},
        {R"({ nope)", "bad.json: not valid JSON"},
        // Fields of the wrong type are refused, never thrown at the caller.
        {R"({"name": 5})", "bad.json: field \"name\" must be text, not 5"},
        {R"({"name": null})", "field \"name\" must be text, not null"},
        {R"({"name": []})", "field \"name\" must be text, not []"},
        {R"({"name": {}})", "field \"name\" must be text, not {}"},
        {R"({"difficulty": 3})", "field \"difficulty\" must be StableOrbit, UnstableEarth or CollapseImminent, not 3"},
        {R"({"seed": -1})", "field \"seed\" must be a whole number >= 0, not -1"},
        // Numbers that would wrap, overflow or never end.
        {R"({"days": 4294967296})", "field \"days\" must be a whole number from 0 to 100000, not 4294967296"},
        {R"({"days": 2147483647})", "not 2147483647"},
        {R"({"days": 99999999999})", "not 99999999999"},
        {R"({"days": 1e9})", "field \"days\" must be a whole number"},
        {R"({"frameTime": 1e-40})", "field \"frameTime\" must be a number from 0.001 to 1, not 1e-40"},
        {R"({"frameTime": 1e300})", "field \"frameTime\" must be a number from 0.001 to 1"},
        {R"({"actions": [{"at": 1, "do": "cancel", "cell": [4294967306, 4294967306]}]})",
         "action 0: cell [4294967306, 4294967306] is outside the 80x80 grid"},
        {R"({"actions": [{"at": 1, "do": "cancel", "cell": [1, 99999999999999999999]}]})",
         "action 0: field \"cell\" must be a cell [x, y] of whole numbers"},
        {R"({"actions": [{"at": 1, "do": "place", "item": "wall", "cell": [1, 1], "rotation": 4294967386}]})",
         "action 0: field \"rotation\" must be 0, 90, 180 or 270, not 4294967386"},
        {R"({"actions": [{"at": 1e400, "do": "pause"}]})", "not valid JSON"},
        {R"({"actions": [{"at": -0.5, "do": "pause"}]})", "action 0: field \"at\" must be a number from 0"},
        {R"({"actions": [{"at": 1, "do": "speed", "value": "fast"}]})", "speed \"fast\" is not one of"},
        // What the file says it refuses, it refuses.
        {R"({"actions": [{"at": 1, "do": "pause", "colour": "red"}]})", "action 0: unknown field \"colour\" for \"pause\""},
        {R"({"actions": [{"at": 1, "do": "toggleDoor", "cell": [1, 1], "item": "wall"}]})",
         "action 0: unknown field \"item\" for \"toggleDoor\""},
        {R"({"actions": [{"at": 1, "do": "cancel", "cell": [1, 1], "from": [2, 2]}]})", "action 0: give either \"cell\""},
        {R"({"actions": [{"at": 1, "do": "paintZone", "zone": 4, "cell": [1, 1]}]})", "action 0: field \"zone\" must be text"},
        {R"({"actions": "none", "actions": []})", "bad.json: duplicate key \"actions\""},
        {R"({"actions": [{"at": 1, "do": "pause"}, {"at": 1, "do": "place", "do": "pause"}]})",
         "bad.json: duplicate key \"do\" at actions[1]"},
        {R"({"name": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         "bad.json: nested deeper than 64 levels"},
    };
    // The checks in this loop are not fatal, so one run reports every row that fails, each with
    // its own text or message.
    for (const auto& c : cases) {
        // Scenario and error are new for each row; a message left over from an earlier row could
        // otherwise satisfy a later one.
        Scenario s;
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, "bad.json", Limits(), s, error)) << c.text;
        // Parser messages can span lines, for instance when they quote the input, so the
        // single-line rule is checked apart from the wording.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}

TEST(Scenario, AnItemFromASkippedCatalogueFileNamesTheFile) {
    // Starts from the same limits as the other tests, where "bed" does not exist, and adds only
    // the callback that explains why.
    ScenarioLimits limits = Limits();
    // An empty string means there is nothing to explain. Here "bed" gets a reason and any other id
    // gets none.
    limits.whyItemMissing = [](const std::string& id) {
        return id == "bed" ? std::string("its catalogue file was skipped: assets/Build/bed.json: field \"size\" ...")
                           : std::string();
    };
    Scenario s;
    std::string error;
    // The id is refused by itemExists first; the reason is then added after the usual message,
    // separated by a colon.
    EXPECT_FALSE(ParseScenario(R"({"actions": [{"at": 1, "do": "place", "item": "bed", "cell": [1, 1]}]})", "a.json",
                               limits, s, error));
    EXPECT_NE(error.find("a.json: action 0: unknown item id \"bed\": its catalogue file was skipped: assets/Build/bed.json"),
              std::string::npos)
        << error;
    // With no reason to give, the message has to end right after the id, without a dangling colon.
    // Comparing the whole string proves that, and also that the text from the first call was
    // replaced and not extended.
    EXPECT_FALSE(ParseScenario(R"({"actions": [{"at": 1, "do": "place", "item": "tower", "cell": [1, 1]}]})", "a.json",
                               limits, s, error));
    EXPECT_EQ(error, "a.json: action 0: unknown item id \"tower\"");
}
