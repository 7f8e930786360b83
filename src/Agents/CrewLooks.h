#pragma once
#include <string>

#include "Engine/Format.h"

namespace Tolvaran::Agents {

// The look of the n-th crew member made without the crew generator ("v05"): stepping by five
// through the sixteen looks gives neighbours a different skin and hair each.
inline std::string DefaultLook(int number) { return Engine::Format("v{0:00}", {(number * 5) % 16}); }

}  // namespace Tolvaran::Agents
