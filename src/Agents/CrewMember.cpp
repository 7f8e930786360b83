#include "Agents/CrewMember.h"

#include "Engine/Random.h"

namespace Tolvaran::Agents {

namespace {

// The shared level-up rule: spend experience on levels while the next threshold is met.
void AddXP(int& level, int& xp, int amount) {
    xp += amount;
    while (level < CrewMember::MaxSkillLevel && xp >= CrewMember::XPToNextLevel(level)) {
        xp -= CrewMember::XPToNextLevel(level);
        ++level;
    }
}

}  // namespace

DeathCause CrewMember::CauseOfDeath() const {
    if (Cause != DeathCause::None) return Cause;
    if (Breath <= 0.0f) return DeathCause::OutOfAir;
    if (Hunger <= 0.0f) return DeathCause::Starved;
    return DeathCause::Other;
}

int CrewMember::GetSkill(SkillType type) const {
    switch (type) {
        case SkillType::Construction: return Construction;
        case SkillType::Engineering: return Engineering;
        case SkillType::Agriculture: return Agriculture;
        case SkillType::Medical: return Medical;
        case SkillType::Social: return Social;
    }
    return 0;
}

int CrewMember::XPToNextLevel(int level) {
    return (level + 1) * (level + 1) * 100;
}

void CrewMember::AddConstructionXP(int amount) {
    AddXP(Construction, ConstructionXP, amount);
}

void CrewMember::AddAgricultureXP(int amount) {
    AddXP(Agriculture, AgricultureXP, amount);
}

std::int32_t CrewMember::HashName(const std::string& name) {
    std::int32_t hash = Engine::StableStringHash(name);
    // -1 is reserved for "nobody"; a name that hashes to it takes the neighbouring value.
    return hash == -1 ? -2 : hash;
}

}  // namespace Tolvaran::Agents
