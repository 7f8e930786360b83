/*
 * Turns a cause of death into a short key or a readable phrase, and a key back into a cause.
 * Values outside the enumeration come out as "other" or "unknown causes".
 */
#include "Agents/DeathCause.h"

#include <cstring>

namespace Tolvaran::Agents {

const char* DeathCauseKey(DeathCause cause) {
    switch (cause) {
        case DeathCause::None: return "";
        case DeathCause::OutOfAir: return "air";
        case DeathCause::Starved: return "food";
        case DeathCause::LostOnMission: return "mission";
        case DeathCause::Other: return "other";
    }
    return "other";
}

const char* DeathCauseText(DeathCause cause) {
    switch (cause) {
        case DeathCause::OutOfAir: return "out of air";
        case DeathCause::Starved: return "starved";
        case DeathCause::LostOnMission: return "lost on a mission";
        case DeathCause::None:
        case DeathCause::Other: return "unknown causes";
    }
    return "unknown causes";
}

// `key` must not be null, as strcmp reads it. "air" gives OutOfAir; an empty or unknown key gives
// Other, so None comes back as Other.
DeathCause DeathCauseFromKey(const char* key) {
    for (DeathCause cause : {DeathCause::OutOfAir, DeathCause::Starved, DeathCause::LostOnMission})
        if (std::strcmp(key, DeathCauseKey(cause)) == 0) return cause;
    return DeathCause::Other;
}

}  // namespace Tolvaran::Agents
