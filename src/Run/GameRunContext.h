#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Run/CrewGen/CrewMemberData.h"
#include "Run/GameStartConfig.h"
#include "Run/RunPhase.h"

// The one object that lives through every scene change: the start configuration, the chosen
// crew and the run phase. Exactly one exists per host; a second one removes itself.
class GameRunContext : public Tolvaran::Engine::Component {
public:
    using CrewList = std::vector<CrewMemberData>;

    GameRunContext();

    // The live context of a host, or nullptr.
    static GameRunContext* Instance(const Tolvaran::Engine::Host& host);

    GameStartConfig& Config() const { return *_config; }
    const std::shared_ptr<GameStartConfig>& ConfigPtr() const { return _config; }
    CrewList& StartingCrew() const { return *_startingCrew; }
    const std::string& RunId() const { return _runId; }
    RunPhase Phase() const { return _phase; }

    Tolvaran::Engine::Event<RunPhase> PhaseChanged;

    void SetPhase(RunPhase phase);
    void ResetForNewRun();
    // The record itself becomes the configuration (an empty one is replaced by a default);
    // a record without any seed gets a random one.
    void SetConfig(std::shared_ptr<GameStartConfig> config);
    void SetStartingCrew(std::shared_ptr<CrewList> crew);

    void Awake() override;
    void OnDestroy() override;

    // Creates the scene object "RunContext" with a context when the host has none; returns the live one.
    static GameRunContext& Ensure(Tolvaran::Engine::Scene& scene);

private:
    static std::shared_ptr<CrewList> NewCrewList();

    std::shared_ptr<GameStartConfig> _config;
    std::shared_ptr<CrewList> _startingCrew;
    std::string _runId;
    RunPhase _phase = RunPhase::Boot;
    bool _isInstance = false;
};
