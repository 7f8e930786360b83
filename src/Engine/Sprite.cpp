/*
 * Lists each hit box in its scene from Awake until OnDestroy and finds the box under a point by
 * walking that list.
 */
#include "Engine/Sprite.h"

#include <cmath>

#include "Engine/Scene.h"

namespace Tolvaran::Engine {

bool HitBox2D::ContainsWorldPoint(Vec2 p) const {
    Vec2 c = Object().position;
    // Edges count as inside: width 1 centred at x = 2 covers 1.5 to 2.5.
    return std::fabs(p.x - c.x) <= size.x * 0.5f && std::fabs(p.y - c.y) <= size.y * 0.5f;
}

void HitBox2D::Awake() { GetScene().AddHitBox(this); }

void HitBox2D::OnDestroy() { GetScene().RemoveHitBox(this); }

HitBox2D* OverlapPoint(const Scene& scene, Vec2 worldPoint, unsigned layerMask) {
    for (HitBox2D* box : scene.HitBoxes()) {
        if (box->Object().IsDestroyQueued() || !box->IsActiveAndEnabled()) continue;
        if ((layerMask & (1u << box->layer)) == 0) continue;
        if (box->ContainsWorldPoint(worldPoint)) return box;
    }
    return nullptr;
}

}  // namespace Tolvaran::Engine
