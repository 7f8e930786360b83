#pragma once
#include <deque>
#include <string>
#include <unordered_set>

#include "Engine/Component.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Agents {
class CrewManager;
struct CrewMember;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}

namespace Tolvaran::UI {

// A few lines of news on the game screen, newest last, that would otherwise only reach the
// log: for now, that a crew member has died. Hidden while there is nothing to tell.
class MessageLogUI : public Engine::Component {
public:
    Agents::CrewManager* crewManager = nullptr;
    Sim::Phase1Manager* phase1 = nullptr;
    std::size_t maxLines = 4;
    float refreshSeconds = 0.25f;

    Engine::Panel panel;

    MessageLogUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Post(const std::string& text, Engine::Color color);
    void Refresh();
    const std::deque<std::string>& Messages() const { return _messages; }

private:
    void ShowMessages();

    float _t = 0.0f;
    std::deque<std::string> _messages;
    std::deque<Engine::Color> _colors;
    std::unordered_set<const Agents::CrewMember*> _reportedDead;
};

}  // namespace Tolvaran::UI
