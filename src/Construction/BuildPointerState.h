#pragma once
#include <string>
#include <vector>

#include "Construction/BuildEnums.h"
#include "Engine/CellCoord.h"
#include "Engine/CellDrag.h"
#include "Engine/Math.h"

namespace Tolvaran::Construction {

struct BuildItemSO;

// One placement a drag would make on release: the anchor cell, and why it would be refused
// (empty when it goes down).
struct PlannedPlacement {
    Engine::CellCoord cell;
    std::string refusal;
};

// The pointer between frames: the finger being tracked, the pinch, the drag in progress with
// the placements it would make, and the ghosts drawn for them.
struct BuildPointerState {
    bool touchTracking = false;
    bool touchMoved = false;
    bool touchLongPressTriggered = false;
    int touchFingerId = -1;
    Engine::Vec2 touchStartPos;
    double touchStartTime = 0.0;
    float lastPinchDistance = -1.0f;

    Engine::CellDrag drag;  // from the press to the release; nothing is placed before the release
    std::vector<PlannedPlacement> plan;  // what the drag would place, made again each frame

    Engine::CellCoord hoverCell = Engine::CellCoord::None();  // the cell under the pointer
    std::vector<Engine::CellCoord> previewCells;  // the cells the ghosts are drawn on

    void ResetTouch() {
        touchTracking = false;
        touchMoved = false;
        touchLongPressTriggered = false;
        touchFingerId = -1;
    }
};

}  // namespace Tolvaran::Construction
