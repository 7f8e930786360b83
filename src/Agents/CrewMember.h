#pragma once
#include <cstdint>
#include <string>

#include "Agents/DeathCause.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Agents {

class PawnAgent;

enum class SkillType {
    Construction = 0,
    Engineering = 1,
    Agriculture = 2,
    Medical = 3,
    Social = 4,
};

// The runtime record of one crew member: needs in [0, 1] with 1 best, skills 0 to 10.
// Owned by the crew roster and shared by reference with the worker, missions and the UI.
struct CrewMember {
    std::string Id;
    std::string Name;
    int Age = 0;
    std::string BackgroundId;
    std::string PositiveTraitId;
    std::string NegativeTraitId;
    int MoodBias = 0;
    std::string VisualVariantId;
    float Hunger = 1.0f;
    float Breath = 1.0f;
    float Sleep = 1.0f;
    float Morale = 1.0f;
    Engine::CellCoord AssignedBedCell = Engine::CellCoord::None();
    float BreakUntil = 0.0f;
    float BreakCooldownUntil = 0.0f;
    bool HasSuit = true;
    float SuitOxygen = 1.0f;
    int Construction = 0;
    int ConstructionXP = 0;
    int Engineering = 0;
    int Agriculture = 0;
    int AgricultureXP = 0;
    int Medical = 0;
    int Social = 0;
    bool IsAlive = true;
    DeathCause Cause = DeathCause::None;  // set when the member dies
    bool IsOnMission = false;
    int InjuryDaysRemaining = 0;
    float WorkSpeedMultiplier = 1.0f;

    static constexpr int MaxSkillLevel = 10;

    bool HasBed() const { return !AssignedBedCell.IsNone(); }
    // The recorded cause, or without one the need that ran out: out of air when breath did,
    // starved when hunger did, else Other.
    DeathCause CauseOfDeath() const;

    // The skill field of `type`; 0 for a value outside the enumeration.
    int GetSkill(SkillType type) const;

    // Experience needed to go from `level` to the next one: (level + 1)^2 * 100.
    static int XPToNextLevel(int level);

    // Add experience and gain levels while the threshold is met, up to level 10.
    void AddConstructionXP(int amount);
    void AddAgricultureXP(int amount);

    // The crew id stored in bed cells, used by zone permissions and held by the pawn.
    std::int32_t NameHash() const { return HashName(Name); }
    // The stable hash of a crew name; never -1, which means "free bed" / "no crew".
    static std::int32_t HashName(const std::string& name);
};

// A crew member and its pawn on the ship; Pawn is null while it has none.
struct CrewRuntime {
    CrewMember* Data = nullptr;
    PawnAgent* Pawn = nullptr;
};

}  // namespace Tolvaran::Agents
