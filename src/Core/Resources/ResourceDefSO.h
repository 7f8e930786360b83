#pragma once
#include <algorithm>
#include <string>

#include "Core/ResourceType.h"
#include "Engine/Math.h"

namespace Tolvaran::Core::Resources {

// No kind's stack holds more units than this; a definition or a save with more is refused.
inline constexpr int kMaxStackLimit = 10000;

// The catalogue entry of one resource kind: how its stacks look and how many units one holds.
struct ResourceDefSO {
    std::string id;           // used in stack object names
    std::string displayName;  // shown to the player
    std::string icon;         // picture name of a stack ("resource/<Name>")
    ResourceType resourceType = ResourceType::Alloys;
    bool stackable = true;    // false: a stack holds one unit and never merges
    int stackLimit = 50;  // at most kMaxStackLimit
    Engine::Color tint = Engine::Color::White();

    // Most units in one stack: stackLimit when stackable, else 1. A stackable kind holds at
    // least one unit, so a spawn never leaves an empty stack behind.
    int StackLimit() const { return stackable ? std::max(1, stackLimit) : 1; }
};

}  // namespace Tolvaran::Core::Resources
