/*
 * Turns crew skill into a work speed factor and a pass-or-fail roll, clamping the level in both so
 * that out-of-range skills count as the nearest end of the scale.
 */
#include "Agents/PawnWorkerSkills.h"

#include <algorithm>

#include "Engine/Random.h"

namespace Tolvaran::Agents {

namespace SkillMath {

SkillType GetPrimarySkillForTask(Jobs::TaskType taskType) {
    if (taskType == Jobs::TaskType::RepairHull || taskType == Jobs::TaskType::ExtinguishFire)
        return SkillType::Engineering;
    return SkillType::Construction;
}

float GetWorkSpeedMultiplier(const CrewMember* crew, Jobs::TaskType taskType) {
    if (!crew) return 1.0f;
    int skill = std::clamp(crew->GetSkill(GetPrimarySkillForTask(taskType)), 0, CrewMember::MaxSkillLevel);
    return 1.0f + SpeedPerLevel * static_cast<float>(skill);
}

}  // namespace SkillMath

namespace SkillCheck {

bool Roll(Engine::Random& random, int skillLevel, float baseFailChance) {
    float t = std::clamp(static_cast<float>(skillLevel) / 10.0f, 0.0f, 1.0f);
    // With a base of 0.35, level 5 gives t = 0.5 and a failure chance of 0.35 - 0.33 * 0.5 =
    // 0.185.
    float failChance = baseFailChance + (0.02f - baseFailChance) * t;
    return random.Value() > failChance;
}

}  // namespace SkillCheck

}  // namespace Tolvaran::Agents
