#pragma once
#include <string>

#include "Run/RunDifficulty.h"

namespace Tolvaran::UI::DifficultyText {

// One line on what the preset feels like, then its effects in numbers, read from the tuning
// itself so the text can never disagree with the game.
std::string Describe(const DifficultyTuning& tuning);

}  // namespace Tolvaran::UI::DifficultyText
