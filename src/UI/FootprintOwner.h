#pragma once
#include <string>

#include "Engine/CellCoord.h"

namespace Tolvaran::Construction {
class BuildController;
}

namespace Tolvaran::UI {

// The object a cell of a bigger object's footprint belongs to (the Command Core's 2 x 2, an
// Engine's 2 x 3, a bed's second cell), built or still a blueprint: where its anchor is and
// what it is called. A cell that is its own object, or holds none, has no owner.
struct FootprintOwner {
    Engine::CellCoord anchor = Engine::CellCoord::None();
    std::string name;
    bool planned = false;  // the object is a blueprint yet

    bool Found() const { return !anchor.IsNone(); }
    // "Part of the Command Core." or "Part of the planned Command Core."
    std::string PartOfLine() const;
};

FootprintOwner FindFootprintOwner(const Construction::BuildController& build, Engine::CellCoord cell);

}  // namespace Tolvaran::UI
