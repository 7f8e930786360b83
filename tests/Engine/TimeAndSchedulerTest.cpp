/*
 * Checks the clock, the scene's scheduler and the input state frame by frame, with step lengths
 * chosen by hand. Step takes real seconds; timeScale turns them into game time, which delayed
 * calls and waiting routines follow. Each scheduled call or routine belongs to a component, so a
 * scene must be loaded first to supply one, and a routine ends when its owner is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Host.h"
#include "Engine/Scene.h"

using namespace Tolvaran::Engine;

namespace {
HostSettings Quiet() {
    HostSettings s;
    s.consoleLog = false;
    return s;
}
}  // namespace

TEST(Time, ScaledAndUnscaledAndPause) {
    Host host(Quiet());
    host.scenes.Register("A", [](Scene&) {});
    host.scenes.LoadScene("A");
    host.Step(0.5f);
    host.time.timeScale = 2.0f;
    host.Step(0.5f);
    host.time.timeScale = 0.0f;
    host.Step(0.5f);
    EXPECT_FLOAT_EQ(host.time.deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(host.time.unscaledDeltaTime, 0.5f);
    // Game time adds 0.5, then 0.5 doubled to 1.0, then nothing while paused, giving 1.5. Real
    // time reaches the same sum as three steps of 0.5, and the paused step still counts as a
    // frame.
    EXPECT_DOUBLE_EQ(host.time.time, 1.5);
    EXPECT_DOUBLE_EQ(host.time.unscaledTime, 1.5);
    EXPECT_EQ(host.time.frameCount, 3);
}

TEST(Scheduler, DelayedCallsRunOnGameTimeAndStopWhilePaused) {
    Host host(Quiet());
    std::vector<int> fired;
    Component* owner = nullptr;
    // A plain Component does nothing itself and serves only as the owner; the pointer is filled
    // when LoadScene runs this function.
    host.scenes.Register("A", [&](Scene& s) { owner = &s.CreateObject("o").AddComponent<Component>(); });
    host.scenes.LoadScene("A");
    Scheduler& sched = host.scenes.ActiveScene()->GetScheduler();
    sched.Invoke(owner, 0.25f, [&] { fired.push_back(1); });
    // Scheduled second but due first, so the order of firing must follow the delay and not the
    // order of the calls.
    sched.Invoke(owner, 0.05f, [&] { fired.push_back(2); });
    host.Step(0.1f);
    EXPECT_EQ(fired, (std::vector<int>{2}));
    host.time.timeScale = 0.0f;
    // A full second of real time passes here, four times the delay still pending.
    for (int i = 0; i < 10; ++i) host.Step(0.1f);
    EXPECT_EQ(fired, (std::vector<int>{2}));  // paused: game time stands still
    host.time.timeScale = 1.0f;
    // Game time reaches 0.3 s, past the 0.25 s the first call was waiting for.
    host.Step(0.2f);
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
}

TEST(Scheduler, SteppedRoutineResumesOnLaterFramesAndDiesWithItsOwner) {
    Host host(Quiet());
    SceneObject* obj = nullptr;
    Component* owner = nullptr;
    host.scenes.Register("A", [&](Scene& s) {
        obj = &s.CreateObject("o");
        owner = &obj->AddComponent<Component>();
    });
    host.scenes.LoadScene("A");
    Scene& scene = *host.scenes.ActiveScene();
    std::vector<std::int64_t> frames;
    int step = 0;
    scene.GetScheduler().StartRoutine(owner, [&]() {
        frames.push_back(host.time.frameCount);
        ++step;
        if (step == 1) return RoutineStep::NextFrame();
        if (step == 2) return RoutineStep::WaitSeconds(0.3f);
        // From the third step on the routine would continue for ever, so only the loss of its
        // owner can end it.
        return RoutineStep::NextFrame();
    });
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0}));  // the first step runs at once
    host.Step(0.1f);                                     // frame 1: second step, then waits 0.3 s
    host.Step(0.1f);
    host.Step(0.1f);
    EXPECT_EQ(frames.size(), 2u);
    host.Step(0.15f);                                    // 0.35 s later: third step
    EXPECT_EQ(frames.size(), 3u);
    scene.Destroy(*obj);
    host.Step(0.1f);  // the routine's owner goes at the end of this frame (the routine runs once more)
    std::size_t count = frames.size();
    host.Step(0.1f);
    host.Step(0.1f);
    EXPECT_EQ(frames.size(), count);
    // The routine must leave the scheduler altogether, not merely stop being called.
    EXPECT_EQ(scene.GetScheduler().PendingCount(), 0u);
}

TEST(Input, EdgesLastOneFrame) {
    Host host(Quiet());
    host.scenes.Register("A", [](Scene&) {});
    host.scenes.LoadScene("A");
    host.input.PressKey(Key::Space);
    host.input.PressMouse(MouseButton::Left);
    host.input.AddWheel(1.0f);
    EXPECT_TRUE(host.input.GetKeyDown(Key::Space));
    EXPECT_TRUE(host.input.GetMouseButtonDown(MouseButton::Left));
    // The end of the step clears the key-down edge and the wheel movement, but the key stays held
    // until it is released.
    host.Step(0.1f);
    EXPECT_FALSE(host.input.GetKeyDown(Key::Space));
    EXPECT_TRUE(host.input.GetKey(Key::Space));
    EXPECT_FLOAT_EQ(host.input.MouseWheel(), 0.0f);
    host.input.ReleaseKey(Key::Space);
    EXPECT_TRUE(host.input.GetKeyUp(Key::Space));
    // A touch that has ended is still handed over for one frame and dropped after it.
    host.input.SetTouches({{3, {10, 10}, {}, TouchPhase::Ended}});
    host.Step(0.1f);
    EXPECT_EQ(host.input.TouchCount(), 0);
}

TEST(Scheduler, NextFrameFromInsideAnUpdateWaitsForTheNextFrame) {
    Host host(Quiet());
    struct Starter : Component {
        std::vector<std::int64_t>* frames = nullptr;
        void Start() override {
            GetScene().GetScheduler().StartRoutine(this, [this]() {
                frames->push_back(GetHost().time.frameCount);
                // The current frame is already recorded when the size is tested, so the third run
                // returns Done.
                return frames->size() < 3 ? RoutineStep::NextFrame() : RoutineStep::Done();
            });
        }
    };
    std::vector<std::int64_t> frames;
    host.scenes.Register("A", [&](Scene& s) { s.CreateObject("o").AddComponent<Starter>().frames = &frames; });
    host.scenes.LoadScene("A");
    // Start runs in frame 1 and the routine's first step runs within it; resuming in that same
    // frame would record 1 twice. Five steps leave two spare frames in which a finished routine
    // must stay silent.
    for (int i = 0; i < 5; ++i) host.Step(0.1f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}
