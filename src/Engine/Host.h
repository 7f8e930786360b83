#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/AssetStore.h"
#include "Engine/Event.h"
#include "Engine/Audio.h"
#include "Engine/Display.h"
#include "Engine/Files.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"

namespace Tolvaran::Engine {

struct HostSettings {
    std::uint64_t seed = 1;
    std::string assetDir;  // empty: the build's asset folder (or $SKYVANE_ASSETS)
    std::string dataDir;   // empty: the per-user data directory
    bool verboseLog = false;
    bool consoleLog = true;
};

// The one context a run lives in: time, input, log, the random source, scenes, files, assets
// and audio. Nothing of this is global; components reach it through their scene.
class Host {
public:
    explicit Host(const HostSettings& settings = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Time time;
    Random random;
    Input input;
    Log log;
    Files files;
    AssetStore assets;
    SceneManager scenes;
    // Set by a windowed back end every frame; stays empty headless.
    Display display;
    // A person plays in a window and starts things when ready; scripted, timed and headless
    // runs leave it off so that they run straight through.
    bool playerAtControls = false;

    // Raised by the back end whenever the player clicks an interface button (the click sound listens).
    Event<> buttonClicked;

    // The audio back end; the headless one unless a back end installs another.
    AudioDevice& Audio() { return *_audio; }
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);

    // One frame of the given real length: the frame-start calls, update, scheduled work,
    // destruction, scene loads.
    void Step(float unscaledDt);

    // Called at the start of every frame, before the clock moves (a scene carries out the
    // player's queued commands there). One call per owner; setting it again replaces it.
    void SetFrameStartCall(const void* owner, std::function<void()> call);
    void RemoveFrameStartCall(const void* owner);

    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    int NextObjectId() { return ++_lastObjectId; }
    int LastObjectId() const { return _lastObjectId; }
    // Later objects get ids above `id`: a loaded run goes on numbering as the saved one did,
    // whatever the load itself made. Objects are never looked up by id; the one id that must
    // stay apart, a pawn's, is kept by its worker (saved and restored with it), so an object
    // made during the load may share its id with a later one.
    void ContinueIdsAfter(int id) { _lastObjectId = id; }

    // The one live instance of a kind of component (run context, audio manager, ...).
    template <typename T>
    T* GetInstance() const {
        auto it = _instances.find(std::type_index(typeid(T)));
        return it == _instances.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <typename T>
    void SetInstance(T* instance) {
        if (instance) _instances[std::type_index(typeid(T))] = instance;
        else _instances.erase(std::type_index(typeid(T)));
    }

private:
    std::unique_ptr<AudioDevice> _audio;
    std::map<std::type_index, void*> _instances;
    std::vector<std::pair<const void*, std::function<void()>>> _frameStartCalls;
    int _lastObjectId = 0;
    bool _quitRequested = false;
};

// The asset folder: $SKYVANE_ASSETS when set, else the one this build was made from.
std::string DefaultAssetDir();

}  // namespace Tolvaran::Engine
