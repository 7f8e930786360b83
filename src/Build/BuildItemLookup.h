#pragma once
#include <string>

#include "Build/BuildItemSO.h"

namespace Tolvaran::Build {

// Finds catalogue entries by id; the construction controller's catalogue implements it and the
// utility networks and daily systems read item rates through it.
class IBuildItemLookup {
public:
    virtual ~IBuildItemLookup() = default;
    virtual const BuildItemSO* FindBuildItemById(const std::string& id) const = 0;
};

}  // namespace Tolvaran::Build
