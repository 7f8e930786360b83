#pragma once
#include "Engine/CellCoord.h"

namespace Tolvaran::Grid {
using CellCoord = Engine::CellCoord;
}  // namespace Tolvaran::Grid
