#pragma once
#include <string>
#include <vector>

#include "Engine/Json.h"

namespace Tolvaran::Run {

class StateHasher;

// One part of the run's state: a system that the save, the state hash, the run report and the
// soak's invariant checks all reach through the run-state list. A system implements this
// itself (or a small adapter beside it does) and is added to the list in the composition root.
class IRunStateParticipant {
public:
    virtual ~IRunStateParticipant() = default;

    // A short fixed name: the participant's key in a captured run and in messages.
    virtual std::string RunStateName() const = 0;

    // The participant's own state as JSON, and back. A participant whose state is not saved
    // yet captures null and refuses a restore with a reason; a refused restore changes nothing.
    virtual Engine::Json CaptureState() const = 0;
    virtual bool RestoreState(const Engine::Json& state, std::string& reason) = 0;

    // Feeds everything the participant decides into the run's hash, always in the same order.
    virtual void AddToStateHash(StateHasher& hash) const = 0;

    // Writes the participant's figures into the run report as top-level sections.
    virtual void AddToRunReport(Engine::Json& report) const = 0;

    // Appends one line per broken rule, naming the rule and what broke it. Called after every
    // frame in a soak, so it may remember what it saw the frame before.
    virtual void CheckInvariants(std::vector<std::string>& broken) = 0;
};

}  // namespace Tolvaran::Run
