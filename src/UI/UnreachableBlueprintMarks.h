#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/CellCoord.h"
#include "Engine/Component.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Engine {
class TileLayer;
}

namespace Tolvaran::UI {

// Blueprints that no crew member can reach are never built, and nothing else on screen says
// so: this marks each one on the map with its own outline and icon, and answers the task list,
// the inspector and the map tooltip. A blueprint the crew will reach once the floor and
// scaffold planned between them is laid is no such blueprint: an extension laid outward is
// not marked as it grows. It looks again a few times a second on real time, so the marks also
// follow the player's changes while the game is paused.
class UnreachableBlueprintMarks : public Engine::Component {
public:
    static constexpr const char* kReason = "no crew member can reach a cell next to it";
    static constexpr const char* kPicture = "ui/unreachable";

    const Construction::BuildController* build = nullptr;
    Engine::TileLayer* markLayer = nullptr;  // the marks' own layer, above the ghosts
    float refreshSeconds = 0.5f;

    void Update() override;
    void Refresh();

    int Count() const { return static_cast<int>(_cells.size()); }
    bool IsMarked(Engine::CellCoord cell) const { return _marked.count(cell) > 0; }
    const std::vector<Engine::CellCoord>& Cells() const { return _cells; }

private:
    float _t = 1e9f;  // the first frame looks at once
    std::vector<Engine::CellCoord> _cells;
    std::unordered_set<Engine::CellCoord> _marked;
};

}  // namespace Tolvaran::UI
