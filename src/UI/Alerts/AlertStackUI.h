#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Sim/Alerts/AlertSink.h"

namespace Tolvaran::Engine {
class GridLayout;
}

namespace Tolvaran::UI {
class CameraController2D;
class SelectionManager;
}  // namespace Tolvaran::UI

namespace Tolvaran::UI::Alerts {

class AlertItemUI;

// The alert stack: short messages stacked in the top-left column of the game screen, under the
// inspector, one row per alert, oldest on top. The same alert within a short cool-down is ignored; after it, the row
// that is still shown is refreshed instead of a second one being added. At most a few rows are
// kept, the oldest giving way. Rows disappear after their lifetime of game time (so they wait
// while the game is paused), or when clicked.
class AlertStackUI : public Engine::Component, public Sim::Alerts::IAlertSink {
public:
    Engine::Panel panel;
    // The container that holds the rows in display order; absent: rows are kept without widgets.
    Engine::WidgetGroup* listRoot = nullptr;
    Engine::Button alertItemTemplate;  // the look every row button is copied from
    float defaultLifetimeSeconds = 8.0f;
    int maxVisible = 6;
    float dedupeCooldownSeconds = 3.0f;
    SelectionManager* selection = nullptr;
    CameraController2D* cameraController = nullptr;
    const Engine::GridLayout* gridLayout = nullptr;
    // Also handed every alert the stack accepts (the run's history); absent: none.
    Sim::Alerts::IAlertSink* log = nullptr;

    AlertStackUI();
    ~AlertStackUI() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Push(const Sim::Alerts::AlertData& alert) override;
    void RemoveByKey(const std::string& key) override { Remove(key); }
    void Remove(const std::string& key);
    bool HasKey(const std::string& key) const { return _itemsByKey.count(key) > 0; }
    static std::string MakeKey(const Sim::Alerts::AlertData& alert);

    // Keys of the rows, oldest first.
    const std::vector<std::string>& Order() const { return _order; }
    const AlertItemUI* Item(const std::string& key) const;
    int ShownCount() const { return static_cast<int>(_order.size()); }
    int PushedCount() const { return _pushed; }

    // --- the run's state ---
    // The rows, oldest first, each with its key and expiry.
    std::vector<Sim::Alerts::AlertData> SavedRows() const;
    const std::map<std::string, float>& LastPushTimes() const { return _lastPushTimeByKey; }
    // Replaces every row, the cool-down clock of every key and the count of accepted alerts.
    // Rows come back as they were, without a cool-down check, an eviction or a log line.
    void RestoreRows(const std::vector<Sim::Alerts::AlertData>& rows, std::map<std::string, float> lastPushTimes,
                     int pushed);

private:
    float Now() const;
    void ExpireRows();
    void AddRow(const Sim::Alerts::AlertData& alert, float expiresAt);
    Engine::Button* AddRowWidget();
    void RetireRowWidget(Engine::Button* button);
    void LogPush(const Sim::Alerts::AlertData& alert) const;

    std::map<std::string, float> _lastPushTimeByKey;
    std::map<std::string, std::unique_ptr<AlertItemUI>> _itemsByKey;
    std::vector<std::string> _order;
    // Rows taken off the screen this frame; kept alive until the next update, because a row
    // may be removed from inside its own click.
    std::vector<std::unique_ptr<Engine::Widget>> _retiredWidgets;
    std::vector<std::unique_ptr<AlertItemUI>> _retiredItems;
    int _pushed = 0;
    int _rowSerial = 0;
};

}  // namespace Tolvaran::UI::Alerts
