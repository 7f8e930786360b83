#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Resources/ResourceDefSO.h"

namespace Tolvaran::Engine {
class AssetStore;
struct AssetFile;
class Log;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Core::Resources {

// Reads every resource definition under the asset path (default "Resources"), in file-name
// order; an id is its file name. Each problem is one error line naming the file and the field:
// unknown fields are ignored; a field of the wrong type or out of range (stackLimit below 1), or
// a missing resourceType, skips that definition.
std::vector<std::shared_ptr<const ResourceDefSO>> LoadResourceDefs(const Engine::AssetStore& assets, Engine::Log& log,
                                                                   const std::string& path = "Resources");

// Reads one parsed definition file; problems are appended to `errors`, one line each.
bool ReadResourceDef(const Engine::AssetFile& file, ResourceDefSO& out, std::vector<std::string>& errors);

// The first definition of a kind in a list, or nullptr.
std::shared_ptr<const ResourceDefSO> FindDefOfType(const std::vector<std::shared_ptr<const ResourceDefSO>>& defs,
                                                   ResourceType type);

}  // namespace Tolvaran::Core::Resources
