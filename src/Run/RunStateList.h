#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Json.h"
#include "Run/RunStateParticipant.h"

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
    // Restores each participant that has a non-null entry in `saved`, in list order; stops at
    // the first refusal and names the participant in the reason.
    bool RestoreAll(const Engine::Json& saved, std::string& reason);

    // The run's state hash, 16 hex digits.
    std::string StateHash() const;
    void AddToRunReport(Engine::Json& report) const;
    std::vector<std::string> CheckInvariants();

private:
    std::vector<IRunStateParticipant*> _participants;
    std::vector<std::unique_ptr<IRunStateParticipant>> _owned;
};

}  // namespace Tolvaran::Run
