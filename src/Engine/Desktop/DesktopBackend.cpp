#include "Engine/Desktop/DesktopBackend.h"

#include <SDL.h>

#include "Engine/Host.h"

namespace Tolvaran::Engine {

struct DesktopBackend::Impl {
    DesktopSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

DesktopBackend::DesktopBackend(DesktopSettings settings) : _impl(std::make_unique<Impl>()) {
    _impl->settings = std::move(settings);
}

DesktopBackend::~DesktopBackend() { Shutdown(); }

bool DesktopBackend::Init(Host&, std::string& reason) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    _impl->window = SDL_CreateWindow(_impl->settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     _impl->settings.width, _impl->settings.height, SDL_WINDOW_RESIZABLE);
    if (!_impl->window) {
        reason = SDL_GetError();
        return false;
    }
    _impl->renderer = SDL_CreateRenderer(_impl->window, -1, 0);
    if (!_impl->renderer) {
        reason = SDL_GetError();
        return false;
    }
    return true;
}

bool DesktopBackend::PollEvents(Host&) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) return false;
    return true;
}

void DesktopBackend::Render(Host&) {
    SDL_SetRenderDrawColor(_impl->renderer, 10, 12, 22, 255);
    SDL_RenderClear(_impl->renderer);
    SDL_RenderPresent(_impl->renderer);
}

void DesktopBackend::PaceFrame(float) {}

void DesktopBackend::Shutdown() {
    if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    _impl->renderer = nullptr;
    _impl->window = nullptr;
}

bool DesktopBackend::SaveScreenshot(const std::string&, std::string& reason) {
    reason = "not yet";
    return false;
}

}  // namespace Tolvaran::Engine
