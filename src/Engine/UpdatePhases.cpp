/*
 * Keeps the phase lists in step with each object's _inUpdatePhase flag, which Order reads to
 * append unplaced objects after the phases. The lists hold plain pointers that Clear writes
 * through, so an object must be forgotten before it is destroyed.
 */
#include "Engine/UpdatePhases.h"

#include <algorithm>

#include "Engine/SceneObject.h"

namespace Tolvaran::Engine {

int UpdatePhases::Add(std::string name) {
    _phases.push_back({std::move(name), {}});
    return static_cast<int>(_phases.size()) - 1;
}

void UpdatePhases::Place(int phase, SceneObject& object) {
    // Checked before Forget, so a bad phase number leaves the object where it was.
    if (phase < 0 || phase >= static_cast<int>(_phases.size())) return;
    Forget(object);
    _phases[static_cast<std::size_t>(phase)].objects.push_back(&object);
    object._inUpdatePhase = true;
}

void UpdatePhases::Forget(SceneObject& object) {
    if (!object._inUpdatePhase) return;
    for (Phase& phase : _phases) std::erase(phase.objects, &object);
    object._inUpdatePhase = false;
}

void UpdatePhases::Clear() {
    // Flags left set would make Order skip these objects.
    for (Phase& phase : _phases)
        for (SceneObject* object : phase.objects) object->_inUpdatePhase = false;
    _phases.clear();
}

bool UpdatePhases::IsPlaced(const SceneObject& object) { return object._inUpdatePhase; }

std::vector<SceneObject*> UpdatePhases::Order(const std::vector<SceneObject*>& objects) const {
    std::vector<SceneObject*> order;
    order.reserve(objects.size());
    for (const Phase& phase : _phases) order.insert(order.end(), phase.objects.begin(), phase.objects.end());
    for (SceneObject* object : objects)
        if (!IsPlaced(*object)) order.push_back(object);
    return order;
}

}  // namespace Tolvaran::Engine
