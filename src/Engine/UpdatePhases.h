#pragma once
#include <string>
#include <vector>

namespace Tolvaran::Engine {

class SceneObject;

// The order a scene's objects update in, as named phases: phase after phase in the order they
// were added, each phase's objects in the order they were placed; every object in no phase
// (those made while the scene runs) after all of them, in the order it was made. A scene
// without phases updates its objects in the order they were made.
class UpdatePhases {
public:
    struct Phase {
        std::string name;
        std::vector<SceneObject*> objects;
    };

    // Adds a phase after the others; returns its place.
    int Add(std::string name);
    // Puts the object at the end of the phase. An object is in one phase at most: placing it
    // again moves it.
    void Place(int phase, SceneObject& object);
    // Takes the object out of its phase (it is destroyed or leaves the scene).
    void Forget(SceneObject& object);
    void Clear();

    bool Empty() const { return _phases.empty(); }
    static bool IsPlaced(const SceneObject& object);
    const std::vector<Phase>& Phases() const { return _phases; }

    // The scene's objects (in the order they were made) in update order.
    std::vector<SceneObject*> Order(const std::vector<SceneObject*>& objects) const;

private:
    std::vector<Phase> _phases;
};

}  // namespace Tolvaran::Engine
