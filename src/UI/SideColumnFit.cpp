#include "UI/SideColumnFit.h"

#include <algorithm>

#include "Engine/Host.h"
#include "UI/Launch/LaunchControlUI.h"
#include "UI/ObjectivesCardUI.h"
#include "UI/TaskListUI.h"

namespace Tolvaran::UI {

void SideColumnFit::Update() {
    if (!GetHost().display.Present()) return;
    if (_framesToSettle > 0) {
        --_framesToSettle;
        return;
    }
    if (Fit()) _framesToSettle = kSettleFrames;
}

// One card at a time: the column is drawn and laid out again before the next one is judged.
bool SideColumnFit::Fit() {
    if (!tasks) return false;
    const float wanted = std::min(tasks->wantedListHeight, leastListRows);
    if (tasks->ListRoom() + 0.5f >= wanted) return false;
    if (objectives && objectives->FoldForRoom()) return true;
    return launch && launch->FoldForRoom();
}

}  // namespace Tolvaran::UI
