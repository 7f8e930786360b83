/*
 * Produces a reproducible stream of player actions, at most one per call of NextAction. A due call
 * draws the action first and the waiting time after it from the same random source, so adding,
 * removing or reordering a draw changes the rest of the run for a given seed.
 */
#include "Headless/Monkey.h"

#include <algorithm>

namespace Tolvaran::Headless {

namespace {
// The monkey works around the starting floor (cells 0 to 6), where the crew can reach, from a
// few cells left of and below it, so it also builds outwards on those sides.
constexpr int kShipReach = 16;
constexpr int kShipMargin = 4;
const float kSpeeds[] = {0.5f, 1.0f, 2.0f, 3.0f, 4.0f};
}  // namespace

MonkeyPlayer::MonkeyPlayer(std::uint64_t seed, const ScenarioLimits& limits, std::vector<std::string> itemIds)
    : _random(seed ^ 0x6D6F6E6B6579ull), _limits(limits), _itemIds(std::move(itemIds)) {}

Engine::CellCoord MonkeyPlayer::RandomCellNearShip() {
    int w = std::min(kShipReach, _limits.gridWidth);
    int h = std::min(kShipReach, _limits.gridHeight);
    // Slides the window onto the grid. With a width of 40, an origin of -10 gives columns -4 to
    // 11, and an origin of 0 gives 0 to 15. Capping w at the grid width keeps the clamp's upper
    // bound from falling below its lower one.
    int lowX = std::clamp(-kShipMargin, _limits.gridOrigin.x, _limits.gridOrigin.x + _limits.gridWidth - w);
    int lowY = std::clamp(-kShipMargin, _limits.gridOrigin.y, _limits.gridOrigin.y + _limits.gridHeight - h);
    return {lowX + _random.Range(0, w), lowY + _random.Range(0, h), 0};
}

bool MonkeyPlayer::NextAction(double now, ScenarioAction& action) {
    if (now < _nextAt) return false;
    action = RandomAction(now);
    // Counted from now, not from the old due time, so a late call does not set off a burst of
    // overdue actions.
    _nextAt = now + _random.Range(0.5f, 4.0f);
    return true;
}

ScenarioAction MonkeyPlayer::RandomAction(double now) {
    ScenarioAction a;
    a.at = now;
    if (_paused) {  // never leave the game paused for long: the run must go on
        _paused = false;
        a.kind = ActionKind::Resume;
        return a;
    }
    a.from = RandomCellNearShip();
    a.to = a.from;
    int roll = _random.Range(0, 100);
    // The rolls give 45% placing and 5% pausing. An empty list passes its share on to the next
    // branch: without items, rolls below 45 become Cancel; without zones, 75 to 84 become Speed.
    if (roll < 45 && !_itemIds.empty()) {
        a.kind = ActionKind::Place;
        a.item = _itemIds[_random.Range(0, static_cast<int>(_itemIds.size()))];
        a.rotation = 90 * _random.Range(0, 4);
        a.to = {std::min(a.from.x + _random.Range(0, 4), _limits.gridOrigin.x + _limits.gridWidth - 1),
                std::min(a.from.y + _random.Range(0, 4), _limits.gridOrigin.y + _limits.gridHeight - 1), 0};
    } else if (roll < 55) {
        a.kind = ActionKind::Cancel;
    } else if (roll < 65) {
        a.kind = ActionKind::Deconstruct;
    } else if (roll < 75) {
        a.kind = ActionKind::ToggleDoor;
    } else if (roll < 85 && !_limits.zoneNames.empty()) {
        a.kind = _random.Range(0, 3) == 0 ? ActionKind::EraseZone : ActionKind::PaintZone;
        a.zone = _limits.zoneNames[_random.Range(0, static_cast<int>(_limits.zoneNames.size()))];
        a.to = {std::min(a.from.x + 2, _limits.gridOrigin.x + _limits.gridWidth - 1), a.from.y, 0};
    } else if (roll < 95) {
        a.kind = ActionKind::Speed;
        a.speed = kSpeeds[_random.Range(0, 5)];
    } else {
        a.kind = ActionKind::Pause;
        _paused = true;
    }
    return a;
}

}  // namespace Tolvaran::Headless
