#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"
#include "Engine/Scene.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/Hazards/CollapseEventManager.h"
#include "Sim/Hazards/FireSystem.h"
#include "Sim/Hazards/HullBreachEvent.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::Hazards::Testing {

using Construction::Testing::BuildControllerFixture;
using Engine::CellCoord;
using Grid::CellType;

// Keeps every alert pushed and every key taken back.
struct RecordingAlerts : Sim::Alerts::IAlertSink {
    std::vector<Sim::Alerts::AlertData> pushed;
    std::vector<std::string> removed;
    void Push(const Sim::Alerts::AlertData& alert) override { pushed.push_back(alert); }
    void RemoveByKey(const std::string& key) override { removed.push_back(key); }
};

// The construction slice of BuildControllerFixture plus a day clock that never turns by itself
// and the three hazards, wired to it and to a recording alert sink.
struct HazardsFixture : BuildControllerFixture {
    Sim::Phase1Manager* phase1 = nullptr;
    FireSystem* fire = nullptr;
    HullBreachEvent* breach = nullptr;
    CollapseEventManager* collapse = nullptr;
    RecordingAlerts alerts;
    Engine::TileLayer* fireLayer = nullptr;

    void LoadHazards() {
        Load();
        Engine::Scene& scene = *host.scenes.ActiveScene();
        phase1 = &scene.CreateObject("Phase1").AddComponent<Sim::Phase1Manager>();
        phase1->secondsPerDay = 1e9f;
        phase1->applyDifficultyFromRunContext = false;
        fireLayer = &scene.CreateObject("FireOverlay").AddComponent<Engine::TileLayer>();
        fire = &scene.CreateObject("Fire").AddComponent<FireSystem>();
        fire->build = build;
        fire->jobs = jobs;
        fire->phase1 = phase1;
        fire->alerts = &alerts;
        fire->overlayTileLayer = fireLayer;
        breach = &scene.CreateObject("Breach").AddComponent<HullBreachEvent>();
        breach->build = build;
        breach->phase1 = phase1;
        breach->alerts = &alerts;
        collapse = &scene.CreateObject("Collapse").AddComponent<CollapseEventManager>();
        collapse->phase1 = phase1;
        collapse->resourceWorld = world;
        collapse->alerts = &alerts;
        Frame();  // the new components start
    }

    void SetDay(int day, float collapseLevel = 0.0f) { phase1->ApplySaveState(day, collapseLevel); }
    // The fire system's day as its daily step would set it, without the daily roll.
    void SetFireDay(int day) { fire->currentDay = day; }

    std::vector<CellCoord> Burning() const { return fire->ActiveFires(); }
};

}  // namespace Tolvaran::Sim::Hazards::Testing
