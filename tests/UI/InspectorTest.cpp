/*
 * Checks how the inspector turns a selected cell, a crew member or, with nothing selected, the
 * whole ship into text and controls. Two renderings are compared with expected strings: plain
 * words and, with showRecords on, a field-by-field record. Tests on the Inspector fixture call
 * SetUpPanel first, then select something, click the panel's buttons and look at what has to agree
 * afterwards: labels, grid cells, and the job board or crew records. Cells are edited as copies,
 * so a change counts once OverwriteCellData has written it back. Setting a panel field does not
 * redraw the text; a Show call, a refresh or a frame step does.
 */
#include <climits>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Construction/BuildControllerFixture.h"
#include "UI/UiFixture.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/HydroponicsSim.h"
#include "UI/InspectorPanel.h"
#include "UI/InspectorText.h"
#include "UI/InspectorWords.h"

namespace Tolvaran::UI::Testing {
namespace {

using Construction::Testing::BuildControllerFixture;
using Engine::CellCoord;
using Grid::CellData;
using Jobs::TaskType;
namespace LS = Sim::LifeSupport;

// The shipped catalogue on a 20 x 20 floor, three crew with pawns, two crops and the panel.
struct Inspector : BuildControllerFixture {
    // Handed by address to both the panel and the hydroponics system, so the names in the picker
    // and the ids the planting command looks up come from one list.
    LS::CropDatabase crops;
    // Null until SetUpPanel has run, which is why the fixture tests call that before anything
    // else.
    InspectorPanel* panel = nullptr;
    const CellCoord tray{5, 5, 0};
    const CellCoord bed{8, 5, 0};     // the bed's root; its second cell is above it
    const CellCoord bedTop{8, 6, 0};

    // Crew settings go in before Load, and the floor is laid before the pawns are spawned onto it.
    // The tray and bed are written straight into the grid, without blueprints or build jobs, so no
    // construction work for them clutters the job board.
    void SetUpPanel() {
        withCrew = true;
        crewCount = 3;
        Load();
        FloorRect(0, 0, 20, 20);
        crew->SpawnPawns();
        // Id and display name differ on purpose: the picker must show "Potato" while the tray must
        // store "Potato_id". With equal strings a mix-up of the two would go unnoticed.
        for (const char* id : {"Lettuce", "Potato"}) {
            LS::CropDefSO c;
            c.cropId = std::string(id) + "_id";
            c.displayName = id;
            crops.Add(c);
        }
        Put(tray, Grid::ObjectType::Hydroponics, "hydroponics_tray");
        // Both cells carry the same root, 8,5, so selecting 8,6 can be led back to the bed proper.
        // An assigned id of -1 means nobody owns the bed. Put has already stored the cell, so the
        // bed fields need a second write.
        for (CellCoord c : {bed, bedTop}) {
            CellData cd = Put(c, Grid::ObjectType::Bed, "bed");
            cd.IsBed = true;
            cd.BedAssignedCrewId = -1;
            cd.BedRootX = bed.x;
            cd.BedRootY = bed.y;
            G().OverwriteCellData(c, cd);
        }
        panel = &build->Object().AddComponent<InspectorPanel>();
        panel->build = build;
        panel->jobs = jobs;
        panel->crewManager = crew;
        panel->cropDb = &crops;
        // The crop picker's command finds the crops through the trays' system, as in the game.
        auto& hydro = build->Object().AddComponent<LS::HydroponicsSim>();
        hydro.build = build;
        hydro.jobManager = jobs;
        hydro.cropDb = &crops;
    }
    // Changes the object and its item id and keeps the rest of the cell, such as its floor. The
    // returned value is a copy: a caller that edits it has to write it back itself.
    CellData Put(CellCoord c, Grid::ObjectType type, const std::string& item) {
        CellData cd = G().GetCell(c);
        cd.Object = type;
        cd.ObjectItemId = item;
        G().OverwriteCellData(c, cd);
        return cd;
    }
    // Reads the cell afresh on each call, so selecting again after a grid edit or a showRecords
    // change shows the new state.
    void Select(CellCoord c) { panel->ShowCell(c, G().GetCell(c)); }
    // Adds 1 for each match and 0 otherwise. Cancelled tasks are left out, so a planting that was
    // called off counts as gone even if it is still listed.
    int PlantingTasks() {
        int n = 0;
        for (const auto& t : jobs->Tasks()) n += t->Type == TaskType::PlantCrop && t->Cell == tray && !t->Cancelled;
        return n;
    }
    // With a crew of three, i runs from 0 to 2; at() throws on anything beyond that instead of
    // reading past the end.
    Agents::CrewMember& Member(int i) { return *crew->Crew().at(i); }
    // Option 0 is "(Unassigned)", so options are one ahead of Member: PickCrew(1) picks Member(0).
    // Setting the value without notifying leaves the assign button as the one thing that acts on
    // it.
    void PickCrew(int option) { panel->crewDropdown->SetValueWithoutNotify(option); }
};

TEST(InspectorOverview, ReadsTheShipInPlainWordsAndItsRecordOnF9) {
    ScreenScene scene({"...", "..."}, [](Engine::Scene& s, ScreenScene&) { s.CreateObject("I").AddComponent<InspectorPanel>(); });
    InspectorPanel* panel = scene.host.scenes.ActiveScene()->FindComponent<InspectorPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->titleText->text, "Ship Overview");
    EXPECT_EQ(panel->bodyText->text,
              "Day 0 of 300; the launch is forced then.\nEarth's collapse: 0%.\nCrew alive: 0.\n\n"
              "Click a crew member or a cell to inspect it.");
    // With no build reference the first text had no hull line; once it is set, the overview has to
    // be asked for again to pick it up.
    panel->build = scene.build;
    panel->ShowShipOverview();
    EXPECT_NE(panel->bodyText->text.find("Hull: open to space somewhere; a room open to space holds no air.\n"), std::string::npos)
        << panel->bodyText->text;
    EXPECT_FALSE(panel->priorityText->visible);

    // The record view keeps the overview's field-by-field text.
    scene.host.input.PressKey(Engine::Key::F9);
    // The key has to be down while a frame runs for the panel to see it, so the release comes
    // after the step.
    scene.Step();
    scene.host.input.ReleaseKey(Engine::Key::F9);
    EXPECT_TRUE(panel->showRecords);
    EXPECT_EQ(panel->bodyText->text,
              "Day 0 / 300\nCollapse: 0%\n\nCrew alive: 0\nHull: LEAKING \nO\u2082: (no oxygen sim ref)\n\n"
              "(Select a tile/object/crew to inspect)");
}

TEST(InspectorOverview, O2StatusIsTheWorstOfTheCrewsRoomsAndSuits) {
    struct Case {
        int aboard, outside;
        float roomAir, suit;
        const char* line;
    };
    // Worst finding wins. In the fourth row full suits still give ON SUITS because one member is
    // outside breathable air, and a suit at 30% gives LOW even with nobody outside. Percentages
    // are rounded for display while the status uses the raw figure: 0.399 prints as 40% and is
    // LOW.
    const Case cases[] = {
        {0, 0, 1.0f, 1.0f, "O2 status: OK\n"},  // nobody aboard to breathe
        {3, 0, 0.9f, 1.0f, "O2 status: OK (room air 90%, lowest suit 100%)\n"},
        // A room without air and suits half empty: breathing from the suits, not OK.
        {3, 3, 0.0f, 0.5f, "O2 status: ON SUITS (room air 0%, lowest suit 50%)\n"},
        {3, 1, 0.55f, 1.0f, "O2 status: ON SUITS (room air 55%, lowest suit 100%)\n"},
        {3, 1, 0.0f, 0.399f, "O2 status: LOW (room air 0%, lowest suit 40%)\n"},
        {3, 0, 0.9f, 0.3f, "O2 status: LOW (room air 90%, lowest suit 30%)\n"},  // back in air, still refilling
        {3, 2, 0.0f, 0.05f, "O2 status: CRITICAL (room air 0%, lowest suit 5%)\n"},
    };
    // Fields not set here keep their defaults, so the rows differ in their oxygen figures alone.
    // Both the record and the plain-words checks feed from it.
    auto overviewOf = [](const Case& c) {
        InspectorText::Overview o;
        o.hasOxygen = true;
        o.crewAboard = c.aboard;
        o.crewOutsideAir = c.outside;
        o.worstCrewRoomAir = c.roomAir;
        o.lowestSuit = c.suit;
        return o;
    };
    for (const Case& c : cases) {
        const std::string text = InspectorText::ShipOverview(overviewOf(c));
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line << " in\n" << text;
    }

    // In plain words, crew out on suits are counted rather than given the 0% of the air they
    // stand in, which would read as empty rooms on a ship whose rooms are full.
    const Case plain[] = {
        {3, 0, 0.9f, 1.0f, "Crew air: OK (rooms 90%, lowest suit 100%).\n"},
        {3, 2, 0.0f, 0.5f, "Crew air: ON SUITS (2 of 3 on suit air, lowest suit 50%).\n"},
        {3, 1, 0.0f, 0.05f, "Crew air: CRITICAL (1 of 3 on suit air, lowest suit 5%).\n"},
    };
    for (const Case& c : plain) {
        const std::string text = InspectorWords::ShipOverview(overviewOf(c), std::nullopt);
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line << " in\n" << text;
    }
}

TEST_F(Inspector, TraysAndBedsShowOnlyTheirSectionAndOtherCellsTheirStructure) {
    SetUpPanel();
    Select(tray);
    EXPECT_EQ(panel->titleText->text, "Cell 5,5");
    EXPECT_FALSE(panel->bodyText->visible);
    EXPECT_TRUE(panel->hydroCropDropdown->visible);
    EXPECT_FALSE(panel->crewDropdown->visible);
    EXPECT_EQ(panel->hydroCropDropdown->options, (std::vector<std::string>{"(None)", "Lettuce", "Potato"}));
    EXPECT_EQ(panel->hydroStatusText->text,
              "No crop chosen.\nPower: none reaching it.\nWater: none reaching it (a pump and a tank are needed).");
    // The flag takes effect when the text is next built, hence the second Select of the same tray.
    panel->showRecords = true;
    Select(tray);
    EXPECT_EQ(panel->hydroStatusText->text,
              "Crop: (None)\nPlanted: False\nStage: Seed\nNeeds planting: False\nHas Power: False\nHas Water: False\n"
              "Blocked: False");
    panel->showRecords = false;

    Select(bedTop);
    EXPECT_EQ(panel->bodyText->text, "Part of the Bed.\n") << "the bed's second cell names its bed, and only that";
    EXPECT_FALSE(panel->hydroCropDropdown->visible);
    EXPECT_TRUE(panel->crewDropdown->visible);
    EXPECT_EQ(panel->crewDropdown->options.size(), 4u) << "(Unassigned) and three crew";

    Select({2, 2, 0});
    EXPECT_TRUE(panel->bodyText->visible);
    // rfind from position 0 can match only at the very start, so this is a prefix test. The lines
    // after it are left open.
    EXPECT_EQ(panel->bodyText->text.rfind("Floor.\n", 0), 0u) << panel->bodyText->text;
    EXPECT_FALSE(panel->priorityText->visible) << "no blueprint, no stepper";
    panel->showRecords = true;
    Select({2, 2, 0});
    EXPECT_EQ(panel->bodyText->text.rfind("Type: Floor\nObject: None\nRoomId: ", 0), 0u) << panel->bodyText->text;
}

TEST(InspectorWords, OnlyCellsInsideTheShipAreSaidToBeInARoom) {
    struct Case {
        Grid::CellType type;
        const char* text;
    };
    // Both rows get room id 2, so the cell type alone decides: open space must not mention the
    // room even though an id is present.
    const Case cases[] = {
        {Grid::CellType::Floor, "Floor.\nIn room 2.\n"},
        {Grid::CellType::Void, "Open space.\n"},
    };
    for (const Case& c : cases) {
        InspectorWords::CellFacts facts;
        facts.cd.Type = c.type;
        facts.cd.RoomId = 2;
        EXPECT_EQ(InspectorWords::Cell(facts), c.text);
    }
}

// A cell of a big object's footprint, planned and then built, reads as part of that object and
// shows the object's own inspector: its blueprint's stepper while planned, its words once built.
TEST_F(Inspector, AFootprintCellIsPartOfItsObjectPlannedAndBuilt) {
    SetUpPanel();
    const CellCoord anchor{17, 2, 0};
    // The far corner from the anchor in the 3 by 2 footprint, so nothing here can pass by
    // selecting the anchor by accident.
    const CellCoord corner{15, 3, 0};  // turned a quarter, the Engine covers x 15..17, y 2..3
    ASSERT_TRUE(Designate("engine", anchor, Construction::Rot4::R90));
    ASSERT_TRUE(Construction::BuildController::IsReservedFootprint(G().GetCell(corner)));

    Select(corner);
    EXPECT_EQ(panel->titleText->text, "Cell 15,3");
    EXPECT_EQ(panel->bodyText->text.rfind("Part of the planned Engine.\n", 0), 0u) << panel->bodyText->text;
    EXPECT_NE(panel->bodyText->text.find("Planned: Engine."), std::string::npos) << "the anchor's blueprint lines";
    EXPECT_EQ(panel->bodyText->text.find("Kept free"), std::string::npos);
    EXPECT_TRUE(panel->priorityText->visible) << "the Engine's own stepper";
    // The title names the cell that was clicked, but the selection resolves to the anchor, where
    // the blueprint and its priority are kept.
    EXPECT_EQ(panel->SelectedCell(), anchor);

    ASSERT_TRUE(build->TryBuildNowFromBlueprint(anchor));
    panel->RefreshSelection();
    EXPECT_EQ(panel->titleText->text, "Cell 15,3") << "the refresh keeps the picked cell";
    EXPECT_EQ(panel->bodyText->text.rfind("Part of the Engine.\nEngine on ", 0), 0u) << panel->bodyText->text;
    EXPECT_FALSE(panel->priorityText->visible);
    Select(anchor);
    EXPECT_EQ(panel->bodyText->text.find("Part of"), std::string::npos) << "the anchor is the Engine itself";
    EXPECT_EQ(panel->bodyText->text.rfind("Engine on ", 0), 0u) << panel->bodyText->text;
}

TEST_F(Inspector, ThePriorityStepperStaysWithinOneToTen) {
    SetUpPanel();
    ASSERT_TRUE(Designate("wall", {3, 3, 0}));
    // Starts at priority 2, a value the final step does not produce, so finding 3 at the end shows
    // that the stepper changed the task as well as the cell.
    jobs->AddTask(std::make_shared<Jobs::JobTask>(TaskType::BuildWall, CellCoord{3, 3, 0}, nullptr, 2, 1.0f));
    struct Case {
        int start;
        int delta;
        int expected;
    };
    // The first two rows push against the limits: 10 + 1 stays 10 and 1 - 1 stays 1. The last row
    // ends at 3, which the task check below relies on, so a new row belongs before it.
    for (Case c : {Case{10, +1, 10}, Case{1, -1, 1}, Case{4, +1, 5}, Case{4, -1, 3}}) {
        // Writing the start value into the cell makes every row independent of the one before.
        CellData cd = G().GetCell({3, 3, 0});
        cd.BlueprintPriority = c.start;
        G().OverwriteCellData({3, 3, 0}, cd);
        Select({3, 3, 0});
        ASSERT_TRUE(panel->priorityText->visible);
        (c.delta > 0 ? panel->priorityPlus : panel->priorityMinus)->Click();
        EXPECT_EQ(G().GetCell({3, 3, 0}).BlueprintPriority, c.expected) << c.start << " " << c.delta;
        EXPECT_EQ(panel->priorityText->text, "Priority: " + std::to_string(c.expected));
    }
    int tasksThere = 0;
    for (const auto& t : jobs->Tasks()) {
        if (t->Cell != (CellCoord{3, 3, 0})) continue;
        ++tasksThere;
        EXPECT_EQ(t->Priority, 3) << "the board follows the last step";
    }
    // Without this the loop would pass on a board that holds no task for the cell.
    EXPECT_GT(tasksThere, 0);
}

TEST_F(Inspector, PickingACropPostsOnePlantingTaskAndNoneClearsTheTray) {
    SetUpPanel();
    Select(tray);
    // Options are "(None)", "Lettuce", "Potato", so 2 is the second crop in the database, not the
    // third.
    panel->hydroCropDropdown->SetValueWithoutNotify(2);
    panel->hydroSetCropButton->Click();
    EXPECT_EQ(G().GetCell(tray).HydroCropId, "Potato_id");
    EXPECT_TRUE(G().GetCell(tray).HydroNeedsPlanting);
    EXPECT_EQ(PlantingTasks(), 1);
    EXPECT_TRUE(log->Contains("UI SET verify cell:(5, 5, 0) cropId:'Potato_id' planted:False"));
    EXPECT_EQ(panel->hydroCropDropdown->value, 2) << "the picker shows the tray's crop";

    panel->hydroSetCropButton->Click();
    EXPECT_EQ(PlantingTasks(), 1) << "a pending planting is not posted twice";

    // Option 0 has to undo all three effects of a pick: the stored crop id, the needs-planting
    // flag and the pending task.
    panel->hydroCropDropdown->SetValueWithoutNotify(0);
    panel->hydroSetCropButton->Click();
    EXPECT_EQ(G().GetCell(tray).HydroCropId, "");
    EXPECT_FALSE(G().GetCell(tray).HydroNeedsPlanting);
    EXPECT_EQ(PlantingTasks(), 0);
}

TEST_F(Inspector, BedsAreAssignedMovedAndFreed) {
    SetUpPanel();
    const CellCoord otherBed{12, 5, 0};
    CellData cd = Put(otherBed, Grid::ObjectType::Bed, "bed");
    // INT_MIN in the root fields stands for no root. Leaving ordinary coordinates there would
    // point the assignment at some other cell.
    cd.BedRootX = cd.BedRootY = INT_MIN;  // a bed cell without a root: it is its own
    G().OverwriteCellData(otherBed, cd);

    Select(bedTop);
    PickCrew(1);
    panel->assignCrewButton->Click();
    // Ownership is kept on both sides: the member holds the bed's root cell, and every cell of the
    // bed holds the member's name hash. The checks below cover both, since one side updated alone
    // would leave them contradicting each other.
    EXPECT_EQ(Member(0).AssignedBedCell, bed) << "the root cell is the bed";
    EXPECT_EQ(G().GetCell(bed).BedAssignedCrewId, Member(0).NameHash());
    EXPECT_EQ(G().GetCell(bedTop).BedAssignedCrewId, Member(0).NameHash());
    EXPECT_EQ(panel->bedStatusText->text, "Crew member assigned: " + Member(0).Name);
    EXPECT_TRUE(panel->unassignCrewButton->interactable);

    // Someone else takes the bed: the first owner is left without one.
    PickCrew(2);
    panel->assignCrewButton->Click();
    EXPECT_FALSE(Member(0).HasBed());
    EXPECT_EQ(Member(1).AssignedBedCell, bed);

    // The new owner moves to another bed: the old one is free for everybody again.
    Select(otherBed);
    // Picked again because the dropdown belongs to the current selection, which has just changed
    // to the other bed.
    PickCrew(2);
    panel->assignCrewButton->Click();
    EXPECT_EQ(Member(1).AssignedBedCell, otherBed);
    // The setup did not set IsBed on this cell, unlike on the two-cell bed, yet it must be true
    // once the bed has an owner.
    EXPECT_TRUE(G().GetCell(otherBed).IsBed);
    EXPECT_EQ(G().GetCell(bed).BedAssignedCrewId, -1);

    // Acts on the selected bed, still otherBed, and must clear both the member's link and the
    // cell's id.
    panel->unassignCrewButton->Click();
    EXPECT_FALSE(Member(1).HasBed());
    EXPECT_EQ(G().GetCell(otherBed).BedAssignedCrewId, -1);
    EXPECT_FALSE(panel->unassignCrewButton->interactable);
}

TEST_F(Inspector, ACrewMemberShowsWhoTheyAreNeedsSkillsAndBedInPlainWords) {
    SetUpPanel();
    Agents::CrewMember& m = Member(0);
    // Shown as a rounded whole percentage: 0.456 becomes "Food 46%".
    m.Hunger = 0.456f;
    // A quarter of the suit's oxygen is expected to read as one day left in the countdown checked
    // below.
    m.SuitOxygen = 0.25f;
    m.Agriculture = 7;
    // Set on the member alone, without touching the bed's cells: the "Bed at 8, 5" line comes from
    // the crew record.
    m.AssignedBedCell = bed;
    m.BackgroundId = "systems_technician";
    m.PositiveTraitId = "steady_nerves";
    m.NegativeTraitId = "";  // an old save or a recruit may carry none: no empty line then
    panel->ShowPawn(crew->GetPawnFor(&m));
    EXPECT_EQ(panel->titleText->text, "Crew");
    EXPECT_EQ(panel->bodyText->text, m.Name + ", age " + std::to_string(m.Age));
    EXPECT_EQ(panel->crewBackgroundText->text, "Background: Systems Technician");
    EXPECT_NE(panel->crewBackgroundText->tooltip.find("+1 engineering"), std::string::npos) << panel->crewBackgroundText->tooltip;
    EXPECT_EQ(panel->crewStrengthText->text, "Strength: Steady nerves");
    EXPECT_FALSE(panel->crewStrengthText->tooltip.empty());
    EXPECT_FALSE(panel->crewFlawText->visible);
    for (const char* part : {"Food 46%", "Suit oxygen 25%"})
        EXPECT_NE(panel->crewNeedsText->text.find(part), std::string::npos) << part << " in\n" << panel->crewNeedsText->text;
    for (const char* part : {"Agriculture 7   Medical 0", "Bed at 8, 5"})
        EXPECT_NE(panel->crewSkillsText->text.find(part), std::string::npos) << part << " in\n" << panel->crewSkillsText->text;
    // The suit countdown follows the needs: the floor is in no room, so the suit drains.
    EXPECT_NE(panel->crewNeedsText->text.find("Suit empty in 1d 0h (outside breathable air)"), std::string::npos)
        << panel->crewNeedsText->text;
    EXPECT_NE(panel->crewSkillsText->tooltip.find("Engineering: 5% faster"), std::string::npos);
    // Raw ids and record-style markers must not leak into the plain lines. The two fragments with
    // a newline catch a plus or minus at the start of a later line, not one inside a sentence.
    for (const Engine::Label* line : {panel->bodyText, panel->crewBackgroundText, panel->crewStrengthText,
                                      panel->crewNeedsText, panel->crewSkillsText})
        for (const char* record : {"BG:", "systems_technician", "steady_nerves", "\n+ ", "\n- "})
            EXPECT_EQ(line->text.find(record), std::string::npos) << record << " in " << line->text;

    // The record view shows the crew record as it is; the plain lines step aside.
    panel->showRecords = true;
    panel->ShowPawn(crew->GetPawnFor(&m));
    EXPECT_NE(panel->bodyText->text.find("BG: systems_technician"), std::string::npos);
    EXPECT_FALSE(panel->crewNeedsText->visible);

    // A pawn without a worker has nothing to show.
    auto& bare = build->Object().AddComponent<Agents::PawnAgent>();
    panel->ShowPawn(&bare);
    EXPECT_EQ(panel->bodyText->text, "PawnWorker missing.");
}

TEST_F(Inspector, TheRefreshFollowsLiveDataOnRealTimeAndStopsWhileFolded) {
    SetUpPanel();
    Agents::CrewMember& m = Member(0);
    panel->ShowPawn(crew->GetPawnFor(&m));
    host.time.timeScale = 0.0f;  // paused: the inspector still refreshes
    // Changed behind the panel's back with no Show call, so only the periodic refresh can bring
    // the new value in. Twenty frames give it time to come round.
    m.Hunger = 0.1f;
    for (int i = 0; i < 20; ++i) host.Step(kDt);
    EXPECT_NE(panel->crewNeedsText->text.find("Food 10%"), std::string::npos);

    panel->collapseButton->Click();
    EXPECT_TRUE(panel->IsCollapsed());
    EXPECT_FALSE(panel->panel.visible);
    EXPECT_TRUE(panel->collapsedTab.visible);
    m.Hunger = 0.9f;
    for (int i = 0; i < 20; ++i) host.Step(kDt);
    // Hunger is 0.9 by now, so the old 10% still in the label proves that no refresh ran over
    // those twenty frames.
    EXPECT_NE(panel->crewNeedsText->text.find("Food 10%"), std::string::npos) << "folded: no refresh";

    Select(tray);  // a new selection unfolds the panel
    EXPECT_FALSE(panel->IsCollapsed());
    EXPECT_FLOAT_EQ(panel->panel.backgroundAlpha, 120.0f / 255.0f);
    // Folds through the method this time, so that the tab's own button can be shown to unfold the
    // panel without a new selection.
    panel->Collapse();
    panel->expandButton->Click();
    EXPECT_FALSE(panel->IsCollapsed());
}

}  // namespace
}  // namespace Tolvaran::UI::Testing
