#include "Construction/BuildController.h"
#include "UI/BuildDockUI.h"
#include "UI/ContextMenuUI.h"
#include "UI/DockTabsUI.h"
#include "UI/GameScreen.h"

namespace Tolvaran::UI {

std::vector<std::function<bool()>> EscapeClosers(const GameScreen& screen, Construction::BuildController* build) {
    ContextMenuUI* contextMenu = screen.contextMenu;
    BuildDockUI* dock = screen.buildDock;
    DockTabsUI* tabs = screen.dockTabs;
    return {
        [contextMenu] {
            if (!contextMenu || !contextMenu->IsOpen()) return false;
            contextMenu->Hide();
            return true;
        },
        [build] {
            if (!build || !build->ActiveBuildItem()) return false;
            build->SetActiveBuildItem(nullptr);
            return true;
        },
        [dock] {
            if (!dock || !dock->IsPaletteOpen()) return false;
            dock->ClosePalette();
            return true;
        },
        [tabs] {
            if (!tabs || tabs->Current() < 0) return false;
            tabs->SetTab(tabs->Current());  // choosing the open tab again closes it
            return true;
        },
    };
}

}  // namespace Tolvaran::UI
