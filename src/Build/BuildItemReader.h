#pragma once
#include <string>
#include <vector>

#include "Build/BuildItemSO.h"
#include "Engine/AssetStore.h"

namespace Tolvaran::Build {

class VisualLibrary;

// Reads one build item file. Its id is the file's name. Visual-set fields name a set of the
// library by id (an empty text means none). Problems are appended to `errors`, one line each,
// naming the file and the field: an unknown field is ignored; a field of the wrong type, an
// unknown enumerator or an unknown visual set makes the item unusable (returns false).
bool ReadBuildItem(const Engine::AssetFile& file, const VisualLibrary& visuals, BuildItemSO& out,
                   std::vector<std::string>& errors);

}  // namespace Tolvaran::Build
