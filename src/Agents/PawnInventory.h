#pragma once
#include <utility>
#include <vector>

#include "Core/ResourceType.h"
#include "Engine/Component.h"

namespace Tolvaran::Agents {

// What a pawn carries in its hands: units per resource kind, all kinds sharing one capacity.
// A kind whose count reaches 0 leaves the list; kinds are listed in the order they were picked up.
class PawnInventory : public Engine::Component {
public:
    using Entry = std::pair<Core::ResourceType, int>;
    using CarriedList = std::vector<Entry>;

    int maxUnits = 50;

    const CarriedList& Carried() const { return _carried; }
    int CurrentUnits() const;
    int FreeUnits() const;
    bool IsEmpty() const { return _carried.empty(); }

    int Get(Core::ResourceType t) const;
    bool CanCarry(Core::ResourceType t, int amount) const;
    // Adds what fits; returns the units added.
    int Add(Core::ResourceType t, int amount);
    // Removes up to `amount`; returns the units removed.
    int Remove(Core::ResourceType t, int amount);
    // Replaces what is carried (a loaded run); entries of no units are left out.
    void SetCarried(const CarriedList& carried);

private:
    CarriedList _carried;
};

}  // namespace Tolvaran::Agents
