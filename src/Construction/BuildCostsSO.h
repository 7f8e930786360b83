#pragma once
#include <string>

namespace Tolvaran::Construction {

// A table of basic costs held by the construction controller. Costs that are paid always come
// from the build items; this table is kept for reference.
struct BuildCostsSO {
    std::string id;
    int Scaffold_Alloys = 1;
    int Floor_Alloys = 1;
    int Wall_Alloys = 2;
    int Door_Alloys = 2;
    int Door_Electronics = 1;
    int Hydro_Alloys = 1;
    int Hydro_Electronics = 1;
    int Hydro_Substrate = 2;
    int Engine_Alloys = 1;
    int Command_Alloys = 1;
    int Command_Electronics = 1;
};

}  // namespace Tolvaran::Construction
