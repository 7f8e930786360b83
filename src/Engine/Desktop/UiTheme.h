#pragma once

struct ImFont;

namespace Tolvaran::Engine {

// The interface scale for a window height when the player did not choose one:
// 1 at 900 px, growing on larger screens (2.4 on a 4K display), never below 0.75.
float AutoUiScale(float windowHeight);

// The fonts and colours of the interface, rebuilt when the UI scale changes.
// Needs a current ImGui context.
class UiTheme {
public:
    static constexpr float kBaseFontPixels = 17.0f;

    // Loads the fonts at `scale` and styles ImGui. True when the fonts changed (the renderer
    // back end must then rebuild its font texture).
    bool Apply(float scale);
    float Scale() const { return _scale; }

    ImFont* Regular() const { return _regular; }
    ImFont* Bold() const { return _bold; }
    ImFont* Heading() const { return _heading; }  // bold, 1.35 x
    ImFont* Display() const { return _display; }  // bold, 2.6 x (titles)
    // The font that draws best at `relativeSize` times the body size.
    ImFont* FontFor(float relativeSize, bool bold = false) const;

private:
    void LoadFonts(float scale);
    void ApplyStyle(float scale);

    float _scale = 0.0f;
    ImFont* _regular = nullptr;
    ImFont* _bold = nullptr;
    ImFont* _heading = nullptr;
    ImFont* _display = nullptr;
};

}  // namespace Tolvaran::Engine
