/*
 * Turns pushed alerts into rows of a panel. Push drops repeats by key, then either refreshes the
 * row that key already has or evicts from the front and adds a new one. _order lists the keys
 * oldest first while _itemsByKey owns the items; AddRow and Remove change both together, and
 * eviction, expiry, clicks and restoring go through them. A removed row's button and item wait in
 * the retired lists until the next Update, which empties those before it expires more rows.
 */
#include "UI/Alerts/AlertStackUI.h"

#include <algorithm>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/Alerts/AlertKey.h"
#include "UI/Alerts/AlertItemUI.h"
#include "UI/ScreenDocks.h"

namespace Tolvaran::UI::Alerts {

using Sim::Alerts::AlertData;
using Sim::Alerts::AlertTypeName;

namespace {

constexpr float kRowWidth = 312.0f;
constexpr float kRowHeight = 30.0f;

}  // namespace

AlertStackUI::AlertStackUI() {
    // In the top-left column under the inspector (so rows coming and going never move the
    // inspector's buttons); the column keeps it clear of every other panel at any size.
    panel.dock = Engine::PanelDock::TopLeft;
    panel.dockOrder = kDockOrderAlerts;
    // However long the inspector above, the two oldest rows keep their room: it scrolls instead.
    panel.dockKeepRoom = 2.0f * kRowHeight + 24.0f;
    panel.size = {kRowWidth + 32.0f, 0.0f};  // the rows and the panel's padding on both sides
    panel.backgroundAlpha = 0.0f;
    panel.drawOrder = 15;
    panel.visible = false;
    listRoot = &panel;
    alertItemTemplate.width = kRowWidth;
    alertItemTemplate.height = kRowHeight;
}

AlertStackUI::~AlertStackUI() = default;

void AlertStackUI::Awake() { GetScene().AddPanel(&panel); }

void AlertStackUI::OnDestroy() { GetScene().RemovePanel(&panel); }

float AlertStackUI::Now() const { return static_cast<float>(GetHost().time.time); }

std::string AlertStackUI::MakeKey(const AlertData& alert) {
    // Clears the key on a copy, so a key the alert already carries cannot influence the derived
    // one.
    AlertData unnamed = alert;
    unnamed.Key.clear();
    return Sim::Alerts::AlertKey(unnamed);
}

void AlertStackUI::Push(const AlertData& given) {
    AlertData alert = given;
    if (alert.Key.empty()) alert.Key = MakeKey(alert);
    const float now = Now();
    auto last = _lastPushTimeByKey.find(alert.Key);
    // Only an accepted push restarts the clock, so an alert pushed every frame still gets through
    // once per cool-down. With 3 seconds and a push accepted at 10, one at 12.5 is dropped and one
    // at 13 passes. The entry outlives the row, so a dismissed alert also stays away until its
    // cool-down ends.
    if (last != _lastPushTimeByKey.end() && now - last->second < dedupeCooldownSeconds) return;
    _lastPushTimeByKey[alert.Key] = now;
    ++_pushed;
    // The log gets the alert with its key filled in but ExpiresAt as given, so the default
    // lifetime worked out below does not show there.
    if (log) log->Push(alert);
    const float expiresAt = alert.ExpiresAt > 0.0f ? alert.ExpiresAt : now + defaultLifetimeSeconds;

    auto existing = _itemsByKey.find(alert.Key);
    // A refreshed row keeps its place in _order, so it can still be the next one evicted although
    // its expiry is new.
    if (existing != _itemsByKey.end()) {
        existing->second->Set(alert);
        existing->second->RefreshExpiry(expiresAt);
        LogPush(alert);
        return;
    }
    while (!_order.empty() && static_cast<int>(_order.size()) >= std::max(1, maxVisible)) Remove(_order.front());
    AddRow(alert, expiresAt);
    LogPush(alert);
}

// The key must not have a row yet, which both callers check: a second row would replace the item
// in the map, but list the key twice and leave the first button in the panel.
void AlertStackUI::AddRow(const AlertData& alert, float expiresAt) {
    auto item = std::make_unique<AlertItemUI>();
    item->button = AddRowWidget();
    item->Init(this, selection, cameraController, gridLayout, alert.Key);
    item->Set(alert);
    item->RefreshExpiry(expiresAt);
    _itemsByKey[alert.Key] = std::move(item);
    _order.push_back(alert.Key);
    panel.visible = true;
}

std::vector<AlertData> AlertStackUI::SavedRows() const {
    std::vector<AlertData> rows;
    for (const std::string& key : _order)
        if (const AlertItemUI* item = Item(key)) rows.push_back(item->Data());
    return rows;
}

void AlertStackUI::RestoreRows(const std::vector<AlertData>& rows, std::map<std::string, float> lastPushTimes,
                               int pushed) {
    while (!_order.empty()) Remove(_order.front());
    // The newest rows the stack can show, as a push of each in turn would have left them.
    const std::size_t shown = static_cast<std::size_t>(std::max(1, maxVisible));
    // With 8 saved rows and room for 6 this starts at index 2; the comparison comes first because
    // the unsigned subtraction would wrap for a shorter list.
    for (std::size_t i = rows.size() > shown ? rows.size() - shown : 0; i < rows.size(); ++i)
        if (!rows[i].Key.empty() && !HasKey(rows[i].Key)) AddRow(rows[i], rows[i].ExpiresAt);
    _lastPushTimeByKey = std::move(lastPushTimes);
    _pushed = pushed;
}

void AlertStackUI::LogPush(const AlertData& alert) const {
    GetHost().log.Info(Engine::Format("AlertStackUI.Push: {0} '{1}' root={2} template={3}",
                                      {std::string(AlertTypeName(alert.Type)), alert.Message,
                                       listRoot ? "AlertStack" : "NULL", "AlertRow"}));
}

void AlertStackUI::Remove(const std::string& key) {
    auto found = _itemsByKey.find(key);
    if (found == _itemsByKey.end()) return;
    // The item is taken out before its map entry goes: a click passes the item's own _key as the
    // key, and that string must stay readable for the erase from _order below.
    std::unique_ptr<AlertItemUI> item = std::move(found->second);
    _itemsByKey.erase(found);
    std::erase(_order, key);
    RetireRowWidget(item->button);
    item->button = nullptr;
    _retiredItems.push_back(std::move(item));
    panel.visible = !_order.empty();
}

const AlertItemUI* AlertStackUI::Item(const std::string& key) const {
    auto found = _itemsByKey.find(key);
    return found == _itemsByKey.end() ? nullptr : found->second.get();
}

void AlertStackUI::Update() {
    _retiredWidgets.clear();
    _retiredItems.clear();
    ExpireRows();
}

// Newest to oldest: rows whose time is up go, and keys left without a row are dropped.
void AlertStackUI::ExpireRows() {
    const float now = Now();
    // Walking backwards keeps the index valid, since erasing at i moves only entries already
    // visited.
    for (std::size_t i = _order.size(); i-- > 0;) {
        // A copy, because Remove erases this very element of _order.
        const std::string key = _order[i];
        auto found = _itemsByKey.find(key);
        if (found == _itemsByKey.end()) {
            _order.erase(_order.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (found->second->HasExpiry() && found->second->ExpiresAt() <= now) Remove(key);
    }
    panel.visible = !_order.empty();
}

Engine::Button* AlertStackUI::AddRowWidget() {
    if (!listRoot) return nullptr;
    Engine::Button& row = listRoot->Add<Engine::Button>("alert" + std::to_string(++_rowSerial));
    row.width = alertItemTemplate.width;
    row.height = alertItemTemplate.height;
    row.color = alertItemTemplate.color;
    return &row;
}

void AlertStackUI::RetireRowWidget(Engine::Button* button) {
    if (!listRoot || !button) return;
    auto& widgets = listRoot->widgets;
    auto it = std::find_if(widgets.begin(), widgets.end(), [button](const auto& w) { return w.get() == button; });
    if (it == widgets.end()) return;
    // Ownership leaves the panel before the emptied slot is erased, so the button vanishes from
    // the list at once but is not destroyed yet.
    _retiredWidgets.push_back(std::move(*it));
    widgets.erase(it);
}

}  // namespace Tolvaran::UI::Alerts
