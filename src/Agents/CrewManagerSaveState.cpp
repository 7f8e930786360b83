// The crew's part of a save: every crew record, and where each pawn stood.
#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"

namespace Tolvaran::Agents {

namespace {

SavedCrewMember ToSaved(const CrewMember& m) {
    SavedCrewMember s;
    s.id = m.Id;
    s.name = m.Name;
    s.age = m.Age;
    s.backgroundId = m.BackgroundId;
    s.positiveTraitId = m.PositiveTraitId;
    s.negativeTraitId = m.NegativeTraitId;
    s.moodBias = m.MoodBias;
    s.visualVariantId = m.VisualVariantId;
    s.hunger = m.Hunger;
    s.breath = m.Breath;
    s.sleep = m.Sleep;
    s.morale = m.Morale;
    s.breakUntil = m.BreakUntil;
    s.breakCooldownUntil = m.BreakCooldownUntil;
    s.hasSuit = m.HasSuit;
    s.suitOxygen = m.SuitOxygen;
    s.construction = m.Construction;
    s.constructionXP = m.ConstructionXP;
    s.engineering = m.Engineering;
    s.agriculture = m.Agriculture;
    s.agricultureXP = m.AgricultureXP;
    s.medical = m.Medical;
    s.social = m.Social;
    s.isAlive = m.IsAlive;
    s.isOnMission = m.IsOnMission;
    s.injuryDaysRemaining = m.InjuryDaysRemaining;
    s.workSpeedMultiplier = m.WorkSpeedMultiplier;
    s.assignedBedCell = m.AssignedBedCell;
    return s;
}

std::unique_ptr<CrewMember> FromSaved(const SavedCrewMember& s) {
    auto m = std::make_unique<CrewMember>();
    m->Id = s.id;
    m->Name = s.name;
    m->Age = s.age;
    m->BackgroundId = s.backgroundId;
    m->PositiveTraitId = s.positiveTraitId;
    m->NegativeTraitId = s.negativeTraitId;
    m->MoodBias = s.moodBias;
    m->VisualVariantId = s.visualVariantId;
    m->Hunger = s.hunger;
    m->Breath = s.breath;
    m->Sleep = s.sleep;
    m->Morale = s.morale;
    m->BreakUntil = s.breakUntil;
    m->BreakCooldownUntil = s.breakCooldownUntil;
    m->HasSuit = s.hasSuit;
    m->SuitOxygen = s.suitOxygen;
    m->Construction = s.construction;
    m->ConstructionXP = s.constructionXP;
    m->Engineering = s.engineering;
    m->Agriculture = s.agriculture;
    m->AgricultureXP = s.agricultureXP;
    m->Medical = s.medical;
    m->Social = s.social;
    m->IsAlive = s.isAlive;
    m->IsOnMission = s.isOnMission;
    m->InjuryDaysRemaining = s.injuryDaysRemaining;
    m->WorkSpeedMultiplier = s.workSpeedMultiplier;
    m->AssignedBedCell = s.assignedBedCell;
    return m;
}

}  // namespace

void CrewManager::CaptureSaveState(std::vector<SavedCrewMember>& out) const {
    out.clear();
    for (const auto& m : _crew) {
        SavedCrewMember saved = ToSaved(*m);
        // The dead and those away keep a switched-off pawn; it stands nowhere.
        const PawnAgent* pawn = GetPawnFor(m.get());
        if (pawn && pawn->IsActiveAndEnabled()) saved.pawnCell = pawn->Cell();
        out.push_back(std::move(saved));
    }
}

void CrewManager::ApplySaveState(const std::vector<SavedCrewMember>& saved, int totalDeaths) {
    // The old pawns leave at once: deactivated now (their workers give up the board), destroyed
    // at the end of the frame.
    for (const auto& entry : _runtime)
        if (entry.Pawn) {
            entry.Pawn->Object().SetActive(false);
            GetScene().Destroy(entry.Pawn->Object());
        }
    _runtime.clear();
    _crew.clear();
    _totalDeaths = std::max(0, totalDeaths);
    for (const SavedCrewMember& s : saved) {
        _crew.push_back(FromSaved(s));
        CrewMember& member = *_crew.back();
        PawnAgent* pawn = nullptr;
        // Those away keep a switched-off pawn, as in a run that never stopped: it comes back
        // on with them (without one they would return to a ship they cannot breathe in).
        if (member.IsAlive && CanBuildPawns()) {
            pawn = CreatePawn(member, ResolveSpawnCell(s.pawnCell));
            if (member.IsOnMission) pawn->Object().SetActive(false);
        }
        _runtime.push_back({&member, pawn});
    }
    startingCrew = static_cast<int>(_crew.size());
}

}  // namespace Tolvaran::Agents
