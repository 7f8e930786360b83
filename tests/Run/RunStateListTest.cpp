/*
 * Checks that RunStateList treats its participants as one ordered whole, so that hash, invariants
 * and restore follow the order in which they were added. The fixture loads a scene holding the
 * list and adds two Counter objects, a with 1 and b with 2, which the fixture itself owns. The
 * tests change those values directly and then look at what the list reports, captures or restores.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Host.h"
#include "Engine/JsonRead.h"
#include "Engine/Scene.h"
#include "Run/RunStateList.h"
#include "Run/StateHasher.h"

using namespace Tolvaran;

namespace {

// A participant holding one number; it refuses records without it.
class Counter : public Run::IRunStateParticipant {
public:
    Counter(std::string name, int value) : _name(std::move(name)), value(value) {}
    std::string RunStateName() const override { return _name; }
    // The double braces make an object with one key, such as {"value": 1} for a, and RestoreState
    // reads it back by that key.
    Engine::Json CaptureState() const override { return {{"value", value}}; }
    bool RestoreState(const Engine::Json& state, std::string& reason) override {
        // On a refusal ReadMember fills reason and leaves value as it was, which the restore test
        // checks on b.
        return Engine::ReadMember(state, "value", value, reason);
    }
    void AddToStateHash(Run::StateHasher& hash) const override { hash.AddInt(value); }
    void AddToRunReport(Engine::Json& report) const override { report[_name] = value; }
    void CheckInvariants(std::vector<std::string>& broken) override {
        if (value < 0) broken.push_back(_name + " is negative");
    }

    std::string _name;
    int value;
};

struct RunStateListTest : ::testing::Test {
    // A lambda called on the spot builds the settings, because the host takes them in its
    // constructor and consoleLog must be off by then.
    Engine::Host host{[] {
        Engine::HostSettings s;
        s.consoleLog = false;
        return s;
    }()};
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    Run::RunStateList* list = nullptr;
    Counter a{"a", 1};
    Counter b{"b", 2};

    void SetUp() override {
        host.log.AddSink(log);
        host.scenes.Register("T", [this](Engine::Scene& s) { list = &s.CreateObject("RunState").AddComponent<Run::RunStateList>(); });
        host.scenes.LoadScene("T");
        // list is null until LoadScene has run the builder above, so the participants can be added
        // only now.
        list->Add(a);
        list->Add(b);
    }
};

}  // namespace

TEST_F(RunStateListTest, HashReportAndInvariantsFollowTheListOrder) {
    Run::StateHasher expected;
    expected.AddInt(1);
    expected.AddInt(2);
    // Equality with a hash of the two bare values shows that the list mixes in no names or count
    // of its own.
    EXPECT_EQ(list->StateHash(), expected.Hex());
    Run::StateHasher swapped;
    swapped.AddInt(2);
    swapped.AddInt(1);
    EXPECT_NE(list->StateHash(), swapped.Hex());  // the order is part of the hash

    Engine::Json report = Engine::Json::object();
    list->AddToRunReport(report);
    EXPECT_EQ(report.dump(), R"({"a":1,"b":2})");

    EXPECT_TRUE(list->CheckInvariants().empty());
    a.value = -1;
    b.value = -5;
    // The check goes on past the first broken participant.
    EXPECT_EQ(list->CheckInvariants(), (std::vector<std::string>{"a is negative", "b is negative"}));
}

TEST_F(RunStateListTest, ASecondParticipantUnderTheSameNameIsRefused) {
    Counter again{"a", 9};
    list->Add(again);
    EXPECT_EQ(list->Participants().size(), 2u);
    // The address tells the two apart: Find still gives the first one, and the refusal shows only
    // in the log.
    EXPECT_EQ(list->Find("a"), &a);
    EXPECT_TRUE(log->Contains("a second participant named a"));
}

TEST_F(RunStateListTest, CaptureAllAndRestoreAllRoundTrip) {
    Engine::Json saved = list->CaptureAll();
    a.value = 10;
    b.value = 20;
    std::string reason;
    ASSERT_TRUE(list->RestoreAll(saved, reason)) << reason;
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 2);
}

TEST_F(RunStateListTest, RestoreAllSkipsWhatWasNotSavedAndNamesTheFirstRefusal) {
    a.value = 10;
    b.value = 20;
    std::string reason;
    // A null entry is a participant that saves nothing yet; a missing one was not in the record.
    ASSERT_TRUE(list->RestoreAll({{"a", nullptr}}, reason)) << reason;
    EXPECT_EQ(a.value, 10);
    EXPECT_EQ(b.value, 20);

    // A failure is not rolled back: a has already taken 3 when b refuses its text value. The
    // reason carries the name of the participant that refused.
    EXPECT_FALSE(list->RestoreAll({{"a", {{"value", 3}}}, {"b", {{"value", "x"}}}}, reason));
    EXPECT_EQ(a.value, 3);  // earlier participants are restored, in list order
    EXPECT_EQ(b.value, 20);
    EXPECT_NE(reason.find("b: "), std::string::npos) << reason;

    // The record must be an object keyed by name, so even an empty array is refused.
    EXPECT_FALSE(list->RestoreAll(Engine::Json::array(), reason));
}
