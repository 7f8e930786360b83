#pragma once
#include <string>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Agents {

// One crew member as the save file keeps it: every field of the crew record, and the cell of
// the member's pawn (the no-cell value when the member has none).
struct SavedCrewMember {
    std::string id;
    std::string name;
    int age = 0;
    std::string backgroundId;
    std::string positiveTraitId;
    std::string negativeTraitId;
    int moodBias = 0;
    std::string visualVariantId;
    float hunger = 1.0f;
    float breath = 1.0f;
    float sleep = 1.0f;
    float morale = 1.0f;
    float breakUntil = 0.0f;
    float breakCooldownUntil = 0.0f;
    bool hasSuit = true;
    float suitOxygen = 1.0f;
    int construction = 0;
    int constructionXP = 0;
    int engineering = 0;
    int agriculture = 0;
    int agricultureXP = 0;
    int medical = 0;
    int social = 0;
    bool isAlive = true;
    bool isOnMission = false;
    int injuryDaysRemaining = 0;
    float workSpeedMultiplier = 1.0f;
    Engine::CellCoord assignedBedCell = Engine::CellCoord::None();
    Engine::CellCoord pawnCell = Engine::CellCoord::None();
    bool operator==(const SavedCrewMember&) const = default;
};

// The crew's part of the save file: every member, and the deaths of the run so far.
struct SavedCrew {
    std::vector<SavedCrewMember> members;
    int totalDeaths = 0;
};

}  // namespace Tolvaran::Agents
