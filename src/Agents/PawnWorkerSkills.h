#pragma once
#include "Agents/CrewMember.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Engine {
class Random;
}

namespace Tolvaran::Agents {

// Work speed from skill: +5 % per level of the task's skill, up to +50 % at level 10.
namespace SkillMath {
inline constexpr float SpeedPerLevel = 0.05f;
inline constexpr float FailReducePerLevel = 0.01f;
// Engineering for hull repair and fire fighting, construction for everything else.
SkillType GetPrimarySkillForTask(Jobs::TaskType taskType);
// 1 without a crew member, else 1 + SpeedPerLevel * the task's skill clamped to 0..10.
float GetWorkSpeedMultiplier(const CrewMember* crew, Jobs::TaskType taskType);
}  // namespace SkillMath

// One roll of success against a skill: the failure chance falls linearly from baseFailChance
// at level 0 to 2 % at level 10 and above.
namespace SkillCheck {
bool Roll(Engine::Random& random, int skillLevel, float baseFailChance);
}

}  // namespace Tolvaran::Agents
