#pragma once
#include <string>

#include "Engine/CellCoord.h"

namespace Tolvaran::Engine {

// A cell as refusal reasons and broken-rule lines show it: "(x, y)".
inline std::string CellText(CellCoord c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// A cell with its plane, as log lines show it: "(x, y, z)".
inline std::string CellTextWithPlane(CellCoord c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}

}  // namespace Tolvaran::Engine
