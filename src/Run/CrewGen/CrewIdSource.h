#pragma once
#include <string>

#include "Engine/Random.h"

// Candidate ids: "crew_" and the first 7 hex digits of a random 128-bit identifier. They must
// differ between runs of the same seed, so they never come from the seeded candidate draws.
namespace CrewIdSource {

// A process-wide source seeded from the operating system, for callers without their own.
Tolvaran::Engine::Random& ProcessWide();

std::string NewId(Tolvaran::Engine::Random& source);

}  // namespace CrewIdSource
