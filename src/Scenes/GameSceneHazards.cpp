/*
 * Makes the objects behind the ship's hazards and alerts and points each at the systems it works
 * with. The work is split in two because the alert rows need the finished game screen, while the
 * hazards are made before it. Neither step links the two groups: the hazards' alert pointers are
 * left for the caller to set. The resource world is taken from the build controller and the crew
 * roster, so both must already hold it.
 */
#include "Scenes/GameSceneHazards.h"

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Engine/GridLayout.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Hazards/CollapseEventManager.h"
#include "Sim/Hazards/FireSystem.h"
#include "Sim/Hazards/HullBreachEvent.h"
#include "Sim/Phase1Manager.h"
#include "UI/Alerts/AlertDebugHotkeys.h"
#include "UI/Alerts/AlertStackUI.h"
#include "UI/GameScreen.h"

namespace Tolvaran::Scenes {

namespace {

// Flames draw above structure, zones, the overlay tint and the stacks lying on a burning
// cell, and below the crew (200) who come to put them out.
constexpr int kFireLayerOrder = 70;

}  // namespace

GameSceneHazards AddHazardsToScene(Engine::Scene& scene, Construction::BuildController& build,
                                   Engine::GridLayout& layout, Jobs::JobManager& jobs, Sim::Phase1Manager& dayClock,
                                   Agents::CrewManager& crew) {
    GameSceneHazards out;
    auto& collapse = scene.CreateObject("CollapseEvents").AddComponent<Sim::Hazards::CollapseEventManager>();
    collapse.phase1 = &dayClock;
    // Read from the build controller at this moment; a resource world assigned there later would
    // not reach the collapse events.
    collapse.resourceWorld = build.resourceWorld;
    out.collapseEvents = &collapse;

    auto& breach = scene.CreateObject("HullBreach").AddComponent<Sim::Hazards::HullBreachEvent>();
    breach.build = &build;
    breach.phase1 = &dayClock;
    out.hullBreach = &breach;

    // A child of the grid's object, as the scene's other tile layers are. It is made before the
    // fire, which is handed its address below.
    auto& layer = scene.CreateObject("FireOverlay", &layout.Object()).AddComponent<Engine::TileLayer>();
    layer.layout = &layout;
    layer.sortingOrder = kFireLayerOrder;
    auto& fire = scene.CreateObject("Fire").AddComponent<Sim::Hazards::FireSystem>();
    fire.build = &build;
    fire.jobs = &jobs;
    fire.phase1 = &dayClock;
    fire.overlayTileLayer = &layer;
    crew.fireSim = &fire;  // workers finish their extinguishing tasks through it
    out.fire = &fire;
    return out;
}

GameSceneAlerts AddAlertsToScene(Engine::Scene& scene, const UI::GameScreen& screen, Engine::Camera2D* camera,
                                 const Engine::GridLayout& layout, Agents::CrewManager& crew) {
    GameSceneAlerts out;
    auto& stack = scene.CreateObject("AlertStack").AddComponent<UI::Alerts::AlertStackUI>();
    stack.selection = screen.selection;
    stack.cameraController = screen.cameraController;
    stack.gridLayout = &layout;
    out.stack = &stack;

    auto& keys = scene.CreateObject("AlertDebugHotkeys").AddComponent<UI::Alerts::AlertDebugHotkeys>();
    keys.alerts = &stack;
    keys.gridLayout = &layout;
    keys.camera = camera;
    out.debugKeys = &keys;

    // Raises its alerts in the stack made above, so the stack comes first. The power system and
    // build controller it also watches are set by the caller afterwards.
    auto& conditions = scene.CreateObject("ShipConditionAlerts").AddComponent<Sim::Alerts::ShipConditionAlerts>();
    conditions.crewManager = &crew;
    conditions.resourceWorld = crew.resourceWorld;
    conditions.alerts = &stack;
    out.shipConditions = &conditions;
    return out;
}

}  // namespace Tolvaran::Scenes
