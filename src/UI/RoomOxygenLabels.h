#pragma once
#include <map>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Grid/GridData.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Engine {
class SceneObject;
class TextLabel;
}  // namespace Tolvaran::Engine

namespace Tolvaran::UI {

// One world-space label per room at the room's centre with its oxygen percentage.
class RoomOxygenLabels : public Engine::Component {
public:
    Engine::TextLabel* labelTemplate = nullptr;  // the look of every label; kept inactive
    Engine::SceneObject* labelParent = nullptr;  // this component's object when not set
    float heightOffset = 0.0f;

    void Awake() override;

    void SetVisible(bool visible);
    bool Visible() const { return _visible; }
    void Initialise(Grid::GridData* grid, Grid::RoomMap* rooms);
    void RefreshAll();

    // The mean x and y of the room's cells; (0, 0) for a room without cells.
    static Engine::Vec2 ComputeRoomCenter(const Grid::RoomData& room);
    // The room's label, or nullptr before it was made.
    Engine::TextLabel* LabelFor(int roomId) const;
    const std::map<int, Engine::TextLabel*>& Labels() const { return _labels; }

private:
    Engine::TextLabel& CreateLabel(int roomId);

    Grid::GridData* _grid = nullptr;
    Grid::RoomMap* _rooms = nullptr;
    std::map<int, Engine::TextLabel*> _labels;
    bool _visible = false;
    bool _warnedUiTemplate = false;
};

}  // namespace Tolvaran::UI
