/*
 * Polls the keyboard on each update and pushes numbered sample alerts into the assigned alert
 * stack. Fire and mission alerts draw on one counter, so their numbers form a single sequence.
 * Without a stack the keys do nothing.
 */
#include "UI/Alerts/AlertDebugHotkeys.h"

#include "Engine/Camera2D.h"
#include "Engine/Format.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "UI/Alerts/AlertStackUI.h"

namespace Tolvaran::UI::Alerts {

using Engine::Key;

void AlertDebugHotkeys::Update() {
    if (!alerts) return;
    const Engine::Input& input = GetHost().input;
    // One condition for both keys, so pressing them in the same frame still pushes one alert.
    if (input.GetKeyDown(Key::BackQuote) || input.GetKeyDown(Key::F12)) PushFireTest();
    if (input.GetKeyDown(Key::F10)) PushMissionTest();
}

Engine::CellCoord AlertDebugHotkeys::TargetCell() const {
    // Turning the mouse into a cell takes both the camera (screen to world) and the layout (world
    // to cell); lacking either, the fixed cell is used.
    if (!useMouseCell || !gridLayout || !camera) return fallbackCell;
    return gridLayout->WorldToCell(camera->ScreenToWorld(GetHost().input.MousePosition()));
}

void AlertDebugHotkeys::PushFireTest() {
    const Engine::CellCoord cell = TargetCell();
    Sim::Alerts::AlertData alert;
    alert.Type = Sim::Alerts::AlertType::Fire;
    alert.Message = Engine::Format("[TEST] Fire detected #{0}", {_counter});
    alert.HasCell = true;
    alert.Cell = cell;
    alerts->Push(alert);
    ++_counter;
    GetHost().log.Info(Engine::Format("Pushed test alert at cell ({0}, {1}, {2})", {cell.x, cell.y, cell.z}));
}

void AlertDebugHotkeys::PushMissionTest() {
    Sim::Alerts::AlertData alert;
    alert.Type = Sim::Alerts::AlertType::MissionComplete;
    alert.Message = Engine::Format("[TEST] Mission complete #{0}", {_counter});
    alert.HasWorldPos = true;
    if (camera) {
        const Engine::Vec2 p = camera->Position();
        alert.WorldPos = {p.x, p.y, 0.0f};
    }
    alerts->Push(alert);
    ++_counter;
    GetHost().log.Info("Pushed test mission alert");
}

}  // namespace Tolvaran::UI::Alerts
