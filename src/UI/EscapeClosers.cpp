/*
 * Builds the list of steps that back out of what is open: the context menu, then the item being
 * placed, the build palette and the dock tab. Each step returns true only if it closed something,
 * so a caller that stops at the first true closes one thing at a time.
 */
#include "UI/BuildDockUI.h"
#include "UI/ContextMenuUI.h"
#include "UI/DockTabsUI.h"
#include "UI/GameScreen.h"
#include "UI/PlacementTool.h"

namespace Tolvaran::UI {

std::vector<std::function<bool()>> EscapeClosers(const GameScreen& screen) {
    // The steps hold copies of these pointers, so the widgets, not `screen`, must outlive the
    // list.
    PlacementTool* placement = screen.placement;
    ContextMenuUI* contextMenu = screen.contextMenu;
    BuildDockUI* dock = screen.buildDock;
    DockTabsUI* tabs = screen.dockTabs;
    return {
        [contextMenu] {
            if (!contextMenu || !contextMenu->IsOpen()) return false;
            contextMenu->Hide();
            return true;
        },
        [placement] {
            if (!placement || !placement->ActiveItem()) return false;
            placement->SetActiveItem(nullptr);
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
