/*
 * Works out from the ship's grid and rooms which launch goals are met, and shows them as a ticked
 * list. A refresh reads a new ShipProgress and rewrites every line, so a goal loses its tick once
 * the ship no longer meets it. The update timer, the header button and a forced fold all end in
 * that same refresh. The constructor creates the widgets; Awake then wires the buttons and hands
 * the panel to the scene.
 */
#include "UI/ObjectivesCardUI.h"

#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/ScreenDocks.h"

namespace Tolvaran::UI {

using namespace Engine;
using Grid::ObjectType;

namespace {

const Color kOpen{0.85f, 0.88f, 0.94f, 1.0f};
const Color kDone{0.55f, 0.9f, 0.55f, 1.0f};
// Narrow enough for the side column at every scale, with the card's padding.
constexpr float kLineWidth = 264.0f;

// A room open to space holds no air; one with a cell off the starting floor is new ship.
bool HasSealedRoomBeyond(const Grid::RoomMap& rooms, const StartFloor& start) {
    // One cell is enough. With the default start, corner 0,0 and 7 by 7, x runs from 0 to 6, so a
    // sealed room holding cell (7, 3) counts, while a leaking room is skipped whatever it covers.
    for (const auto& [id, room] : rooms) {
        if (room.LeaksToSpace) continue;
        for (Grid::CellCoord c : room.Cells)
            if (!start.Contains(c)) return true;
    }
    return false;
}

// The crew's first shelter: a room that holds air. Floor laid outside it for an extension
// leaves the hull open but takes nothing from the shelter.
bool HasSealedRoom(const Grid::RoomMap& rooms) {
    for (const auto& [id, room] : rooms)
        if (!room.LeaksToSpace) return true;
    return false;
}

// A power object counts only when its catalogue item generates something; a cell with no item id,
// or an id that finds no item, makes no power.
bool MakesPower(const Construction::BuildController& build, const Grid::CellData& cd) {
    const Construction::BuildItemSO* item = cd.ObjectItemId.empty() ? nullptr : build.FindBuildItemById(cd.ObjectItemId);
    return item && item->powerGenPerDay > 0.0f;
}

}  // namespace

ShipProgress ReadShipProgress(const Construction::BuildController& build, Grid::EnclosureCache& hull,
                              const Grid::RoomMap* rooms, const StartFloor& start,
                              const Sim::Utilities::WaterSystem* water) {
    ShipProgress progress;
    // Read before the grid check, so this goal can be met even when the controller has no grid.
    progress.grewBeyondStart = rooms && HasSealedRoomBeyond(*rooms, start);
    const Grid::GridData* grid = build.Grid();
    if (!grid) return progress;
    bool airlock = false, oxygen = false, power = false, core = false, engine = false;
    for (CellCoord cell : grid->AllCellsInBounds()) {
        const Grid::CellData& cd = grid->PeekCell(cell);
        switch (cd.Object) {
            // Doors add up with |=, so one airtight door is enough and a later ordinary door
            // cannot undo it.
            case ObjectType::Door: airlock |= cd.DoorAirTight; break;
            case ObjectType::OxygenSystem: oxygen = true; break;
            case ObjectType::PowerSystem: power |= MakesPower(build, cd); break;
            case ObjectType::Hydroponics:
                // A tray alone grows nothing: it needs a crop in it and water reaching it.
                progress.growsFood |= cd.HydroPlanted && water && water->HasWaterNear(cell, 1);
                break;
            case ObjectType::Command: core = true; break;
            case ObjectType::Engine: engine = true; break;
            default: break;
        }
    }
    // With a room map one sealed room is enough; without one, the whole hull has to be enclosed.
    progress.sealedWithAirlock = airlock && (rooms ? HasSealedRoom(*rooms) : hull.IsFullyEnclosed(*grid));
    progress.airPowered = oxygen && power;
    progress.coreAndEngine = core && engine;
    return progress;
}

ObjectivesCardUI::ObjectivesCardUI() {
    panel.dock = PanelDock::TopRight;
    panel.dockOrder = kDockOrderObjectives;
    panel.drawOrder = 10;
    panel.backgroundAlpha = 0.8f;
    header = &panel.Add<Button>("header");
    header->tooltip = "Fold or open the card";
    startPrompt = &panel.Add<Label>("startPrompt");
    startPrompt->text = "Paused: press Space (or \u25B6) to start";
    startPrompt->color = {1.0f, 0.85f, 0.4f, 1.0f};
    startPrompt->wrap = true;
    startPrompt->width = kLineWidth;
    startPrompt->visible = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = &panel.Add<Label>("objective" + std::to_string(i));
        lines[i]->color = kOpen;
        lines[i]->wrap = true;
        lines[i]->width = kLineWidth;
        lines[i]->scale = 0.9f;
    }
    closeButton = &panel.Add<Button>("close");
    closeButton->text = "Got it";
    closeButton->tooltip = "Hide this card";
}

void ObjectivesCardUI::Awake() {
    closeButton->onClick.Subscribe([this] { Dismiss(); });
    header->onClick.Subscribe([this] { ToggleFold(); });
    GetScene().AddPanel(&panel);
    Refresh();
}

// The scene was given the address of a member panel, so it must let go before this component is
// gone.
void ObjectivesCardUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void ObjectivesCardUI::Update() {
    // A hidden card does no work and its timer stands still, so after Open the old text may stay
    // for up to refreshSeconds.
    if (!panel.visible) return;
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

void ObjectivesCardUI::Refresh() {
    ShipProgress progress = build ? ReadShipProgress(*build, _hull, rooms, startFloor, waterSystem) : ShipProgress{};
    int launchDay = phase1 ? phase1->ForcedLaunchDay() : 300;
    // The loop below indexes this list by the size of lines, so both must keep the same six
    // entries; a shorter list would be read past its end.
    const std::pair<bool, std::string> goals[] = {
        {progress.sealedWithAirlock, "Seal a room with an airlock before the suits run out"},
        {progress.airPowered, "Power the air: an oxygen generator and a power source"},
        {progress.growsFood, "Grow food: a hydroponics tray with a crop and water"},
        {progress.grewBeyondStart, "Grow the ship: lay floor outside the airlock and wall it in; its own "
                                   "oxygen generator fills it with air"},
        {progress.coreAndEngine, "Build the Command Core and the Engine"},
        {progress.launched, Format("Launch before day {0}", {launchDay})},
    };
    int met = 0;
    bool nextShown = false;  // folded, the card keeps the first goal still open
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->text = std::string(goals[i].first ? "[x] " : "[ ] ") + goals[i].second;
        lines[i]->color = goals[i].first ? kDone : kOpen;
        lines[i]->visible = !_fold.folded || (!goals[i].first && !nextShown);
        nextShown |= !goals[i].first;
        met += goals[i].first;
    }
    header->text = _fold.Header(Format("Before the launch {0}/{1}", {met, static_cast<int>(lines.size())}));
    closeButton->visible = !_fold.folded;
}

void ObjectivesCardUI::ToggleFold() {
    _fold.Toggle();
    Refresh();
}

// True only when this call folded the card; a hidden card is left as it is.
bool ObjectivesCardUI::FoldForRoom() {
    if (!panel.visible || !_fold.FoldForRoom()) return false;
    Refresh();
    return true;
}

}  // namespace Tolvaran::UI
