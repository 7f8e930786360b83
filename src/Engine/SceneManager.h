#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Scene.h"

namespace Tolvaran::Engine {

class Host;

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene load. The load advances over a few frames to 0.9 and waits
// there until allowSceneActivation is true; activation then replaces the scene (progress 1).
struct AsyncSceneLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    explicit SceneManager(Host& host);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

    // Replaces the active scene at the end of the current frame (at once when no frame runs).
    // Unknown names log an error and return false.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);

    Scene* ActiveScene() const { return _active.get(); }
    // How many scenes have been made active so far: tells a new scene from an old one even when
    // it takes the old one's place in memory.
    int ScenesOpened() const { return _scenesOpened; }
    Scene& PersistentScene() { return *_persistent; }

    // Keeps the object (and its children) alive across scene loads.
    void KeepAcrossLoads(SceneObject& object);

    // Searches the active scene, then the objects kept across loads.
    template <typename T>
    T* FindComponent() const {
        if (_active)
            if (auto* t = _active->FindComponent<T>()) return t;
        return _persistent->FindComponent<T>();
    }

    // Frame steps, called by the host.
    void UpdateScenes();
    void TickSchedulers();
    void FlushDestroyed();
    void ProcessLoads();  // async progress, then a pending load
    // Destroys every scene and kept object (the host calls this before it goes away).
    void UnloadAll();

    // How many frames an asynchronous load takes to reach 0.9.
    int asyncLoadFrames = 3;
    bool inFrame = false;

private:
    void DoLoad(std::string name);

    Host& _host;
    std::map<std::string, SceneBuilder> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    int _scenesOpened = 0;
    std::string _pendingLoad;
    std::shared_ptr<AsyncSceneLoad> _async;
};

}  // namespace Tolvaran::Engine
