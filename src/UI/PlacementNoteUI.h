#pragma once
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Widgets.h"

namespace Tolvaran::UI {

class PlacementTool;

// A small box beside the pointer while an item is being placed: why the cell under the pointer
// is refused, or what the drag would place and cost. It takes no clicks, so the map under it
// still does.
class PlacementNoteUI : public Engine::Component {
public:
    const PlacementTool* placement = nullptr;

    Engine::Panel root;
    Engine::Label* label = nullptr;

    PlacementNoteUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FollowPointer();
};

}  // namespace Tolvaran::UI
