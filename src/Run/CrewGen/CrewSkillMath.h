#pragma once
#include "Run/CrewGen/CrewMemberData.h"

// Index access to the five candidate skills: 0 construction, 1 engineering, 2 agriculture,
// 3 medical, 4 social (the order the draws pick them in).
namespace CrewSkillMath {

constexpr int SkillCount = 5;

int& At(CrewSkills& skills, int index);
int Sum(const CrewSkills& skills);
void ClampAll(CrewSkills& skills, int min, int max);

}  // namespace CrewSkillMath
