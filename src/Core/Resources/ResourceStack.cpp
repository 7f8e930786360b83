/*
 * Keeps the unit count and reservations of one stack and mirrors them in its picture, label and
 * object name. Initialise comes first, since Add needs a definition; the amount then changes
 * through the take and add methods, and a stack they empty queues its own object for destruction.
 * OnDestroy finally reports to the world so that its registry lets go.
 */
#include "Core/Resources/ResourceStack.h"

#include <algorithm>
#include <string>

#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Sprite.h"

namespace Tolvaran::Core::Resources {

// The queue test covers the time between DestroyObject and OnDestroy, when _destroyed is still
// false.
bool ResourceStack::IsDestroyed() const { return _destroyed || Object().IsDestroyQueued(); }

void ResourceStack::Initialise(std::shared_ptr<const ResourceDefSO> def, int amount, Engine::CellCoord cell) {
    _def = std::move(def);
    _cell = cell;
    _amount = std::max(0, amount);
    RefreshPicture();
    RefreshName();
    RefreshLabel();
}

int ResourceStack::Take(int amount) {
    int taken = std::clamp(amount, 0, _amount);
    _amount -= taken;
    if (_amount <= 0) DestroyObject();
    else RefreshName();
    RefreshLabel();
    return taken;
}

int ResourceStack::Add(int amount) {
    if (!_def) return 0;
    // The floor at 0 keeps the clamp range valid for a stack already above its limit. With limit
    // 50 and 45 held, adding 20 takes in 5.
    int room = std::max(0, _def->StackLimit() - _amount);
    int added = std::clamp(amount, 0, room);
    _amount += added;
    RefreshName();
    RefreshLabel();
    return added;
}

void ResourceStack::SetAmount(int amount) {
    _amount = std::max(0, amount);
    RefreshLabel();
}

int ResourceStack::ReserveUpTo(int units) {
    // With 20 units held and 15 reserved, asking for 10 reserves 5.
    int reserved = std::clamp(units, 0, AvailableUnits());
    _reservedUnits += reserved;
    return reserved;
}

void ResourceStack::Unreserve(int units) { _reservedUnits = std::max(0, _reservedUnits - std::max(0, units)); }

int ResourceStack::TakeReserved(int units) {
    int taken = std::clamp(units, 0, _amount);
    _amount -= taken;
    // Amount and reservation fall together: 20 held with 15 reserved, less 8, leaves 12 and 7.
    _reservedUnits = std::max(0, _reservedUnits - taken);
    if (_amount <= 0) DestroyObject();
    else RefreshLabel();
    return taken;
}

void ResourceStack::OnDestroy() {
    _destroyed = true;
    if (_world) _world->NotifyStackDestroyed(*this);
    _world = nullptr;
}

void ResourceStack::RefreshName() {
    if (_def) Object().SetName(Engine::Format("Stack_{0}_{1}", {_def->id, _amount}));
    else Object().SetName(Engine::Format("Stack_{0}", {_amount}));
}

void ResourceStack::RefreshLabel() {
    if (!amountText) return;
    amountText->text = _amount > 0 ? std::to_string(_amount) : std::string();
    amountText->Object().position = Object().position + Engine::Vec2{textLocalOffset[0], textLocalOffset[1]};
}

void ResourceStack::RefreshPicture() {
    if (!sr) return;
    sr->picture = _def ? _def->icon : std::string();
    sr->tint = _def ? _def->tint : Engine::Color::White();
}

void ResourceStack::DestroyObject() {
    if (!Object().IsDestroyQueued()) GetScene().Destroy(Object());
}

}  // namespace Tolvaran::Core::Resources
