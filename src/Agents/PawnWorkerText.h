#pragma once
#include <string>

#include "Engine/CellCoord.h"
#include "Engine/Math.h"

namespace Tolvaran::Agents::WorkerText {

// A cell as the worker's log lines show it: "(x, y, z)".
std::string Cell(Engine::CellCoord c);

// The colours of the worker's float-label lines.
inline constexpr Engine::Color BreakColor{1.0f, 0.85f, 0.3f, 1.0f};
inline constexpr Engine::Color StarvingColor{1.0f, 0.45f, 0.25f, 1.0f};
inline constexpr Engine::Color XpColor{0.45f, 1.0f, 0.45f, 1.0f};
inline constexpr Engine::Color BotchColor{1.0f, 0.4f, 0.4f, 1.0f};

inline constexpr float SayDurationSeconds = 1.6f;

}  // namespace Tolvaran::Agents::WorkerText
