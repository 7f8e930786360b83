/*
 * Plays clips through SDL_mixer. MixerSession owns the device and caches each clip as WAV bytes
 * plus the chunk or music made from them; SdlMixerChannel asks it for one of these and starts it.
 * Looping clips use the mixer's single music stream, tracked by musicOwner, and others take a free
 * mixer channel. Channels check that the session is open before touching the mixer, so after Close
 * their calls do nothing audible.
 */
#include "Engine/Desktop/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"

namespace Tolvaran::Engine {

namespace {

// Out-of-range volumes are clamped first; 0.5 becomes 64 on the mixer's scale of 0 to 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool MixerSession::Open(std::string& reason) {
    if (_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    _audioSubsystem = true;
    // 44.1 kHz stereo with a buffer of 1024 sample frames. On failure the audio subsystem started
    // above is shut down again, so Open can be retried from a clean state.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _audioSubsystem = false;
        return false;
    }
    Mix_AllocateChannels(16);
    _open = true;
    return true;
}

void MixerSession::Close() {
    if (_open) {
        // Order matters: playback stops before its data is freed, and chunks and music are freed
        // while the mixer is open. The map is cleared last because music still reads from the WAV
        // bytes stored in its entries.
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [key, entry] : _converted) {
            if (entry.chunk) Mix_FreeChunk(entry.chunk);
            if (entry.music) Mix_FreeMusic(entry.music);
        }
        Mix_CloseAudio();
    }
    _converted.clear();
    musicOwner = nullptr;
    _open = false;
    if (_audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _audioSubsystem = false;
}

MixerSession::Converted& MixerSession::Entry(const ClipRef& clip) {
    Converted& entry = _converted[clip.get()];
    // A set clip marks the entry as encoded, so encoding happens once per clip address and later
    // changes to its samples aren't heard.
    if (!entry.clip) {
        entry.clip = clip;
        entry.wav = EncodeWav(*clip);
    }
    return entry;
}

Mix_Chunk* MixerSession::ChunkFor(const ClipRef& clip) {
    if (!_open || !clip || clip->samples.empty()) return nullptr;
    Converted& entry = Entry(clip);
    if (!entry.chunk) {
        // The stream points into the entry's bytes without copying them; the 1 passed to the
        // loader makes it close the stream, not free those bytes. A failed load leaves null, so
        // the next call tries again.
        SDL_RWops* rw = SDL_RWFromConstMem(entry.wav.data(), static_cast<int>(entry.wav.size()));
        entry.chunk = Mix_LoadWAV_RW(rw, 1);
    }
    return entry.chunk;
}

Mix_Music* MixerSession::MusicFor(const ClipRef& clip) {
    if (!_open || !clip || clip->samples.empty()) return nullptr;
    Converted& entry = Entry(clip);
    if (!entry.music) {
        SDL_RWops* rw = SDL_RWFromConstMem(entry.wav.data(), static_cast<int>(entry.wav.size()));
        entry.music = Mix_LoadMUS_RW(rw, 1);
    }
    return entry.music;
}

SdlMixerChannel::~SdlMixerChannel() { Stop(); }

void SdlMixerChannel::SetClip(ClipRef clip) {
    // Setting the same clip again doesn't interrupt it.
    if (clip != _clip) Stop();
    AudioChannel::SetClip(std::move(clip));
}

void SdlMixerChannel::SetVolume(float volume) {
    AudioChannel::SetVolume(volume);
    if (!_session->IsOpen()) return;
    if (OwnsMusic()) Mix_VolumeMusic(MixerVolume(volume));
    if (_mixerChannel >= 0) Mix_Volume(_mixerChannel, MixerVolume(volume));
}

void SdlMixerChannel::Play() {
    Stop();
    if (!_session->IsOpen() || !_clip) return;
    if (Loop()) {
        Mix_Music* music = _session->MusicFor(_clip);
        if (!music) return;
        Mix_VolumeMusic(MixerVolume(_volume));
        // Taking ownership silently displaces a previous looping channel, whose OwnsMusic check
        // then fails, so its Stop can't halt this music.
        if (Mix_PlayMusic(music, -1) == 0) _session->musicOwner = this;
        return;
    }
    Mix_Chunk* chunk = _session->ChunkFor(_clip);
    if (!chunk) return;
    _mixerChannel = Mix_PlayChannel(-1, chunk, 0);
    // A negative number means no mixer channel was free; the sound is then skipped.
    if (_mixerChannel >= 0) {
        Mix_Volume(_mixerChannel, MixerVolume(_volume));
        _playingChunk = chunk;
    }
}

void SdlMixerChannel::Stop() {
    if (!_session->IsOpen()) return;
    if (OwnsMusic()) {
        Mix_HaltMusic();
        _session->musicOwner = nullptr;
    }
    // The mixer channel may have been handed to another sound since; stop only our own.
    if (_mixerChannel >= 0 && Mix_Playing(_mixerChannel) && Mix_GetChunk(_mixerChannel) == _playingChunk)
        Mix_HaltChannel(_mixerChannel);
    _mixerChannel = -1;
    _playingChunk = nullptr;
}

bool SdlMixerChannel::IsPlaying() const {
    if (!_session->IsOpen()) return false;
    if (OwnsMusic()) return Mix_PlayingMusic() != 0;
    // A matching chunk is required because the mixer may have given this channel number to a
    // different sound after ours ended.
    return _mixerChannel >= 0 && Mix_Playing(_mixerChannel) && Mix_GetChunk(_mixerChannel) == _playingChunk;
}

// The mixer channel isn't remembered, so one-shots overlap freely and a later Stop or SetVolume
// doesn't reach them. Both volumes multiply: 0.5 and 0.5 give 0.25, or 32.
void SdlMixerChannel::PlayOneShot(const ClipRef& clip, float volume) {
    Mix_Chunk* chunk = _session->ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume * _volume));
}

// Returns a usable device either way. The session is shared with the caller on success and null
// when the silent device is returned.
std::unique_ptr<AudioDevice> OpenAudioDevice(Log& log, std::shared_ptr<MixerSession>& session) {
    session = std::make_shared<MixerSession>();
    std::string reason;
    if (!session->Open(reason)) {
        log.Warning("Audio: no sound device (" + reason + "); the game runs without sound.");
        session.reset();
        return std::make_unique<SilentAudioDevice>();
    }
    return std::make_unique<SdlMixerAudioDevice>(session);
}

}  // namespace Tolvaran::Engine
