#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/SceneManager.h"
#include "Engine/Widgets.h"

namespace Tolvaran::UI {

// The loading screen: loads the game scene in the background with a progress bar and a tip,
// and lets it replace this screen only once the load is ready.
class LoadingScreenController : public Engine::Component {
public:
    std::string phase1SceneName = "Main";
    bool delayActivationOneFrame = true;

    Engine::Panel panel;
    Engine::ProgressBar* progressBar = nullptr;
    Engine::Label* statusText = nullptr;
    Engine::Label* tipText = nullptr;

    LoadingScreenController();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateProgress(float rawProgress);
    std::string GetTip() const;
    // The tip shown for a seed (its absolute value, without overflow, picks one of five).
    static std::string TipForSeed(std::int32_t seed);

private:
    Engine::RoutineStep Step();

    enum class Stage { Begin, Loading, Finalising, Done };
    Stage _stage = Stage::Begin;
    std::shared_ptr<Engine::AsyncSceneLoad> _load;
};

}  // namespace Tolvaran::UI
