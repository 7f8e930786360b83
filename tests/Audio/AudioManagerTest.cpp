/*
 * Checks that music follows the run phase, that clicks are played, and that a second audio manager
 * does not take over, using silent channels that record what they are asked to play. The fixture's
 * Boot scene gives the manager its clips and channels and keeps plain pointers to them; tests then
 * change the phase through Ctx() and read the result from the channels. The last test needs no
 * fixture and checks the synthesised clips and their WAV encoding.
 */
#include <gtest/gtest.h>

#include "Audio/AudioManager.h"
#include "Audio/SoundSynth.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"

using namespace Tolvaran;
using namespace Tolvaran::Engine;

namespace {

struct AudioFixture : ::testing::Test {
    Host host{[] {
        HostSettings s;
        s.consoleLog = false;
        return s;
    }()};
    Audio::AudioManager* audio = nullptr;
    // Only observed here: the manager owns both channels, so these pointers are valid no longer
    // than it keeps them.
    SilentAudioChannel* music = nullptr;
    SilentAudioChannel* sfx = nullptr;
    ClipRef boot = std::make_shared<AudioClip>(AudioClip{"boot", 22050, 1, {1, 2, 3}});
    ClipRef game = std::make_shared<AudioClip>(AudioClip{"game", 22050, 1, {4, 5, 6}});

    void SetUp() override {
        host.scenes.Register("Boot", [this](Scene& s) {
            s.CreateObject("RunContext").AddComponent<GameRunContext>();
            auto& a = s.CreateObject("Audio").AddComponent<Audio::AudioManager>();
            a.bootMusic = boot;
            a.phase1Music = game;
            a.clickSound = boot;
            auto m = std::make_unique<SilentAudioChannel>();
            auto e = std::make_unique<SilentAudioChannel>();
            // The addresses must be taken before the unique_ptrs are moved into the manager, which
            // leaves m and e null.
            music = m.get();
            sfx = e.get();
            a.musicSource = std::move(m);
            a.uiSfxSource = std::move(e);
            audio = &a;
        });
        host.scenes.Register("Other", [](Scene& s) { s.CreateObject("Audio").AddComponent<Audio::AudioManager>(); });
        host.scenes.LoadScene("Boot");
    }
    GameRunContext& Ctx() { return *GameRunContext::Instance(host); }
};

}  // namespace

// playCount tells a restart from music that simply goes on: 1 after boot, 2 after Phase1, still 2
// through the repeated syncs, and 3 back at Boot.
TEST_F(AudioFixture, MusicFollowsPhaseAndNeverRestartsTheSameClip) {
    EXPECT_EQ(music->Clip(), boot);
    EXPECT_TRUE(music->Loop());
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
    EXPECT_EQ(music->playCount, 1);

    Ctx().SetPhase(RunPhase::Phase1);
    EXPECT_EQ(music->Clip(), game);
    EXPECT_EQ(music->playCount, 2);

    audio->SyncToRunContext();  // entering the game scene again without a phase change
    audio->SyncToRunContext();
    EXPECT_EQ(music->playCount, 2);

    Ctx().SetPhase(RunPhase::Phase2);  // no phase-2 clip: the game music keeps playing
    EXPECT_EQ(music->Clip(), game);
    EXPECT_TRUE(music->IsPlaying());

    Ctx().SetPhase(RunPhase::Boot);
    EXPECT_EQ(music->Clip(), boot);
    EXPECT_EQ(music->playCount, 3);
}

TEST_F(AudioFixture, SecondManagerRemovesItselfAndClicksPlayOnce) {
    host.scenes.LoadScene("Other");
    host.Step(0.1f);
    // Boot's manager must outlive the scene change, since audio still points to it and is used
    // below.
    EXPECT_EQ(Audio::AudioManager::I(host), audio);
    host.buttonClicked.Raise();
    ASSERT_EQ(sfx->oneShots.size(), 1u);
    EXPECT_EQ(sfx->oneShots[0].clip, boot);
    // Binding twice never doubles the subscription.
    audio->BindToRunContext();
    audio->BindToRunContext();
    int before = music->playCount;
    Ctx().SetPhase(RunPhase::Phase1);
    EXPECT_EQ(music->playCount, before + 1);
    audio->StopMusic();
    EXPECT_EQ(music->Clip(), nullptr);
    EXPECT_FALSE(music->IsPlaying());
}

TEST(SoundSynth, ClipsAreLoopsWithSound) {
    for (auto clip : {Audio::MakeBootMusic(), Audio::MakePhase1Music(), Audio::MakePhase2Music()}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->LengthSeconds(), 8.0f);
        EXPECT_LT(clip->LengthSeconds(), 60.0f);
        int peak = 0;
        // Widened to int first, so a sample of -32768 counts as 32768 and fails the upper limit.
        for (auto s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 10000);  // audible, normalised
        EXPECT_LE(peak, 32767);
    }
    auto click = Audio::MakeClickSound();
    EXPECT_LT(click->LengthSeconds(), 0.2f);
    auto wav = EncodeWav(*click);
    // A 44-byte header, then two bytes for each 16-bit sample: 1000 samples would give 2044 bytes.
    EXPECT_EQ(wav.size(), 44 + click->samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
}
