#pragma once
#include <string>
#include <vector>

#include "Engine/AssetStore.h"
#include "Sim/LifeSupport/CropDefSO.h"

namespace Tolvaran::Sim::LifeSupport {

// Reads one crop file. The crop id is the file's "cropId", or its file name without one.
// Returns false when the crop must be skipped; `errors` gains one line per problem.
bool ReadCrop(const Engine::AssetFile& file, CropDefSO& out, std::vector<std::string>& errors);

}  // namespace Tolvaran::Sim::LifeSupport
