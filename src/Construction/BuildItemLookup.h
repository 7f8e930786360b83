#pragma once
#include <string>

#include "Construction/BuildItemSO.h"

namespace Tolvaran::Construction {

// Finds catalogue entries by id; the construction controller's catalogue implements it and the
// utility networks and daily systems read item rates through it.
class IBuildItemLookup {
public:
    virtual ~IBuildItemLookup() = default;
    virtual const BuildItemSO* FindBuildItemById(const std::string& id) const = 0;
};

}  // namespace Tolvaran::Construction
