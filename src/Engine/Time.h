#pragma once
#include <cstdint>

namespace Tolvaran::Engine {

// Frame timing of the host. deltaTime is the unscaled frame time times timeScale.
struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;          // scaled time since start
    double unscaledTime = 0.0;  // real frame time since start
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;

    // Advances one frame of the given real length.
    void Advance(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDt;
        ++frameCount;
    }
};

}  // namespace Tolvaran::Engine
