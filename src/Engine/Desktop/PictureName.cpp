/*
 * Parses slash-separated picture names into a PictureName. ParsePictureName resets the result,
 * peels off a "ghost/" prefix by parsing the rest as a name of its own, and otherwise splits the
 * text and lets ParseParts choose a parser by the first word. The helpers write into the result as
 * they go, even on paths that end in failure, so the entry point resets it again before returning
 * false.
 */
#include "Engine/Desktop/PictureName.h"

#include <charconv>
#include <vector>

namespace Tolvaran::Engine {

namespace {

// Cuts at the first maxParts - 1 slashes and leaves later ones in the last part: "icon/a/b" with 2
// gives "icon" and "a/b". The result has at least one part, and a trailing slash yields an empty
// last part, which the parsers must reject themselves.
std::vector<std::string> SplitSlash(const std::string& text, int maxParts) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (static_cast<int>(parts.size()) < maxParts - 1) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos) break;
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool ParseSmallInt(const std::string& text, int maxInclusive, int& out) {
    if (text.empty()) return false;
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: the error code catches non-numbers and overflow, while the end
    // pointer catches trailing text such as "3x", where from_chars succeeds after the 3. Leading
    // zeros pass, so "05" is 5. The output is written only on success.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    if (value < 0 || value > maxInclusive) return false;
    out = value;
    return true;
}

bool ParseDoor(const std::vector<std::string>& parts, PictureName& out) {
    if (parts.size() == 1) return true;  // a bare "door" is a closed horizontal one
    // Two parts, as in "door/h", are refused: direction and state come together or not at all.
    if (parts.size() != 3) return false;
    if (parts[1] != "h" && parts[1] != "v") return false;
    if (parts[2] != "open" && parts[2] != "closed") return false;
    out.horizontal = parts[1] == "h";
    out.open = parts[2] == "open";
    return true;
}

bool ParseConduit(const std::vector<std::string>& parts, PictureName& out) {
    if (parts.size() != 3) return false;
    if (parts[1] == "power") out.conduit = ConduitKind::Power;
    else if (parts[1] == "supply") out.conduit = ConduitKind::Supply;
    else if (parts[1] == "waste") out.conduit = ConduitKind::Waste;
    else return false;
    // The mask has one bit per side, so 15 means all four; "conduit/power/5" joins north (1) and
    // south (4).
    return ParseSmallInt(parts[2], 15, out.mask);
}

bool ParseById(const std::vector<std::string>& parts, PictureName& out) {
    if (parts.size() != 2 || parts[1].empty()) return false;
    out.id = parts[1];
    return true;
}

// Names made of one word: "solid", "floor", ...
bool ParseSingleWord(const std::string& word, PictureKind& kind) {
    static const struct { const char* word; PictureKind kind; } kWords[] = {
        {"solid", PictureKind::Solid}, {"floor", PictureKind::Floor}, {"scaffold", PictureKind::Scaffold},
        {"ghost", PictureKind::Ghost}, {"missionmap", PictureKind::MissionMap},
    };
    for (const auto& w : kWords)
        if (word == w.word) {
            kind = w.kind;
            return true;
        }
    return false;
}

// Names of the form "<head>/<id>", where the id is kept whole.
bool ParseIdKind(const std::string& head, PictureKind& kind) {
    static const struct { const char* head; PictureKind kind; } kHeads[] = {
        {"object", PictureKind::Object}, {"icon", PictureKind::Icon},
        {"resource", PictureKind::Resource}, {"ui", PictureKind::Ui}, {"missionsite", PictureKind::MissionSite},
    };
    for (const auto& h : kHeads)
        if (head == h.head) {
            kind = h.kind;
            return true;
        }
    return false;
}

// Expects at least one part, which SplitSlash guarantees. The kind may be set before the part
// count is checked: "solid/3" sets Solid and then returns false.
bool ParseParts(const std::vector<std::string>& parts, PictureName& out) {
    const std::string& head = parts[0];
    if (head == "fire") {
        // "fire" or one frame of the flickering flames, "fire/0" to "fire/3".
        out.kind = PictureKind::Fire;
        return parts.size() == 1 || (parts.size() == 2 && ParseSmallInt(parts[1], kFireFrames - 1, out.variant));
    }
    if (ParseSingleWord(head, out.kind)) return parts.size() == 1;
    if (ParseIdKind(head, out.kind)) return ParseById(parts, out);
    if (head == "wall" || head == "wall_reinforced") {
        out.kind = PictureKind::Wall;
        out.reinforced = head == "wall_reinforced";
        return parts.size() == 1 || (parts.size() == 2 && ParseSmallInt(parts[1], 15, out.mask));
    }
    if (head == "door" || head == "airlock") {
        out.kind = head == "door" ? PictureKind::Door : PictureKind::Airlock;
        return ParseDoor(parts, out);
    }
    if (head == "conduit") {
        out.kind = PictureKind::Conduit;
        return ParseConduit(parts, out);
    }
    if (head == "pawn" || head == "pawn_suit") {
        out.kind = head == "pawn" ? PictureKind::Pawn : PictureKind::PawnSuit;
        return parts.size() == 2 && ParseSmallInt(parts[1], 15, out.variant);
    }
    return false;
}

}  // namespace

bool ParsePictureName(const std::string& name, PictureName& out) {
    out = PictureName{};
    if (name.empty()) return false;
    // A ghost of another picture keeps that picture's whole name.
    if (name.rfind("ghost/", 0) == 0) {
        PictureName inner;
        // The inner name must be valid by itself, so "ghost/" fails on the empty rest and
        // "ghost/ghost" fails because ghosts don't nest. The result still holds its defaults here,
        // so no second reset is needed.
        if (!ParsePictureName(name.substr(6), inner) || inner.kind == PictureKind::Ghost) return false;
        out.kind = PictureKind::Ghost;
        out.id = name.substr(6);
        return true;
    }
    // Doors and conduits have three parts; everything else at most two, and an item id or
    // icon name is the whole rest of the name.
    bool threeParts = name.rfind("conduit/", 0) == 0 || name.rfind("door/", 0) == 0 || name.rfind("airlock/", 0) == 0;
    // With three parts, "door/h/open/x" ends in "open/x" and is refused by ParseDoor. A bare
    // "door" lacks the slash, takes the two-part route and still arrives as one part.
    std::vector<std::string> parts = SplitSlash(name, threeParts ? 3 : 2);
    if (!ParseParts(parts, out)) {
        out = PictureName{};
        return false;
    }
    return true;
}

}  // namespace Tolvaran::Engine
