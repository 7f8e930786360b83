#pragma once
#include "Engine/Math.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::UI {

// Panels are laid out in pixels at interface scale 1 and the back end draws them scaled. A
// panel of fixed width tells the scale in use: its drawn width over its width at scale 1 (the
// widest such panel, as drawn widths are rounded to whole pixels). 1 until one has been drawn.
float CanvasScale(const Engine::Scene& scene);

// A screen pixel position in the panels' unscaled coordinates.
Engine::Vec2 ScreenToCanvas(const Engine::Scene& scene, Engine::Vec2 screen);

}  // namespace Tolvaran::UI
