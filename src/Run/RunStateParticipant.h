#pragma once
#include <string>
#include <vector>

#include "Engine/Json.h"

namespace Tolvaran::Run {

class SaveFileRecords;
class StateHasher;

// The steps of putting a saved run into a scene, in order. The run-state list takes every
// participant through each step, in list order within a step.
enum class RestorePhase {
    Records,   // the file's own records: the day, the cells, the stacks, the crew, the zones, ...
    Settle,    // what follows from the records at once: the grid's change told, the rooms rebuilt
    Tasks,     // the job board's tasks, which the crew's work and the stacks' reservations name
    InFlight,  // every other system's saved state, which replaces what the steps above set up afresh
    Clock,     // the host's clock and random state, last, so the run goes on from the saved draws
               // and object count whatever the steps before drew or made
};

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
    // The step in which RestoreState takes the participant's saved state.
    virtual RestorePhase StatePhase() const { return RestorePhase::InFlight; }

    // The participant's part of the save file's own keys, for a system that keeps one: written
    // into its record in `file` and put back from it in the Records step. A participant whose
    // whole state is in its record says so, and a save then keeps no second copy of it.
    virtual void CaptureFileRecords(SaveFileRecords&) const {}
    virtual void RestoreFileRecords(const SaveFileRecords&) {}
    virtual bool FileRecordsHoldWholeState() const { return false; }
    // What the participant does in the Settle step, once every record is in.
    virtual void SettleAfterRecords() {}

    // Feeds everything the participant decides into the run's hash, always in the same order.
    virtual void AddToStateHash(StateHasher& hash) const = 0;

    // Writes the participant's figures into the run report as top-level sections.
    virtual void AddToRunReport(Engine::Json& report) const = 0;

    // Appends one line per broken rule, naming the rule and what broke it. Called after every
    // frame in a soak, so it may remember what it saw the frame before.
    virtual void CheckInvariants(std::vector<std::string>& broken) = 0;
};

}  // namespace Tolvaran::Run
