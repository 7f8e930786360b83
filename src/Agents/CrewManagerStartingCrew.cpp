/*
 * Fetches the crew picked at run setup from the run context and writes it to the log. TryGet
 * succeeds only for a list of the exact expected size, and Log then prints a list it is handed.
 */
#include "Agents/CrewManagerStartingCrew.h"

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Run/GameRunContext.h"

namespace Tolvaran::Agents::StartingCrew {

bool TryGet(const Engine::Host& host, const std::vector<CrewMemberData>*& crew) {
    // Cleared first, so every false return leaves the caller with null.
    crew = nullptr;
    GameRunContext* context = GameRunContext::Instance(host);
    if (!context) return false;
    const auto& chosen = context->StartingCrew();
    if (static_cast<int>(chosen.size()) != kChosenCrewSize) return false;
    // Hands out the address of the list, not a copy, so the caller must not keep it beyond the
    // list's life.
    crew = &chosen;
    return true;
}

void Log(Engine::Log& log, const std::vector<CrewMemberData>& crew) {
    using Engine::Format;
    for (std::size_t i = 0; i < crew.size(); ++i) {
        const CrewMemberData& m = crew[i];
        const CrewSkills& s = m.skills;
        // The total is fixed text and has to change together with kChosenCrewSize.
        std::string line = Format("[StartingCrew] {0}/5 {1} Age {2} BG={3} ",
                                  {static_cast<int>(i + 1), m.name, m.age, m.backgroundId});
        line += "Traits=+" + m.positiveTraitId + "/-" + m.negativeTraitId + " ";
        line += Format("CON{0} ENG{1} AGR{2} MED{3} SOC{4} ",
                       {s.construction, s.engineering, s.agriculture, s.medical, s.social});
        line += Format("MoodBias={0} Visual={1}", {m.moodBias, m.visualVariantId});
        log.Info(line);
    }
}

}  // namespace Tolvaran::Agents::StartingCrew
