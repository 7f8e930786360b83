#pragma once
#include <memory>
#include <string>

#include "Engine/Backend.h"
#include "Engine/Desktop/FrameImage.h"

namespace Tolvaran::Engine {

struct DesktopSettings {
    int width = 1600;
    int height = 900;
    bool fullscreen = false;
    float uiScale = 0.0f;  // 0: chosen from the window height
    std::string title = "Skyvane";
    // Reads every drawn frame back (before it is shown) for SaveScreenshot and tests. Cheap on
    // the software renderer; a GPU renderer stalls a little on it, so turn it off when no
    // screenshot is wanted.
    bool keepLastFrame = true;
};

// The SDL2 window and renderer, Dear ImGui for the widget records and SDL2_mixer for sound.
class DesktopBackend : public Backend {
public:
    explicit DesktopBackend(DesktopSettings settings);
    ~DesktopBackend() override;

    bool Init(Host& host, std::string& reason) override;
    bool PollEvents(Host& host) override;
    void Render(Host& host) override;
    void PaceFrame(float frameSeconds) override;
    void Shutdown() override;
    bool SaveScreenshot(const std::string& path, std::string& reason) override;

    // The last drawn frame (empty before the first, or when keepLastFrame is off).
    const FrameImage& LastFrame() const;
    // The interface scale in use.
    float UiScale() const;
    // The renderer SDL chose ("software", "opengl", ...).
    std::string RendererName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Tolvaran::Engine
