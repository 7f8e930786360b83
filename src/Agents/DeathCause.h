#pragma once

namespace Tolvaran::Agents {

// What a crew member died of, kept on the record so the run report and the end of the run can
// name it. None while alive.
enum class DeathCause {
    None = 0,
    OutOfAir,
    Starved,
    LostOnMission,
    Other,
};

// The short key of the run report ("air", "food", "mission", "other"; "" for None).
const char* DeathCauseKey(DeathCause cause);
// The same for people: "out of air", "starved", "lost on a mission", "unknown causes".
const char* DeathCauseText(DeathCause cause);
// The key read back; an unknown key is Other.
DeathCause DeathCauseFromKey(const char* key);

}  // namespace Tolvaran::Agents
