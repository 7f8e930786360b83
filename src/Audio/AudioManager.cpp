/*
 * Plays music that follows the run phase, and a sound for each button click. Awake registers one
 * manager with the host, creates missing channels, listens for clicks and binds to the run
 * context; from then on phase events reach OnPhaseChanged, which picks the clip for PlayMusic.
 * OnDestroy undoes the subscriptions and the registration.
 */
#include "Audio/AudioManager.h"

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"

namespace Tolvaran::Audio {

using namespace Engine;

AudioManager* AudioManager::I(const Host& host) { return host.GetInstance<AudioManager>(); }

void AudioManager::Awake() {
    Host& host = GetHost();
    // A duplicate leaves before _isInstance is set, so its OnDestroy returns at once and the first
    // manager stays registered.
    if (host.GetInstance<AudioManager>()) {
        GetScene().Destroy(Object());
        return;
    }
    _isInstance = true;
    host.SetInstance<AudioManager>(this);
    host.scenes.KeepAcrossLoads(Object());
    if (!musicSource) musicSource = host.Audio().CreateChannel();
    if (!uiSfxSource) uiSfxSource = host.Audio().CreateChannel();
    musicSource->SetLoop(true);
    uiSfxSource->SetLoop(false);
    _clickHandle = host.buttonClicked.Subscribe([this] { PlayUiSfx(clickSound, clickVolume); });
    BindToRunContext();
}

void AudioManager::OnDestroy() {
    if (!_isInstance) return;
    UnbindFromRunContext();
    GetHost().buttonClicked.Unsubscribe(_clickHandle);
    if (GetHost().GetInstance<AudioManager>() == this) GetHost().SetInstance<AudioManager>(nullptr);
}

// May be called again at any time: the old subscription is dropped first, so a phase change is not
// handled twice. Without a context it returns early and changes nothing.
void AudioManager::BindToRunContext() {
    GameRunContext* ctx = GameRunContext::Instance(GetHost());
    if (!ctx) return;
    UnbindFromRunContext();
    _ctx = ctx;
    _phaseHandle = ctx->PhaseChanged.Subscribe([this](RunPhase p) { OnPhaseChanged(p); });
    // The event reports only later changes, so the current phase is applied by hand.
    OnPhaseChanged(ctx->Phase());
}

void AudioManager::UnbindFromRunContext() {
    // The context may already be gone when the process shuts down.
    if (_ctx && GameRunContext::Instance(GetHost()) == _ctx) _ctx->PhaseChanged.Unsubscribe(_phaseHandle);
    _ctx = nullptr;
    _phaseHandle = 0;
}

void AudioManager::OnPhaseChanged(RunPhase phase) {
    ClipRef clip;
    switch (phase) {
        case RunPhase::Boot: clip = bootMusic; break;
        case RunPhase::Phase1: clip = phase1Music; break;
        case RunPhase::Phase2: clip = phase2Music; break;
    }
    GetHost().log.Info(Format("Clip: {0}", {clip ? clip->name : std::string()}));
    // A phase with no clip leaves the music that is already playing untouched.
    if (!clip || !musicSource) return;
    if (musicSource->Clip() == clip) return;  // the same clip is never restarted
    PlayMusic(clip, 0.3f);
}

void AudioManager::PlayMusic(const ClipRef& clip, float volume) {
    if (!clip || !musicSource) return;
    musicSource->SetClip(clip);
    musicSource->SetVolume(volume);
    musicSource->SetLoop(true);
    musicSource->Play();
}

void AudioManager::StopMusic() {
    if (!musicSource) return;
    musicSource->Stop();
    // Clearing the clip lets OnPhaseChanged start the same music again later; otherwise its
    // same-clip test would skip it.
    musicSource->SetClip(nullptr);
}

void AudioManager::PlayUiSfx(const ClipRef& clip, float volume) {
    if (!clip || !uiSfxSource) return;
    uiSfxSource->PlayOneShot(clip, volume);
}

}  // namespace Tolvaran::Audio
