#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {

class Scene;

// A named object in a scene that carries components. Its id is unique and nonzero for the
// whole process. Destruction is queued and takes effect at the end of the frame.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name, int id);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Id() const { return _id; }
    Scene& GetScene() const { return *_scene; }

    // World position (x, y); z is only used for draw order hints.
    Vec2 position;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    void SetParent(SceneObject* parent);

    bool IsDestroyQueued() const { return _destroyQueued; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Component;
    friend class UpdatePhases;

    void Attach(std::unique_ptr<Component> component);
    void RefreshLiveness();  // runs OnEnable / OnDisable to match the current state

    Scene* _scene;
    std::string _name;
    int _id;
    bool _activeSelf = true;
    bool _destroyQueued = false;
    bool _inUpdatePhase = false;  // placed in one of the scene's update phases
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Tolvaran::Engine
