/*
 * Runs the life of a scene's objects and components: creation, waking, frame updates, moves
 * between scenes and destruction. Changes to active, enabled or parent state go through
 * RefreshLiveness, which compares each component's _live flag with its current state and calls the
 * hooks that are due. Destroy and DestroyComponent only set flags, which FlushDestroyed acts on
 * later. While a scene is building, these state changes call no hooks; EndBuild catches up in one
 * pass.
 */
#include "Engine/Scene.h"

#include <algorithm>
#include <chrono>

#include "Engine/Host.h"
#include "Engine/Sprite.h"
#include "Engine/UpdateTimer.h"

namespace Tolvaran::Engine {

// --- Component -------------------------------------------------------------------------------

Scene& Component::GetScene() const { return _object->GetScene(); }
Host& Component::GetHost() const { return _object->GetScene().GetHost(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!GetScene().IsBuilding()) _object->RefreshLiveness();
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _object->ActiveInHierarchy(); }

// --- SceneObject -----------------------------------------------------------------------------

SceneObject::SceneObject(Scene& scene, std::string name, int id) : _scene(&scene), _name(std::move(name)), _id(id) {}

// Nothing is cached: a single inactive ancestor makes the whole branch inactive at once, but the
// hooks follow only when RefreshLiveness runs.
bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (!_scene->IsBuilding()) RefreshLiveness();
}

// A null parent makes the object a root. Setting the same parent again moves the object to the end
// of the child list without listing it twice. The refresh is needed because the new ancestors may
// be inactive: an active object put under an inactive one gets OnDisable on its live components.
void SceneObject::SetParent(SceneObject* parent) {
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (!_scene->IsBuilding()) RefreshLiveness();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    // On an inactive object the component stays asleep; RefreshLiveness wakes it when the object
    // first becomes active.
    if (_scene->IsBuilding() || !ActiveInHierarchy()) return;
    raw->_awoken = true;
    raw->Awake();
    // Awake may have disabled or destroyed the component or deactivated the object, so the state
    // is read again before OnEnable.
    if (raw->_enabled && !raw->_destroyed && ActiveInHierarchy()) {
        raw->_live = true;
        raw->OnEnable();
    }
}

void SceneObject::RefreshLiveness() {
    bool active = ActiveInHierarchy() && !_destroyQueued;
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (active && !c->_awoken) {
            // Set before the call, so a refresh started from inside Awake does not wake the
            // component twice.
            c->_awoken = true;
            c->Awake();
        }
        // Read after Awake, so a component that disables itself there gets no OnEnable.
        bool shouldBeLive = active && c->_enabled;
        if (shouldBeLive && !c->_live) {
            c->_live = true;
            c->OnEnable();
        } else if (!shouldBeLive && c->_live) {
            c->_live = false;
            c->OnDisable();
        }
    }
    // A copy, because a child's hook may change its parent and so edit _children during the loop.
    auto children = _children;
    for (auto* child : children) child->RefreshLiveness();
}

// --- Scene -----------------------------------------------------------------------------------

Scene::Scene(Host& host, std::string name) : _host(host), _name(std::move(name)), _scheduler(host.time) {}

// The hooks run here while the scene's members, such as the scheduler, still exist.
Scene::~Scene() { DestroyAll(); }

// The parent is linked directly, with no refresh, since a new object has no components yet. The
// reference stays valid as the list grows because the list holds pointers.
SceneObject& Scene::CreateObject(const std::string& name, SceneObject* parent) {
    _objects.push_back(std::make_unique<SceneObject>(*this, name, _host.NextObjectId()));
    SceneObject& object = *_objects.back();
    if (parent) {
        object._parent = parent;
        parent->_children.push_back(&object);
    }
    return object;
}

// The first match in list order wins when names repeat, and inactive objects are found too.
SceneObject* Scene::FindObject(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->IsDestroyQueued() && o->Name() == name) return o.get();
    return nullptr;
}

void Scene::Destroy(SceneObject& object) {
    if (object._destroyQueued) return;
    object._destroyQueued = true;
    _destroyPending = true;
    for (auto* child : object._children) Destroy(*child);
}

void Scene::DestroyComponent(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;  // hidden from lookups at once; hooks run at the end of the frame
    _destroyPending = true;
}

void Scene::RunAwakeAndEnable(SceneObject& object) { object.RefreshLiveness(); }

std::vector<SceneObject*> Scene::SnapshotObjects() const {
    std::vector<SceneObject*> snapshot;
    snapshot.reserve(_objects.size());
    for (auto& o : _objects) snapshot.push_back(o.get());
    return snapshot;
}

void Scene::EndBuild() {
    // Cleared before any hook runs, so components added during Awake are woken by Attach instead
    // of waiting for a build that is already over.
    _building = false;
    // A snapshot: Awake may move an object to the kept-across-loads scene.
    std::vector<SceneObject*> objects = SnapshotObjects();
    // Objects the scene function moved elsewhere (kept across loads) still wake up with the scene.
    objects.insert(objects.end(), _movedOutWhileBuilding.begin(), _movedOutWhileBuilding.end());
    _movedOutWhileBuilding.clear();
    // A child may already have been woken through its parent; its _awoken and _live flags keep the
    // second visit from repeating hooks.
    for (SceneObject* o : objects)
        if (!o->_destroyQueued) RunAwakeAndEnable(*o);
}

void Scene::Update() {
    // A snapshot: objects created during the frame first update on the next one, and objects
    // moved to another scene stay valid (destruction is deferred to the end of the frame).
    const std::vector<SceneObject*> order = _phases.Empty() ? SnapshotObjects() : _phases.Order(SnapshotObjects());
    for (SceneObject* o : order) {
        // An earlier update in this pass may have moved the object, which leaves it to its new
        // scene.
        if (&o->GetScene() != this) continue;
        if (o->_destroyQueued || !o->ActiveInHierarchy()) continue;
        // The size is read again each time, so a component added to this object by Start or Update
        // can run in the same pass.
        for (std::size_t k = 0; k < o->_components.size(); ++k) {
            Component* c = o->_components[k].get();
            if (!c->_live || c->_destroyed || !c->_enabled) continue;
            if (!c->_started) {
                c->_started = true;
                c->Start();
                // Start may have disabled or destroyed its own component, and then Update is
                // skipped.
                if (!c->_live || c->_destroyed) continue;
            }
            if (_timer) TimedUpdate(*c);
            else c->Update();
            if (o->_destroyQueued || !o->ActiveInHierarchy()) break;
        }
    }
}

void Scene::TimedUpdate(Component& component) {
    const auto start = std::chrono::steady_clock::now();
    component.Update();
    _timer->ComponentUpdated(component, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Scene::TickScheduler() {
    if (!_timer) {
        _scheduler.Tick();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    _scheduler.Tick();
    _timer->SchedulerTicked(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Runs the final hooks but frees nothing; the callers drop the objects afterwards. Components that
// never woke get no OnDestroy.
void Scene::DestroyNow(SceneObject& object) {
    _phases.Forget(object);
    for (auto& c : object._components) {
        _scheduler.CancelAll(c.get());
        if (c->_live) {
            c->_live = false;
            c->OnDisable();
        }
        if (c->_awoken) c->OnDestroy();
    }
    // A parent that is going away too keeps its child list, so lists are edited only where the
    // parent survives.
    if (object._parent && !object._parent->_destroyQueued) std::erase(object._parent->_children, &object);
}

void Scene::FlushDestroyed() {
    // A hook may queue more destruction, which sets the flag again and brings another round.
    while (_destroyPending) {
        _destroyPending = false;
        // Components destroyed on their own.
        for (auto& o : _objects) {
            if (o->_destroyQueued) continue;
            for (auto& c : o->_components) {
                if (!c->_destroyed || !c->_object) continue;
                _scheduler.CancelAll(c.get());
                if (c->_live) {
                    c->_live = false;
                    c->OnDisable();
                }
                if (c->_awoken) c->OnDestroy();
                c->_object = nullptr;  // marks the hooks as done; removed below
            }
            // Removal waits until the loop over the components has ended, as erasing inside it
            // would break the iteration.
            std::erase_if(o->_components, [](const std::unique_ptr<Component>& c) { return c->_object == nullptr; });
        }
        // Whole objects.
        std::vector<SceneObject*> doomed;
        for (auto& o : _objects)
            if (o->_destroyQueued) doomed.push_back(o.get());
        // All doomed objects get their hooks before any is freed, so an OnDestroy can still reach
        // others in the same batch.
        for (auto* o : doomed) DestroyNow(*o);
        std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->_destroyQueued; });
    }
}

void Scene::DestroyAll() {
    for (auto& o : _objects) {
        // Flagging everything first stops DestroyNow from editing child lists and makes FindObject
        // skip these objects while the hooks run.
        o->_destroyQueued = true;
    }
    for (auto& o : _objects) DestroyNow(*o);
    _objects.clear();
    _phases.Clear();
    _scheduler.Clear();
    _panels.clear();
    _destroyPending = false;
}

void Scene::MoveObjectTo(SceneObject& object, Scene& target) {
    if (&target == this) return;
    if (object._parent) {
        std::erase(object._parent->_children, &object);
        object._parent = nullptr;
    }
    std::vector<SceneObject*> moving{&object};
    // The list grows while it is walked, parents before children: A with children B and C, and D
    // under B, gives A, B, C, D.
    for (std::size_t i = 0; i < moving.size(); ++i)
        for (auto* child : moving[i]->_children) moving.push_back(child);
    for (auto* m : moving) {
        auto it = std::find_if(_objects.begin(), _objects.end(), [m](auto& p) { return p.get() == m; });
        if (it == _objects.end()) continue;
        m->_scene = &target;
        _phases.Forget(*m);
        // The object is no longer in _objects, so EndBuild needs this list to wake it.
        if (_building) _movedOutWhileBuilding.push_back(m);
        // Only ownership moves; the object keeps its address, so pointers to it stay valid.
        target._objects.push_back(std::move(*it));
        _objects.erase(it);
    }
    // Hit boxes are listed where their objects are.
    for (HitBox2D* box : std::vector<HitBox2D*>(_hitBoxes)) {
        // Moved objects already report the target as their scene, which picks out their boxes. The
        // loop runs over a copy because RemoveHitBox edits the list.
        if (&box->GetScene() != &target) continue;
        RemoveHitBox(box);
        target.AddHitBox(box);
    }
}

// Adding a panel again keeps its first place in the drawing order.
void Scene::AddPanel(Panel* panel) {
    if (std::find(_panels.begin(), _panels.end(), panel) == _panels.end()) _panels.push_back(panel);
}

void Scene::RemovePanel(Panel* panel) { std::erase(_panels, panel); }

}  // namespace Tolvaran::Engine
