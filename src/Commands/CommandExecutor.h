#pragma once
#include <string>

#include "Commands/Command.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Commands {

// Checks a command and carries it out on the game scene through the same operations the game
// screen calls.
class CommandExecutor {
public:
    explicit CommandExecutor(Engine::Scene& scene) : _scene(scene) {}

    // False with the reason when the command was refused (or the scene lacks the system it needs).
    bool CarryOut(const Command& command, std::string& reason);

private:
    bool Place(const Command& command, std::string& reason);
    bool ForEachCell(const Command& command, std::string& reason);
    bool Zone(const Command& command, bool paint, std::string& reason);
    bool Speed(const Command& command, std::string& reason);
    bool Mission(const Command& command, std::string& reason);
    bool Launch(std::string& reason);
    bool Save(std::string& reason);
    bool Load(const Command& command, std::string& reason);
    bool SetCrop(const Command& command, std::string& reason);
    bool CycleAirlock(const Command& command, std::string& reason);
    bool AssignBed(const Command& command, std::string& reason);
    bool SetPriority(const Command& command, std::string& reason);
    bool QuickMission(const Command& command, std::string& reason);

    Engine::Scene& _scene;
};

}  // namespace Tolvaran::Commands
