#pragma once
#include <array>
#include <memory>

#include "Core/Resources/ResourceDefSO.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"

namespace Tolvaran::Engine {
class SpriteRenderer;
class TextLabel;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Core::Resources {

class ResourceWorld;

// Units of one resource kind lying on one cell. Units promised to hauls are reserved and not
// offered to others; taking units never touches reservations except through TakeReserved.
class ResourceStack : public Engine::Component {
public:
    Engine::SpriteRenderer* sr = nullptr;       // the stack picture
    Engine::TextLabel* amountText = nullptr;    // the amount, on its own object above the stack
    std::array<float, 3> textLocalOffset{0.0f, 0.35f, 0.0f};

    const std::shared_ptr<const ResourceDefSO>& Def() const { return _def; }
    int Amount() const { return _amount; }
    Engine::CellCoord Cell() const { return _cell; }
    int ReservedUnits() const { return _reservedUnits; }
    int AvailableUnits() const { return _amount - _reservedUnits > 0 ? _amount - _reservedUnits : 0; }
    // True once the stack object is destroyed or queued for destruction at the end of the
    // frame; such a stack counts as absent everywhere.
    bool IsDestroyed() const;

    void Initialise(std::shared_ptr<const ResourceDefSO> def, int amount, Engine::CellCoord cell);
    // Takes up to `amount` units; an emptied stack destroys its object. Returns the units taken.
    int Take(int amount);
    // Adds up to the room left under the stack limit; 0 without a definition. Returns the units added.
    int Add(int amount);
    void SetAmount(int amount);
    // Reserves up to `units` of the available units; returns how many were reserved.
    int ReserveUpTo(int units);
    void Unreserve(int units);
    // Takes reserved units (up to the amount), lowering the reservation by the same count.
    int TakeReserved(int units);

    // The registry told when the object goes away; set by the resource world that made it.
    void SetWorld(ResourceWorld* world) { _world = world; }

    void OnDestroy() override;

private:
    void RefreshName();
    void RefreshLabel();
    void RefreshPicture();
    void DestroyObject();

    std::shared_ptr<const ResourceDefSO> _def;
    int _amount = 0;
    Engine::CellCoord _cell;
    int _reservedUnits = 0;
    ResourceWorld* _world = nullptr;
    bool _destroyed = false;
};

}  // namespace Tolvaran::Core::Resources
