#pragma once
#include <functional>
#include <string>

namespace Tolvaran::Sim::Launch {

struct LaunchSummary;
struct CrewLostSummary;

// What the launch score reads from the ship's air, power and water. The game scene fills it
// from whichever of those systems it has; an empty reading counts as 0 (or no power).
struct LaunchShipReadings {
    std::function<int()> leakingRoomCount;         // rooms of the room map losing air
    std::function<float()> averageOxygenPerTile;   // the oxygen model's figure now
    std::function<float()> maxAverageOxygenPerTile;  // the best that figure has been
    std::function<float()> storedWater;            // water held in storage ship-wide
    std::function<bool()> powerAvailable;          // produced plus battery discharge left today > 0
};

// The full-screen overlay the launch fades in before the summary.
class ILaunchFadeOverlay {
public:
    virtual ~ILaunchFadeOverlay() = default;
    virtual void SetActive(bool active) = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// The summary screen shown at the end of the fade.
class ILaunchSummaryScreen {
public:
    virtual ~ILaunchSummaryScreen() = default;
    virtual void Show(const LaunchSummary& summary) = 0;
};

// The screen of a run whose crew is lost.
class ICrewLostScreen {
public:
    virtual ~ICrewLostScreen() = default;
    virtual void Show(const CrewLostSummary& summary) = 0;
};

// The save slot's mark of a run that ended, so that the title screen's Continue does not go
// back into it. `outcome` is the run report's: "launched" or "crewLost".
class IFinishedRunMark {
public:
    virtual ~IFinishedRunMark() = default;
    virtual void MarkRunFinished(const std::string& outcome) = 0;
};

}  // namespace Tolvaran::Sim::Launch
