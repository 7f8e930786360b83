#include "Engine/Desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "Engine/Desktop/DesktopBackend.h"

namespace Tolvaran::Engine {

void FitToDisplay(int& width, int& height, int displayWidth, int displayHeight) {
    if (displayWidth <= 0 || displayHeight <= 0) return;
    if (width <= displayWidth && height <= displayHeight) return;
    double scale = std::min(static_cast<double>(displayWidth) / width, static_cast<double>(displayHeight) / height);
    width = std::max(320, static_cast<int>(width * scale));
    height = std::max(240, static_cast<int>(height * scale));
}

namespace {

// Drivers without a real screen (tests, CI) take the window size as asked.
bool HasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

bool DesktopWindow::Open(const DesktopSettings& settings, std::string& reason) {
    int width = settings.width, height = settings.height;
    SDL_Rect usable;
    if (HasRealDisplay() && SDL_GetDisplayUsableBounds(0, &usable) == 0) FitToDisplay(width, height, usable.w, usable.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) {
        reason = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 640, 360);
    if (!CreateRenderer(reason)) {
        Close();
        return false;
    }
    _lastFrameEnd = SDL_GetPerformanceCounter();
    return true;
}

bool DesktopWindow::CreateRenderer(std::string& reason) {
    // Without a GPU (virtual displays, CI) the software renderer draws much faster when SDL
    // does not wrap the window surface in a second, "accelerated" framebuffer. The hint must
    // be set before the window surface exists, so before the first renderer is tried.
    const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool softwareForced = forced && std::strcmp(forced, "software") == 0;
    if (softwareForced) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        reason = SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        _rendererName = info.name ? info.name : "";
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

void DesktopWindow::Close() {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _renderer = nullptr;
    _window = nullptr;
}

Vec2 DesktopWindow::PixelSize() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 DesktopWindow::WindowToPixelScale() const {
    int ww = 0, wh = 0;
    if (_window) SDL_GetWindowSize(_window, &ww, &wh);
    Vec2 pixels = PixelSize();
    if (ww <= 0 || wh <= 0 || pixels.x <= 0) return {1.0f, 1.0f};
    return {pixels.x / ww, pixels.y / wh};
}

bool DesktopWindow::IsFullscreen() const {
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::ToggleFullscreen() {
    if (!_window) return;
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::PaceFrame(float frameSeconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto elapsed = [&] { return (SDL_GetPerformanceCounter() - _lastFrameEnd) / frequency; };
    // Sleep most of the remaining time, then spin the last millisecond for an even pace.
    double remaining = frameSeconds - elapsed();
    if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000.0));
    while (elapsed() < frameSeconds) SDL_Delay(0);
    // A frame that ran long starts the next one now instead of trying to catch up.
    _lastFrameEnd = SDL_GetPerformanceCounter();
}

}  // namespace Tolvaran::Engine
