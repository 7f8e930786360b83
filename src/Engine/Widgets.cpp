/*
 * Slider and text field setters limit the input, then store it before raising the event, so
 * handlers read the new state; an unchanged value raises nothing.
 */
#include "Engine/Widgets.h"

#include <cmath>

namespace Tolvaran::Engine {

void Slider::SetValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    onValueChanged.Raise(v);
}

void TextField::SetText(const std::string& t) {
    std::string clipped = t;
    // The limit counts bytes; zero or less means none.
    if (characterLimit > 0 && static_cast<int>(t.size()) > characterLimit) {
        // Cut on a character boundary: never leave half of a multi-byte character behind.
        std::size_t cut = static_cast<std::size_t>(characterLimit);
        while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
        // With limit 4 and a two-byte character at bytes 3 and 4, cut steps back to 3.
        clipped = t.substr(0, cut);
    }
    if (clipped == text) return;
    text = clipped;
    onValueChanged.Raise(text);
}

Widget* WidgetGroup::Find(const std::string& id) const {
    for (auto& w : widgets)
        if (w->id == id) return w.get();
    return nullptr;
}

bool PointOverPanels(const std::vector<Panel*>& panels, Vec2 screenPoint) {
    // A panel with no drawn width cannot be hit.
    for (auto* p : panels)
        if (p->visible && !p->passesPointer && p->screenRect.w > 0 && p->screenRect.Contains(screenPoint)) return true;
    return false;
}

}  // namespace Tolvaran::Engine
