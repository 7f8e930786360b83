#pragma once
#include <string>

#include "Engine/CellCoord.h"

namespace Tolvaran::Build {

// A cell as log lines show it: "(x, y, z)".
inline std::string CellText(Engine::CellCoord c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}

}  // namespace Tolvaran::Build
