#pragma once

// How strong a generated candidate is overall; decides the skill budget and template odds.
enum class CrewTier { HighSpecialist = 0, Competent = 1, Rough = 2, Wildcard = 3 };

// Where a candidate's skill points go first.
enum class SkillTemplate {
    Builder = 0,
    Engineer = 1,
    Grower = 2,
    Medic = 3,
    Officer = 4,
    Generalist = 5,
    LopsidedWildcard = 6
};
