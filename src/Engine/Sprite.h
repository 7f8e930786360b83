#pragma once
#include <string>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {

// A picture drawn at its object's position (centre), size in world units.
class SpriteRenderer : public Component {
public:
    std::string picture;
    Color tint = Color::White();
    Vec2 size{1.0f, 1.0f};
    int sortingOrder = 100;
    bool visible = true;
};

// Text drawn at its object's world position (worldSpace) or at a screen pixel position.
class TextLabel : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 14.0f;  // pixels at UI scale 1
    bool worldSpace = true;
    Vec2 screenPosition;     // used when !worldSpace
    bool visible = true;
    bool outline = true;     // a dark outline keeps world text readable over any tile
    Color backdrop{0.0f, 0.0f, 0.0f, 0.0f};  // a box behind the text when not see-through
    // A world text is left out while one world unit is drawn smaller than this many pixels
    // (zoomed far out, where small figures would only pile up on each other); 0: always shown.
    float minPixelsPerUnit = 0.0f;
    int sortingOrder = 0;    // world texts with a higher order are drawn over the others
};

class Scene;

// A pickable area around its object's position, on a layer (bit) for filtered hit tests.
class HitBox2D : public Component {
public:
    Vec2 size{1.0f, 1.0f};
    int layer = 0;
    bool ContainsWorldPoint(Vec2 p) const;
    // Listed in its scene's hit boxes while it lives (see Scene::HitBoxes).
    void Awake() override;
    void OnDestroy() override;
};

// The first active hit box under a world point whose layer is in the mask, or nullptr.
HitBox2D* OverlapPoint(const Scene& scene, Vec2 worldPoint, unsigned layerMask);

}  // namespace Tolvaran::Engine
