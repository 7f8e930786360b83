#pragma once
#include <memory>
#include <string>

#include "Engine/Backend.h"

namespace Tolvaran::Engine {

struct DesktopSettings {
    int width = 1600;
    int height = 900;
    bool fullscreen = false;
    float uiScale = 0.0f;  // 0: chosen from the window height
    std::string title = "Skyvane";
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

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Tolvaran::Engine
