/*
 * Exercises the audio device under the headless SDL drivers and reads the outcome from channel
 * state and captured log lines. The first test runs a looping music channel beside an effects
 * channel, then closes the session behind them. The second asks SDL for a driver that does not
 * exist and expects a device that still hands out channels. Both choose the headless drivers
 * before opening anything.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Desktop/DesktopTestSupport.h"
#include "Engine/Desktop/SdlMixerAudio.h"
#include "Engine/Log.h"

using namespace Tolvaran::Engine;

namespace {

ClipRef Tone(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = 22050;
    // Half a second gives 0.5 * 22050 = 11025 samples; their peak of 8000 stays well inside 16
    // bits.
    int n = static_cast<int>(seconds * clip->sampleRate);
    for (int i = 0; i < n; ++i) clip->samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.05)));
    return clip;
}

}  // namespace

TEST(MixerAudio, LoopingAndOneShotChannelsPlayOnTheMixer) {
    DesktopTest::UseHeadlessSdlDrivers();
    Log log;
    auto sink = std::make_shared<CapturingSink>();
    log.AddSink(sink);
    std::shared_ptr<MixerSession> session;
    auto device = OpenAudioDevice(log, session);
    ASSERT_FALSE(device->IsSilent());
    EXPECT_EQ(sink->Count(LogLevel::Warning), 0);

    auto music = device->CreateChannel();
    music->SetLoop(true);
    music->SetClip(Tone(0.5f));
    music->SetVolume(0.3f);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());

    auto effects = device->CreateChannel();
    effects->SetClip(Tone(2.0f));
    effects->Play();
    EXPECT_TRUE(effects->IsPlaying());
    effects->PlayOneShot(Tone(0.1f), 0.5f);
    EXPECT_TRUE(music->IsPlaying());  // a one-shot never takes the music's place

    music->SetClip(Tone(0.5f));  // a new clip stops the old one until Play
    EXPECT_FALSE(music->IsPlaying());
    effects->Stop();
    EXPECT_FALSE(effects->IsPlaying());

    // Closing the mixer leaves the channels quiet but usable.
    session->Close();
    // The clip set above is still in place, so the closed mixer is what keeps this Play quiet.
    music->Play();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(device->IsSilent());
}

TEST(MixerAudio, NoSoundDeviceMeansSilenceAndOneWarning) {
    DesktopTest::UseHeadlessSdlDrivers();
    // Copied before setenv replaces the value, and put back once the device is open so that later
    // tests keep the headless driver.
    std::string previous = getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no_such_sound_driver", 1);
    Log log;
    auto sink = std::make_shared<CapturingSink>();
    log.AddSink(sink);
    std::shared_ptr<MixerSession> session;
    auto device = OpenAudioDevice(log, session);
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);

    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(sink->Count(LogLevel::Warning), 1);
    EXPECT_EQ(sink->lines.size(), 1u);
    EXPECT_TRUE(sink->Contains("no sound device"));
    auto channel = device->CreateChannel();
    channel->SetClip(Tone(0.1f));
    channel->Play();
    channel->PlayOneShot(Tone(0.1f), 1.0f);  // silently accepted
}
