#pragma once
#include <string>

namespace Tolvaran::Engine {

// Pictures are named, not loaded: game code and catalogue files name a picture and the
// desktop back end's art code draws it on first use. The names below are the vocabulary both
// sides share; a name the art code does not know is drawn as a plain tinted square with a mark.
//
//   solid                         a plain white square (tinted by the tile or sprite colour)
//   floor, scaffold               structure tiles
//   wall/<mask>                   wall by neighbour mask (0..15; N 1, E 2, S 4, W 8 = wall there)
//   wall_reinforced/<mask>        the same wall with armour plates bolted over it
//   door/<h|v>/<open|closed>      plain door; h = the leaf runs east-west (walls east and west of
//                                 it, crew pass north-south), v = the leaf runs north-south
//   airlock/<h|v>/<open|closed>   air-tight powered door
//   conduit/<power|supply|waste>/<mask>   pipe or wire by connected sides (0..15)
//   object/<itemId>               an object or device drawn as seen from above (bed, battery, ...)
//   icon/<itemId>                 the same item as a build-dock icon
//   resource/<ResourceTypeName>   a resource stack (resource/Alloys, resource/RawFood, ...)
//   pawn/<0..15>, pawn_suit/<0..15>   a crew member, in work clothes or in a space suit
//   ghost                         a blueprint marker (tinted)
//   ghost/<picture>               a blueprint of that picture: see-through, with a bright outline
//   fire, fire/<0..3>             a burning cell; the numbered ones are the frames of its flicker,
//                                 which the world drawer cycles through for every "fire" tile
//   ui/<name>                     interface icons: pause, play, fast, faster, close, menu, check,
//                                 warning, info, power, water, oxygen, food, crew, build, zone,
//                                 demolish, mission, launch, save, settings, pin,
//                                 waste, select (corner marks), frame (a square border),
//                                 unreachable (a dashed red border with a no-way sign);
//                                 alert rows:
//                                 alert_fire, alert_breach, alert_collapse, alert_food,
//                                 alert_oxygen, alert_mission, alert_delayed, alert_crew
//   missionmap                    the mission map of the collapsing world (wide, 320x180)
//   missionsite/<FocusName>       a mission site's picture (Industrial, Electronics, Bio,
//                                 PersonnelExtraction, FuelRaid; 64x64)
namespace Pictures {
inline std::string Solid() { return "solid"; }
inline std::string Wall(int mask) { return "wall/" + std::to_string(mask & 15); }
inline std::string ReinforcedWall(int mask) { return "wall_reinforced/" + std::to_string(mask & 15); }
inline std::string Door(bool horizontal, bool open) {
    return std::string("door/") + (horizontal ? "h" : "v") + (open ? "/open" : "/closed");
}
inline std::string Airlock(bool horizontal, bool open) {
    return std::string("airlock/") + (horizontal ? "h" : "v") + (open ? "/open" : "/closed");
}
inline std::string Conduit(const std::string& kind, int mask) { return "conduit/" + kind + "/" + std::to_string(mask & 15); }
inline std::string Object(const std::string& itemId) { return "object/" + itemId; }
inline std::string Icon(const std::string& itemId) { return "icon/" + itemId; }
inline std::string Resource(const std::string& typeName) { return "resource/" + typeName; }
inline std::string MissionMap() { return "missionmap"; }
inline std::string MissionSite(const std::string& focusName) { return "missionsite/" + focusName; }
inline std::string Pawn(int variant, bool suit) { return std::string(suit ? "pawn_suit/" : "pawn/") + std::to_string(variant & 15); }
}  // namespace Pictures

}  // namespace Tolvaran::Engine
