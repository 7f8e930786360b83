#include "Engine/Host.h"

#include <cstdlib>

namespace Tolvaran::Engine {

std::string DefaultAssetDir() {
    if (const char* env = std::getenv("SKYVANE_ASSETS"); env && *env) return env;
    return SKYVANE_DEFAULT_ASSET_DIR;
}

// Members are built in declaration order, so scenes receives a host whose _audio does not exist
// yet.
Host::Host(const HostSettings& settings)
    : random(settings.seed),
      files(settings.dataDir.empty() ? Files::DefaultDataDir() : settings.dataDir),
      assets(settings.assetDir.empty() ? DefaultAssetDir() : settings.assetDir),
      scenes(*this),
      _audio(std::make_unique<SilentAudioDevice>()) {
    if (settings.consoleLog) log.AddSink(std::make_shared<ConsoleSink>(settings.verboseLog));
}

// Scenes go first: their components may still use audio, log and files while they shut down.
Host::~Host() { scenes.UnloadAll(); }

void Host::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    // A null device is ignored, which keeps Audio() able to dereference _audio.
    if (device) _audio = std::move(device);
}

void Host::SetFrameStartCall(const void* owner, std::function<void()> call) {
    RemoveFrameStartCall(owner);
    _frameStartCalls.emplace_back(owner, std::move(call));
}

void Host::RemoveFrameStartCall(const void* owner) {
    std::erase_if(_frameStartCalls, [owner](const auto& entry) { return entry.first == owner; });
}

void Host::Step(float unscaledDt) {
    // By index: a call may add or remove calls. A scene one of them loads (a command that loads
    // a save through the loading screen) is loaded at the end of the frame, as from an update,
    // so the scene that made the call outlives it.
    scenes.inFrame = true;
    for (std::size_t i = 0; i < _frameStartCalls.size(); ++i) {
        const std::function<void()> call = _frameStartCalls[i].second;
        call();
    }
    time.Advance(unscaledDt);
    scenes.UpdateScenes();
    scenes.TickSchedulers();
    scenes.FlushDestroyed();
    scenes.inFrame = false;
    scenes.ProcessLoads();
    input.EndFrame();
}

}  // namespace Tolvaran::Engine
