#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Tolvaran::Engine {

class Log;
class SdlMixerChannel;

// The open mixer and its converted clips. Shared by the device and its channels, so that the
// back end can close the mixer while channels still exist (they go quiet after that).
class MixerSession {
public:
    ~MixerSession() { Close(); }

    // Opens SDL audio and the mixer; false with SDL's reason when there is no sound device.
    bool Open(std::string& reason);
    void Close();
    bool IsOpen() const { return _open; }

    // The clip as a one-shot chunk or as (looping) music, converted on first use and kept.
    Mix_Chunk* ChunkFor(const ClipRef& clip);
    Mix_Music* MusicFor(const ClipRef& clip);

    // Only one music stream plays at a time; this is the channel playing it.
    const SdlMixerChannel* musicOwner = nullptr;

private:
    struct Converted {
        ClipRef clip;  // keeps the clip alive, so its address stays a valid key
        std::vector<std::uint8_t> wav;  // music streams read from this while they play
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    Converted& Entry(const ClipRef& clip);

    bool _open = false;
    bool _audioSubsystem = false;
    std::map<const AudioClip*, Converted> _converted;
};

// A channel on the mixer: a looping channel plays its clip as music, any other plays it as a
// chunk; one-shots always go out as chunks on a free mixer channel.
class SdlMixerChannel : public AudioChannel {
public:
    explicit SdlMixerChannel(std::shared_ptr<MixerSession> session) : _session(std::move(session)) {}
    ~SdlMixerChannel() override;

    void SetClip(ClipRef clip) override;
    void SetVolume(float volume) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void PlayOneShot(const ClipRef& clip, float volume) override;

private:
    bool OwnsMusic() const { return _session->musicOwner == this; }

    std::shared_ptr<MixerSession> _session;
    int _mixerChannel = -1;  // where the last non-looping Play went
    Mix_Chunk* _playingChunk = nullptr;
};

class SdlMixerAudioDevice : public AudioDevice {
public:
    explicit SdlMixerAudioDevice(std::shared_ptr<MixerSession> session) : _session(std::move(session)) {}
    std::unique_ptr<AudioChannel> CreateChannel() override { return std::make_unique<SdlMixerChannel>(_session); }
    bool IsSilent() const override { return !_session->IsOpen(); }

private:
    std::shared_ptr<MixerSession> _session;
};

// The mixer device when sound can be opened; otherwise a silent device and one warning line.
std::unique_ptr<AudioDevice> OpenAudioDevice(Log& log, std::shared_ptr<MixerSession>& session);

}  // namespace Tolvaran::Engine
