/*
 * Shared setup for the desktop tests: SDL drivers that need no screen or sound card, host and
 * window settings with fixed values, and helpers that read pixels from a drawn frame. The drivers
 * must be set before a backend is initialised.
 */
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Desktop/DesktopBackend.h"
#include "Engine/Host.h"

namespace DesktopTest {

// SDL must not look for a real screen or sound card in tests; keep drivers the caller chose.
inline void UseHeadlessSdlDrivers() {
    // The last argument 0 leaves a variable that is already set unchanged.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

inline Tolvaran::Engine::HostSettings QuietHost() {
    Tolvaran::Engine::HostSettings settings;
    settings.seed = 7;
    settings.consoleLog = false;
    settings.dataDir = testing::TempDir() + "skyvane-desktop-test";
    return settings;
}

inline Tolvaran::Engine::DesktopSettings SmallWindow() {
    Tolvaran::Engine::DesktopSettings settings;
    settings.width = 800;
    settings.height = 450;
    settings.uiScale = 1.0f;
    return settings;
}

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const Tolvaran::Engine::FrameImage& image, float x, float y) {
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    return {image.Channel(ix, iy, 0), image.Channel(ix, iy, 1), image.Channel(ix, iy, 2)};
}

// Sums the channel differences: (10, 20, 30) against (13, 18, 30) gives 3 + 2 + 0 = 5.
inline int ColourDistance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace DesktopTest
