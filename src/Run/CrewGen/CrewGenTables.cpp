/*
 * Supplies the backgrounds and the two trait lists that candidate generation picks from by index.
 * Backgrounds are drawn by weight over the table's current size, traits by a fixed range of eight,
 * so reordering either changes what a seed produces.
 */
#include "Run/CrewGen/CrewGenerator.h"

// Backgrounds and traits, in the order the draws index them.
namespace CrewGenerator {

const std::vector<BackgroundDef>& Backgrounds() {
    // The numbers are con, eng, agr, med, soc and moodBias: an orbital welder gets +1 construction
    // and -1 social. A positive skill value also doubles the row's weight for the matching
    // template.
    static const std::vector<BackgroundDef> table = {
        {"orbital_welder", "Orbital Welder", 1, 0, 0, 0, -1, 0},
        {"systems_technician", "Systems Technician", 0, 1, -1, 0, 0, 0},
        {"hydro_apprentice", "Hydro Apprentice", -1, 0, 1, 0, 0, 0},
        {"emergency_medic", "Emergency Medic", -1, 0, 0, 1, 0, 0},
        {"logistics_clerk", "Logistics Clerk", 0, 0, -1, -1, 1, 0},
        {"dockworker", "Dockworker", 1, 0, 0, -1, 0, 0},
        {"riot_responder", "Riot Responder", 0, -1, 0, 0, 1, 0},
        {"factory_qa", "Factory QA", 0, 1, 0, 0, -1, 0},
        {"community_volunteer", "Community Volunteer", -1, 0, 0, 0, 1, 0},
        {"private_contractor", "Private Contractor", 1, 0, 0, 0, -1, 2},
    };
    return table;
}

const std::array<std::string, 8>& PositiveTraits() {
    // The draw is Next(0, 8), so a ninth trait would not come up until that bound is raised too.
    static const std::array<std::string, 8> ids = {"industrious",  "mechanically_inclined", "green_thumb",
                                                   "steady_nerves", "well_rested",          "lightfoot",
                                                   "team_oriented", "frugal"};
    return ids;
}

const std::array<std::string, 8>& NegativeTraits() {
    // PickNegativeTrait compares "work_shy" and "glutton" by text; renaming either here alone
    // would switch off its clash rule.
    static const std::array<std::string, 8> ids = {"claustrophobic", "glutton", "hothead", "light_sleeper",
                                                   "pyrophobic",     "messy",   "isolationist", "work_shy"};
    return ids;
}

}  // namespace CrewGenerator
