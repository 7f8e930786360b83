/*
 * Runs small registered scenes through a real host and checks what happens to their objects from
 * build to teardown. Each test registers scene functions, loads one by name, advances frames with
 * Step and compares the result with an exact expectation. Recorder components append to a log
 * owned by the test, so the order of entries is the order of hook calls, and clearing the log
 * between stages limits an expectation to the stage just run. Later tests cover loads, hit boxes
 * and update phases, where it matters whether a change shows at once or only after a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"

using namespace Tolvaran::Engine;

namespace {

// Fixed seed and no console output, so each test's host starts from the same settings.
HostSettings QuietSettings() {
    HostSettings s;
    s.seed = 1;
    s.consoleLog = false;
    return s;
}

// Records every hook it sees, tagged with its name.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    void Awake() override { _log.push_back(_tag + ".Awake"); }
    void OnEnable() override { _log.push_back(_tag + ".OnEnable"); }
    void Start() override { _log.push_back(_tag + ".Start"); }
    void Update() override { _log.push_back(_tag + ".Update"); }
    void OnDisable() override { _log.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { _log.push_back(_tag + ".OnDestroy"); }

private:
    // A reference, not a copy: the recorders in one test share this vector, which is what makes
    // their relative order visible. The vector must outlive them.
    std::vector<std::string>& _log;
    std::string _tag;
};

// Counts frames instead of logging them, so an object can be updated without adding entries to an
// expected log.
class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

}  // namespace

TEST(SceneLifecycle, HookOrderAcrossALife) {
    std::vector<std::string> log;  // outlives the host, whose scene still logs as it shuts down
    Host host(QuietSettings());
    host.scenes.Register("A", [&](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>(log, "a");
        s.CreateObject("b").AddComponent<Recorder>(log, "b");
        log.push_back("built");  // Awake waits until the scene function has finished wiring
    });
    host.scenes.LoadScene("A");
    // Awake and OnEnable run as a pair per object, in creation order, not all Awakes first.
    EXPECT_EQ(log, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    log.clear();
    host.Step(0.1f);
    host.Step(0.1f);
    // Start comes just before an object's own first Update, so b.Start follows a.Update. The
    // second frame has Updates only, since Start runs once.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "b.Update", "a.Update", "b.Update"}));

    log.clear();
    SceneObject* a = host.scenes.ActiveScene()->FindObject("a");
    a->SetActive(false);
    host.Step(0.1f);
    a->SetActive(true);
    // No frame runs after the second SetActive, so a.OnEnable must come from that call itself.
    // Awake is not repeated.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "b.Update", "a.OnEnable"}));
}

TEST(SceneLifecycle, DestroyTakesEffectAtEndOfFrame) {
    std::vector<std::string> log;
    Host host(QuietSettings());
    host.scenes.Register("A", [&](Scene& s) {
        s.CreateObject("victim").AddComponent<Recorder>(log, "v");
        SceneObject& parent = s.CreateObject("parent");
        // The parent carries no recorder, so the child's entries below can only come from
        // destruction passing down from parent to child.
        s.CreateObject("child", &parent).AddComponent<Recorder>(log, "c");
    });
    host.scenes.LoadScene("A");
    Scene& scene = *host.scenes.ActiveScene();
    // Gets Start and the first Update out of the way, so that after the clear only destruction can
    // add entries.
    host.Step(0.1f);
    log.clear();

    scene.Destroy(*scene.FindObject("victim"));
    scene.Destroy(*scene.FindObject("parent"));
    EXPECT_TRUE(log.empty());                       // nothing happens at once
    EXPECT_EQ(scene.FindObject("victim"), nullptr);  // but lookups no longer see it
    host.Step(0.1f);
    // Neither recorder logs an Update: objects queued before a frame are skipped by it, then torn
    // down in the order they were queued.
    EXPECT_EQ(log, (std::vector<std::string>{"v.OnDisable", "v.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(scene.Objects().size(), 0u);
}

TEST(SceneLifecycle, IdsAreUniqueAndNonZero) {
    Host host(QuietSettings());
    host.scenes.Register("A", [](Scene& s) {
        for (int i = 0; i < 5; ++i) s.CreateObject("o");
    });
    host.scenes.LoadScene("A");
    std::vector<int> ids;
    for (auto& o : host.scenes.ActiveScene()->Objects()) ids.push_back(o->Id());
    // Loading the same scene again builds five new objects. Their ids join the first five, so an
    // id reused between loads would show up as a duplicate.
    host.scenes.LoadScene("A");
    for (auto& o : host.scenes.ActiveScene()->Objects()) ids.push_back(o->Id());
    // Sorting puts equal ids side by side for adjacent_find and the smallest in front, so one
    // comparison covers the sign of all ten.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_GT(ids.front(), 0);
}

TEST(SceneLoading, KeptObjectsSurviveAndOthersAreDestroyed) {
    std::vector<std::string> log;
    Host host(QuietSettings());
    host.scenes.Register("A", [&](Scene& s) {
        s.CreateObject("temp").AddComponent<Recorder>(log, "temp");
        auto& kept = s.CreateObject("kept");
        kept.AddComponent<Counter>();
        host.scenes.KeepAcrossLoads(kept);
    });
    host.scenes.Register("B", [](Scene& s) { s.CreateObject("b"); });
    host.scenes.LoadScene("A");
    host.Step(0.1f);
    log.clear();

    host.scenes.LoadScene("B");
    EXPECT_EQ(host.scenes.ActiveScene()->Name(), "B");
    EXPECT_EQ(log, (std::vector<std::string>{"temp.OnDisable", "temp.OnDestroy"}));
    // The active scene is now B, which has no Counter, so this search has to reach beyond it to
    // the kept object.
    auto* counter = host.scenes.FindComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    // The frame before the load may already have counted, so the check is on the difference:
    // exactly one update per Step after the move.
    int before = counter->updates;
    host.Step(0.1f);
    EXPECT_EQ(counter->updates, before + 1);
    EXPECT_FALSE(host.scenes.LoadScene("Nowhere"));
}

// A pointer test reads the scene's list of hit boxes: a box is there while its object lives and
// is active, and goes with a kept object into the scene that holds it across loads.
TEST(SceneLoading, HitBoxesArePickedWhileTheyLiveAndFollowKeptObjects) {
    Host host(QuietSettings());
    HitBox2D* kept = nullptr;
    HitBox2D* temporary = nullptr;
    SceneObject* hidden = nullptr;
    host.scenes.Register("A", [&](Scene& s) {
        auto& keptObject = s.CreateObject("kept");
        keptObject.position = {5.0f, 5.0f};
        kept = &keptObject.AddComponent<HitBox2D>();
        // No position is set, so this box is expected at the default one, which the queries at (0,
        // 0) rely on.
        temporary = &s.CreateObject("temp").AddComponent<HitBox2D>();
        hidden = &s.CreateObject("hidden");
        hidden->position = {9.0f, 9.0f};
        hidden->AddComponent<HitBox2D>();
    });
    host.scenes.Register("B", [](Scene& s) { s.CreateObject("b"); });
    host.scenes.LoadScene("A");
    // Loading B replaces this scene, so the reference is used only before that load, while the
    // persistent scene is queried on both sides of it.
    Scene& a = *host.scenes.ActiveScene();
    Scene& persistent = host.scenes.PersistentScene();
    EXPECT_EQ(OverlapPoint(a, {0.0f, 0.0f}, 1u), temporary);
    EXPECT_EQ(OverlapPoint(a, {0.0f, 0.0f}, 2u), nullptr) << "another layer";
    EXPECT_EQ(OverlapPoint(a, {5.0f, 5.0f}, 1u), kept);
    host.scenes.KeepAcrossLoads(kept->Object());
    EXPECT_EQ(OverlapPoint(a, {5.0f, 5.0f}, 1u), nullptr) << "now held by the scene kept across loads";
    EXPECT_EQ(OverlapPoint(persistent, {5.0f, 5.0f}, 1u), kept);
    hidden->SetActive(false);
    EXPECT_EQ(OverlapPoint(a, {9.0f, 9.0f}, 1u), nullptr);
    // No Step follows before the query, so the box must drop out of picking as soon as its object
    // is queued.
    a.Destroy(temporary->Object());
    EXPECT_EQ(OverlapPoint(a, {0.0f, 0.0f}, 1u), nullptr) << "queued for destruction";

    host.scenes.LoadScene("B");
    EXPECT_EQ(OverlapPoint(persistent, {5.0f, 5.0f}, 1u), kept);
    EXPECT_EQ(OverlapPoint(*host.scenes.ActiveScene(), {5.0f, 5.0f}, 1u), nullptr);
}

TEST(SceneLoading, LoadRequestedInsideAFrameWaitsForTheFrameToEnd) {
    Host host(QuietSettings());
    struct Loader : Component {
        bool asked = false;
        void Update() override {
            // Asks once only; otherwise each further Update of this component would request the
            // load again.
            if (asked) return;
            asked = true;
            GetHost().scenes.LoadScene("B");
            *seenAfterAsk = GetHost().scenes.ActiveScene()->Name();
        }
        // Update writes through this without a null check, so the scene function sets it before
        // the first frame runs.
        std::string* seenAfterAsk = nullptr;
    };
    std::string seen;
    host.scenes.Register("A", [&](Scene& s) { s.CreateObject("l").AddComponent<Loader>().seenAfterAsk = &seen; });
    host.scenes.Register("B", [](Scene&) {});
    // Called between frames, so this load takes effect at once, unlike the one Loader makes from
    // inside Update.
    host.scenes.LoadScene("A");
    host.Step(0.1f);
    EXPECT_EQ(seen, "A");
    EXPECT_EQ(host.scenes.ActiveScene()->Name(), "B");
}

TEST(SceneLoading, AsyncProgressAndHeldActivation) {
    Host host(QuietSettings());
    host.scenes.Register("A", [](Scene&) {});
    host.scenes.Register("B", [](Scene&) {});
    host.scenes.asyncLoadFrames = 3;
    host.scenes.LoadScene("A");
    auto op = host.scenes.LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    // Below any progress value, so the first comparison passes even if progress is still 0.
    float last = -1.0f;
    // Ten frames against a load length of three: by the end only the held activation can be
    // keeping the load from finishing.
    for (int i = 0; i < 10; ++i) {
        host.Step(0.1f);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);  // held just short of done
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(host.scenes.ActiveScene()->Name(), "A");
    op->allowSceneActivation = true;
    host.Step(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(host.scenes.ActiveScene()->Name(), "B");
}

// Objects placed in update phases update phase by phase, whatever order they were made in; the
// rest (and objects made later) after every phase in the order made. A destroyed or kept
// object leaves its phase.
TEST(SceneUpdatePhases, PhasesOrderTheUpdateAndObjectsInNoPhaseFollow) {
    std::vector<std::string> log;
    Host host(QuietSettings());
    SceneObject* late = nullptr;
    SceneObject* early = nullptr;
    SceneObject* kept = nullptr;
    host.scenes.Register("A", [&](Scene& s) {
        const int first = s.Phases().Add("first");
        const int second = s.Phases().Add("second");
        late = &s.CreateObject("late");
        late->AddComponent<Recorder>(log, "late");
        s.CreateObject("loose").AddComponent<Recorder>(log, "loose");
        early = &s.CreateObject("early");
        early->AddComponent<Recorder>(log, "early");
        kept = &s.CreateObject("kept");
        kept->AddComponent<Counter>();
        // Placement runs against creation order: "late" was made first but goes in the second
        // phase. "kept" shares the first phase with "early", yet its Counter leaves no trace in
        // the log.
        s.Phases().Place(second, *late);
        s.Phases().Place(first, *early);
        s.Phases().Place(first, *kept);
    });
    host.scenes.LoadScene("A");
    Scene& scene = late->GetScene();
    host.Step(0.1f);
    log.clear();
    // Outside a scene function the new component's first hooks run straight away, before any Step,
    // which is why the log is cleared again.
    scene.CreateObject("made later").AddComponent<Recorder>(log, "made later");
    log.clear();  // its Awake and OnEnable
    host.Step(0.1f);
    host.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"early.Update", "late.Update", "loose.Update", "made later.Start",
                                             "made later.Update", "early.Update", "late.Update", "loose.Update",
                                             "made later.Update"}));

    host.scenes.KeepAcrossLoads(*kept);
    // Keeping an object takes it out of its phase immediately, whereas the destroyed one is
    // checked only after a frame has ended.
    EXPECT_FALSE(scene.Phases().IsPlaced(*kept));
    scene.Destroy(*early);
    host.Step(0.1f);
    // Indexes follow the order of the Add calls. Phase 0 has lost "kept" to the move and "early"
    // to destruction; phase 1 still holds "late".
    EXPECT_TRUE(scene.Phases().Phases()[0].objects.empty());
    EXPECT_EQ(scene.Phases().Phases()[1].objects, std::vector<SceneObject*>{late});
}
