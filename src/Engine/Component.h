#pragma once
#include <string>

namespace Tolvaran::Engine {

class Host;
class Scene;
class SceneObject;

// Behaviour attached to a scene object. The hooks run in this order over a component's life:
// Awake (once), OnEnable (each time it becomes live), Start (once, before its first Update),
// Update (every frame while live), OnDisable (each time it stops being live), OnDestroy (once).
// "Live" means the component is enabled and its object is active in the hierarchy.
class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const;
    Host& GetHost() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace Tolvaran::Engine
