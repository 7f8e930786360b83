/*
 * Gives a host silent audio for runs without a window, and drives a host frame by frame through
 * whichever back end it is given.
 */
#include "Engine/Backend.h"
#include "Engine/Host.h"

namespace Tolvaran::Engine {

bool HeadlessBackend::Init(Host& host, std::string&) {
    host.SetAudioDevice(std::make_unique<SilentAudioDevice>());
    return true;
}

std::int64_t RunFrameLoop(Host& host, Backend& backend, const FrameLoopOptions& options) {
    std::int64_t frames = 0;
    while (!host.QuitRequested()) {
        // A negative maxFrames means no limit, while zero returns before a frame runs.
        if (options.maxFrames >= 0 && frames >= options.maxFrames) break;
        if (options.maxGameSeconds >= 0.0 && host.time.time >= options.maxGameSeconds) break;
        if (!backend.PollEvents(host)) break;
        host.Step(options.frameTime);
        backend.Render(host);
        ++frames;
        if (options.afterFrame) options.afterFrame(host);
        // Tested after counting and afterFrame, so the stopping frame is included in both.
        if (options.stopWhen && options.stopWhen(host)) break;
        backend.PaceFrame(options.frameTime);
    }
    return frames;
}

}  // namespace Tolvaran::Engine
