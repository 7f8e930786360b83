#pragma once
#include <string>

#include "Construction/BuildEnums.h"

namespace Tolvaran::Construction {

// One picture per quarter turn.
struct Rotations4SO {
    std::string id;
    std::string r0;
    std::string r90;
    std::string r180;
    std::string r270;

    // The picture of a turn; r0 for any value outside R0..R270.
    const std::string& Get(Rotation4 r) const {
        switch (r) {
            case Rotation4::R90: return r90;
            case Rotation4::R180: return r180;
            case Rotation4::R270: return r270;
            default: return r0;
        }
    }
};

}  // namespace Tolvaran::Construction
