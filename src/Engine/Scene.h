#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scheduler.h"
#include "Engine/SceneObject.h"
#include "Engine/UpdatePhases.h"

namespace Tolvaran::Engine {

class HitBox2D;
class Host;
struct Panel;
class UpdateTimer;

// A named set of scene objects with its own scheduler and interface panels.
class Scene {
public:
    Scene(Host& host, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Host& GetHost() const { return _host; }
    Scheduler& GetScheduler() { return _scheduler; }

    SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // Queues the object, its children and their components for destruction at the end of the frame.
    void Destroy(SceneObject& object);
    void DestroyComponent(Component& component);

    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
    SceneObject* FindObject(const std::string& name) const;

    template <typename T>
    T* FindComponent() const {
        for (auto& o : _objects) {
            if (o->IsDestroyQueued() || !o->ActiveInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (auto& o : _objects) {
            if (o->IsDestroyQueued() || !o->ActiveInHierarchy()) continue;
            for (auto& c : o->Components())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }

    // While building (inside a scene function) Awake and OnEnable wait until the function has
    // wired every reference; EndBuild runs them object by object in creation order.
    void BeginBuild() { _building = true; }
    void EndBuild();
    bool IsBuilding() const { return _building; }

    // One frame: Start for components that have not started, then Update, in the order of the
    // update phases (creation order for a scene without phases).
    void Update();
    // The order the scene's objects update in; the scene function fills it.
    UpdatePhases& Phases() { return _phases; }
    const UpdatePhases& Phases() const { return _phases; }
    void TickScheduler();
    // Measures every component update and scheduler tick from now on; null stops measuring.
    void SetUpdateTimer(UpdateTimer* timer) { _timer = timer; }
    // Destroys what was queued during the frame.
    void FlushDestroyed();
    // Destroys everything at once (used when the scene is unloaded).
    void DestroyAll();

    // Moves an object (with its children) from this scene into another, keeping it alive.
    void MoveObjectTo(SceneObject& object, Scene& target);

    // Interface panels drawn by the back end, in registration order.
    void AddPanel(Panel* panel);
    void RemovePanel(Panel* panel);
    const std::vector<Panel*>& Panels() const { return _panels; }

    // The hit boxes made in this scene, in the order they woke: a pointer test reads these
    // instead of every component of every object.
    void AddHitBox(HitBox2D* box) { _hitBoxes.push_back(box); }
    void RemoveHitBox(HitBox2D* box) { std::erase(_hitBoxes, box); }
    const std::vector<HitBox2D*>& HitBoxes() const { return _hitBoxes; }

private:
    friend class SceneObject;
    void RunAwakeAndEnable(SceneObject& object);
    void TimedUpdate(Component& component);
    std::vector<SceneObject*> SnapshotObjects() const;
    void DestroyNow(SceneObject& object);

    Host& _host;
    std::string _name;
    Scheduler _scheduler;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Panel*> _panels;
    std::vector<HitBox2D*> _hitBoxes;
    std::vector<SceneObject*> _movedOutWhileBuilding;
    bool _building = false;
    UpdateTimer* _timer = nullptr;
    UpdatePhases _phases;
    bool _destroyPending = false;
};

}  // namespace Tolvaran::Engine
