#pragma once

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Run {
class RunStateList;
}
namespace Tolvaran::Sim {
class Phase1Manager;
class ShipSimBootstrap;
}
namespace Tolvaran::Sim::Missions {
class MissionManager;
}
namespace Tolvaran::Sim::Utilities {
class PowerSystem;
class WaterSystem;
class WasteSystem;
}  // namespace Tolvaran::Sim::Utilities
namespace Tolvaran::Zones {
class ZoneManager;
}

namespace Tolvaran::Save {

// The systems of a game scene that a save reads and a load writes, handed in by the scene that
// made them. The first four are required; an absent optional one keeps its keys at their
// defaults in a save and is skipped by a load.
struct SaveSceneSystems {
    Construction::BuildController* build = nullptr;
    Sim::Phase1Manager* dayClock = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    Agents::CrewManager* crew = nullptr;

    Sim::Missions::MissionManager* missions = nullptr;
    Sim::Utilities::PowerSystem* power = nullptr;
    Sim::Utilities::WaterSystem* water = nullptr;
    Sim::Utilities::WasteSystem* waste = nullptr;
    Zones::ZoneManager* zones = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Sim::ShipSimBootstrap* rooms = nullptr;  // rebuilt as soon as a load is in
    // Every other system of the run is saved through its entry in this list.
    Run::RunStateList* runState = nullptr;

    bool HasCore() const { return build && dayClock && resourceWorld && crew; }
};

}  // namespace Tolvaran::Save
