/*
 * Keeps one integer counter per resource type in a map. Awake seeds the four building materials
 * from the run's difficulty; after that Spend and Add change single counters, both reading through
 * Get, so a type without an entry starts from 0.
 */
#include "Core/ResourceBank.h"

#include <algorithm>

#include "Engine/Format.h"
#include "Run/RunDifficulty.h"

namespace Tolvaran::Core {

void ResourceBank::Awake() { SeedFromDifficulty(); }

// Overwrites the four counters, so calling it again discards whatever was spent or added since.
void ResourceBank::SeedFromDifficulty() {
    DifficultyTuning tuning = RunDifficulty::Current(GetHost());
    const float m = tuning.StartingResourceMultiplier;
    // The products are single precision, rounded to the nearest integer with halves to even.
    auto scaled = [m](int base) { return Engine::RoundToEven(m * static_cast<float>(base)); };
    _res[ResourceType::Alloys] = std::max(0, scaled(startingAlloys));
    _res[ResourceType::Electronics] = std::max(0, scaled(startingElectronics));
    _res[ResourceType::Substrate] = std::max(0, scaled(startingSubstrate));
    // The flat change is applied after scaling and before the floor of 0: 150 at a multiplier of
    // 0.5 with a delta of -100 gives 75 - 100, which becomes 0.
    _res[ResourceType::Fuel] = std::max(0, scaled(startingFuel) + tuning.StartingFuelFlatDelta);
}

int ResourceBank::Get(ResourceType type) const {
    auto it = _res.find(type);
    return it == _res.end() ? 0 : it->second;
}

bool ResourceBank::Spend(ResourceType type, int amount) {
    if (Get(type) < amount) return false;
    _res[type] = Get(type) - amount;
    return true;
}

void ResourceBank::Add(ResourceType type, int amount) { _res[type] = Get(type) + amount; }

std::string ResourceBank::ToString() const {
    return Engine::Format("Alloys:{0} Elec:{1} Sub:{2} Fuel:{3}",
                          {Get(ResourceType::Alloys), Get(ResourceType::Electronics), Get(ResourceType::Substrate),
                           Get(ResourceType::Fuel)});
}

}  // namespace Tolvaran::Core
