#pragma once
#include <cstdint>
#include <string>

#include "Engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Tolvaran::Engine {

struct DesktopSettings;

// The SDL window and its renderer: opening (accelerated when possible, software otherwise),
// fullscreen toggling, the drawable size and frame pacing.
class DesktopWindow {
public:
    ~DesktopWindow() { Close(); }

    bool Open(const DesktopSettings& settings, std::string& reason);
    void Close();

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool IsSoftware() const { return _software; }
    const std::string& RendererName() const { return _rendererName; }

    // The drawable size in pixels, and the factor from window coordinates (mouse events) to it.
    Vec2 PixelSize() const;
    Vec2 WindowToPixelScale() const;

    void ToggleFullscreen();
    bool IsFullscreen() const;

    // Waits until frameSeconds have passed since the previous call returned.
    void PaceFrame(float frameSeconds);

private:
    bool CreateRenderer(std::string& reason);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    std::string _rendererName;
    std::uint64_t _lastFrameEnd = 0;
};

// The window size that fits the usable display area, keeping the requested aspect ratio.
void FitToDisplay(int& width, int& height, int displayWidth, int displayHeight);

}  // namespace Tolvaran::Engine
