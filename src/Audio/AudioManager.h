#pragma once
#include <memory>

#include "Engine/Audio.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Run/RunPhase.h"

class GameRunContext;

namespace Tolvaran::Audio {

// Music by run phase on a looping channel and one-shot interface sounds on a second channel.
// Lives across scene loads; a second manager removes itself.
class AudioManager : public Engine::Component {
public:
    Engine::ClipRef bootMusic;
    Engine::ClipRef phase1Music;
    Engine::ClipRef phase2Music;
    Engine::ClipRef clickSound;
    float clickVolume = 0.6f;
    // Channels; created from the host's audio device when not set.
    std::unique_ptr<Engine::AudioChannel> musicSource;
    std::unique_ptr<Engine::AudioChannel> uiSfxSource;

    static AudioManager* I(const Engine::Host& host);

    void Awake() override;
    void OnDestroy() override;

    void BindToRunContext();
    void SyncToRunContext() { BindToRunContext(); }
    void UnbindFromRunContext();
    void OnPhaseChanged(RunPhase phase);

    void PlayMusic(const Engine::ClipRef& clip, float volume);
    void StopMusic();
    void PlayUiSfx(const Engine::ClipRef& clip, float volume);

private:
    GameRunContext* _ctx = nullptr;
    Engine::Event<RunPhase>::Handle _phaseHandle = 0;
    Engine::Event<>::Handle _clickHandle = 0;
    bool _isInstance = false;
};

}  // namespace Tolvaran::Audio
