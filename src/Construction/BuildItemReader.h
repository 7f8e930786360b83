#pragma once
#include <string>
#include <vector>

#include "Construction/BuildItemSO.h"
#include "Engine/AssetStore.h"

namespace Tolvaran::Construction {

class VisualLibrary;

// The most units of one resource an item (or a cost table entry) may cost.
inline constexpr int kMaxBuildCost = 10000;

// Reads one build item file. Its id is the file's name. Visual-set fields name a set of the
// library by id (an empty text means none). Problems are appended to `errors`, one line each,
// naming the file and the field: an unknown field is ignored; a field of the wrong type, an
// unknown enumerator, a value out of its range (a footprint larger than the largest grid, a
// negative cost, a zero work time), a missing taskType or an unknown visual set makes the item
// unusable (returns false).
bool ReadBuildItem(const Engine::AssetFile& file, const VisualLibrary& visuals, BuildItemSO& out,
                   std::vector<std::string>& errors);

}  // namespace Tolvaran::Construction
