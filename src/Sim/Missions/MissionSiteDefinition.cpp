/*
 * Builds the fixed list of mission sites and turns a mission focus into its text name.
 * DefaultMissionSites sends each row through Site, which fills a fresh shared object, and the
 * focus name goes on to choose the site's picture. Separate calls share no objects, so changing a
 * site of one list leaves the others alone.
 */
#include "Sim/Missions/MissionSiteDefinition.h"

#include "Engine/PictureNames.h"

namespace Tolvaran::Sim::Missions {

namespace {

std::shared_ptr<MissionSiteDefinition> Site(int id, const char* title, const char* description, MissionFocus focus,
                                            Engine::Vec2 pin, std::vector<int> durations, const char* reward) {
    auto site = std::make_shared<MissionSiteDefinition>();
    site->siteId = id;
    site->title = title;
    site->description = description;
    // The picture follows from the focus, not the site id: two sites of one focus would show the
    // same picture, and a changed focus name asks for another one.
    site->image = Engine::Pictures::MissionSite(MissionFocusName(focus));
    site->mapPosNormalized = pin;
    site->focus = focus;
    site->allowedDurations = std::move(durations);
    site->rewardPreview = reward;
    return site;
}

}  // namespace

const char* MissionFocusName(MissionFocus focus) {
    switch (focus) {
        case MissionFocus::Industrial: return "Industrial";
        case MissionFocus::Electronics: return "Electronics";
        case MissionFocus::Bio: return "Bio";
        case MissionFocus::PersonnelExtraction: return "PersonnelExtraction";
        case MissionFocus::FuelRaid: return "FuelRaid";
    }
    // Reached by a value outside the cases above, such as a number cast to the enum.
    return "Unknown";
}

MissionSiteList DefaultMissionSites() {
    // Ids are distinct within the list. Personnel Extraction alone has no 10-day choice.
    return {
        Site(1, "Industrial Salvage", "Recover alloys and substrate from collapsing industrial zones.",
             MissionFocus::Industrial, {0.24f, 0.58f}, {10, 30, 90}, "Alloys/Substrate heavy."),
        Site(2, "Electronics Sweep", "Target high-value tech districts before systems fail.", MissionFocus::Electronics,
             {0.46f, 0.45f}, {10, 30, 90}, "Electronics heavy."),
        Site(3, "Bio Supply Run", "Retrieve food substrates and biological samples.", MissionFocus::Bio,
             {0.66f, 0.62f}, {10, 30, 90}, "Substrate/Food heavy."),
        Site(4, "Personnel Extraction", "Extract survivors from failing infrastructure. High impact, rising risk.",
             MissionFocus::PersonnelExtraction, {0.35f, 0.28f}, {30, 90},
             "Guaranteed +1 crew, with escalating complications."),
        Site(5, "Fuel Raid", "Strike unstable depots for fuel. High reward with collapse pressure.",
             MissionFocus::FuelRaid, {0.77f, 0.35f}, {10, 30, 90}, "Fuel gain with escalating instability."),
    };
}

}  // namespace Tolvaran::Sim::Missions
