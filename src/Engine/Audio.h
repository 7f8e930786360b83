#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tolvaran::Engine {

// A sound held in memory: interleaved signed 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    float LengthSeconds() const {
        return samples.empty() ? 0.0f : static_cast<float>(samples.size()) / (sampleRate * channels);
    }
};

using ClipRef = std::shared_ptr<const AudioClip>;

// A playback channel. A looping channel plays its clip over and over; PlayOneShot plays a
// clip once over whatever the channel is playing.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    virtual void SetClip(ClipRef clip) { _clip = std::move(clip); }
    const ClipRef& Clip() const { return _clip; }
    virtual void SetVolume(float volume) { _volume = volume; }
    float Volume() const { return _volume; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void PlayOneShot(const ClipRef& clip, float volume) = 0;

protected:
    ClipRef _clip;
    float _volume = 1.0f;
    bool _loop = false;
};

// A channel that plays nothing but remembers what it was asked (headless runs and tests).
class SilentAudioChannel : public AudioChannel {
public:
    void Play() override {
        _playing = _clip != nullptr;
        ++playCount;
    }
    void Stop() override { _playing = false; }
    bool IsPlaying() const override { return _playing; }
    void PlayOneShot(const ClipRef& clip, float volume) override {
        if (clip) oneShots.push_back({clip, volume});
    }

    struct OneShot {
        ClipRef clip;
        float volume;
    };
    int playCount = 0;
    std::vector<OneShot> oneShots;

private:
    bool _playing = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioChannel> CreateChannel() = 0;
    virtual bool IsSilent() const = 0;
};

class SilentAudioDevice : public AudioDevice {
public:
    std::unique_ptr<AudioChannel> CreateChannel() override { return std::make_unique<SilentAudioChannel>(); }
    bool IsSilent() const override { return true; }
};

// Writes a clip as a 16-bit PCM WAV file image (used by the desktop back end to hand clips to
// the mixer, and handy for listening to generated sounds).
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace Tolvaran::Engine
