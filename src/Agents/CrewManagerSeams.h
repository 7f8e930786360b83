#pragma once

namespace Tolvaran::Agents {

// Room air as the crew roster reads it each day: the oxygen model answers, the roster only asks.
class IRoomOxygen {
public:
    virtual ~IRoomOxygen() = default;
    virtual float OxygenPerTileForRoom(int roomId) const = 0;
};

}  // namespace Tolvaran::Agents
