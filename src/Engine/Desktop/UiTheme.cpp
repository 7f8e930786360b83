/*
 * Turns one interface scale into ImGui's font atlas and global style. Apply is the entry: it skips
 * a scale that is already built, and otherwise loads four fonts and then replaces the style from
 * the same number, so text and padding grow together. The font pointers belong to ImGui's atlas
 * and die at the next rebuild, so they must be fetched again after Apply returns true. AutoUiScale
 * stands apart and only proposes a scale from the window height.
 */
#include "Engine/Desktop/UiTheme.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tolvaran::Engine {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Both factors apply to the rounded body size: at scale 1 the body is 17 px, headings are
// round(22.95) = 23 px and titles round(44.2) = 44 px.
constexpr float kHeadingFactor = 1.35f;
constexpr float kDisplayFactor = 2.6f;

// Opens the file for reading, so a file without read permission counts as missing too.
bool FileExists(const char* path) {
    if (std::FILE* f = std::fopen(path, "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// Latin-1, punctuation such as dashes and ellipses, arrows, and a few symbols the HUD uses.
const ImWchar* BodyGlyphs() {
    // Pairs of first and last code point, ended by 0. ImGui keeps the pointer and reads it when
    // the atlas is built, so the array has to be static.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0x2190, 0x21FF, 0x2200, 0x22FF,
                                     0x25A0, 0x25FF, 0x2600, 0x26FF, 0};
    return ranges;
}

// Headings and titles are short texts: Latin-1 and punctuation keep the big atlas small.
const ImWchar* HeadingGlyphs() {
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0};
    return ranges;
}

ImFont* AddFont(const char* path, float pixels, const ImWchar* glyphs) {
    ImGuiIO& io = ImGui::GetIO();
    // Checked first because ImGui asserts by default on a font file it cannot open. The built-in
    // fallback font gets the requested size but not `glyphs`.
    if (!FileExists(path)) {
        ImFontConfig config;
        config.SizePixels = pixels;
        return io.Fonts->AddFontDefault(&config);
    }
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    return io.Fonts->AddFontFromFileTTF(path, pixels, &config, glyphs);
}

ImVec4 Rgba(float r, float g, float b, float a = 1.0f) { return ImVec4(r, g, b, a); }

}  // namespace

// For 1000 px: 1000 / 900 = 1.11, times 20 is 22.2, rounded to 22, which gives 1.10. The clamp
// comes last, so even a height of 0 yields 0.75.
float AutoUiScale(float windowHeight) {
    float scale = windowHeight / 900.0f;
    scale = std::round(scale * 20.0f) / 20.0f;  // steps of 0.05, so small resizes keep the fonts
    return std::clamp(scale, 0.75f, 3.0f);
}

bool UiTheme::Apply(float scale) {
    // _scale starts at 0, meaning nothing is built yet, so the first call goes through. The
    // tolerance lies far below the 0.05 steps of AutoUiScale.
    if (_scale > 0.0f && std::fabs(scale - _scale) < 0.001f) return false;
    _scale = scale;
    LoadFonts(scale);
    ApplyStyle(scale);
    return true;
}

void UiTheme::LoadFonts(float scale) {
    ImGuiIO& io = ImGui::GetIO();
    // Frees the fonts behind the four members, which dangle until they are reassigned below. ImGui
    // forbids changing the atlas between NewFrame and Render, so this has to run outside a frame.
    io.Fonts->Clear();
    float body = std::round(kBaseFontPixels * scale);
    _regular = AddFont(kRegularFont, body, BodyGlyphs());
    _bold = AddFont(kBoldFont, body, BodyGlyphs());
    _heading = AddFont(kBoldFont, std::round(body * kHeadingFactor), HeadingGlyphs());
    _display = AddFont(kBoldFont, std::round(body * kDisplayFactor), HeadingGlyphs());
    // Must be set again after each rebuild, since Clear freed the font it pointed to.
    io.FontDefault = _regular;
    io.Fonts->Build();
}

ImFont* UiTheme::FontFor(float relativeSize, bool bold) const {
    // The limits lie between the loaded sizes 1, 1.35 and 2.6, so 1.5 takes the heading font and
    // 2.0 the title font. From 1.2 upwards the result is bold whatever `bold` says, and it lacks
    // the arrows and symbols of the body fonts.
    if (relativeSize >= 1.9f) return _display;
    if (relativeSize >= 1.2f) return _heading;
    return bold ? _bold : _regular;
}

// Dark translucent panels with a cyan accent and rounded corners.
void UiTheme::ApplyStyle(float scale) {
    // Starts from a fresh style, because ScaleAllSizes multiplies in place: scaling the live style
    // by 1.2 and later by 1.5 would add up to 1.8.
    ImGuiStyle style;
    ImGui::StyleColorsDark(&style);
    style.WindowRounding = 10.0f;
    style.ChildRounding = 6.0f;
    style.FrameRounding = 6.0f;
    style.PopupRounding = 6.0f;
    style.GrabRounding = 5.0f;
    style.ScrollbarRounding = 6.0f;
    style.TabRounding = 6.0f;
    style.WindowBorderSize = 1.0f;
    style.FrameBorderSize = 1.0f;
    style.WindowPadding = ImVec2(16, 14);
    style.FramePadding = ImVec2(10, 6);
    style.ItemSpacing = ImVec2(10, 8);
    style.ItemInnerSpacing = ImVec2(8, 6);
    style.ScrollbarSize = 12.0f;
    style.GrabMinSize = 12.0f;
    style.DisabledAlpha = 0.45f;
    style.WindowTitleAlign = ImVec2(0.5f, 0.5f);

    ImVec4* c = style.Colors;
    const ImVec4 accent = Rgba(0.30f, 0.78f, 1.00f);
    c[ImGuiCol_Text] = Rgba(0.90f, 0.94f, 0.98f);
    c[ImGuiCol_TextDisabled] = Rgba(0.50f, 0.56f, 0.64f);
    c[ImGuiCol_WindowBg] = Rgba(0.05f, 0.07f, 0.11f, 0.88f);
    c[ImGuiCol_ChildBg] = Rgba(0.08f, 0.11f, 0.16f, 0.55f);
    c[ImGuiCol_PopupBg] = Rgba(0.06f, 0.08f, 0.12f, 0.97f);
    c[ImGuiCol_Border] = Rgba(0.30f, 0.62f, 0.86f, 0.40f);
    c[ImGuiCol_BorderShadow] = Rgba(0, 0, 0, 0);
    c[ImGuiCol_FrameBg] = Rgba(0.10f, 0.15f, 0.22f, 0.90f);
    c[ImGuiCol_FrameBgHovered] = Rgba(0.14f, 0.24f, 0.34f, 0.95f);
    c[ImGuiCol_FrameBgActive] = Rgba(0.18f, 0.32f, 0.46f, 1.0f);
    c[ImGuiCol_Button] = Rgba(0.11f, 0.22f, 0.33f, 0.95f);
    c[ImGuiCol_ButtonHovered] = Rgba(0.16f, 0.38f, 0.55f, 1.0f);
    c[ImGuiCol_ButtonActive] = Rgba(0.22f, 0.52f, 0.74f, 1.0f);
    c[ImGuiCol_Header] = Rgba(0.14f, 0.32f, 0.48f, 0.9f);
    c[ImGuiCol_HeaderHovered] = Rgba(0.18f, 0.40f, 0.58f, 1.0f);
    c[ImGuiCol_HeaderActive] = Rgba(0.22f, 0.52f, 0.74f, 1.0f);
    c[ImGuiCol_CheckMark] = accent;
    c[ImGuiCol_SliderGrab] = accent;
    c[ImGuiCol_SliderGrabActive] = Rgba(0.55f, 0.88f, 1.0f);
    c[ImGuiCol_Separator] = Rgba(0.30f, 0.62f, 0.86f, 0.35f);
    c[ImGuiCol_ScrollbarBg] = Rgba(0.03f, 0.05f, 0.08f, 0.5f);
    c[ImGuiCol_ScrollbarGrab] = Rgba(0.20f, 0.36f, 0.50f, 0.9f);
    c[ImGuiCol_ScrollbarGrabHovered] = Rgba(0.26f, 0.46f, 0.64f, 1.0f);
    c[ImGuiCol_ScrollbarGrabActive] = accent;
    c[ImGuiCol_TextSelectedBg] = Rgba(0.30f, 0.78f, 1.0f, 0.35f);
    c[ImGuiCol_NavHighlight] = accent;

    // Has to follow the sizes set above: at 1.5 the window padding of 16 x 14 becomes 24 x 21.
    style.ScaleAllSizes(scale);
    ImGui::GetStyle() = style;
}

}  // namespace Tolvaran::Engine
