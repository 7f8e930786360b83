#pragma once
#include <functional>

#include "Construction/BuildControllerFixture.h"
#include "UI/PlacementTool.h"

namespace Tolvaran::UI::Testing {

// Construction's scene slice with the player's placement tool beside it, on the construction
// controller's object. The slice has no command queue, so the tool's place commands are carried
// out at once (the game scene's queue is tested on its own).
struct PlacementToolFixture : Construction::Testing::BuildControllerFixture {
    PlacementTool* tool = nullptr;
    std::function<void(PlacementTool&)> configureTool;

    void LoadWithTool() {
        Load();
        tool = &build->Object().AddComponent<PlacementTool>();
        tool->build = build;
        tool->camera = camera;
        tool->gridLayout = layout;
        tool->previewLayer = preview;
        if (configureTool) configureTool(*tool);
    }
    void Hold(const std::string& item) { tool->SetActiveItem(Item(item)); }
};

}  // namespace Tolvaran::UI::Testing
