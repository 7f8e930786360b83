#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Host.h"
#include "Engine/JsonRead.h"
#include "Engine/Scene.h"
#include "Run/RunStateList.h"
#include "Run/SaveFileRecords.h"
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

namespace {

// A file record of one number, as a system's part of the save file.
struct NumberRecord {
    int value = 0;
};

class FileOfNumbers : public Run::SaveFileRecords {
public:
    NumberRecord number;

private:
    void* FindRecord(const std::type_info& type) override { return type == typeid(NumberRecord) ? &number : nullptr; }
};

// A participant that writes down every step of a restore it takes part in, and declares its
// own step for its state entry.
class Stepper : public Counter {
public:
    Stepper(std::string name, Run::RestorePhase phase, std::vector<std::string>& steps, bool wholeInFile = false)
        : Counter(std::move(name), 0), _phase(phase), _steps(steps), _wholeInFile(wholeInFile) {}
    Run::RestorePhase StatePhase() const override { return _phase; }
    bool RestoreState(const Engine::Json& state, std::string& reason) override {
        _steps.push_back(_name + " state");
        return Counter::RestoreState(state, reason);
    }
    void CaptureFileRecords(Run::SaveFileRecords& file) const override {
        if (auto* n = file.Find<NumberRecord>()) n->value += value;
    }
    void RestoreFileRecords(const Run::SaveFileRecords& file) override {
        _steps.push_back(_name + " record " + std::to_string(file.Find<NumberRecord>()->value));
    }
    bool FileRecordsHoldWholeState() const override { return _wholeInFile; }
    void SettleAfterRecords() override { _steps.push_back(_name + " settle"); }

private:
    Run::RestorePhase _phase;
    std::vector<std::string>& _steps;
    bool _wholeInFile;
};

}  // namespace

// A restore goes step by step: every record, then what settles from them, then the entries in
// the step each participant declares, whatever the list's order; an entry of a participant
// whose record holds its whole state is left to the record, and a save keeps no such entry.
TEST(RunStateListPhases, ARestoreTakesEveryParticipantThroughTheStepsInOrder) {
    Engine::HostSettings settings;
    settings.consoleLog = false;
    Engine::Host host(settings);
    Run::RunStateList* list = nullptr;
    host.scenes.Register("T", [&](Engine::Scene& s) { list = &s.CreateObject("R").AddComponent<Run::RunStateList>(); });
    host.scenes.LoadScene("T");
    std::vector<std::string> steps;
    Stepper clock("clock", Run::RestorePhase::Clock, steps);
    Stepper day("day", Run::RestorePhase::InFlight, steps, true);
    Stepper work("work", Run::RestorePhase::InFlight, steps);
    Stepper board("board", Run::RestorePhase::Tasks, steps);
    for (Stepper* p : {&clock, &day, &work, &board}) list->Add(*p);
    day.value = 5;
    work.value = 2;

    FileOfNumbers file;
    list->CaptureFileRecords(file);
    EXPECT_EQ(file.number.value, 7);
    const Engine::Json entries = list->CaptureSavedEntries();
    EXPECT_FALSE(entries.contains("day"));
    EXPECT_TRUE(entries.contains("clock") && entries.contains("work") && entries.contains("board"));

    Engine::Json saved = entries;
    saved["day"] = {{"value", 99}};  // left to the day's record
    std::string reason;
    ASSERT_TRUE(list->RestoreAll(&file, saved, reason)) << reason;
    EXPECT_EQ(steps, (std::vector<std::string>{"clock record 7", "day record 7", "work record 7", "board record 7",
                                               "clock settle", "day settle", "work settle", "board settle",
                                               "board state", "work state", "clock state"}));
    EXPECT_EQ(day.value, 5);

    // Without a file only the entries are taken, each in its step.
    steps.clear();
    saved["work"] = {{"value", "x"}};
    EXPECT_FALSE(list->RestoreAll(saved, reason));
    EXPECT_EQ(steps, (std::vector<std::string>{"board state", "day state", "work state"}));
    EXPECT_EQ(reason.rfind("work: ", 0), 0u) << reason;
}
