#pragma once

namespace Tolvaran::Zones {

// The build dock as the zone tool asks it: the tool paints only while the dock shows its zone
// tab. The dock answers; the zone tool only asks.
class IZoneToolDock {
public:
    virtual ~IZoneToolDock() = default;
    virtual bool IsZoneTabOpen() const = 0;
};

}  // namespace Tolvaran::Zones
