#pragma once
#include "Build/BuildEnums.h"
#include "Engine/CellCoord.h"
#include "Engine/Math.h"

namespace Tolvaran::Build {

struct BuildItemSO;

// The pointer between frames: the finger being tracked, the pinch, the drag in progress and
// the ghost drawn under the pointer.
struct BuildPointerState {
    bool touchTracking = false;
    bool touchMoved = false;
    bool touchLongPressTriggered = false;
    int touchFingerId = -1;
    Engine::Vec2 touchStartPos;
    double touchStartTime = 0.0;
    float lastPinchDistance = -1.0f;

    Engine::CellCoord lastCell = Engine::CellCoord::None();  // the drag's last placement
    bool strokeOpen = false;  // a drag has placed and its button or finger is still down

    Engine::CellCoord previewCell = Engine::CellCoord::None();
    Rot4 previewRot = Rot4::R0;
    const BuildItemSO* previewItem = nullptr;

    void ResetTouch() {
        touchTracking = false;
        touchMoved = false;
        touchLongPressTriggered = false;
        touchFingerId = -1;
    }
};

}  // namespace Tolvaran::Build
