#pragma once
#include <string>
#include <vector>

#include "Sim/Alerts/AlertType.h"

namespace Tolvaran::Sim::History {

// An alert as the day's record keeps it: what it was about and what it said. The key is the
// alert stack's identity of the alert; a day keeps each key once.
struct DayAlert {
    Alerts::AlertType type = Alerts::AlertType::CollapseEvent;
    std::string message;
    std::string key;
};

// How the ship stood at the end of one day, and what the player was warned of during it.
struct DayRecord {
    int day = 0;
    float oxygenPerCell = 0.0f;   // the ship's average air per cell
    int rawFood = 0;              // raw food units on the ship
    float foodDaysLeft = -1.0f;   // days the raw food feeds the living crew aboard; -1: nobody aboard eats
    float powerProduced = 0.0f;   // what the generators produced that day
    float powerConsumed = 0.0f;   // what was drawn from the day's production and the batteries
    float powerStored = 0.0f;     // charge in the batteries
    float fuel = 0.0f;            // fuel held by the generators
    int fuelStock = 0;            // fuel units in stacks on the ship, not yet in a generator
    float water = 0.0f;           // clean water in the tanks
    float waste = 0.0f;           // waste water in the tanks
    int crewAlive = 0;            // living crew, aboard or away
    float collapse = 0.0f;        // the collapse level, 0 to 1
    std::vector<DayAlert> alerts;
};

}  // namespace Tolvaran::Sim::History
