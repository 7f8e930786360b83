// libFuzzer target for the save loader. Every input is taken as the text of a save file: it is
// queued as the title screen's Continue queues the file, and when the checks accept it the game
// scene is started on it and run for a few frames, as a player loading it would. A refusal must
// come with a reason; nothing may crash, hang or trip a sanitizer.
//
// Built with -DSKYVANE_FUZZ=ON by clang; scripts/fuzz-save seeds it with saves of real runs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "Save/SaveGameService.h"
#include "Scenes/Scenes.h"

using namespace Tolvaran;

namespace {

struct FuzzHost {
    Engine::Host host;

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 11;
        s.consoleLog = false;
        s.dataDir = "/tmp/skyvane-fuzz-save";  // nothing is written: loads only
        return s;
    }

    FuzzHost() : host(Settings()) {
        host.scenes.Register("Main", Scenes::BuildMainScene);
        GameRunContext::Ensure(host.scenes.PersistentScene());
    }
};

FuzzHost& Shared() {
    static FuzzHost* shared = new FuzzHost();  // kept to the end: the scene outlives every input
    return *shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHost& h = Shared();
    Save::SaveGameService& service = Save::SaveGameService::Ensure(h.host);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!service.QueueLoadFromText(text, error)) {
        if (error.empty() || service.HasPendingLoad()) __builtin_trap();  // a refusal says why, keeps nothing
        return 0;
    }
    // The scene starts on the pending record and applies it one frame later.
    h.host.scenes.LoadScene("Main");
    for (int frame = 0; frame < 4; ++frame) h.host.Step(0.05f);
    if (service.HasPendingLoad()) __builtin_trap();  // the scene must have taken it
    std::string refused;
    service.TakeApplyFailure(refused);  // an entry its system refused: the load said why and stopped
    return 0;
}
