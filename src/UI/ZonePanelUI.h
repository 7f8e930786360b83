#pragma once
#include <array>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/TooltipTriggerUI.h"

namespace Tolvaran::Zones {
class ZoneToolController;
}
namespace Tolvaran::Commands {
class UndoHistory;
}

namespace Tolvaran::UI {

class PlacementTool;

// The zone tab's panel: one button per zone type and an erase switch for the zone tool.
class ZonePanelUI : public Engine::Component {
public:
    TooltipUI* tooltip = nullptr;  // the box that shows the buttons' tooltips (none: their own)
    Zones::ZoneToolController* zoneTool = nullptr;
    PlacementTool* placement = nullptr;  // its item in hand is put down while zoning
    const Commands::UndoHistory* undoHistory = nullptr;  // the hint names what Ctrl+Z would undo

    Engine::Panel panel;
    std::array<Engine::Button*, 8> zoneButtons{};
    Engine::Button* eraseButton = nullptr;
    Engine::Label* hintText = nullptr;

    ZonePanelUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _wasVisible = false;
    TooltipTriggerList _tooltips;
};

}  // namespace Tolvaran::UI
