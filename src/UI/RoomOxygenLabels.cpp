/*
 * Keeps text labels by room id and writes the rooms' oxygen percentages into them. RefreshAll
 * makes missing labels, places and fills them while the set is visible, and hides those whose room
 * is gone. SetVisible only switches labels that exist, so a RefreshAll has to follow it before
 * newly shown figures are current. Both the template and the rooms must be set before labels are
 * made.
 */
#include "UI/RoomOxygenLabels.h"

#include <algorithm>
#include <cmath>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "UI/Percent.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

// A room's oxygen per tile as a whole percentage; not-a-number counts as empty.
int OxygenPercent(const Grid::RoomData& room) {
    float o = room.OxygenPerTile();
    if (std::isnan(o)) o = 0.0f;
    return RoundedPercent(std::clamp(o, 0.0f, 1.0f));
}

}  // namespace

void RoomOxygenLabels::Awake() {
    if (labelTemplate) {
        // The template only lends its look to the room labels, so its own object is switched off.
        labelTemplate->Object().SetActive(false);
        if (!labelTemplate->worldSpace && !_warnedUiTemplate) {
            GetHost().log.Warning("RoomOxygenLabels: labelTemplate is a screen-space text; room labels need a world-space text.");
            _warnedUiTemplate = true;
        }
    }
    SetVisible(false);
}

void RoomOxygenLabels::SetVisible(bool visible) {
    _visible = visible;
    // Labels kept for rooms that are gone stay hidden: shown, they would repeat a stale figure.
    for (auto& [id, label] : _labels) label->visible = visible && _rooms && _rooms->count(id) > 0;
}

void RoomOxygenLabels::Initialise(Grid::GridData* grid, Grid::RoomMap* rooms) {
    _grid = grid;
    _rooms = rooms;
    RefreshAll();
}

Vec2 RoomOxygenLabels::ComputeRoomCenter(const Grid::RoomData& room) {
    // Returns early because the mean would divide by zero.
    if (room.Cells.empty()) return {0.0f, 0.0f};
    double sx = 0.0, sy = 0.0;
    for (const auto& c : room.Cells) {
        sx += c.x;
        sy += c.y;
    }
    auto n = static_cast<double>(room.Cells.size());
    return {static_cast<float>(sx / n), static_cast<float>(sy / n)};
}

TextLabel* RoomOxygenLabels::LabelFor(int roomId) const {
    auto it = _labels.find(roomId);
    return it == _labels.end() ? nullptr : it->second;
}

TextLabel& RoomOxygenLabels::CreateLabel(int roomId) {
    SceneObject* parent = labelParent ? labelParent : &Object();
    SceneObject& object = GetScene().CreateObject(Format("RoomO2_{0}", {roomId}), parent);
    TextLabel& label = object.AddComponent<TextLabel>();
    label.worldSpace = true;
    // Reads the template unchecked; RefreshAll, which calls this, returns early without one.
    label.color = labelTemplate->color;
    label.fontSize = labelTemplate->fontSize;
    label.outline = labelTemplate->outline;
    label.backdrop = labelTemplate->backdrop;
    _labels[roomId] = &label;
    return label;
}

void RoomOxygenLabels::RefreshAll() {
    if (!_rooms || !labelTemplate) return;
    for (const auto& [id, room] : *_rooms) {
        TextLabel* label = LabelFor(id);
        if (!label) label = &CreateLabel(id);
        label->visible = _visible;
        // Hidden labels skip the centre and text work; the first refresh after showing brings them
        // up to date.
        if (!_visible) continue;
        Vec2 c = ComputeRoomCenter(room);
        // Half a unit moves the mean cell index to the middle of the cells: (2, 3) and (3, 3)
        // average (2.5, 3), so the label lands at (3, 3.5), plus heightOffset on y.
        label->Object().position = {c.x + 0.5f, c.y + 0.5f + heightOffset};
        label->text = Format("{0}%", {OxygenPercent(room)});
    }
    // Labels of rooms that are gone wait hidden for reuse.
    for (auto& [id, label] : _labels)
        if (!_rooms->count(id)) label->visible = false;
}

}  // namespace Tolvaran::UI
