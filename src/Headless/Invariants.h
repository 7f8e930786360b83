#pragma once
#include <string>
#include <vector>

namespace Tolvaran::Engine {
class Scene;
}

namespace Tolvaran::Headless {

// Checks what the game guarantees after every frame. Each broken rule is one line naming the
// rule and the thing that broke it; an empty list means all is well. A task reserved by a pawn
// that left the board is allowed for one frame (the next clean-up pass frees it), so the
// checker remembers such tasks from one check to the next.
class InvariantChecker {
public:
    std::vector<std::string> Check(Engine::Scene& scene);

private:
    std::vector<const void*> _orphanedTasks;
};

}  // namespace Tolvaran::Headless
