#pragma once
#include <string>

#include "Run/CrewGen/CrewGenEnums.h"

// The generated crew candidate handed from run setup to the crew roster.
struct CrewSkills {
    int construction = 0;
    int engineering = 0;
    int agriculture = 0;
    int medical = 0;
    int social = 0;

    int SumCorePhase1() const { return construction + engineering + agriculture; }
};

struct CrewMemberData {
    std::string id;
    std::string name;
    int age = 0;
    CrewSkills skills;
    std::string positiveTraitId;
    std::string negativeTraitId;
    std::string backgroundId;
    int moodBias = 0;
    std::string visualVariantId;
    // The tier the candidate was rolled from; shown on the selection card.
    CrewTier tier = CrewTier::Competent;
};
