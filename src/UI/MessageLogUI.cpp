/*
 * Watches the crew roster for deaths and shows them as coloured lines in a small panel. Update
 * calls Refresh at a real-time interval, Refresh posts each new death, and Post trims the list and
 * redraws it. Texts and colours sit in two parallel queues that must grow and shrink together.
 */
#include "UI/MessageLogUI.h"

#include "Agents/CrewManager.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/Phase1Manager.h"
#include "UI/ScreenDocks.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

const Color kDeathColor{1.0f, 0.45f, 0.4f, 1.0f};

}  // namespace

MessageLogUI::MessageLogUI() {
    panel.dock = PanelDock::TopLeft;
    panel.dockOrder = kDockOrderMessages;
    panel.drawOrder = 10;
    panel.backgroundAlpha = 0.7f;
    panel.visible = false;
}

void MessageLogUI::Awake() { GetScene().AddPanel(&panel); }

void MessageLogUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void MessageLogUI::Update() {
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

void MessageLogUI::Refresh() {
    if (!crewManager) return;
    // The roster keeps the dead; each is told once.
    for (const auto& member : crewManager->Crew()) {
        // The order matters: only a dead member reaches the insert, which succeeds just the first
        // time and so lets each death through once.
        if (!member || member->IsAlive || !_reportedDead.insert(member.get()).second) continue;
        std::string when = phase1 ? Format("Day {0}: ", {phase1->Day()}) : std::string();
        Post(when + member->Name + " has died.", kDeathColor);
    }
}

void MessageLogUI::Post(const std::string& text, Color color) {
    _messages.push_back(text);
    _colors.push_back(color);
    // Drops the oldest lines first; with a limit of 5, a sixth message pushes out the first.
    while (_messages.size() > maxLines) {
        _messages.pop_front();
        _colors.pop_front();
    }
    ShowMessages();
}

void MessageLogUI::ShowMessages() {
    // The lines are rebuilt from scratch, so no pointer to a line may be kept between posts.
    panel.widgets.clear();
    for (std::size_t i = 0; i < _messages.size(); ++i) {
        Label& line = panel.Add<Label>("message" + std::to_string(i));
        line.text = _messages[i];
        line.color = _colors[i];
    }
    panel.visible = !_messages.empty();
}

}  // namespace Tolvaran::UI
