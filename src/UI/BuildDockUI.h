#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Construction/BuildCatalogue.h"
#include "Construction/BuildEnums.h"
#include "Construction/BuildItemSO.h"
#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/TooltipTriggerUI.h"
#include "UI/WidgetRow.h"

namespace Tolvaran::Construction {
class BuildController;
}

namespace Tolvaran::Commands {
class UndoHistory;
}

namespace Tolvaran::UI {

class DockTabsUI;
class PlacementTool;

// The build tab: one button per build category, each opening a paged palette of that
// category's catalogue items. Picking an item hands it to construction as the item to place.
class BuildDockUI : public Engine::Component {
public:
    TooltipUI* tooltip = nullptr;  // the box that shows the buttons' tooltips (none: their own)
    Construction::BuildController* buildController = nullptr;
    PlacementTool* placement = nullptr;  // the item picked goes into its hand
    // The run's planning history: the hint line names what Ctrl+Z would undo.
    const Commands::UndoHistory* undoHistory = nullptr;
    DockTabsUI* dockTabs = nullptr;  // the number keys open the build tab through it
    int itemsPerPage = 6;
    bool autoLoadBuildItems = true;
    std::string resourcesBuildPath = "Build";

    Engine::Panel panel;  // the build tab's panel: the category buttons
    std::array<Engine::Button*, 6> categoryButtons{};
    Engine::Label* activeItemText = nullptr;

    Engine::Panel paletteFlyout;
    Engine::Label* paletteTitle = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Button* prevPageButton = nullptr;
    Engine::Button* nextPageButton = nullptr;
    Engine::Label* pageText = nullptr;
    WidgetRow pageControlsRoot;

    BuildDockUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The items the palettes choose from (loaded on creation when autoLoadBuildItems).
    void SetBuildItems(std::vector<std::shared_ptr<const Construction::BuildItemSO>> items);

    void OpenStructure();
    void OpenPower();
    void OpenLifeSupport();
    void OpenCrew();
    void OpenStorage();
    void OpenCoreSystems();
    void OpenCategory(Construction::BuildCategory cat, const std::string& title);
    void BuildFilteredList();
    void RenderCurrentPage();
    void PrevPage();
    void NextPage();
    void SelectItem(const Construction::BuildItemSO* it);
    void ClosePalette();
    // Keys 1 to 6 open the categories in the order of their buttons.
    void HandleCategoryKeys();

    bool IsPaletteOpen() const { return _paletteOpen; }
    int CurrentPage() const { return _currentPage; }
    Construction::BuildCategory ActiveCategory() const { return _activeCategory; }
    const std::vector<const Construction::BuildItemSO*>& Filtered() const { return _filtered; }
    const std::vector<Engine::Button*>& Spawned() const { return _spawned; }


private:
    // Room one card takes in a palette row, and the palette's own frame, in canvas units.
    static constexpr float kCardRoomWidth = 230.0f;
    static constexpr float kPaletteFrameWidth = 60.0f;
    static constexpr float kBuildPanelWidth = 660.0f;

    int PageSize() const;
    void ClearSpawned();
    Engine::Button& SpawnItemButton(const Construction::BuildItemSO& item, std::size_t index);
    void ShowPalette(bool shown);
    void RefreshActiveItemText();
    void WriteActiveItemText();  // what the item under way does, before the undo word

    Construction::BuildCatalogue _catalogue;
    std::vector<std::shared_ptr<const Construction::BuildItemSO>> _buildItems;
    std::vector<Engine::Button*> _spawned;
    std::vector<const Construction::BuildItemSO*> _filtered;
    Construction::BuildCategory _activeCategory = Construction::BuildCategory::Structure;
    std::string _activeTitle;
    int _currentPage = 0;
    int _renderedPageSize = 0;  // cards per page when the page was last made
    bool _paletteOpen = false;
    TooltipTriggerList _tooltips;
};

}  // namespace Tolvaran::UI
