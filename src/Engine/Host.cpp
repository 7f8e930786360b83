/*
 * Builds the context of a run from its settings and advances it one frame at a time in a fixed
 * order.
 */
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

void Host::Step(float unscaledDt) {
    time.Advance(unscaledDt);
    scenes.inFrame = true;
    scenes.UpdateScenes();
    scenes.TickSchedulers();
    scenes.FlushDestroyed();
    scenes.inFrame = false;
    scenes.ProcessLoads();
    // Comes last so that updates see this frame's input edges before they are cleared.
    input.EndFrame();
}

}  // namespace Tolvaran::Engine
