/*
 * Watches the air and the crew each frame and keeps the worst average and the deaths. Each part is
 * skipped when its source is not set.
 */
#include "Sim/LifeSupport/LifeSupportRecord.h"

#include <algorithm>

#include "Agents/CrewManager.h"
#include "Sim/LifeSupport/OxygenSim.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::LifeSupport {

void LifeSupportRecord::Update() {
    const int day = dayClock ? dayClock->Day() : 0;
    if (oxygen && day >= watchFromDay) {
        // Sampled every frame, so no oxygen tick between two samples goes unseen.
        float average = oxygen->AverageOxygenPerTile();
        // A negative _lowest means no sample yet; a tie keeps the earlier day.
        if (_lowest < 0.0f || average < _lowest) {
            _lowest = average;
            _lowestDay = day;
        }
    }
    if (!crew) return;
    for (const auto& member : crew->Crew()) {
        if (member->IsAlive) continue;
        // Losses are matched by name, so a death is recorded once, on the day first seen.
        bool known = std::any_of(_losses.begin(), _losses.end(), [&](const Loss& l) { return l.name == member->Name; });
        if (known) continue;
        _losses.push_back({member->Name, day, Agents::DeathCauseKey(member->CauseOfDeath())});
    }
}

}  // namespace Tolvaran::Sim::LifeSupport
