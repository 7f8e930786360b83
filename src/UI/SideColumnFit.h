#pragma once
#include "Engine/Component.h"

namespace Tolvaran::UI {

class ObjectivesCardUI;
class TaskListUI;
namespace Launch {
class LaunchControlUI;
}

// Keeps the side column readable in a short window: the task list at its foot shrinks its list
// to the room left, and when that falls under a few rows, the cards above it fold to their
// headers, the objectives card first, then the launch checklist. A card the player opened by
// hand stays open. It looks every frame; without a display it does nothing.
class SideColumnFit : public Engine::Component {
public:
    TaskListUI* tasks = nullptr;
    ObjectivesCardUI* objectives = nullptr;
    Launch::LaunchControlUI* launch = nullptr;
    float leastListRows = 100.0f;  // canvas units: about five task rows

    void Update() override;
    // Folds one card when the task list has less room than it wants and than the least rows;
    // true when it folded one.
    bool Fit();

private:
    // A folded card is measured when next drawn and the column laid out with it a frame later.
    static constexpr int kSettleFrames = 3;
    int _framesToSettle = 0;
};

}  // namespace Tolvaran::UI
