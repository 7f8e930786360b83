#pragma once
#include "Engine/Component.h"

namespace Tolvaran::Core {

// Marks a scene object as a stockpile; it carries no data or behaviour of its own.
class Stockpile : public Engine::Component {};

}  // namespace Tolvaran::Core
