#pragma once
#include <string>

#include "Engine/Widgets.h"

namespace Tolvaran::UI::NewRunStyle {

// Shared look of the screens before a run: the same colours and button sizes on every one.
inline constexpr Engine::Color kTitle{0.55f, 0.85f, 1.0f, 1.0f};
inline constexpr Engine::Color kMuted{0.75f, 0.78f, 0.85f, 1.0f};
inline constexpr Engine::Color kWarning{1.0f, 0.75f, 0.4f, 1.0f};
inline constexpr Engine::Color kGood{0.45f, 0.9f, 0.5f, 1.0f};
inline constexpr Engine::Color kBad{1.0f, 0.45f, 0.4f, 1.0f};

inline Engine::Button& AddBigButton(Engine::WidgetGroup& group, const std::string& id, const std::string& text, float width) {
    auto& button = group.Add<Engine::Button>(id);
    button.text = text;
    button.width = width;
    button.height = 44.0f;
    return button;
}

}  // namespace Tolvaran::UI::NewRunStyle
