/*
 * Gives each run phase a fixed text, with "Boot" for unlisted values.
 */
#include "Run/RunPhase.h"

const char* RunPhaseName(RunPhase phase) {
    switch (phase) {
        case RunPhase::Boot: return "Boot";
        case RunPhase::Phase1: return "Phase1";
        case RunPhase::Phase2: return "Phase2";
    }
    return "Boot";
}
