#pragma once
#include <string>
#include <vector>

#include "Engine/Component.h"

namespace Tolvaran::Engine {
class Host;
}

namespace Tolvaran::Sim {

// The game speed: a ladder of time scales and a pause, applied to the host's global time scale
// so that everything driven by game time speeds up, slows down or stops together.
class GameTimeController : public Engine::Component {
public:
    std::vector<float> speeds{0.5f, 1.0f, 2.0f, 3.0f, 4.0f};
    int defaultIndex = 1;

    // The live controller of a host, or nullptr.
    static GameTimeController* Instance(const Engine::Host& host);

    float CurrentSpeed() const;
    bool IsPaused() const;

    void Pause();
    // The run has ended (launched, or the crew lost): paused for good, whatever is pressed.
    void EndRun();
    bool RunEnded() const { return _runEnded; }
    void Resume();
    void TogglePause();
    void SpeedUp();
    void SlowDown();
    // The rungs one step up and one step down the ladder (the ends stay where they are).
    float FasterSpeed() const;
    float SlowerSpeed() const;
    void Apply(float speed);
    // "Paused", or the current rung as "x0.5", "x1", ...
    std::string SpeedLabel() const;

    void Awake() override;
    void OnDestroy() override;

private:
    int LastIndex() const;

    int _index = 1;
    float _baseFixedDelta = 0.02f;
    bool _isInstance = false;
    bool _runEnded = false;
};

}  // namespace Tolvaran::Sim
