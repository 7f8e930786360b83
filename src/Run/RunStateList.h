#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Json.h"
#include "Run/RunStateParticipant.h"
#include "Run/SaveFileRecords.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Run {

// The ordered list of the run's state participants, filled once by the composition root.
// Everything that walks the run's state (state hash, run report, invariant checks, save) walks
// this list in its order, so the order is part of the hash: add new participants at the end.
class RunStateList : public Engine::Component {
public:
    // The list of a game scene (one per scene), or nullptr in a scene without one.
    static RunStateList* Of(Engine::Scene& scene);

    // Adds a participant the scene owns (usually a component). A second participant under a
    // name already taken is refused with an error in the log.
    void Add(IRunStateParticipant& participant);
    // Adds a participant the list keeps alive (one that is not a component).
    void Add(std::unique_ptr<IRunStateParticipant> participant);

    const std::vector<IRunStateParticipant*>& Participants() const { return _participants; }
    IRunStateParticipant* Find(const std::string& name) const;

    // Every participant's state, keyed by its name, in list order.
    Engine::Json CaptureAll() const;
    // What a save keeps: every participant's part of the file's own records, and the state
    // entries of those whose record does not hold their whole state (null entries left out).
    void CaptureFileRecords(SaveFileRecords& file) const;
    Engine::Json CaptureSavedEntries() const;

    // Puts a saved run back, step by step (see RestorePhase), participants in list order within
    // a step: with `file`, every participant's record and what settles from the records first;
    // then each participant with a non-null entry in `saved` takes it in its own step (an entry
    // of a participant whose record holds its whole state is left to the record). Stops at the
    // first refusal and names the participant in the reason.
    bool RestoreAll(const SaveFileRecords* file, const Engine::Json& saved, std::string& reason);
    bool RestoreAll(const Engine::Json& saved, std::string& reason) { return RestoreAll(nullptr, saved, reason); }

    // The run's state hash, 16 hex digits.
    std::string StateHash() const;
    void AddToRunReport(Engine::Json& report) const;
    std::vector<std::string> CheckInvariants();

private:
    std::vector<IRunStateParticipant*> _participants;
    std::vector<std::unique_ptr<IRunStateParticipant>> _owned;
};

}  // namespace Tolvaran::Run
