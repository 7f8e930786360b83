#pragma once
#include <array>

#include "Engine/Math.h"

namespace Tolvaran::Engine {
class Scene;
class SceneObject;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Core::Resources {

class ResourceStack;

// How a new stack object is made: a sprite for the pile and a small world-space label above it.
struct ResourceStackTemplate {
    Engine::Vec2 spriteSize{0.7f, 0.7f};
    // Above objects (30), below blueprints (40): a ghost placed over a stack stays visible.
    int sortingOrder = 38;
    float labelFontSize = 11.0f;
    // Counts are left out when zoomed so far out that a cell is drawn smaller than this.
    float labelMinPixelsPerUnit = 20.0f;
    Engine::Color labelColor = Engine::Color::White();
    std::array<float, 3> textLocalOffset{0.0f, 0.35f, 0.0f};

    // Creates the stack object (with its label object as a child) under `parent`.
    ResourceStack& Instantiate(Engine::Scene& scene, Engine::SceneObject* parent) const;
};

}  // namespace Tolvaran::Core::Resources
