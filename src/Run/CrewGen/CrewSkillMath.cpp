/*
 * Maps skill numbers to fields, so that allocation and clamping can treat the five skills as an
 * array.
 */
#include "Run/CrewGen/CrewSkillMath.h"

#include <algorithm>

namespace CrewSkillMath {

int& At(CrewSkills& skills, int index) {
    switch (index) {
        case 0: return skills.construction;
        case 1: return skills.engineering;
        case 2: return skills.agriculture;
        case 3: return skills.medical;
        // Index 4 and every number outside 0 to 3 land here.
        default: return skills.social;
    }
}

int Sum(const CrewSkills& s) { return s.construction + s.engineering + s.agriculture + s.medical + s.social; }

void ClampAll(CrewSkills& skills, int min, int max) {
    // std::clamp requires min not to exceed max.
    for (int i = 0; i < SkillCount; ++i) At(skills, i) = std::clamp(At(skills, i), min, max);
}

}  // namespace CrewSkillMath
