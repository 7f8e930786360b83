#pragma once
#include <map>
#include <string>

#include "Core/ResourceType.h"
#include "Engine/Component.h"
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Core {

// Global counters of the four building materials, seeded from the run's difficulty when the
// bank is created. Construction adds refunds here; the launch summary reads it.
class ResourceBank : public Engine::Component, public Run::IRunStateParticipant {
public:
    int startingAlloys = 600;
    int startingElectronics = 250;
    int startingSubstrate = 200;
    int startingFuel = 150;

    void Awake() override;

    // The counter of a kind; 0 when it has no entry.
    int Get(ResourceType type) const;
    bool CanAfford(ResourceType type, int amount) const { return Get(type) >= amount; }
    // Subtracts and returns true when the counter covers the amount; otherwise changes nothing.
    bool Spend(ResourceType type, int amount);
    // Adds without bounds.
    void Add(ResourceType type, int amount);
    std::string ToString() const;

    // Sets the four material counters from the current difficulty (done on creation).
    void SeedFromDifficulty();

    // Run state: the four counters. A counter never goes below zero.
    std::string RunStateName() const override { return "resourceBank"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The saved counters, read and checked without a bank (a save is checked before it is loaded).
    static bool ReadCounters(const Engine::Json& state, std::map<ResourceType, int>& out, std::string& reason);
    // Far more than a ship holds, far less than the counters' sums could overflow.
    static constexpr int kMaxSavedCounter = 10000000;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    std::map<ResourceType, int> _res;
};

}  // namespace Tolvaran::Core
