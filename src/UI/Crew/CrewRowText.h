#pragma once
#include <string>
#include <vector>

namespace Tolvaran::Agents {
class CrewManager;
struct CrewMember;
}  // namespace Tolvaran::Agents
namespace Tolvaran::Sim::Missions {
struct ActiveMission;
}
namespace Tolvaran::Sim::LifeSupport {
class LifeSupportRecord;
}

namespace Tolvaran::UI::Crew {

// One crew member's row of the crew panel, in words.
struct CrewRowText {
    std::string name;
    std::string where;      // "Room 3", "Outside the hull", "Away: Fuel Raid, back on day 41", "Dead"
    std::string doing;      // the task in hand, "Looking for work", or empty when away or dead
    std::string needs;      // breath, hunger, rest and suit, or empty when dead
    std::string countdown;  // outside breathable air: how long the suit lasts; else empty
    bool present = false;   // on the ship and alive: a click selects them and moves the view there
    bool dead = false;
};

// What the row says for `member` today: the day and the missions under way name the return day
// of crew away; the life-support record names the day and cause of a death.
CrewRowText RowTextFor(const Agents::CrewMember& member, const Agents::CrewManager& crew, int today,
                       const std::vector<Sim::Missions::ActiveMission>* missions,
                       const Sim::LifeSupport::LifeSupportRecord* record);

}  // namespace Tolvaran::UI::Crew
