#pragma once
#include <string>

// How a run starts: with a new ship, or from a save chosen in a menu and applied once the game
// scene runs. The save service answers; the scene bootstrap and the crew roster only ask.
class IPendingSaveLoader {
public:
    virtual ~IPendingSaveLoader() = default;
    virtual bool HasPendingSave() const = 0;
    // False with a reason text when the save could not be applied.
    virtual bool ApplyPendingSave(std::string& reason) = 0;
};
