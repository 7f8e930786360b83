#pragma once
#include <string>

#include "Commands/Command.h"

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Commands {

class UndoHistory;
struct UndoStep;

// Checks a command and carries it out on the game scene through the same operations the game
// screen calls.
class CommandExecutor {
public:
    // With a history, planning commands can be undone and redone; without one (a single
    // scripted action, a panel on its own) undo and redo are refused.
    explicit CommandExecutor(Engine::Scene& scene, UndoHistory* history = nullptr) : _scene(scene), _history(history) {}

    // False with the reason when the command was refused (or the scene lacks the system it needs).
    bool CarryOut(const Command& command, std::string& reason);

private:
    bool CarryOutKind(const Command& command, std::string& reason);
    // CommandExecutorUndo.cpp: a planning command with the step that takes it back; undo, redo.
    bool CarryOutKeepingStep(const Command& command, std::string& reason);
    bool Undo(std::string& reason);
    bool Redo(std::string& reason);
    UndoStep RevertKeepingOpposite(const UndoStep& step);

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
    UndoHistory* _history = nullptr;
};

}  // namespace Tolvaran::Commands
