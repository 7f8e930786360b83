#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/CommandQueue.h"
#include "Engine/Component.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Scenes/GameSceneFixtures.h"
#include "UI/TimeControlsUI.h"

using namespace Tolvaran;

namespace {

Commands::Command Make(Commands::CommandKind kind) {
    Commands::Command c;
    c.kind = kind;
    return c;
}

// Queues a pause from inside a frame, as a panel would while the interface updates.
class PausingPanel : public Engine::Component {
public:
    Commands::CommandQueue* queue = nullptr;
    bool queueNow = false;
    void Update() override {
        if (!queueNow) return;
        queueNow = false;
        queue->Queue(Make(Commands::CommandKind::Pause));
    }
};

// Presses a real panel's button from inside a frame, as the player's click reaches it.
class ButtonPresser : public Engine::Component {
public:
    Engine::Button* button = nullptr;
    bool pressNow = false;
    void Update() override {
        if (!pressNow) return;
        pressNow = false;
        button->Click();
    }
};

struct OpenGame {
    OpenGame() : host(Quiet()), scene(*Scenes::Testing::OpenNewRunGameScene(host)) {
        queue = scene.FindComponent<Commands::CommandQueue>();
        for (int i = 0; i < 5; ++i) host.Step(0.05f);  // the starting floor is laid
    }
    static Engine::HostSettings Quiet() {
        Engine::HostSettings settings;
        settings.consoleLog = false;
        return settings;
    }
    Engine::Host host;
    Engine::Scene& scene;
    Commands::CommandQueue* queue = nullptr;
};

}  // namespace

// Commands take effect at the start of the frame after they were queued, before the clock
// moves, whether they were queued between frames (a scenario) or in the middle of one (a panel).
TEST(CommandQueue, CarriesOutAtTheStartOfTheNextFrame) {
    OpenGame game;
    ASSERT_NE(game.queue, nullptr);
    auto& panel = game.scene.CreateObject("Panel").AddComponent<PausingPanel>();
    panel.queue = game.queue;

    panel.queueNow = true;
    double before = game.host.time.time;
    game.host.Step(0.05f);
    EXPECT_GT(game.host.time.time, before) << "a pause queued mid-frame waits for the next frame";
    EXPECT_EQ(game.queue->QueuedCount(), 1u);

    before = game.host.time.time;
    game.host.Step(0.05f);
    EXPECT_EQ(game.host.time.time, before) << "carried out before the clock moved";
    EXPECT_EQ(game.queue->QueuedCount(), 0u);

    game.queue->Queue(Make(Commands::CommandKind::Resume));
    EXPECT_EQ(game.host.time.time, before) << "queuing carries nothing out";
    game.host.Step(0.05f);
    EXPECT_GT(game.host.time.time, before) << "resumed before this frame's clock step";
}

// The time controls' pause button pressed mid-frame queues a pause that takes effect where a
// scenario's would: at the start of the next frame, before the clock moves.
TEST(CommandQueue, APanelButtonPressedMidFrameIsCarriedOutAtTheNextFramesStart) {
    OpenGame game;
    auto* controls = game.scene.FindComponent<UI::TimeControlsUI>();
    ASSERT_NE(controls, nullptr);
    auto& presser = game.scene.CreateObject("Presser").AddComponent<ButtonPresser>();
    presser.button = controls->btnPause;

    presser.pressNow = true;
    double before = game.host.time.time;
    game.host.Step(0.05f);
    EXPECT_GT(game.host.time.time, before) << "the press waits for the next frame";
    EXPECT_EQ(game.queue->QueuedCount(), 1u);
    before = game.host.time.time;
    game.host.Step(0.05f);
    EXPECT_EQ(game.host.time.time, before) << "paused before the clock moved";

    presser.pressNow = true;  // the same button resumes
    game.host.Step(0.05f);
    EXPECT_EQ(game.host.time.time, before);
    game.host.Step(0.05f);
    EXPECT_GT(game.host.time.time, before);
}

// Each command is checked when carried out and its refusal reason goes back to whoever queued
// it, in the order queued; a refused command changes nothing and the next ones still run.
TEST(CommandQueue, RepliesWithEachRefusal) {
    OpenGame game;
    ASSERT_NE(game.queue, nullptr);
    struct Case {
        Commands::Command command;
        bool carriedOut;
        std::string reasonHas;
    };
    Commands::Command unknownItem = Make(Commands::CommandKind::Place);
    unknownItem.item = "no_such_item";
    Commands::Command floor = Make(Commands::CommandKind::Place);
    floor.item = "floor";
    floor.from = floor.to = {3, 8, 0};
    Commands::Command garden = Make(Commands::CommandKind::PaintZone);
    garden.zone = "Garden";
    Commands::Command crop = Make(Commands::CommandKind::SetCrop);
    crop.crop = "no_such_crop";
    Commands::Command bed = Make(Commands::CommandKind::AssignBed);
    bed.member = 99;
    Commands::Command mission = Make(Commands::CommandKind::Mission);
    mission.site = 1;
    mission.days = 1;  // no crew picked
    Commands::Command priorityTooHigh = Make(Commands::CommandKind::SetPriority);
    priorityTooHigh.priority = Commands::kMaxPriority + 1;
    Commands::Command priorityOnFloor = Make(Commands::CommandKind::SetPriority);
    priorityOnFloor.priority = 3;  // no blueprint there: nothing to change, nothing refused
    priorityOnFloor.from = priorityOnFloor.to = {3, 9, 0};
    Commands::Command freeNoBed = Make(Commands::CommandKind::AssignBed);
    freeNoBed.member = -1;
    freeNoBed.from = freeNoBed.to = {3, 9, 0};
    Commands::Command quick = Make(Commands::CommandKind::QuickMission);
    quick.days = 10;
    quick.focus = 7;
    const std::vector<Case> cases{
        {unknownItem, false, "unknown item no_such_item"},
        {floor, true, ""},
        {garden, false, "unknown zone Garden"},
        {crop, false, "unknown crop no_such_crop"},
        {bed, false, "roster place 99"},
        {mission, false, ""},
        {Make(Commands::CommandKind::Launch), false, ""},
        {priorityTooHigh, false, "priority 11 is not between 1 and 10"},
        {priorityOnFloor, true, ""},
        {freeNoBed, false, "No bed at (3,9)"},
        {quick, false, "unknown mission focus 7"},
    };
    std::vector<std::pair<bool, std::string>> replies;
    for (const Case& c : cases)
        game.queue->Queue(c.command, [&replies](bool carriedOut, const std::string& reason) {
            replies.emplace_back(carriedOut, reason);
        });
    EXPECT_TRUE(replies.empty());
    game.host.Step(0.05f);
    ASSERT_EQ(replies.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(replies[i].first, cases[i].carriedOut) << "case " << i << ": " << replies[i].second;
        if (!cases[i].carriedOut) { EXPECT_FALSE(replies[i].second.empty()) << "case " << i << " says why"; }
        EXPECT_NE(replies[i].second.find(cases[i].reasonHas), std::string::npos) << "case " << i << ": " << replies[i].second;
    }
}
