/*
 * Holds one active scene at most, plus a persistent scene for objects that outlive loads. Load
 * requests are checked against the registered builders; those that must wait are stored until
 * ProcessLoads, and every load ends in DoLoad. Frame steps run on the active scene first, then on
 * the persistent one.
 */
#include "Engine/SceneManager.h"

#include <algorithm>

#include "Engine/Host.h"

namespace Tolvaran::Engine {

SceneManager::SceneManager(Host& host)
    : _host(host), _persistent(std::make_unique<Scene>(host, "KeptAcrossLoads")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::UnloadAll() {
    // The active scene goes first, so its hooks can still reach the kept objects.
    _active.reset();
    if (_persistent) _persistent->DestroyAll();
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        _host.log.Error("SceneManager: no scene named \"" + name + "\".");
        return false;
    }
    if (inFrame) {
        // Waiting keeps the scene alive while its components are running; a later request in the
        // same frame replaces this one.
        _pendingLoad = name;
    } else {
        DoLoad(name);
    }
    return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        _host.log.Error("SceneManager: no scene named \"" + name + "\".");
        return nullptr;
    }
    _async = std::make_shared<AsyncSceneLoad>();
    _async->sceneName = name;
    return _async;
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
    Scene& from = object.GetScene();
    if (&from == _persistent.get()) return;
    from.MoveObjectTo(object, *_persistent);
}

void SceneManager::UpdateScenes() {
    if (_active) _active->Update();
    _persistent->Update();
}

void SceneManager::TickSchedulers() {
    if (_active) _active->TickScheduler();
    _persistent->TickScheduler();
}

void SceneManager::FlushDestroyed() {
    if (_active) _active->FlushDestroyed();
    _persistent->FlushDestroyed();
}

void SceneManager::ProcessLoads() {
    if (_async && !_async->isDone) {
        // With asyncLoadFrames at 3 the step is 0.3, giving 0.3, 0.6 and 0.9; the small tolerance
        // below absorbs float rounding. Counts below 1 are treated as 1.
        float step = 0.9f / static_cast<float>(std::max(1, asyncLoadFrames));
        _async->progress = std::min(0.9f, _async->progress + step);
        if (_async->progress >= 0.9f - 1e-6f && _async->allowSceneActivation) {
            auto load = _async;
            // Cleared before loading, so a new asynchronous request made by the scene being built
            // is kept.
            _async.reset();
            DoLoad(load->sceneName);
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
    if (!_pendingLoad.empty()) {
        std::string name = std::move(_pendingLoad);
        _pendingLoad.clear();
        DoLoad(name);
    }
}

// The name is a copy: the caller's text may belong to the scene this load destroys.
void SceneManager::DoLoad(std::string name) {
    if (_active) {
        _active->FlushDestroyed();
        _active.reset();
    }
    // ActiveScene already returns the new scene while its builder runs.
    _active = std::make_unique<Scene>(_host, name);
    ++_scenesOpened;
    _active->BeginBuild();
    _builders[name](*_active);
    _active->EndBuild();
}

}  // namespace Tolvaran::Engine
