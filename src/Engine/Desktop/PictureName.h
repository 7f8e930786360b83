#pragma once
#include <string>

namespace Tolvaran::Engine {

enum class PictureKind {
    Unknown, Solid, Floor, Scaffold, Wall, Door, Airlock, Conduit, Object, Icon, Resource, Pawn, PawnSuit,
    Ghost, Fire, Ui, MissionMap, MissionSite,
};

enum class ConduitKind { Power, Supply, Waste };

// Frames of the flickering fire picture ("fire/0" ... "fire/3").
inline constexpr int kFireFrames = 4;

// A picture name (see Engine/PictureNames.h) taken apart into what the art code draws.
struct PictureName {
    PictureKind kind = PictureKind::Unknown;
    int mask = 0;             // wall neighbours or conduit sides (N 1, E 2, S 4, W 8)
    bool horizontal = true;   // doors: the leaf runs east-west, between walls east and west
    bool open = false;        // doors
    ConduitKind conduit = ConduitKind::Power;
    int variant = 0;          // pawns 0..15, fire frames 0..3
    bool reinforced = false;  // walls: armour plates over the bulkhead
    std::string id;           // item id, resource type name, interface icon name or a ghost's picture
};

// False (and kind Unknown) for names outside the vocabulary or with bad parts
// ("wall/16", "door/x/open", "pawn/abc", "object/").
bool ParsePictureName(const std::string& name, PictureName& out);

}  // namespace Tolvaran::Engine
