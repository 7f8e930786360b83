#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Tolvaran::Engine {

class Host;

// What the frame loop needs from a platform: events in, pictures out.
class Backend {
public:
    virtual ~Backend() = default;

    // Opens what the back end needs (window, audio). False with a reason when it cannot.
    virtual bool Init(Host& host, std::string& reason) = 0;
    // Feeds this frame's input into the host. False when the player closed the window.
    virtual bool PollEvents(Host& host) = 0;
    // Draws the active scene (after the host stepped).
    virtual void Render(Host& host) = 0;
    // Waits so that frames run at real time (desktop); headless runs as fast as it can.
    virtual void PaceFrame(float frameSeconds) = 0;
    virtual void Shutdown() = 0;
    // Saves the last drawn frame as a PNG or BMP file.
    virtual bool SaveScreenshot(const std::string& path, std::string& reason) = 0;
};

struct FrameLoopOptions {
    float frameTime = 1.0f / 60.0f;  // fixed unscaled frame time
    std::int64_t maxFrames = -1;     // stop after this many frames (-1: no limit)
    double maxGameSeconds = -1.0;    // stop after this much scaled game time (-1: no limit)
    std::function<void(Host&)> afterFrame;  // called after every frame (progress, checks)
    std::function<bool(Host&)> stopWhen;    // stops the loop when it returns true
};

// Runs frames until the player quits, the host is asked to quit, or a limit is reached.
// Returns the number of frames run.
std::int64_t RunFrameLoop(Host& host, Backend& backend, const FrameLoopOptions& options);

// No window, no sound, fixed frame time: tests, benchmarks and --headless runs.
class HeadlessBackend : public Backend {
public:
    bool Init(Host& host, std::string& reason) override;
    bool PollEvents(Host&) override { return true; }
    void Render(Host&) override {}
    void PaceFrame(float) override {}
    void Shutdown() override {}
    bool SaveScreenshot(const std::string&, std::string& reason) override {
        reason = "screenshots need the desktop back end";
        return false;
    }
};

}  // namespace Tolvaran::Engine
